/*
 * Turns a press and release on one sprite into a jump to the target field, keeping no state
 * between them.
 */
#include "workshop/lists/plixTargetSprite.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "study/records/globPlix.h"

bool plixTargetSprite::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void plixTargetSprite::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(theCursorUTILS::cursDoigt);
}

void plixTargetSprite::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  // Dragging off the band before letting go therefore cancels the click.
  if (!evClick || !evNow || !evNow->sp || evNow->sp != evClick->sp) return;
  globPlix::goToTargetField(evNow);
}
