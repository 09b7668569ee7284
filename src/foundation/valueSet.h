#pragma once
// A set of numbers in one flat table (open addressing, linear probing): whether a value was seen, at a few
// instructions a value and no allocation for each one. Values are equal as == says: 0 and -0 are one
// value, and a value that is not a number equals none, so it is never held.

#include <cstddef>
#include <cstdint>
#include <vector>

class valueSet {
 public:
  // True when the value was not held yet (and now is); always true for a value that is not a number.
  bool add(double v);
  bool has(double v) const;
  void clear();
  std::size_t size() const { return size_; }

 private:
  struct slot {
    std::uint64_t bits = 0;
    bool used = false;
  };
  std::vector<slot> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  int shift_ = 63;
  static std::uint64_t bitsOf(double v);
  std::size_t first(std::uint64_t bits) const;
  void grow();
};
