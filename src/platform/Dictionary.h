#pragma once
// The framework's dictionary: Variant keys to Variant values, enumerated in insertion order. Text keys
// match case-blind: the first spelling is kept and a later write replaces the value. The Integer 5 and the
// text "5" are different keys. Object keys are the same key only when they are the same object.
//
// Lookups, setValue and Remove cost O(1) on average (Remove amortised); Key(i) and valueAt(i) are O(1),
// except the first call after removals from the middle, which lists the live entries in O(Count). Reading
// never moves an entry: only a change does.

#include <cstdint>
#include <unordered_map>  // for the files that came to rely on it through this header
#include <vector>

#include "platform/Variant.h"

class Dictionary : public Object {
 public:
  Dictionary() = default;

  // A key with its hash, made once where the same key is looked up again and again (a static of the
  // caller), so that each look-up does not fold and hash its text again.
  class HashedKey {
   public:
    explicit HashedKey(const Variant& key) : key_(key), hash_(key.hashKey()) {}
    const Variant& key() const { return key_; }
    size_t hash() const { return hash_; }

   private:
    Variant key_;
    size_t hash_;
  };

  Integer Count() const { return Integer(live_); }
  bool HasKey(const Variant& key) const { return find(key) >= 0; }
  bool HasKey(const HashedKey& key) const { return find(key.key(), key.hash()) >= 0; }
  // The key at a 0-based index.
  Variant Key(Integer index) const;
  // Throws KeyNotFoundException for a missing key.
  Variant Value(const Variant& key) const;
  Variant Lookup(const Variant& key, const Variant& fallback) const;
  Variant Lookup(const HashedKey& key, const Variant& fallback) const;
  // The stored value, or nullptr for a missing key: one search where HasKey and then Value were two. It
  // lasts until the dictionary changes.
  const Variant* valueIfAny(const HashedKey& key) const;
  void setValue(const Variant& key, const Variant& value);
  void setValue(const HashedKey& key, const Variant& value);
  // A missing key is a no-op.
  void Remove(const Variant& key);
  void Remove(const HashedKey& key);
  // Room for this many entries in all, so that a bag filled entry by entry is not moved as it grows.
  void reserve(Integer entries);
  void Clear();
  std::vector<Variant> Keys() const;
  std::vector<Variant> Values() const;
  // The value at a 0-based index.
  const Variant& valueAt(Integer index) const;
  // The slots walked so far while closing or listing gaps, for tests that count what removals cost.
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
  void insertNew(const Variant& key, size_t hash, const Variant& value);
  // Removes the entry at a slot; -1 is a no-op.
  void removeSlot(long found);
  // The first cell of a hash in the table.
  size_t cellOf(size_t hash) const;
  // The table made again for the live slots, with room for more.
  void rebuildTable() const;
  // The entry at a 0-based index of the enumeration (through the list of live slots when there are gaps).
  const Entry& entryAt(Integer index, const char* what) const;
  void compact();

  // Entries in insertion order. A removed entry leaves a gap: gaps at either end are dropped at once, gaps
  // inside are closed together by a removal once they outnumber the entries. A read never moves them: a
  // value found stays where it is until the dictionary changes.
  std::vector<Entry> slots_;
  // Open addressing, linear probing: each cell holds a slot + 1, 0 when empty; a power of two long. A few
  // entries are found by walking the slots instead, and have no table. A cell left by a removal stays until
  // the table is made again: a look-up checks the slot it leads to.
  mutable std::vector<uint32_t> table_;
  mutable size_t tableShift_ = 64;  // 64 - log2 of the table's length
  mutable size_t cellsUsed_ = 0;    // cells filled, those left by removals included
  size_t head_ = 0;                 // the slots before it are all gaps
  size_t gaps_ = 0;                 // gaps from head_ on
  size_t live_ = 0;
  // The live slots in order, made by the first read of an index while there are gaps; valid while
  // liveListed_ is.
  mutable std::vector<uint32_t> liveSlots_;
  mutable bool liveListed_ = false;
  mutable size_t walked_ = 0;
};
