#pragma once
// The workshop's target marker: a sprite that takes a press and, released over itself, opens the target
// field of the workshop's project page for editing. The workshop document draws it; no study page does.

#include "canvas/uiSprite.h"

class plixTargetSprite : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;

  // Start-up: lends the shared values' initialiser the maker of the one marker. Called before it runs.
  static void initMaker();
};
