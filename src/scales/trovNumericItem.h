#pragma once
// An item of a numerical scale: a scale item whose begin and end are numbers.

#include "scales/trovScaleItem.h"

class trovNumericItem : public trovScaleItem {
 public:
  static Ref<trovNumericItem> create();

  Ref<pClassID> myKind() override;
  std::optional<double> beginValue() override;
  std::optional<double> endValue() override;
  bool dotsOnAxis() const override { return true; }
  Ref<qelObject> clone() override;

 protected:
  void makeParts() override;
  void linkValueParts() override;
};
