#pragma once
// The framework's dictionary: Variant keys to Variant values, enumerated in insertion order. Text keys
// match case-blind: the first spelling is kept and a later write replaces the value. The Integer 5 and the
// text "5" are different keys. Object keys are the same key only when they are the same object.
//
// Lookups, setValue and Remove cost O(1) on average (Remove amortised); Key(i) and valueAt(i) are O(1),
// except the first call after removals from the middle, which closes the gaps in O(Count).

#include <unordered_map>
#include <vector>

#include "platform/Variant.h"

class Dictionary : public Object {
 public:
  Dictionary() = default;

  Integer Count() const { return Integer(live_); }
  bool HasKey(const Variant& key) const { return find(key) >= 0; }
  // The key at a 0-based index.
  Variant Key(Integer index) const;
  // Throws KeyNotFoundException for a missing key.
  Variant Value(const Variant& key) const;
  Variant Lookup(const Variant& key, const Variant& fallback) const;
  void setValue(const Variant& key, const Variant& value);
  // A missing key is a no-op.
  void Remove(const Variant& key);
  void Clear();
  std::vector<Variant> Keys() const;
  std::vector<Variant> Values() const;
  // The value at a 0-based index.
  const Variant& valueAt(Integer index) const;
  // The slots walked so far while closing gaps, for tests that count what removals cost.
  size_t slotsWalkedClosingGaps() const { return walked_; }

 private:
  struct Entry {
    Variant key;
    Variant value;
    size_t hash;
    bool live;
  };
  // The slot of a key, or -1.
  long find(const Variant& key) const;
  long find(const Variant& key, size_t hash) const;
  // The entry at a 0-based index of the enumeration (closing the gaps first when there are any).
  const Entry& entryAt(Integer index, const char* what) const;
  void compact() const;

  // Entries in insertion order. A removed entry leaves a gap: gaps at either end are dropped at once, gaps
  // inside are closed together once they outnumber the entries or an index is asked for.
  mutable std::vector<Entry> slots_;
  mutable std::unordered_multimap<size_t, size_t> index_;  // key hash -> slot
  mutable size_t head_ = 0;                                // the slots before it are all gaps
  mutable size_t gaps_ = 0;                                // gaps from head_ on
  size_t live_ = 0;
  mutable size_t walked_ = 0;
};
