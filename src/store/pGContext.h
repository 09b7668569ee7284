#pragma once
// A stored graphic context (type code 4): rot, sx, sy and z as four Doubles, 32 bytes. The size wh is
// not stored.

#include "foundation/bGContext.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pGContext : public bGContext, public ddSerializable, public ddReadChecked {
 public:
  pGContext() = default;

  Integer serializTYP() override { return 4; }
  String serializeDUMP() override { return toStr(); }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
