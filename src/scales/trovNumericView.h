#pragma once
// The numerical scale page (kind "dlSN"): an empty scale page for now.

#include "scales/trovScaleView.h"

class trovNumericView : public trovScaleView {
 public:
  trovNumericView() : trovScaleView("NULI", "NUIT") {}

  static Ref<trovNumericView> create(const Ref<ddID>& id) { return createKind<trovNumericView>(id); }
};
