/*
 * Time is the steady clock's microseconds since program start-up, or a value set by a test, which
 * stands still until changed.
 */
#include "platform/Clock.h"
#include "platform/testing/platformTesting.h"

#include <chrono>

namespace {
const auto kStart = std::chrono::steady_clock::now();
// Negative means the real clock, hence the clamp to 0 in setMicroseconds.
double testMicros = -1;
}  // namespace

namespace Clock {
double Microseconds() {
  if (testMicros >= 0) return testMicros;
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - kStart).count();
}
int64_t Ticks() {
  // Truncates: 40000 microseconds are 2.4 ticks and give 2.
  return int64_t(Microseconds() * 60.0 / 1e6);
}
}  // namespace Clock

namespace platformTesting {
void setMicroseconds(double us) {
  testMicros = us < 0 ? 0 : us;
}
void useRealClock() {
  testMicros = -1;
}
}  // namespace platformTesting
