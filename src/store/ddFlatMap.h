#pragma once
// A hash map from 64-bit keys to small values in flat arrays (open addressing, linear probing): the store's
// index holds one entry per object and per (object, property), and a node per entry would cost an
// allocation for each record read.

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename V>
class ddFlatMap {
 public:
  size_t size() const { return size_; }

  const V* find(uint64_t key) const {
    if (size_ == 0) return nullptr;
    for (size_t i = slot(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  V* find(uint64_t key) { return const_cast<V*>(static_cast<const ddFlatMap*>(this)->find(key)); }

  // The value under the key, made with V() when absent (added tells which).
  V& get(uint64_t key, bool& added) {
    if ((size_ + 1) * 4 > slots_.size() * 3) grow(slots_.empty() ? 16 : slots_.size() * 2);
    size_t i = slot(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask_;
    Slot& s = slots_[i];
    added = !s.used;
    if (added) {
      s = Slot{key, V(), true};
      size_ += 1;
    }
    return s.value;
  }

  void erase(uint64_t key) {
    if (size_ == 0) return;
    size_t i = slot(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask_;
    if (!slots_[i].used) return;
    // Backward shift: later entries of the probe run move up, so no tombstone is left.
    for (size_t j = (i + 1) & mask_; slots_[j].used; j = (j + 1) & mask_) {
      size_t home = slot(slots_[j].key);
      bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (between) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    slots_[i].used = false;
    size_ -= 1;
  }

  void reserve(size_t n) {
    size_t want = 16;
    while (want * 3 < n * 4) want *= 2;
    if (want > slots_.size()) grow(want);
  }

  template <typename F>
  void forEach(F f) const {
    for (const Slot& s : slots_) {
      if (s.used) f(s.key, s.value);
    }
  }

  bool operator==(const ddFlatMap& other) const {
    if (size_ != other.size_) return false;
    bool same = true;
    forEach([&](uint64_t k, const V& v) {
      const V* o = other.find(k);
      if (!o || !(*o == v)) same = false;
    });
    return same;
  }

 private:
  static uint64_t mix(uint64_t k) {
    k ^= k >> 30;
    k *= 0xbf58476d1ce4e5b9ULL;
    k ^= k >> 27;
    k *= 0x94d049bb133111ebULL;
    k ^= k >> 31;
    return k;
  }
  // Sixteen neighbouring keys share a block of neighbouring slots, so that numbers issued in a row (objects,
  // identifiers) are found near each other in memory; the blocks themselves are scattered.
  size_t slot(uint64_t key) const { return size_t((mix(key >> 4) << 4) | (key & 15)) & mask_; }

  void grow(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    mask_ = capacity - 1;
    for (const Slot& s : old) {
      if (!s.used) continue;
      size_t j = slot(s.key);
      while (slots_[j].used) j = (j + 1) & mask_;
      slots_[j] = s;
    }
  }

  // One slot per probe, key and value side by side: a lookup touches one cache line.
  struct Slot {
    uint64_t key = 0;
    V value = V();
    bool used = false;
  };
  std::vector<Slot> slots_;
  size_t size_ = 0;
  size_t mask_ = 0;
};
