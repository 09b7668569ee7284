#pragma once
// One side of one sheet of paper of the booklet: the booklet pages on its left and right halves, by index
// (-1 for an empty half). A cover sheet keeps presence flags in the same two places (0 the back cover,
// 1 the front cover). Sheets are rebuilt by each imposition and never stored.

#include <array>

#include "platform/Object.h"

class bGraphics;
class paperInfo;
class uiEvent;

class layoutSheet : public Object {
 public:
  layoutSheet() = default;

  std::array<Integer, 2> page{-1, -1};

  // The blank sheet at its paper size with its printable area, its top-left corner at (x, y) in layout
  // units; an alert tint when the layout's margins reach outside the printable area. Nothing on a printer.
  virtual void drawSheet(const Ref<uiEvent>& ev, const Ref<bGraphics>& g, Integer x, Integer y,
                         const Ref<paperInfo>& paper);
};
