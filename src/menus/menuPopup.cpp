#include "menus/menuPopup.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "menus/menuPopupSection.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

menuPopup::menuPopup()
    : bounds(make<bRect>(0, 0, 0, 0)),
      margins(make<bPoint>(10, 4)),
      backSelectColor(mathAndGraphics::HSB(214, 50, 80)),
      backColor(mathAndGraphics::HSB(214, 10, 100)),
      outBounds(make<bRect>(0, 999, 0, 0)) {
  if (Ref<bBitmap> fond = uiBitmapLibrary::getAppBmp("fond toolbox"); fond && fond->pic)
    veil = make<bVeil>(fond->pic, true, false);
  else
    veil = make<bVeil>(backColor, 90);
}

Ref<menuPopup> menuPopup::create() {
  auto m = make<menuPopup>();
  m->shield = make<btnFantom>(m, 1);
  return m;
}

Integer menuPopup::canvasWidth(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? stage->Width() : 0;
}

Integer menuPopup::canvasHeight(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? stage->Height() : 0;
}

Integer menuPopup::entryCount() const {
  return items ? items->uBound() + 1 : 0;
}

Ref<menuPopupable> menuPopup::thisItem(Integer index) {
  if (!items) return nullptr;
  return cast<menuPopupable>(items->get(index));
}

void menuPopup::prepare(const Ref<uiList>& entries, const Ref<uiSprite>& preselected,
                        const Ref<menuPopupTriggable>& receiver) {
  items = entries;
  overItem(nullptr, preselected);
  waitingForMe = receiver;
  recalcBounds();
  bounds->setX(margins->x);
  bounds->setY(margins->y);
  firstDown = true;
}

void menuPopup::recalcBounds() {
  bounds->empty();
  const Integer n = entryCount();
  if (n == 0) {
    bounds->becomes(0, 0, 10, 10);
  } else {
    Ref<menuPopup> me = selfRef(this);
    for (Integer i = 0; i < n; ++i) {
      if (Ref<menuPopupable> entry = thisItem(i)) {
        entry->answersTo(me);
        bounds->addRect(entry->getBounds());
      }
      Wait::backgroundYield();
    }
  }
  outBounds->setW(bounds->w() + 2 * margins->x);
  outBounds->setH(bounds->h() + 2 * margins->y);
}

void menuPopup::show(const Ref<uiEvent>& ev, const Ref<bPoint>& point) {
  const Integer W = canvasWidth(ev), H = canvasHeight(ev), m = margeScroll;
  Integer x = point ? point->xi() : 0;
  Integer y = point ? point->yi() : 0;
  const double w = outBounds->w(), h = outBounds->h();
  if (w <= W) {
    if (x < m)
      x = m;
    else if (x + w > W - m)
      x = Integer(W - m - w);
  }
  if (h <= H) {
    if (y < m)
      y = m;
    else if (y + h > H - m)
      y = Integer(H - m - h);
  } else if (outBounds->y() < m) {
    // A tall menu that was scrolled opens again scrolled as it was.
    y = Integer(outBounds->y());
  } else {
    y = std::min(y, m);
  }
  outBounds->setX(x);
  outBounds->setY(y);
  bounds->setX(x + margins->x);
  bounds->setY(y + margins->y);
  firstDown = true;
  mustRedraw(ev, 0);
}

void menuPopup::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<menuPopup> me = selfRef(this);
  const Integer H = canvasHeight(ev), m = margeScroll;
  const Integer fx = Integer(outBounds->x()), fy = Integer(outBounds->y());
  const Integer fw = Integer(outBounds->w()), fh = Integer(outBounds->h());
  if (finder) {
    finder->setFindColor(shield);
    if (Ref<Graphics> g = finder->graphics()) g->FillRect(0, 0, g->Width(), g->Height());
    finder->setFindColor(me);
    finder->fillRect(fx, fy, fw, fh, 0, false);
  }
  if (view) {
    veil->draw(view, outBounds);
    view->setForeColor(mathAndGraphics::HSB(backSelectColor, 0, 0, -15));
    view->setPen(1);
    view->drawRect(fx, fy, fw, fh, 0, false);
  }
  indexSelected = -1;
  const Integer n = entryCount();
  for (Integer i = 0; i < n; ++i) {
    Ref<uiSprite> sprite = items->getBlindly(i);
    Ref<menuPopupable> entry = cast<menuPopupable>(sprite);
    if (!entry) continue;
    if (entry == currentSelected) indexSelected = i;
    if (Ref<menuPopupSection> line = cast<menuPopupSection>(sprite)) {
      if (view) {
        view->setForeColor(backSelectColor);
        view->setPen(1);
        view->fillRect(outBounds->x() + 1, bounds->y() + line->y, outBounds->w() - 2, 1, 0, false);
      }
    } else {
      entry->deltaDraw(ev, view, finder, bounds, margins, backSelectColor, entry == currentSelected);
    }
    Wait::backgroundYield();
  }
  if (finder) {
    // The strips reach the menu itself, so that moves in them scroll it.
    finder->setFindColor(me);
    if (fy < m) finder->fillRect(fx, 0, fw, m, 0, false);
    if (fy + fh > H - m) finder->fillRect(fx, H - m, fw, m, 0, false);
  }
}

