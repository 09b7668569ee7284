/*
 * Supplies the neutral answers that a concrete editor overrides: false, nil or no action means the
 * command was not taken, and only the wheel is passed on, to the sprite. The lock query combines
 * two flags under one application-wide switch, and the minimum height is kept in the y of a point
 * made on demand.
 */
#include "editing/uiEditor.h"

#include "foundation/generalUtils.h"
#include "platform/Strings.h"

bool uiEditor::keyDown(const Ref<uiEvent>&, const String&) {
  return false;
}
bool uiEditor::mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  return uiSprite::mouseWheel(ev, dx, dy);
}
bool uiEditor::clipCopy(const Ref<uiEvent>&, const Ref<bClipboard>&) {
  return false;
}
bool uiEditor::focusGetting(const Ref<uiEvent>&) {
  return false;
}
void uiEditor::focusLoosing(const Ref<uiEvent>&) {}
void uiEditor::nextBlinking(const Ref<uiEvent>&, bool) {}
bool uiEditor::clipClear(const Ref<uiEvent>&) {
  return false;
}
bool uiEditor::clipCut(const Ref<uiEvent>&, const Ref<bClipboard>&) {
  return false;
}
bool uiEditor::clipDuplicate(const Ref<uiEvent>&) {
  return false;
}
bool uiEditor::clipPaste(const Ref<uiEvent>&, const Ref<bClipboard>&) {
  return false;
}
bool uiEditor::isSomethingSelected() {
  return false;
}
bool uiEditor::isSomethingThere() {
  return false;
}
void uiEditor::selectAll(const Ref<uiEvent>&) {}
void uiEditor::selectClear(const Ref<uiEvent>&) {}
void uiEditor::styleApply(const Ref<uiEvent>&, const Ref<someParams>&) {}
Ref<someParams> uiEditor::styleExtract(const Ref<uiEvent>&, const Ref<someParams>&) {
  return nullptr;
}
bool uiEditor::isMine(const Variant&) {
  return false;
}
Ref<textLocator> uiEditor::caret() {
  return nullptr;
}
void uiEditor::moveCaret(const Ref<uiEvent>&, const Ref<textLocator>&) {}
bool uiEditor::isTemporary() {
  return false;
}

bool uiEditor::isLocked(Integer mode) {
  // Tested before the flags, so the full unlock wins in every mode.
  if (generalUtils::APPfullUnlockEdit) return false;
  if (mode == 0) return dontEdit;
  if (mode == 1) return dontChange;
  // With only dontChange set, mode 0 answers false while mode 1 and this case answer true.
  return dontEdit || dontChange;
}

Integer uiEditor::heightMinimum() {
  return minDim ? toInteger(minDim->y) : 0;
}

void uiEditor::setHeightMinimum(Integer value) {
  // An existing point keeps its x, the minimum width; a new one starts with x 0.
  if (!minDim)
    minDim = make<bPoint>(0, double(value));
  else
    minDim->y = double(value);
}
