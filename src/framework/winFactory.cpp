#include "framework/winFactory.h"

#include <algorithm>

#include "platform/Application.h"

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

}  // namespace winFactory
