#pragma once
// An owner that draws a choice grid's items itself: the grid then holds no cell sprites, asks how many
// items there are and has the owner draw each visible one, and the owner marks the selected item.

#include "platform/Object.h"

class bGraphics;
class menuMatrix;
class uiEvent;
class uiSprite;

class pseudoListable {
 public:
  virtual ~pseudoListable() = default;
  // The index of the last item: the count - 1, -1 for none.
  virtual Integer totalItems(const Ref<menuMatrix>& grid) = 0;
  // Item index in a box of the grid's cell size at (x, y) in content coordinates; view draws into the
  // grid's visible area, scrolled and clipped.
  virtual void drawItem(const Ref<menuMatrix>& grid, Integer index, Integer lastIndex, double x, double y,
                        const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) = 0;
  // Once a draw, after the background and before the first item; view is the grid's own surface.
  virtual void drawPrepare(const Ref<menuMatrix>& grid, Integer lastIndex, const Ref<uiEvent>& ev,
                           const Ref<bGraphics>& view) = 0;
  // True: the owner draws hit areas of its own.
  virtual bool willUseTheFinder(const Ref<uiSprite>& sprite) = 0;
};
