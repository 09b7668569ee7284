#pragma once
// Numbers the distinct objects of a list by the order in which they first come: the first object seen is
// 0, the next one not seen yet 1, and so on without a gap. The objects are known by their addresses, held
// in one flat table (open addressing, linear probing, at least twice as many places as objects), so that
// numbering costs a few instructions an object and no allocation for each one.

#include <cstddef>
#include <cstdint>
#include <vector>

class firstSeenNumbers {
 public:
  // Room for that many distinct objects before the table grows.
  explicit firstSeenNumbers(std::size_t expected = 0);
  // The object's number: its own when it was seen before, else the next one. Nil is an object as any.
  std::uint32_t numberOf(const void* object);
  // The distinct objects seen.
  std::size_t size() const { return count_; }

 private:
  struct slot {
    const void* object = nullptr;
    std::uint32_t number = 0;
    bool used = false;
  };
  std::vector<slot> slots_;
  std::size_t count_ = 0;
  int bits_ = 0;
  std::size_t placeOf(const void* object) const;
  void grow(std::size_t room);
};
