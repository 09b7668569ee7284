#pragma once
// The historic timeline page (kind "dlSH"): an empty scale page for now.

#include "scales/trovScaleView.h"

class trovTimeView : public trovScaleView {
 public:
  trovTimeView() : trovScaleView("TILI", "TIIT") {}

  static Ref<trovTimeView> create(const Ref<ddID>& id) { return createKind<trovTimeView>(id); }
};
