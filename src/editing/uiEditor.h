#pragma once
// An in-place editor, as far as the snap guides read it: its location and the box it covers, in world
// units. For a rich-text editor the location is the left end of its first baseline, and the box's top is
// that baseline less the first line's ascent.

#include "foundation/bPoint.h"

class uiEditor : public Object {
 public:
  Ref<bPoint> loc = make<bPoint>();
  double topX = 0;
  double topY = 0;
  double topW = 0;
  double topH = 0;
};
