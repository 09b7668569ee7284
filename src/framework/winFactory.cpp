#include "framework/winFactory.h"

#include <algorithm>

#include "foundation/progress.h"
#include "framework/qelDocument.h"
#include "platform/Application.h"
#include "platform/Strings.h"

namespace winFactory {

namespace {
// The application whose end releases the list.
Application* releasedBy = nullptr;
}  // namespace

Ref<qelDocWindow> frontDocWindow() {
  return docWindows.empty() ? Ref<qelDocWindow>() : docWindows.front();
}

void windowOpened(const Ref<qelDocWindow>& w) {
  if (!w) return;
  Application* app = Application::instance();
  if (app && app != releasedBy) {
    releasedBy = app;
    app->atEnd([] {
      releaseAll();
      releasedBy = nullptr;
    });
  }
  // A new window opens in front.
  windowActivated(w);
}

void windowActivated(const Ref<qelDocWindow>& w) {
  if (!w) return;
  std::erase_if(docWindows, [&](const Ref<qelDocWindow>& d) { return d.get() == w.get(); });
  docWindows.insert(docWindows.begin(), w);
}

void windowClosed(const qelDocWindow* w) {
  std::erase_if(docWindows, [&](const Ref<qelDocWindow>& d) { return d.get() == w; });
}

void releaseAll() {
  // Taken out of the list first: a window's teardown may look at the list.
  std::vector<Ref<qelDocWindow>> windows;
  windows.swap(docWindows);
  windows.clear();
}

Ref<qelDocWindow> newDocWindow(const Ref<qelDocument>& doc, const String& title, const Ref<pPoint>& loc,
                               const Ref<pPoint>& dim) {
  auto w = qelDocWindow::create();
  updateTitle(w, title);
  if (dim) w->setSize(toInteger(dim->x), toInteger(dim->y));
  (void)loc;  // the platform window does not place itself yet
  w->theDocument = doc;
  return w;
}

void updateTitle(const Ref<Window>& w, const String& title) {
  if (w) w->setTitle(title);
}

Ref<qelBoxWindow> progressTaskBegins(const String&, const String& message, bool) {
  progress::progressStart(message, -1);
  return nullptr;
}

void progressTaskEnds(const Ref<qelBoxWindow>&) {
  progress::progressStart("", -1);
  progress::progressStop();
}

}  // namespace winFactory
