#pragma once
// The segmented timeline page (kind "dlSZ"): an empty scale page for now.

#include "scales/trovScaleView.h"

class trovSegmentView : public trovScaleView {
 public:
  trovSegmentView() : trovScaleView("ZOLI", "ZOIT") {}

  static Ref<trovSegmentView> create(const Ref<ddID>& id) { return createKind<trovSegmentView>(id); }
};
