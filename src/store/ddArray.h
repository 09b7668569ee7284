#pragma once
// A stored array of Integers (type code 1): flag lists, lists of identifier numbers, small tuples. Its
// payload is the last index (-1 when empty), then every element as a 4-byte Integer.

#include <vector>

#include "store/ddID.h"

class ddArray : public Object, public ddSerializable {
 public:
  ddArray() = default;

  std::vector<Integer> aPRIV;
  WeakRef<ddSerialNoticable> oups;  // told before writing and dumping; never stored

  virtual Integer uBound() const { return Integer(aPRIV.size()) - 1; }
  // An index outside the elements answers 0.
  virtual Integer get(Integer index) const;
  virtual void append(Integer value);
  // An index outside the elements changes nothing.
  virtual void remove(Integer index);
  virtual void empty() { aPRIV.clear(); }
  // Nil for a stored 0 or a number the store has no identifier for.
  virtual Ref<ddID> get(const Ref<ddDepot>& store, Integer index) const;
  virtual void append(const Ref<ddID>& id);
  virtual bool isNotEmpty() const { return !aPRIV.empty(); }
  virtual String toStr() const;
  // =a: stores the value, first appending zeros up to the index (a negative index changes nothing).
  virtual void setA(Integer index, Integer value);
  virtual Integer a(Integer index, Integer defaultValue) const;
  virtual Integer indexOf(Integer value) const;

  String serializeDUMP() override;
  Integer serializTYP() override { return 1; }
  void serializeREAD(const Ref<ddDepot>& store, Integer n, const Ref<BinaryStream>& stream) override;
  void serializeWRITE(const Ref<ddDepot>& store, const Ref<BinaryStream>& stream) override;
  Integer serializeVALUE() override { return 0; }

 protected:
  void notifyOwner();
};
