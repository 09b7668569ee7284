#pragma once
// A stored text position (type code 103), 37 bytes: ch, pgiNo and wrapLine as Int32, h, x and y as
// Doubles, inactive as one byte. The text it points into is not stored: its owner links it after reading.

#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"
#include "text/textLocator.h"

class pTextLocator : public textLocator, public ddSerializable, public ddReadChecked {
 public:
  pTextLocator() = default;

  static constexpr int64_t payloadSize = 37;

  Integer serializTYP() override { return 103; }
  Integer serializeVALUE() override { return 0; }
  String serializeDUMP() override { return toStr(); }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  virtual void linkToText(const Ref<textPresenter>& text) { src = text; }
  // The place is recomputed from the character index when the position is next used.
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
