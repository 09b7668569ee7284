#pragma once
// The base of canvas tools that act through the sprites under the pointer: by default every mouse call
// goes to the sprite under the pointer at that moment.

#include "canvas/uiSprite.h"

class uiTool : public uiSprite {
 public:
  // The sprite under the pointer takes the click (and becomes the target) when it wants it.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUpTriple(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
};
