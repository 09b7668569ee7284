#pragma once
// An item of a historic timeline: a scale item whose begin and end are dates.

#include "scales/trovScaleItem.h"

class trovTimeItem : public trovScaleItem {
 public:
  static Ref<trovTimeItem> create();

  Ref<pClassID> myKind() override;
  std::optional<double> beginValue() override;
  // An end written as a year alone runs to that year's end.
  std::optional<double> endValue() override;
  Ref<qelObject> clone() override;

 protected:
  void makeParts() override;
  void linkValueParts() override;
};
