#pragma once
// An ordered list of (store, record index) entries with a read position: the result of a search and the
// base of the property bag. Read it with `while (!r->noMore()) { r->prp(); r->vlu(); ... }`.

#include <memory>
#include <vector>

#include "store/ddDepot.h"

// The store of each entry of a list. A list's entries nearly always come from one store (a bag's are its
// owner's): that store is then held once for all of them, and only a list that mixes stores keeps one
// per entry.
class ddStoreList {
 public:
  const Ref<ddDepot>& operator[](size_t i) const { return each_ ? (*each_)[i] : one_; }
  const Ref<ddDepot>& front() const { return (*this)[0]; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear();
  void push_back(const Ref<ddDepot>& store) { insert(count_, store); }
  void insert(size_t at, const Ref<ddDepot>& store);
  void erase(size_t at);

 private:
  Ref<ddDepot> one_;                                 // the store of every entry, while each_ is nil
  std::unique_ptr<std::vector<Ref<ddDepot>>> each_;  // the store of each entry, once they differ
  size_t count_ = 0;
};

class ddRef : public Object {
 public:
  ddRef() = default;

  ddStoreList dd;               // store of each entry
  Integer current = -1;         // read position from 0; -1 before the first entry
  std::vector<Integer> subset;  // record index of each entry in its store
  Integer others = 0;           // leading entries that are the list's own records; new entries go here
  Integer lastUpdate = 0;       // stamp passed with the entry added last

  Integer count() const { return Integer(subset.size()); }

  // Names of the current record's object and property ("" before the first entry or past the last).
  virtual String obj();
  virtual String prp();
  virtual Variant vlu();
  // Advances, then answers whether the position is past the last entry.
  virtual bool noMore();
  virtual void rewind() { current = -1; }
  virtual void dump();
  virtual void empty();
  virtual void populate(const Ref<ddDepot>& store, Integer index, Integer stamp);
  virtual void recordInsert(const Ref<ddID>& object, const Ref<ddID>& property, const Variant& value);
  // Deletes the record of the entry at the position and removes the entry; callers that do not need the
  // answer drop it.
  virtual bool recordDelete(Integer position);
  virtual Ref<ddID> objID();
  virtual void markDead(bool dead);
  virtual Integer recNo();

 protected:
  bool atEntry() const { return current >= 0 && current < count(); }
};
