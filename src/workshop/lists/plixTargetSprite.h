#pragma once
// The workshop's target marker: the one sprite, for every window, that the workshop document's target
// band answers clicks for. It draws nothing itself: the band is filled with its identifier colour in the
// finder. A click completed on the band opens the story project card at its first record with the target
// field's editor open; the pointer over the band becomes the finger.

#include "canvas/uiSprite.h"

class plixTargetSprite : public uiSprite {
 public:
  // Takes every press, so that the release comes back to it.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  // Opens the target field when the release falls on the sprite the press fell on.
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
};
