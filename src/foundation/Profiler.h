#pragma once
// Developer timing: six numbered slots, each timing one kind of costly operation over the run, in
// microseconds. Slot numbers outside 0 to 5 are ignored.

#include <array>

#include "platform/Object.h"

namespace Profiler {
inline constexpr Integer slotCount = 6;

// Name given at the last start.
inline std::array<String, slotCount> NAM;
// Start time of the running timing; -1 when the slot is not running.
inline std::array<double, slotCount> T{-1, -1, -1, -1, -1, -1};
// Units of work counted during the running timing.
inline std::array<Integer, slotCount> ACC{};
inline std::array<double, slotCount> LAST{};
// Shortest duration; 0 means none yet.
inline std::array<double, slotCount> MIIN{};
inline std::array<double, slotCount> MAAX{};
inline std::array<double, slotCount> TOT{};
// Number of finished timings.
inline std::array<Integer, slotCount> Q{};
inline std::array<double, slotCount> MOY{};
// Sum over the timings that counted units of duration / units.
inline std::array<double, slotCount> PERUNIT{};

void start(Integer slot, const String& name);
void work(Integer slot, Integer units);
void stop(Integer slot);
}  // namespace Profiler
