#pragma once
// A stored text (type code 6); its payload is a UTF-8 text with its byte count.

#include "store/ddReadChecked.h"
#include "store/ddSerializable.h"

class pPlainString : public Object, public ddSerializable, public ddReadChecked {
 public:
  pPlainString() = default;
  explicit pPlainString(const String& t) : text(t) {}

  String text;
  WeakRef<ddSerialNoticable> oups;  // told before writing and dumping; never stored

  String serializeDUMP() override;
  Integer serializTYP() override { return 6; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }
  // False after a read whose byte count ran past the payload (the text then holds the bytes there were).
  bool readWhole() const override { return whole_; }

 private:
  bool whole_ = true;
};
