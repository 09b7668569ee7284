#pragma once
// A stored reference to another record of the same store, by record number; written inline (code -2).

#include "store/ddSerializable.h"

class ddIndiRef : public Object, public ddSerializable {
 public:
  ddIndiRef() = default;
  ddIndiRef(const Ref<ddDepot>& store, Integer number);

  Integer rec = 0;
  WeakRef<ddDepot> dd;  // the store holding both records; not an owner

  // 0 for the same object or the same record number (stores not compared); -1 otherwise.
  Integer operator_compare(const Ref<ddIndiRef>& other) const;

  String serializeDUMP() override;
  Integer serializTYP() override { return -2; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>&, const Ref<BinaryStream>&) override {}
  Integer serializeVALUE() override { return rec; }
};
