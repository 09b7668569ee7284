#pragma once
// The framework's clocks: Microseconds (monotonic, since the start) and Ticks (1/60 s). Tests can set them.

#include <cstdint>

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
