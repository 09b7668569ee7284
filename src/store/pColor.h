#pragma once
// A stored colour (type code 14): hue, saturation and value as three Doubles from 0 to 1, 24 bytes.

#include "platform/Color.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pColor : public Object, public ddSerializable, public ddReadChecked {
 public:
  pColor() = default;
  explicit pColor(Color colour) : c(colour) {}

  // Black when made.
  Color c;

  String serializeDUMP() override;
  Integer serializTYP() override { return 14; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
