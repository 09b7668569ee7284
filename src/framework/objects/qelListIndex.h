#pragma once
// The index of each object of a list by its address, in one flat table: the look-ups of a whole page cost
// what they look up, with no allocation per object.

#include <cstdint>
#include <vector>

#include "canvas/uiList.h"
#include "store/ddFlatMap.h"

class qelListIndex {
 public:
  explicit qelListIndex(size_t expected = 0) { at_.reserve(expected); }
  explicit qelListIndex(const std::vector<Ref<uiSprite>>& items) : qelListIndex(items.size()) {
    for (size_t i = 0; i < items.size(); ++i) add(items[i].get(), Integer(i));
  }
  // False when the object is in the table already; its first index stays.
  bool add(const uiSprite* s, Integer index) {
    bool fresh = false;
    Integer& at = at_.get(key(s), fresh);
    if (fresh) at = index;
    return fresh;
  }
  // -1 when absent.
  Integer find(const uiSprite* s) const {
    const Integer* at = at_.find(key(s));
    return at ? *at : -1;
  }
  bool has(const uiSprite* s) const { return at_.find(key(s)) != nullptr; }

 private:
  // Two objects lie at least 16 bytes apart, so the address without its low four bits still tells them
  // apart, and objects made one after the other fall in neighbouring slots.
  static uint64_t key(const uiSprite* s) { return uint64_t(reinterpret_cast<uintptr_t>(s)) >> 4; }
  ddFlatMap<Integer> at_;
};
