#pragma once
// The line of a segmented timeline: its length is the sum of its zones' widths, whose order it stores
// under "ZONES" (their store numbers, refilled before each save).

#include <functional>

#include "scales/trovScaleLine.h"

class trovSegmentLine : public trovScaleLine {
 public:
  static Ref<trovSegmentLine> create();

  Ref<ddArray> zoneOrder;
  // The page fills it before the store writes the order.
  std::function<std::vector<Integer>()> zoneNumbers;
  // In a copy of the whole page, the copies of the zones in their order, until the copy is on its page and
  // the zones have their numbers.
  std::vector<WeakRef<trovSegmentZone>> copiedZones;

  Ref<pClassID> myKind() override;
  String readRange(double& firstValue, double& lastValue) override;
  bool drawsBar() const override { return false; }
  void prepareSerialize(const Ref<ddSerializable>& value) override;
  // The band of zones is the line: only the title and the end handle are drawn over it.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

 protected:
  void linkOwnStuff() override;
  Ref<trovScaleLine> emptyCopy() override { return create(); }
  void copyOwnParts(const Ref<trovScaleLine>& other) override;
};
