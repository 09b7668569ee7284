#pragma once
// A stored text (type code 6); its payload is a UTF-8 text with its byte count.

#include "store/ddSerializable.h"

class pPlainString : public Object, public ddSerializable {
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
};
