#include "framework/documents/qelBoxWindow.h"

#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "platform/ModalLoop.h"
#include "platform/Strings.h"

namespace {
// The box's canvas. Its viewer takes no click, so a click on the credits box belongs to the box: the
// press is claimed and its release turns the page.
class boxCanvas : public uiCanvas {
 protected:
  bool eventMouseDown(Integer x, Integer y) override {
    pagePress_ = false;
    if (uiCanvas::eventMouseDown(x, y)) return true;
    auto box = cast<qelBoxWindow>(ParentWindowOfControl());
    pagePress_ = box && box->isCreditsScreen;
    return pagePress_;
  }
  void eventMouseUp(Integer x, Integer y) override {
    if (!pagePress_) {
      uiCanvas::eventMouseUp(x, y);
      return;
    }
    pagePress_ = false;
    if (auto box = cast<qelBoxWindow>(ParentWindowOfControl())) box->toggleGenerique();
  }

 private:
  bool pagePress_ = false;
};
}  // namespace

qelBoxWindow::qelBoxWindow() : splashCanvas(make<boxCanvas>()) {
  setSize(404, 294);
  setMinimumSize(64, 64);
  splashCanvas->setBounds(0, 0, 404, 294);
  splashCanvas->setLocks(true, true, true, true);
}

void qelBoxWindow::Init(const String& title, const Ref<Picture>& picture, Integer x, Integer y,
                        bool credits) {
  // The window is placed in its owner by now: its canvas can join it.
  addControl(splashCanvas);
  winFactory::updateTitle(selfRef(this), title);
  myViewerProgress = make<splashViewer>(splashCanvas, picture, x, y);
  splPic = picture;
  if (picture) {
    trace::put("<qelBoxWindow init> " + Str(picture->Width()) + " x " + Str(picture->Height()));
  } else {
    trace::put("init() with NIL picture background");
  }
  world_ = make<uiLayer>();
  world_->setSpriteVisible(myViewerProgress);
  splashCanvas->theWorld = world_;
  isCreditsScreen = credits;
  myViewerProgress->isDoneWith = credits;
  // A box has no menu bar: its Close comes through the window's own shortcut.
  setMenuHandler("FileClose", weakHandler(selfRef(this), [](qelBoxWindow& box) {
                   box.hideAndSleep(true);
                   return true;
                 }));
}

void qelBoxWindow::showAndWake(bool modal) {
  if (myViewerProgress) myViewerProgress->bgpic = splPic;
  generique = 0;
  splashCanvas->wake();
  Show();
  // Opening the canvas empties its layers: the viewer goes back in, and shows at once.
  if (world_ && !splashCanvas->theWorld) splashCanvas->theWorld = world_;
  splashCanvas->drawRemote();
  if (!modal) return;
  // The keys go to the box while it runs: its viewer closes it on Escape.
  splashCanvas->SetFocus();
  // Returns once the box has closed.
  Ref<qelBoxWindow> keep = selfRef(this);
  ModalLoop loop(keep);
  modalLoop_ = &loop;
  loop.run();
  modalLoop_ = nullptr;
}

void qelBoxWindow::eventClose() {
  Window::eventClose();
  if (modalLoop_) modalLoop_->done();
}

bool qelBoxWindow::hideAndSleep(bool doCloseIt) {
  if (!myViewerProgress) {
    trace::put("<hideAndSleep> already asleep");
    if (doCloseIt) Close();
    return true;
  }
  if (!myViewerProgress->isDoneWith) {
    trace::put("REFUSE TO CLOSE! I AM NOT DONE YET!!");
    return false;
  }
  splashCanvas->sleep();
  splPic = nullptr;
  genPic = nullptr;
  myViewerProgress->clean();
  myViewerProgress = nullptr;
  world_ = nullptr;
  splashCanvas->theWorld = nullptr;
  if (doCloseIt) {
    trace::put("  close");
    Close();
  }
  return true;
}

void qelBoxWindow::toggleGenerique() {
  ++generique;
  if (generique == 1) {
    if (myViewerProgress) {
      myViewerProgress->bgpic = genPic;
      myViewerProgress->info = String();
    }
    splashCanvas->drawRemote();
    return;
  }
  hideAndSleep(true);
}

void qelBoxWindow::offerCancel() {
  if (!myViewerProgress || !world_ || myViewerProgress->cancelOffered) return;
  myViewerProgress->cancelOffered = true;
  auto cancel = make<btnText>(myViewerProgress, generalUtils::MU("B annul"), 0, nullptr, "wtxtred");
  cancel->doThisPlease = "cancel";
  // At the right, between the title along the top and the progress line along the bottom.
  cancel->moveTo(splashCanvas->Width() - myViewerProgress->xProgress - cancel->delta(0),
                 splashCanvas->Height() / 2);
  // In front of the viewer, which keeps its own place.
  world_->setSpriteVisible(2, cancel);
  splashCanvas->SetFocus();
  splashCanvas->drawRemote();
}

bool qelBoxWindow::cancelAsked() const {
  return myViewerProgress && myViewerProgress->cancelAsked;
}

bool qelBoxWindow::eventCancelClose(bool appQuitting) {
  trace::put("cancelClose() trying...");
  if (appQuitting) return false;
  return !hideAndSleep(false);
}
