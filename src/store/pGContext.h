#pragma once
// A stored graphic context (type code 4): rot, sx, sy and z as four Doubles, 32 bytes. The size wh is
// not stored.

#include <optional>
#include <utility>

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

  // The offsets the page read, and the ones the program itself last placed it at (centred in the window,
  // opened on its content). While the page stands where the program placed it, a save writes the offsets
  // read: only the window's size moved it. Once the pupil scrolls it elsewhere, the live offsets.
  using Offsets = std::pair<Integer, Integer>;
  std::optional<Offsets> offsetsRead, offsetsPlaced;
  Offsets offsetsNow() const { return {sx, sy}; }
  bool standsWherePlaced() const { return offsetsPlaced && *offsetsPlaced == offsetsNow(); }
  Offsets offsetsToStore() const { return offsetsRead && standsWherePlaced() ? *offsetsRead : offsetsNow(); }

 private:
  bool whole_ = true;
};
