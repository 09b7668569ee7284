#pragma once
// The four-character class code of a persistent object (type code 5); its payload is exactly four bytes.

#include "store/ddSerializable.h"

class pClassID : public Object, public ddSerializable {
 public:
  pClassID() = default;
  // The first four characters of the text.
  explicit pClassID(const String& code);

  String k4;

  // 0 when the codes are equal as texts (case-blind), -1 otherwise; never an order.
  Integer operator_compare(const Ref<pClassID>& other) const;
  Integer asInteger() const;
  // The four-byte text of a packed code.
  static String fromInteger(Integer n);
  // The setting form of fromInteger (C++ cannot overload on the result alone).
  void setFromInteger(Integer n);

  String serializeDUMP() override { return "[" + k4 + "]"; }
  Integer serializTYP() override { return 5; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }

 private:
  // The four bytes written for the code.
  String bytes() const;
  bool raw_ = false;  // k4 holds four bytes read from a file, one character each
};
