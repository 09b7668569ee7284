#pragma once
// A map from identifier numbers to small values. A store issues its numbers one after the other from 0
// outwards (system ones below, user ones above), so most are held in two plain arrays indexed by the
// number's size; a number far out of the run issued so far (only a damaged file or long-gone identifiers
// hold one) goes to a hash map, so that it cannot make the arrays huge.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Object.h"
#include "store/ddFlatMap.h"

template <typename V>
class ddNumberMap {
 public:
  size_t size() const { return size_; }

  const V* find(Integer number) const {
    size_t at = 0;
    const int side = sideOf(number, at);
    if (side >= 0 && at < near_[side].size() && near_[side][at].used) return &near_[side][at].value;
    return far_.size() == 0 ? nullptr : far_.find(farKey(number));
  }
  V* find(Integer number) { return const_cast<V*>(static_cast<const ddNumberMap*>(this)->find(number)); }

  // The value under the number, made with V() when absent (added tells which).
  V& get(Integer number, bool& added) {
    size_t at = 0;
    const int side = sideOf(number, at);
    if (side >= 0 && (at < near_[side].size() || at < nearRoom())) {
      auto& cells = near_[side];
      if (at >= cells.size()) cells.resize(std::max(at + 1, cells.size() * 2));
      Cell& cell = cells[at];
      added = !cell.used;
      if (added) {
        // A number kept far out before the arrays reached it stays where it is.
        if (V* far = far_.size() == 0 ? nullptr : far_.find(farKey(number))) {
          added = false;
          return *far;
        }
        cell = Cell{V(), true};
        size_ += 1;
      }
      return cell.value;
    }
    V& value = far_.get(farKey(number), added);
    if (added) size_ += 1;
    return value;
  }

  void erase(Integer number) {
    size_t at = 0;
    const int side = sideOf(number, at);
    if (side >= 0 && at < near_[side].size() && near_[side][at].used) {
      near_[side][at] = Cell();
      size_ -= 1;
      return;
    }
    if (far_.size() == 0 || !far_.find(farKey(number))) return;
    far_.erase(farKey(number));
    size_ -= 1;
  }

  template <typename F>
  void forEach(F f) const {
    for (size_t at = 0; at < near_[0].size(); ++at)
      if (near_[0][at].used) f(-Integer(at) - 1, near_[0][at].value);
    for (size_t at = 0; at < near_[1].size(); ++at)
      if (near_[1][at].used) f(Integer(at) + 1, near_[1][at].value);
    far_.forEach([&](uint64_t key, const V& value) { f(Integer(uint32_t(key)), value); });
  }

  // The same numbers with equal values, wherever each is kept.
  bool operator==(const ddNumberMap& other) const {
    if (size_ != other.size_) return false;
    bool same = true;
    forEach([&](Integer number, const V& value) {
      const V* o = other.find(number);
      if (!o || !(*o == value)) same = false;
    });
    return same;
  }

 private:
  struct Cell {
    V value = V();
    bool used = false;
  };
  // The array of the number (0 below zero, 1 above) and its place there; -1 for 0 and INT_MIN, whose size
  // has no place.
  static int sideOf(Integer number, size_t& at) {
    if (number == 0 || number == INT_MIN) return -1;
    at = size_t(number < 0 ? -number : number) - 1;
    return number < 0 ? 0 : 1;
  }
  static uint64_t farKey(Integer number) { return uint64_t(uint32_t(number)); }
  // The arrays grow to a place only while they stay within a few times the numbers held.
  size_t nearRoom() const { return 1024 + 4 * size_; }

  std::vector<Cell> near_[2];
  ddFlatMap<V> far_;
  size_t size_ = 0;
};
