/*
 * Times work in numbered slots: start notes the clock, work adds units, and stop updates the
 * slot's statistics.
 */
#include "foundation/Profiler.h"

#include "platform/Clock.h"

namespace Profiler {
namespace {
bool valid(Integer slot) {
  return slot >= 0 && slot < slotCount;
}
}  // namespace

void start(Integer slot, const String& name) {
  if (!valid(slot)) return;
  NAM[size_t(slot)] = name;
  T[size_t(slot)] = Microseconds();
}

void work(Integer slot, Integer units) {
  if (!valid(slot)) return;
  ACC[size_t(slot)] += units;
}

void stop(Integer slot) {
  if (!valid(slot)) return;
  size_t s = size_t(slot);
  // A stop without a running start is ignored.
  if (T[s] < 0) return;
  double d = Microseconds() - T[s];
  T[s] = -1;
  if (MIIN[s] == 0 || d < MIIN[s]) MIIN[s] = d;
  if (d > MAAX[s]) MAAX[s] = d;
  LAST[s] = d;
  TOT[s] += d;
  Q[s] += 1;
  MOY[s] = TOT[s] / Q[s];
  if (ACC[s] > 0) {
    // This adds one timing's cost per unit: 300 microseconds over 3 units add 100.
    PERUNIT[s] += d / ACC[s];
    ACC[s] = 0;
  }
}
}  // namespace Profiler
