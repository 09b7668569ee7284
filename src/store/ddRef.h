#pragma once
// An ordered list of (store, record index) entries with a read position: the result of a search and the
// base of the property bag. Read it with `while (!r->noMore()) { r->prp(); r->vlu(); ... }`.

#include <vector>

#include "store/ddDepot.h"

class ddRef : public Object {
 public:
  ddRef() = default;

  std::vector<Ref<ddDepot>> dd;  // store of each entry
  Integer current = -1;          // read position from 0; -1 before the first entry
  std::vector<Integer> subset;   // record index of each entry in its store
  Integer others = 0;            // leading entries that are the list's own records; new entries go here
  Integer lastUpdate = 0;        // stamp passed with the entry added last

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
