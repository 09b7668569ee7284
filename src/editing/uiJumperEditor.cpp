/*
 * Turns a click into one call of the destination's action, passing the release event, this editor
 * as sender and a fixed text.
 */
#include "editing/uiJumperEditor.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"

uiJumperEditor::uiJumperEditor(const Ref<ActionnABLE>& destination) : jumpDestination(destination) {}

bool uiJumperEditor::mouseDown(const Ref<uiEvent>&) {
  return true;
}

void uiJumperEditor::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->cursor(theCursorUTILS::cursJusteIci);
}

void uiJumperEditor::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& release) {
  // Locking the weak reference keeps the destination alive during the call; one already destroyed
  // gives null and ends the jump here.
  Ref<ActionnABLE> destination = jumpDestination.lock();
  if (!destination) {
    trace::put("Error: jumpDestination == NIL");
    return;
  }
  destination->action(release, selfRef(this), Variant(String("uiJumpEditor")));
}
