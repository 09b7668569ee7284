#include "framework/documents/splashViewer.h"

#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelBoxWindow.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

splashViewer::splashViewer(const Ref<uiCanvas>& canvas, const Ref<Picture>& picture, Integer x, Integer y)
    : bgpic(picture),
      cvs(canvas),
      yProgress(y),
      xProgress(x),
      textColor{RGB(0xFF, 0xFF, 0xFF), mathAndGraphics::HSB(53, 40, 92), RGB(0xF0, 0xFF, 0xF0)} {}

void splashViewer::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!view) return;
  const double h = view->height();
  const double w = view->width();
  if (bgpic) view->drawPicture(bgpic, 0, 0);
  view->textSettings("times new roman", 16, false, false, false);
  view->setForeColor(textColor[0]);
  view->drawString(info, xProgress, h - yProgress, 0);
  drawnInfo_ = info;
  drawnInfoReachesEdge_ = xProgress + view->stringWidth(info, false) >= w;
  if (!littleTitle.empty()) {
    view->textSettings(16, false, false, false);
    view->setForeColor(textColor[2]);
    view->drawString(littleTitle, xProgress, 24, 0);
  }
  if (!versionInfo.empty()) {
    view->textSettings(24, false, false, false);
    view->setForeColor(textColor[1]);
    const double width = double(toInteger(view->stringWidth(versionInfo, false) + 10));
    view->drawString(versionInfo, w - xProgress - width, 30, 0);
  }
}

bool splashViewer::keyDown(const Ref<uiEvent>&, const String& key) {
  Ref<uiCanvas> canvas = cvs.lock();
  auto box = canvas ? cast<qelBoxWindow>(canvas->ParentWindowOfControl()) : nullptr;
  if (!box) return false;
  if (cancelOffered && key == "\x1B") {
    cancelAsked = true;
    return true;
  }
  if (key == " ") {
    box->toggleGenerique();
  } else {
    box->hideAndSleep(true);
  }
  return true;
}

void splashViewer::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant& command) {
  if (cancelOffered && command.isString() && Uppercase(command.stringValue()) == "CANCEL") cancelAsked = true;
}

void splashViewer::setText(const String& text) {
  info = text;
  // A task that adds a dot a step (the open of many pages) would otherwise draw the box at every step,
  // and a longer and longer line: dots added behind a line that already runs past the box's right edge
  // change no pixel, and dots added within a frame of the last dot drawn show with the next one. A new
  // message, a percentage and the first dot after a message are drawn at once.
  const bool addsDots = !drawnInfo_.empty() && text.size() > drawnInfo_.size() &&
                        text.compare(0, drawnInfo_.size(), drawnInfo_) == 0 &&
                        text.find_first_not_of('.', drawnInfo_.size()) == String::npos;
  if (addsDots) {
    if (drawnInfoReachesEdge_) return;
    const double now = Clock::Microseconds();
    if (drawnByStep_ && now - stepDrawnAt_ < frameMicroseconds) return;
    drawnByStep_ = true;
    stepDrawnAt_ = now;
  } else {
    drawnByStep_ = false;
  }
  // The task holds the event loop: the box is put on the screen now, or it would show only once the task
  // is over.
  if (Ref<uiCanvas> canvas = cvs.lock()) {
    canvas->drawRemote();
    canvas->paintNow();
  }
}

void splashViewer::clean() {
  bgpic = nullptr;
  cvs = WeakRef<uiCanvas>();
}
