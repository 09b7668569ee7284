/*
 * Keeps the list of open document windows in front-to-back order and makes the program's windows
 * and boxes. Opening goes through windowActivated, so a new window and a reactivated one reach the
 * front by the same path. The first opening under an application also registers the release of the
 * list at its end. Progress tasks come in pairs: progressTaskBegins returns the shown box and
 * progressTaskEnds hides it.
 */
#include "framework/winFactory.h"

#include <algorithm>

#include "app/initCentral.h"
#include "foundation/progress.h"
#include "foundation/trace.h"
#include "framework/qelBoxWindow.h"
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
  // Registered once per application object; the end handler clears releasedBy, so an application
  // made later registers again.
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
  // Removing the window first keeps it in the list once at most: with A, B, C listed, activating C
  // gives C, A, B.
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
  // Without stored dimensions the window keeps the size it was created with.
  if (dim) w->setSize(toInteger(dim->x), toInteger(dim->y));
  (void)loc;  // the platform window does not place itself yet
  w->theDocument = doc;
  return w;
}

void updateTitle(const Ref<Window>& w, const String& title) {
  if (w) w->setTitle(title);
}

Ref<qelBoxWindow> getSplashWindow(bool isCredits) {
  auto box = make<qelBoxWindow>();
  box->Init("", initCentral::splashPic, 29, 52, isCredits);
  box->genPic = initCentral::generiquePic;
  initialLocAndDim(box, 404, 294);
  return box;
}

Ref<qelBoxWindow> getProgressWindow() {
  auto box = make<qelBoxWindow>();
  box->Init("", initCentral::progressPic, 14, 23, false);
  initialLocAndDim(box, 372, 102);
  return box;
}

void initialLocAndDim(const Ref<Window>& w, Integer width, Integer height) {
  // The platform window does not report the screen or place itself yet: the size only.
  if (w) w->setSize(width, height);
}

Ref<qelBoxWindow> progressTaskBegins(const String& title, const String& message, bool useSplash) {
  Ref<qelBoxWindow> box = useSplash ? getSplashWindow(false) : getProgressWindow();
  // The box's viewer is handed to progress before the first message is started.
  progress::progressInit(box->myViewerProgress);
  box->showAndWake(false);
  box->myViewerProgress->littleTitle = title;
  progress::progressStart(message, -1);
  return box;
}

void progressTaskEnds(const Ref<qelBoxWindow>& box) {
  // The display is stopped before the nil check, so a task without a box ends it too.
  progress::progressStart("", -1);
  progress::progressStop();
  if (!box) {
    trace::put("<progressTaskEnds> no box");
    return;
  }
  if (Ref<splashViewer> viewer = box->myViewerProgress) {
    viewer->littleTitle = String();
    viewer->isDoneWith = true;
  }
  box->hideAndSleep(true);
}

}  // namespace winFactory
