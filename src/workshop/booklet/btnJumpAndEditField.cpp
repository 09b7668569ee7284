/*
 * Marks a rectangle on the finder picture with this object's find colour, so that a press there
 * reaches mouseDown, and passes the stored tag and record to globPlix when the button is released.
 */
#include "workshop/booklet/btnJumpAndEditField.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "study/records/globPlix.h"

void btnJumpAndEditField::Constructor(const String& fieldTag, Integer record) {
  tag = fieldTag;
  rec = record;
}

bool btnJumpAndEditField::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void btnJumpAndEditField::mouseEnter(const Ref<uiEvent>& ev) {
  // The stage is held weakly, so a null event or a stage already gone leaves the cursor as it is.
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->cursor(theCursorUTILS::cursDoigt);
}

void btnJumpAndEditField::mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& release) {
  // Only a release over the very zone that took the press opens the card.
  if (!press || !release || !release->sp || release->sp != press->sp) return;
  globPlix::goToProjectField(release, tag, rec);
}

void btnJumpAndEditField::fillZone(const Ref<bGraphics>& finder, double x, double y, double w, double h) {
  if (!finder) return;
  finder->setFindColor(selfRef(this));
  finder->fillRect(x, y, w, h, 0, false);
}
