#pragma once
// An item of a historic timeline: a scale item whose begin and end are dates.

#include "scales/trovScaleItem.h"

class trovTimeItem : public trovScaleItem {
 public:
  static Ref<trovTimeItem> create();

 protected:
  void makeParts() override;
};
