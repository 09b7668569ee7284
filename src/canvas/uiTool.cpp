/*
 * Passes presses, drags and releases on to sprites, while enter, leave and move do nothing. A drag
 * or release goes to the sprite of the current event, not to the one that took the press.
 */
#include "canvas/uiTool.h"

#include "canvas/uiEvent.h"

bool uiTool::mouseDown(const Ref<uiEvent>& ev) {
  // The local reference keeps the sprite for the target even if its handler changes the event's
  // sprite.
  Ref<uiSprite> sp = ev->sp;
  if (sp && sp->mouseDown(ev)) {
    ev->target = sp;
    return true;
  }
  return false;
}

void uiTool::mouseEnter(const Ref<uiEvent>&) {}
void uiTool::mouseLeave(const Ref<uiEvent>&) {}
void uiTool::mouseMove(const Ref<uiEvent>&) {}

void uiTool::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<uiSprite> sp = evNow->sp) sp->mouseDrag(evClick, evNow);
}

void uiTool::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<uiSprite> sp = evNow->sp) sp->mouseUp(evClick, evNow);
}

void uiTool::mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<uiSprite> sp = evNow->sp) sp->mouseUpDouble(evClick, evNow);
}

void uiTool::mouseUpTriple(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<uiSprite> sp = evNow->sp) sp->mouseUpTriple(evClick, evNow);
}
