#pragma once
// The pan tool: while the button is held the page follows the pointer pixel for pixel, its content and
// zoom untouched. The offsets are always taken from the press, never accumulated.

#include "canvas/uiSprite.h"

class bGContext;
class qelView;

class toolPan : public uiSprite {
 public:
  // The context of the page being dragged, shared with it.
  Ref<bGContext> ctx;
  // The context's offsets at the press.
  Integer ox = 0;
  Integer oy = 0;
  // The page of the last accepted press; not kept alive by the tool, which outlives every page.
  WeakRef<qelView> curView;
  // From an accepted press until the drag's first scroll.
  bool justStarting = false;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
};
