#pragma once
// The framework's clocks: Microseconds (monotonic, since the start) and Ticks (1/60 s). Tests can set them.

#include <cstdint>
#include <random>

#include "platform/Object.h"

namespace Clock {
double Microseconds();
int64_t Ticks();
// Tests: a manual clock at the given microseconds (advance with setTestMicroseconds); nullopt-like -1
// restores the real clock.
void setTestMicroseconds(double us);
void useRealClock();
}  // namespace Clock

inline double Microseconds() {
  return Clock::Microseconds();
}
inline int64_t Ticks() {
  return Clock::Ticks();
}

// The framework's Random: one generator that tests can seed.
class Random {
 public:
  static Random& shared();
  static void seed(uint32_t s) { shared().gen_.seed(s); }
  // A whole number from a to b, both included.
  Integer InRange(Integer a, Integer b);
  // A Double from 0 (included) to 1 (excluded).
  double Number();
  std::mt19937& generator() { return gen_; }

 private:
  std::mt19937 gen_{std::random_device{}()};
};
