#pragma once
// The numerical scale page (kind "dlSN"): a number line with its unit, and items at numbers or between two.

#include "scales/trovScaleView.h"

class trovNumericView : public trovScaleView {
 public:
  trovNumericView() : trovScaleView("NULI", "NUIT") {}

  static Ref<trovNumericView> create(const Ref<ddID>& id) { return createScale<trovNumericView>(id); }
};
