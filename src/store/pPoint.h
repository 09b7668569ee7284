#pragma once
// A stored point (type code 2): x and y as two Doubles, 16 bytes.

#include "foundation/bPoint.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pPoint : public bPoint, public ddSerializable, public ddReadChecked {
 public:
  pPoint() = default;
  pPoint(double px, double py) : bPoint(px, py) {}

  Integer serializTYP() override { return 2; }
  String serializeDUMP() override;
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  bool readWhole() const override { return whole_; }

  // The farthest a stored coordinate reads: beyond any page, and near enough that a place plus any size,
  // margin, chrome edge or zoom step stays in the Integer range where it is drawn.
  static constexpr double farthest = 100000000;
  // A stored coordinate as read: kept within farthest of 0 either side; a value that is not a number is 0.
  static double bounded(double v);

 private:
  bool whole_ = true;
};

// The point a binding stores for a property whose record holds none: now itself when it is already of the
// stored kind and nothing else holds it (a copy or a new object makes its points so), else a new stored
// point at now's place, or at (x, y) without one.
Ref<pPoint> storedPointFor(const Ref<bPoint>& now, double x, double y);
