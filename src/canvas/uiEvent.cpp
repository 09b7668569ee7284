/*
 * Fills a mouse record in steps. snap stores the position, keys and click count and leaves the
 * record without a target; snapTargets then names one and clears isBAD. During a gesture
 * possibleMultiple, called on the press record, settles the click count and shares the result with
 * the current record.
 */
#include "canvas/uiEvent.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "canvas/uiCanvas.h"
#include "canvas/uiSprite.h"
#include "foundation/generalUtils.h"
#include "platform/Clock.h"
#include "platform/Input.h"

namespace {
// A position far outside the window (the platform may deliver any Integer) plus the window's place does not
// fit an Integer: the sum saturates.
Integer saturated(int64_t v) {
  // A sum of 2147483647 + 100 comes back as 2147483647 instead of wrapping to a negative place.
  return Integer(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

uiEvent::uiEvent(const Ref<uiCanvas>& canvas) : stage(canvas) {}

uiEvent::uiEvent(const Ref<uiCanvas>& canvas, const String& k) : stage(canvas), kind(k) {}

void uiEvent::keygrab() {
  const InputState s = Input::now();
  spacebarDown = s.space;
  shiftDown = s.shift;
  optionDown = s.option;
  commandDown = s.command;
  controlDown = s.control;
  rightMouse = Input::IsContextualClick();
}

// The click count, privOldMx, privOldMy, mousedown, still, kind and the window corrections keep
// this record's own values.
void uiEvent::becomes(const Ref<uiEvent>& other) {
  stage = other->stage;
  sp = other->sp;
  target = other->target;
  mousex = other->mousex;
  mousey = other->mousey;
  privMx = other->privMx;
  privMy = other->privMy;
  isBAD = other->isBAD;
  commandDown = other->commandDown;
  shiftDown = other->shiftDown;
  controlDown = other->controlDown;
  optionDown = other->optionDown;
  spacebarDown = other->spacebarDown;
  rightMouse = other->rightMouse;
  chrono = other->chrono;
}

void uiEvent::snapTargets(const Ref<uiSprite>& sprite, const Ref<uiSprite>& tool) {
  sp = sprite;
  target = tool ? tool : sprite;
  isBAD = !target;
}

void uiEvent::snap(const Ref<uiCanvas>& canvas, Integer x, Integer y) {
  const InputState screen = Input::now();
  still = false;
  toleranceForDblClick = false;
  if (isMultipleClickAware) {
    const double now = Microseconds();
    // A chrono of 0 means no series (never pressed, or reset by the canvas): the press starts one,
    // however soon after the clock's start it comes.
    if (chrono == 0 || now - chrono > generalUtils::multipleClickDelay) {
      multipleClick = 0;
      privOldMx = x;
      privOldMy = y;
    } else {
      // Quick presses count 0, 1, 2, then 0 again, and the series' first position stays in
      // privOldMx and privOldMy.
      multipleClick = (multipleClick + 1) % 3;
    }
    // Stored at each press, so the delay runs from the previous press, not from the first of the
    // series.
    chrono = now;
  } else {
    multipleClick = 0;
    // Must come before privMx and privMy are overwritten below, or the record would always seem
    // unmoved.
    privOldMx = privMx;
    privOldMy = privMy;
  }
  mousex = x;
  mousey = y;
  privMx = x;
  privMy = y;
  mousedown = Input::MouseButtonDown();
  if (stage.expired()) throw NilObjectException("uiCanvas");
  stage = canvas;
  // With the window at 100, x at 30 and the pointer now at 130 the correction is 0; a pointer
  // already at 135 gives -5.
  winCorrx = saturated(int64_t(canvas ? canvas->WindowLeft() : 0) + x - screen.screenX);
  winCorry = saturated(int64_t(canvas ? canvas->WindowTop() : 0) + y - screen.screenY);
  sp = nullptr;
  target = nullptr;
  isBAD = true;
  keygrab();
}

void uiEvent::possibleMultiple(const Ref<uiEvent>& evNow) {
  if (multipleClick > 0) {
    // Compares this record with itself: its latest press against the first of the series. The drag
    // position plays no part.
    toleranceForDblClick = notMovedEnough(selfRef(this), generalUtils::multipleClickMarge);
    if (!toleranceForDblClick) multipleClick = 0;
  }
  // A tolerance of 1 accepts only a distance of 0, because the test is strict.
  still = evNow->notMovedEnough(evNow, 1);
  evNow->still = still;
  evNow->toleranceForDblClick = toleranceForDblClick;
}

void uiEvent::priv2Mouse() {
  mousex = privMx;
  mousey = privMy;
}

bool uiEvent::notMovedEnough(const Ref<uiEvent>& other, Integer tolerance) const {
  // Subtracting in 64 bits keeps two far apart positions from overflowing.
  return std::abs(int64_t(other->privOldMx) - privMx) < tolerance &&
         std::abs(int64_t(other->privOldMy) - privMy) < tolerance;
}