bool menuPopup::mouseDown(const Ref<uiEvent>& ev) {
  if (firstDown) {
    cx = ev->mousex;
    cy = ev->mousey;
    ex = 0;
    ey = 0;
    delai = Microseconds() + 3000000;
    firstDown = false;
    hasDragEnough = false;
    canClickAgain = true;
    return true;
  }
  if (shield && ev->sp == Ref<uiSprite>(shield)) {
    currentSelected = nullptr;
    hide(ev);
    return false;
  }
  return true;
}

bool menuPopup::dragFarEnough(const Ref<uiEvent>& ev) {
  ex = std::max(ex, std::abs(ev->mousex - cx));
  ey = std::max(ey, std::abs(ev->mousey - cy));
  return ex > 6 || ey > 6;
}

void menuPopup::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (!hasDragEnough && dragFarEnough(evNow)) {
    hasDragEnough = true;
    canClickAgain = false;
  }
  if (!canClickAgain) {
    if (overItem(evNow, evNow->sp)) mustRedraw(evNow, 0);
    checkScrollNeeded(evNow);
  }
}

void menuPopup::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (canClickAgain && !hasDragEnough && Microseconds() > delai) {
    // The opening press was held too long without moving: no choice.
    canClickAgain = false;
    currentSelected = nullptr;
    hide(evNow);
  } else if (canClickAgain) {
    // A quick click opened the menu: it stays, and the next click chooses.
    canClickAgain = false;
  } else {
    Ref<uiSprite> under = evNow->sp;
    if (!under || (shield && under == Ref<uiSprite>(shield)))
      currentSelected = nullptr;
    else
      overItem(evNow, under);
    hide(evNow);
  }
}

bool menuPopup::overItem(const Ref<uiEvent>&, const Ref<uiSprite>& sprite) {
  Ref<menuPopupable> candidate;
  if (sprite && sprite.get() != this && !(shield && sprite == Ref<uiSprite>(shield))) {
    Ref<menuPopupable> entry = cast<menuPopupable>(sprite);
    if (entry && !entry->isDeactivated() && items && items->has(sprite) >= 0) candidate = entry;
  }
  const bool changed = candidate != currentSelected;
  currentSelected = candidate;
  return changed;
}

void menuPopup::mouseEnter(const Ref<uiEvent>& ev) {
  if (overItem(ev, ev->sp)) mustRedraw(ev, 0);
}

void menuPopup::mouseLeave(const Ref<uiEvent>& ev) {
  if (overItem(ev, nullptr)) mustRedraw(ev, 0);
}

void menuPopup::mouseMove(const Ref<uiEvent>& ev) {
  if (ev->sp.get() == this) checkScrollNeeded(ev);
}

bool menuPopup::mouseWheel(const Ref<uiEvent>&, Integer, Integer deltaY) {
  if (deltaY < 0) trace::put("SHOULD SCROLL MENU UP");
  if (deltaY > 0) trace::put("SHOULD SCROLL MENU DOWN");
  return false;
}

bool menuPopup::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const uint32_t code = key.empty() ? 0 : uint32_t(Asc(key));
  const Integer n = entryCount();
  switch (code) {
    case 30:
    case 31: {
      // Without entries there is nothing to step through.
      if (n == 0) return true;
      const Integer step = code == 30 ? n - 1 : 1;
      const Integer at = ((indexSelected + step) % n + n) % n;
      currentSelected = thisItem(at);
      mustRedraw(ev, 0);
      return true;
    }
    case 9: {
      Ref<uiSprite> receiver = cast<uiSprite>(waitingForMe.lock());
      if (receiver && receiver->keyDown(ev, key)) {
        currentSelected = nullptr;
        hide(ev);
      } else {
        trace::put("remote keyDown FAILED");
      }
      return true;
    }
    case 13:
    case 10:
      hide(ev);
      return true;
    default:
      return false;
  }
}

void menuPopup::checkScrollNeeded(const Ref<uiEvent>& ev) {
  const Integer H = canvasHeight(ev), m = margeScroll;
  const double y = ev->mousey;
  if (y < m) {
    const Integer depth = std::clamp<Integer>(std::abs(Integer(y - m)), 1, 12);
    moveBy(ev, scrollSteps[size_t(depth)], 1);
    mustRedraw(ev, 0);
  } else if (y > H - m) {
    const Integer depth = std::clamp<Integer>(Integer(y - H + m), 1, 12);
    moveBy(ev, -scrollSteps[size_t(depth)], 1);
    mustRedraw(ev, 0);
  }
}

void menuPopup::moveBy(const Ref<uiEvent>& ev, Integer delta, Integer axis) {
  if (axis == 0) {
    outBounds->setX(outBounds->x() + delta);
    bounds->setX(bounds->x() + delta);
    return;
  }
  const Integer H = canvasHeight(ev), m = margeScroll;
  const double h = outBounds->h();
  if (h > H) {
    Integer top = Integer(outBounds->y() + delta);
    if (top > m)
      top = m;
    else if (top + h < H - m)
      top = Integer(H - m - h);
    outBounds->setY(top);
    bounds->setY(top + margins->y);
  } else {
    outBounds->setY(outBounds->y() + delta);
    bounds->setY(bounds->y() + delta);
  }
}

void menuPopup::hide(const Ref<uiEvent>& ev) {
  // Cleared before telling: a receiver that opens the menu again in its answer keeps its new opening.
  Ref<menuPopupTriggable> receiver = waitingForMe.lock();
  waitingForMe.reset();
  if (receiver) receiver->popupSelect(ev, selfRef(this), currentSelected);
  mustRedraw(ev, 0);
}
