#include "foundation/valueSet.h"

#include <bit>

std::uint64_t valueSet::bitsOf(double v) {
  // -0 is held as 0.
  return v == 0 ? 0 : std::bit_cast<std::uint64_t>(v);
}

std::size_t valueSet::first(std::uint64_t bits) const {
  // Values met on a page differ in their sign, exponent and first bits of mantissa, the rest often zero:
  // every bit is mixed into the top ones, which choose the slot.
  bits ^= bits >> 30;
  bits *= 0xBF58476D1CE4E5B9ull;
  bits ^= bits >> 27;
  bits *= 0x94D049BB133111EBull;
  bits ^= bits >> 31;
  return std::size_t(bits >> shift_);
}

void valueSet::grow() {
  std::vector<slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, slot{});
  mask_ = slots_.size() - 1;
  shift_ = 64 - std::countr_zero(slots_.size());
  for (const slot& s : old)
    if (s.used) {
      std::size_t i = first(s.bits);
      while (slots_[i].used) i = (i + 1) & mask_;
      slots_[i] = s;
    }
}

bool valueSet::add(double v) {
  if (v != v) return true;
  if ((size_ + 1) * 4 > slots_.size() * 3) grow();
  const std::uint64_t bits = bitsOf(v);
  std::size_t i = first(bits);
  while (slots_[i].used) {
    if (slots_[i].bits == bits) return false;
    i = (i + 1) & mask_;
  }
  slots_[i] = slot{bits, true};
  ++size_;
  return true;
}

bool valueSet::has(double v) const {
  if (v != v || size_ == 0) return false;
  const std::uint64_t bits = bitsOf(v);
  for (std::size_t i = first(bits); slots_[i].used; i = (i + 1) & mask_)
    if (slots_[i].bits == bits) return true;
  return false;
}

void valueSet::clear() {
  slots_.clear();
  size_ = 0;
  mask_ = 0;
  shift_ = 63;
}
