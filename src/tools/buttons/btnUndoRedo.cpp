/*
 * Asks undos at each frame whether its step is possible and greys or ungreys the button from the
 * answer; a click runs the step through undos too, and isUndoBtn picks the direction both times.
 */
#include "tools/buttons/btnUndoRedo.h"

#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "framework/undo/undos.h"
#include "tools/buttons/toolbarButtons.h"

btnUndoRedo::btnUndoRedo(bool isUndo, const Ref<rollOverDisplayAble>& rollOver)
    : btnTool(nullptr, "tool", isUndo ? "ico UNDO" : "ico REDO", false, false, nullptr), isUndoBtn(isUndo) {
  rollOverText = generalUtils::MU(isUndo ? "ro undo" : "ro redo");
  rollover = rollOver;
  // Greyed until the first frame has asked undos.
  inactif = true;
}

void btnUndoRedo::nextFrame(const Ref<uiEvent>& ev) {
  const bool possible = isUndoBtn ? undos::doIsUndoPossible(ev) : undos::doIsRedoPossible(ev);
  toolbarButtons::setInactive(*this, ev, !possible || toolbarButtons::dialogShown(ev));
}

void btnUndoRedo::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (isUndoBtn)
    undos::doUndo(ev);
  else
    undos::doRedo(ev);
}
