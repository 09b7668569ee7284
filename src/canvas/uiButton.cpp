/*
 * Follows a mouse press from mouseDown to mouseUp and reports a click only when the release is
 * over the same button. Between the two, mouseDrag keeps mOver in step with the sprite under the
 * pointer and asks for a redraw only when it changes. An inactive button refuses the press by
 * returning false.
 */
#include "canvas/uiButton.h"

#include "canvas/uiCanvas.h"
#include "foundation/theCursorUTILS.h"

namespace {
void setCursor(const Ref<uiEvent>& ev, const Ref<MouseCursor>& c) {
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(c);
}
}  // namespace

bool uiButton::mouseDown(const Ref<uiEvent>& ev) {
  if (inactif) return false;
  pressed = true;
  mOver = 1;
  mustRedraw(ev, 0);
  return true;
}

void uiButton::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (evNow->still) return;
  Integer over = evNow->sp.get() == this ? 1 : 0;
  if (over != mOver) {
    mOver = over;
    mustRedraw(evNow, 0);
  }
}

void uiButton::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (evNow->sp.get() == this) {
    // The state flips before the report, so the responder reads the new one; pressed is still true
    // at that point.
    if (canBeToggled) state = state != 0 ? 0 : 1;
    action(evNow, selfRef(this), Variant());
  } else {
    mOver = 0;
  }
  pressed = false;
  mustRedraw(evNow, 0);
}

void uiButton::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<uiSprite> me = selfRef(this);
  // The locked reference keeps the responder alive until its action returns.
  if (Ref<ActionnABLE> r = resp.lock()) {
    r->action(ev, me, Variant(doThisPlease));
    return;
  }
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  if (stage && stage->theWorld) stage->theWorld->action(ev, me, Variant(doThisPlease));
}

void uiButton::mouseEnter(const Ref<uiEvent>& ev) {
  if (inactif) {
    setCursor(ev, nullptr);
    return;
  }
  setCursor(ev, theCursorUTILS::cursDoigt);
  if (normalyHidden) {
    pressed = false;
    mOver = 1;
    mustRedraw(ev, 0);
  }
}

void uiButton::mouseLeave(const Ref<uiEvent>& ev) {
  setCursor(ev, nullptr);
  if (normalyHidden) {
    pressed = false;
    mOver = 0;
    mustRedraw(ev, 0);
  }
}

void uiButton::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
}

Integer uiButton::delta(Integer axis) {
  // A width of 25 gives 12.
  return Integer((axis == 0 ? width : height) / 2.0);
}
