#pragma once
// A stored text style (type code 15): one text style in the styled-text codec, version 101
// (font, size, colour, three flags, identifier, attached value). No version number is stored. A payload
// that cannot be read whole is kept and written back as it came until the style is changed.

#include "foundation/textStyle.h"
#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"
#include "store/textSerializUtils.h"

class pTextStyle : public textStyle, public ddSerializable, public ddReadChecked {
 public:
  pTextStyle() = default;

  String serializeDUMP() override { return toStr(); }
  // A record number below 0 marks a style nested in another payload, whose bytes are not kept.
  void serializeREAD(const Ref<ddDepot>& store, Integer record, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializTYP() override { return 15; }
  bool readWhole() const override { return whole_; }

 private:
  String encoded(const Ref<ddDepot>& store);
  bool whole_ = true;
  textSerializUtils::keptPayload kept_;
};
