#pragma once
// The line of a numerical scale, from its first to its last number, in its unit.

#include "scales/trovScaleLine.h"

class qelNumericObjectPart;

class trovNumericLine : public trovScaleLine {
 public:
  static Ref<trovNumericLine> create();

  Ref<qelNumericObjectPart> firstNumberPart;
  Ref<qelNumericObjectPart> lastNumberPart;
  Ref<qelTextObjectPart> unitPart;

  // The first number.
  Ref<uiEditor> hasEditor() override;
  // First number, last number, unit, title.
  Ref<uiEditor> hasNextEditor(const Ref<uiEditor>& after, bool withLabel) override;
  Ref<pClassID> myKind() override;
  String readRange(double& firstValue, double& lastValue) override;
  Ref<qelTextObjectPart> firstPart() override;
  Ref<qelTextObjectPart> lastPart() override;
  Ref<qelTextObjectPart> unitPartAfterLast() override { return unitPart; }
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

 protected:
  void makeParts() override;
  void linkOwnStuff() override;
  Ref<trovScaleLine> emptyCopy() override { return create(); }
  void copyOwnParts(const Ref<trovScaleLine>& other) override;
};
