#include "platform/Clock.h"

#include <chrono>

namespace {
const auto kStart = std::chrono::steady_clock::now();
double testMicros = -1;
}  // namespace

namespace Clock {
double Microseconds() {
  if (testMicros >= 0) return testMicros;
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - kStart).count();
}
int64_t Ticks() {
  return int64_t(Microseconds() * 60.0 / 1e6);
}
void setTestMicroseconds(double us) {
  testMicros = us < 0 ? 0 : us;
}
void useRealClock() {
  testMicros = -1;
}
}  // namespace Clock

Random& Random::shared() {
  static Random r;
  return r;
}

Integer Random::InRange(Integer a, Integer b) {
  if (b < a) std::swap(a, b);
  std::uniform_int_distribution<Integer> d(a, b);
  return d(gen_);
}

double Random::Number() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}
