/*
 * Gives each address the count of distinct addresses seen before it. placeOf finds its slot or the
 * free one where it belongs, and numberOf fills that slot, growing the table first when needed.
 */
#include "foundation/firstSeenNumbers.h"

firstSeenNumbers::firstSeenNumbers(std::size_t expected) {
  // Needed even for 0: it makes the first 16 places, without which placeOf has no table to probe.
  grow(expected);
}

std::size_t firstSeenNumbers::placeOf(const void* object) const {
  // Addresses differ in their middle bits: one multiplication spreads them over the top ones, which
  // choose the place.
  const std::uint64_t mixed = std::uint64_t(std::uintptr_t(object)) * 0x9E3779B97F4A7C15ull;
  std::size_t at = std::size_t(mixed >> (64 - bits_));
  const std::size_t mask = slots_.size() - 1;
  while (slots_[at].used && slots_[at].object != object) at = (at + 1) & mask;
  return at;
}

void firstSeenNumbers::grow(std::size_t room) {
  int bits = 4;
  while ((std::size_t(1) << bits) < 2 * room) ++bits;
  if (bits <= bits_) return;
  std::vector<slot> old(std::size_t(1) << bits);
  old.swap(slots_);
  // placeOf reads both slots_ and bits_, so both must be new before the old entries are placed
  // again.
  bits_ = bits;
  for (const slot& s : old)
    if (s.used) slots_[placeOf(s.object)] = s;
}

std::uint32_t firstSeenNumbers::numberOf(const void* object) {
  std::size_t at = placeOf(object);
  if (slots_[at].used) return slots_[at].number;
  // Keeping half the places free ensures that probing ends. The ninth object in 16 places (18 >
  // 16) makes the table 32, and its place must then be found anew.
  if (2 * (count_ + 1) > slots_.size()) {
    grow(count_ + 1);
    at = placeOf(object);
  }
  slots_[at] = {object, std::uint32_t(count_++), true};
  return slots_[at].number;
}
