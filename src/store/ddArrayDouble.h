#pragma once
// A stored array of Doubles (type code 7), read from files; its payload is the last index (-1 when
// empty), then every element as an 8-byte IEEE double.

#include <vector>

#include "store/ddID.h"

class ddArrayDouble : public Object, public ddSerializable {
 public:
  ddArrayDouble() = default;

  std::vector<double> a;
  WeakRef<ddSerialNoticable> oups;  // told before writing and dumping; never stored

  virtual Integer uBound() const { return Integer(a.size()) - 1; }
  // An index outside the elements answers 0.
  virtual double get(Integer index) const;
  virtual void append(Integer value);
  virtual void remove(Integer index);
  virtual void empty() { a.clear(); }
  virtual Ref<ddID> get(const Ref<ddDepot>& store, Integer index) const;
  virtual void append(const Ref<ddID>& id);
  virtual bool isNotEmpty() const { return !a.empty(); }
  virtual String toStr() const;

  String serializeDUMP() override;
  Integer serializTYP() override { return 7; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }

 protected:
  void notifyOwner();
};
