#pragma once
// A stored bezier shape (type code 10): the index of the last control point in one byte, then per point
// a kind byte (1 anchor, 2 with the incoming handle, 3 with the outgoing one, 4 with both) and its
// Doubles. An empty shape is an empty payload; a shape of more than 256 points cannot be written.

#include "foundation/bShape.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pShape : public bShape, public ddSerializable, public ddReadChecked {
 public:
  pShape() = default;

  static constexpr size_t mostPoints = 256;

  // Traces two lines per point; answers the empty text.
  String serializeDUMP() override;
  // Appends the stored points to line; nothing derived is recomputed.
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializTYP() override { return 10; }
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
