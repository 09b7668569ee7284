#pragma once
// A stored booklet page layout (type code 102): a fixed sequence of 124 bytes, fifteen Doubles then four
// bytes (pages per sheet, both sides, back cover, front cover). Which sheets to print is not stored.

#include "foundation/layoutInfo.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pLayoutInfo : public layoutInfo, public ddSerializable, public ddReadChecked {
 public:
  explicit pLayoutInfo(Integer editingResolution) : layoutInfo(editingResolution) {}

  static constexpr Integer payloadSize = 124;

  String serializeDUMP() override { return "<LAYOUT INFO>"; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializTYP() override { return 102; }
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
