#pragma once
// The undo record of the booklet layout page: a copy of the layout settings with the step the layout
// restarts from, or the pages concerned with their styles and text positions, or one page with its
// former picture. The kind is told by the fields that are set, in that order.

#include <vector>

#include "foundation/bBitmap.h"
#include "foundation/layoutInfo.h"
#include "framework/undo/undoQEL.h"

class layoutPage;

class undoLayout : public undoQEL {
 public:
  using undoQEL::undoQEL;

  Ref<layoutInfo> layInfo;
  std::vector<Ref<layoutPage>> pg;
  std::vector<Integer> layStyle;
  std::vector<bool> txtTop;
  Integer phase = 0;
  Ref<bBitmap> ima;
};
