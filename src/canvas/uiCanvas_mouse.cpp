// The canvas's mouse routing: the finder names the sprite under the mouse, the world's tool may stand
// in for it, the sprite that takes a press gets the drags and the release of that press, and hovering
// gives enter, move and leave calls.
#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"

namespace {
// Every sprite call gets the sprite it is meant for, kept for the call: a handler may change the roots.
Ref<uiSprite> keep(const Ref<uiSprite>& s) {
  return s;
}
}  // namespace

bool uiCanvas::eventMouseDown(Integer x, Integer y) {
  wake();
  return mouseDownInternal(x, y);
}

void uiCanvas::eventMouseDrag(Integer x, Integer y) {
  mouseDragInternal(x, y);
}

void uiCanvas::eventMouseUp(Integer x, Integer y) {
  mouseUpInternal(x, y);
}

void uiCanvas::eventMouseMove(Integer x, Integer y) {
  if (!eventOver || (!iHaveTheFocus && !enableInBackground)) return;
  snapThisEvent(eventOver, x, y);
  mouseLeaveAndEnter(false);
}

void uiCanvas::eventMouseExit() {
  dropRollOver();
  if (!eventOver || (!iHaveTheFocus && !enableInBackground)) return;
  snapThisEvent(eventOver, -1000, -1000);
  mouseLeaveAndEnter(false);
}

bool uiCanvas::eventMouseWheel(Integer x, Integer y, Integer dx, Integer dy) {
  return mouseWheelInternal(x, y, dx, dy);
}

void uiCanvas::snapThisEvent(const Ref<uiEvent>& ev, Integer x, Integer y) {
  ev->snap(self(), x, y);
  if (!iHaveTheFocus && !enableInBackground) {
    ev->snapTargets(nullptr, nullptr);
    return;
  }
  Ref<uiSprite> sp = locateInFinder(x, y);
  ev->sp = sp;
  ev->target = nullptr;
  Ref<uiSprite> tool;
  if ((!sp || sp->toolSheep) && !theDialog && !thePopup && theWorld) tool = theWorld->tool(ev);
  ev->snapTargets(sp, tool);
}

Ref<uiSprite> uiCanvas::locateInFinder(Integer x, Integer y) {
  if (!bufferFinder || !BFG) return nullptr;
  // Column 0 and row 0 never find a sprite.
  if (x < 1 || y < 1 || x >= bufferFinder->Width() || y >= bufferFinder->Height()) return nullptr;
  Ref<CLKIDactivable> found = BFG->findColor(bufferFinder->Graphics()->Pixel(x, y));
  if (!found) return nullptr;
  Ref<uiSprite> sprite = cast<uiSprite>(found);
  if (!sprite) {
    trace::put("<<<!!!>>>");
    trace::put(
        "<<<!!!>>> finder HAS a CLKIDactionnable THAT IS NOT A UISPRITE.... and the uiEvent/uiCanvas is not "
        "prepared for that...");
    trace::put("<<<!!!>>>");
    return nullptr;
  }
  return sprite;
}

bool uiCanvas::mouseDownInternal(Integer x, Integer y) {
  if (!eventClic || cleanedUp_) return false;
  if (theRollOver) {
    pleaseRedraw(0);
    theRollOver = nullptr;
  }
  if (wasClicked) mouseUpInternal(x, y);
  snapThisEvent(eventClic, x, y);
  Ref<uiSprite> target = eventClic->target;
  if (target) {
    if (target->mouseDown(eventClic)) {
      wasClicked = target;
      return true;
    }
  } else {
    eventClic->isBAD = false;
    // Offered to the roots, front first; the one that takes it gets the drags but no release.
    for (Ref<uiSprite> root : {keep(thePopup), keep(theDialog), keep(theInterface), keep(theWorld)}) {
      if (root && root->mouseDown(eventClic)) {
        eventClic->target = root;
        return true;
      }
    }
  }
  if (!eventClic || !eventOver) return false;
  eventClic->chrono = 0;
  wasClicked = nullptr;
  eventOver->isBAD = true;
  // The press found no taker: no drag may follow it.
  eventClic->isBAD = true;
  return false;
}

void uiCanvas::mouseDownPopup(Integer x, Integer y, const Ref<uiSprite>& sp) {
  if (!eventClic || !sp) return;
  snapThisEvent(eventClic, x, y);
  eventClic->target = sp;
  eventClic->sp = sp;
  eventClic->isBAD = false;
  if (sp->mouseDown(eventClic)) wasClicked = sp;
}

void uiCanvas::mouseDragInternal(Integer x, Integer y) {
  if (!eventClic || !eventOver || eventClic->isBAD) return;
  duringDragging = true;
  snapThisEvent(eventOver, x, y);
  eventClic->possibleMultiple(eventOver);
  if (Ref<uiSprite> target = eventClic->target) target->mouseDrag(eventClic, eventOver);
}

void uiCanvas::mouseUpInternal(Integer x, Integer y) {
  if (!eventClic || !eventOver || eventClic->isBAD || !wasClicked) return;
  wasClicked = nullptr;
  snapThisEvent(eventOver, x, y);
  eventOver->mousedown = false;
  duringDragging = false;
  eventClic->possibleMultiple(eventOver);
  // The click record is kept for the calls: a handler may close the window.
  Ref<uiEvent> click = eventClic, over = eventOver;
  if (Ref<uiSprite> target = click->target) {
    target->mouseUp(click, over);
    if (click->multipleClick == 1)
      target->mouseUpDouble(click, over);
    else if (click->multipleClick == 2)
      target->mouseUpTriple(click, over);
  }
  click->isBAD = true;
  if (cleanedUp_ || Closed()) return;
  mouseLeaveAndEnter(true);
}

bool uiCanvas::mouseWheelInternal(Integer x, Integer y, Integer dx, Integer dy) {
  if (!eventDraw) return true;
  theRollOver = nullptr;
  snapThisEvent(eventDraw, x, y);
  Ref<uiSprite> sp = eventDraw->sp;
  if (sp && sp->mouseWheel(eventDraw, dx, dy)) return true;
  if (Ref<uiLayer> world = theWorld) world->mouseWheel(eventDraw, dx, dy);
  return true;
}

void uiCanvas::mouseLeaveAndEnter(bool again) {
  if (!eventOver || !wasOverThis) return;
  Ref<uiEvent> ov = eventOver, pv = wasOverThis;
  Ref<uiSprite> cur = ov->target ? ov->target : ov->sp;
  const bool curDiffers = ov->target && ov->target != ov->sp;
  Ref<uiSprite> prev = pv->target ? pv->target : pv->sp;
  const bool prevDiffers = pv->target && pv->target != pv->sp;
  Ref<uiSprite> ovSp = ov->sp, pvSp = pv->sp;
  if (!ovSp) {
    if (!pvSp) {
      if (cur) cur->mouseMove(ov);
    } else {
      if (prev) prev->mouseLeave(ov);
      if (prevDiffers) pvSp->mouseLeave(ov);
      if (cur) cur->mouseEnter(ov);
    }
  } else if (ovSp == pvSp) {
    if (again) {
      if (prev) prev->mouseLeave(ov);
      if (cur) cur->mouseEnter(ov);
    } else if (cur) {
      cur->mouseMove(ov);
    }
  } else {
    if (pvSp) {
      if (prev) prev->mouseLeave(ov);
      if (prevDiffers) pvSp->mouseLeave(ov);
    }
    if (cur) cur->mouseEnter(ov);
    if (curDiffers) ovSp->mouseEnter(ov);
  }
  if (wasOverThis && eventOver) wasOverThis->becomes(eventOver);
}
