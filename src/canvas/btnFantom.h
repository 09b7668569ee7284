#pragma once
// An invisible click catcher: its owner fills the catcher's area into the finder in the catcher's colour,
// and the catcher passes the mouse calls on to the owner, which reads which catcher (and its index) the
// event names.

#include "canvas/uiSprite.h"

class btnFantom : public uiSprite {
 public:
  btnFantom(const Ref<uiSprite>& responder, Integer index);

  // The owner holds its catchers, so it is reached without being kept alive.
  WeakRef<uiSprite> resp;
  bool inactif = false;
  // The owner's index of this catcher.
  Integer lequel = 0;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY) override;

 private:
  // The owner while the catcher is active.
  Ref<uiSprite> active() const;
};
