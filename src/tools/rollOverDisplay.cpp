#include "tools/rollOverDisplay.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Clock.h"

rollOverDisplay::rollOverDisplay(const Ref<textMetrics>& m, Integer p, Integer a, Integer x, Integer y)
    : metrics(m), place(std::clamp<Integer>(p, 0, 2)), align(std::clamp<Integer>(a, 0, 2)), cx(x), cy(y) {}

Integer rollOverDisplay::enterSprite(const Ref<uiEvent>& ev, const String& text, Integer x, Integer y,
                                     Integer count) {
  Ref<uiCanvas> canvas = ev->stage.lock();
  const Integer top = winFactory::getInterfaceTopBottom(ev, 0);
  const Integer w = canvas ? canvas->Width() : 0;
  Integer bottom = canvas ? canvas->Height() : 0;
  Integer left = 0, right = w - 12;
  // Without a page view the tip keeps to the canvas's own bottom.
  // Nor over a panel that the page draws at the bottom of its area, nor over the side panels open beside
  // the page (the search panel's field, the pages panel's list).
  if (auto view = canvas ? cast<qelView>(canvas->theWorld) : nullptr) {
    bottom = std::min(bottom - view->interfaceBotHeight, view->bottomPanelTop(bottom));
    left = std::max<Integer>(0, view->interfaceLeftWidth);
    right = w - std::max<Integer>(12, view->interfaceRightWidth);
  }
  zone->becomes(left, top, std::max<Integer>(0, right - left), bottom - top);
  there->x = x;
  there->y = y;
  firstTime = std::clamp<Integer>(count, 0, 4);
  if (metrics) {
    metrics->tData = text;
    metrics->recalc();
  }
  const double now = Microseconds();
  if (mode == 1 || mode == 2) {
    // Going from one button to the next while a tip shows skips the entering phase.
    mode = 2;
    waitingUntil = now + 4 * waitAfter[size_t(firstTime)];
  } else {
    mode = 3;
    waitingTo = now + waitBefore[size_t(firstTime)];
  }
  mustRedraw(ev, 0);
  prepareRoll(ev);
  return count + 1;
}

void rollOverDisplay::prepareRoll(const Ref<uiEvent>& ev) {
  const Integer W = metrics ? metrics->width : 0;
  const Integer A = metrics ? metrics->ascent : 0;
  const Integer D = metrics ? metrics->height - metrics->ascent : 0;
  const Integer X = Integer(there->x) + cx;
  const Integer H = W / 2;
  Integer spanLeft = X - H, spanRight = X + H;
  if (align == 1) {
    spanLeft = X;
    spanRight = X + W;
  } else if (align == 2) {
    spanLeft = X - W;
    spanRight = X;
  }
  const Integer R = Integer(zone->x() + zone->w());
  Integer left = spanLeft;
  // Only one correction: the left edge wins over the right one.
  if (spanLeft <= zone->x())
    left = Integer(zone->x() + 4);
  else if (R <= spanRight)
    left = R - W - 4;
  loc->x = left;

  Ref<uiCanvas> canvas = ev->stage.lock();
  const bool onPage = canvas && cast<qelView>(canvas->theWorld);
  const Integer p = onPage ? place : 0;
  double baseline = there->y - D + cy;
  if (p == 1)
    baseline = zone->y() + A + cy;
  else if (p == 2)
    baseline = zone->y() + zone->h() - D + cy;
  loc->y = baseline;
  if (canvas) canvas->theRollOver = selfRef(this);
}

void rollOverDisplay::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (mode == 0 || !view || !metrics) return;
  metrics->applyTo(view);
  // Two white copies either side make a halo that keeps the text readable over the page.
  view->setForeColor(Color(0xFFFFFF));
  view->drawString(metrics->tData, loc->x + 1, loc->y, 0);
  view->drawString(metrics->tData, loc->x - 1, loc->y, 0);
  view->setForeColor(foreColor);
  view->drawString(metrics->tData, loc->x, loc->y, 0);
}

void rollOverDisplay::nextFrame(const Ref<uiEvent>& ev) {
  const double now = Microseconds();
  if (mode == 3 && waitingTo < now) {
    mode = 2;
    waitingUntil = now + 4 * waitAfter[size_t(firstTime)];
    mustRedraw(ev, 0);
  } else if ((mode == 2 || mode == 1) && waitingUntil < now) {
    mustRedraw(ev, 0);
    mode = 0;
  }
}

void rollOverDisplay::leaveSprite(const Ref<uiEvent>& ev, bool now) {
  if (mode == 0) return;
  if (mode == 1 || now) {
    mode = 0;
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->theRollOver = nullptr;
  } else {
    mode = 1;
    waitingUntil = Microseconds() + waitAfter[size_t(firstTime)];
  }
  mustRedraw(ev, 0);
}

void rollOverDisplay::mouseLeave(const Ref<uiEvent>& ev) {
  leaveSprite(ev, true);
}
