#pragma once
// The historic timeline page (kind "dlSH"): a line of dates with events (points) and periods (spans).

#include "scales/trovScaleView.h"

class trovTimeView : public trovScaleView {
 public:
  trovTimeView() : trovScaleView("TILI", "TIIT") {}

  static Ref<trovTimeView> create(const Ref<ddID>& id) { return createScale<trovTimeView>(id); }
};
