#pragma once
// The framework's clocks: Microseconds (monotonic, since the start) and Ticks (1/60 s).

#include <cstdint>

#include "platform/Object.h"

namespace Clock {
double Microseconds();
int64_t Ticks();
}  // namespace Clock

inline double Microseconds() {
  return Clock::Microseconds();
}
inline int64_t Ticks() {
  return Clock::Ticks();
}
