#pragma once
// The record of a scale line's new length: the line's length before, and on a segmented timeline every
// zone's width, so that one undo gives all of them back.

#include <utility>
#include <vector>

#include "framework/undo/undoQEL.h"

class trovScaleLine;
class trovScaleView;
class trovSegmentZone;

class undoScaleLine : public undoQEL {
 public:
  using undoQEL::undoQEL;

  // The record lives on the history after the page closed: it keeps the line.
  Ref<trovScaleLine> line;
  double length = 0;
  std::vector<std::pair<Ref<trovSegmentZone>, double>> widths;

  // The line's present length and its page's zone widths.
  void snapOf(const Ref<trovScaleLine>& l, trovScaleView& page);
  void giveBack(trovScaleView& page);
};
