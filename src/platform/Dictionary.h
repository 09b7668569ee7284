#pragma once
// The framework's dictionary: Variant keys to Variant values, enumerated in insertion order. Text keys
// match case-blind: the first spelling is kept and a later write replaces the value. The Integer 5 and the
// text "5" are different keys. Object keys are the same key only when they are the same object.

#include <unordered_map>
#include <vector>

#include "platform/Variant.h"

class Dictionary : public Object {
 public:
  Dictionary() = default;

  Integer Count() const { return Integer(entries_.size()); }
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

 private:
  long find(const Variant& key) const;
  void reindex();

  struct Entry {
    Variant key;
    Variant value;
  };
  std::vector<Entry> entries_;
  std::unordered_multimap<size_t, size_t> index_;  // hash -> entry index
};
