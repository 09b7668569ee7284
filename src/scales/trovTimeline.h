#pragma once
// The line of a historic timeline, from its first to its last date.

#include "scales/trovScaleLine.h"

class qelDateObjectPart;

class trovTimeline : public trovScaleLine {
 public:
  static Ref<trovTimeline> create();

  Ref<qelDateObjectPart> firstDatePart;
  Ref<qelDateObjectPart> lastDatePart;

  // The first date.
  Ref<uiEditor> hasEditor() override;
  // First date, last date, title.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;
  Ref<pClassID> myKind() override;
  String readRange(double& firstValue, double& lastValue) override;
  bool isTimeline() const override { return true; }
  Ref<qelTextObjectPart> firstPart() override;
  Ref<qelTextObjectPart> lastPart() override;
  String writeValue(double v) const override;

 protected:
  void makeParts() override;
  void linkOwnStuff() override;
  Ref<trovScaleLine> emptyCopy() override { return create(); }
  void copyOwnParts(const Ref<trovScaleLine>& other) override;
};
