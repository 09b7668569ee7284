/*
 * Relays mouse calls and frame ticks to the owner, which is held by a weak reference. Most calls
 * go through active(), so an inactive catcher or a vanished owner drops them, or answers false
 * where an answer is due. Drags skip the inactive test, and plain moves are not relayed.
 */
#include "canvas/btnFantom.h"

#include "canvas/uiEvent.h"

btnFantom::btnFantom(const Ref<uiSprite>& responder, Integer index) : resp(responder), lequel(index) {}

// The returned reference keeps the owner alive until the relayed call is over.
Ref<uiSprite> btnFantom::active() const {
  return inactif ? nullptr : resp.lock();
}

bool btnFantom::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiSprite> r = active();
  return r ? r->mouseDown(ev) : false;
}

void btnFantom::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiSprite> r = active()) r->mouseEnter(ev);
}

void btnFantom::mouseLeave(const Ref<uiEvent>& ev) {
  if (Ref<uiSprite> r = active()) r->mouseLeave(ev);
}

void btnFantom::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  // Passed on even once inactive, so that the owner sees the end of a gesture it started.
  if (evNow->still) return;
  if (Ref<uiSprite> r = resp.lock()) r->mouseDrag(evClick, evNow);
}

void btnFantom::mouseMove(const Ref<uiEvent>&) {}

void btnFantom::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (Ref<uiSprite> r = active()) r->mouseUp(evClick, evNow);
}

void btnFantom::nextFrame(const Ref<uiEvent>& ev) {
  if (Ref<uiSprite> r = active()) r->nextFrame(ev);
}

bool btnFantom::mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY) {
  Ref<uiSprite> r = active();
  return r ? r->mouseWheel(ev, deltaX, deltaY) : false;
}
