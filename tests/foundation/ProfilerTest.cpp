/*
 * Drives the static profiling slots with a clock set by hand, so that each duration comes out
 * exact. A timing runs start, optional work, a clock move and stop, and stop folds the result into
 * the slot's last, least, greatest, total and mean figures. The slots are shared by all tests, so
 * the fixture clears them first and hands the real clock back at the end.
 */
#include <gtest/gtest.h>

#include "foundation/Profiler.h"
#include "platform/Clock.h"
#include "platform/testing/platformTesting.h"

class ProfilerSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets fresh statistics and its own clock.
    for (size_t s = 0; s < size_t(Profiler::slotCount); ++s) {
      Profiler::NAM[s].clear();
      // T holds -1 while no start is pending, and a completed stop puts it back there.
      Profiler::T[s] = -1;
      Profiler::ACC[s] = 0;
      Profiler::LAST[s] = Profiler::MIIN[s] = Profiler::MAAX[s] = Profiler::TOT[s] = Profiler::MOY[s] = 0;
      Profiler::PERUNIT[s] = 0;
      Profiler::Q[s] = 0;
    }
    platformTesting::setMicroseconds(1000);
  }
  void TearDown() override { platformTesting::useRealClock(); }
  void timeSlot(Integer slot, double micros, Integer units = 0) {
    Profiler::start(slot, "op");
    if (units) Profiler::work(slot, units);
    platformTesting::setMicroseconds(Clock::Microseconds() + micros);
    Profiler::stop(slot);
  }
};

TEST_F(ProfilerSlots, StopWithoutStartDoesNothing) {
  Profiler::stop(1);
  EXPECT_EQ(Profiler::Q[1], 0);
  timeSlot(1, 10);
  // The clock moves on first, so a second stop that counted would spoil LAST as well as Q.
  platformTesting::setMicroseconds(5000);
  Profiler::stop(1);
  EXPECT_EQ(Profiler::Q[1], 1);
  EXPECT_EQ(Profiler::LAST[1], 10);
  EXPECT_EQ(Profiler::T[1], -1);
}

TEST_F(ProfilerSlots, Statistics) {
  timeSlot(4, 10);
  timeSlot(4, 30);
  timeSlot(4, 20);
  EXPECT_EQ(Profiler::NAM[4], "op");
  EXPECT_EQ(Profiler::LAST[4], 20);
  EXPECT_EQ(Profiler::MIIN[4], 10);
  EXPECT_EQ(Profiler::MAAX[4], 30);
  EXPECT_EQ(Profiler::TOT[4], 60);
  EXPECT_EQ(Profiler::Q[4], 3);
  EXPECT_EQ(Profiler::MOY[4], 20);
  // Other slots are untouched.
  EXPECT_EQ(Profiler::Q[5], 0);
}

TEST_F(ProfilerSlots, ZeroTimingLeavesNoMinimum) {
  timeSlot(5, 0);
  EXPECT_EQ(Profiler::MIIN[5], 0);
  timeSlot(5, 40);
  // A minimum of 0 counts as none yet: 40 replaces it, where a plain minimum of 0 and 40 would
  // stay at 0.
  EXPECT_EQ(Profiler::MIIN[5], 40);
  timeSlot(5, 50);
  EXPECT_EQ(Profiler::MIIN[5], 40);
}

TEST_F(ProfilerSlots, UnitsOfWork) {
  timeSlot(1, 100, 4);
  EXPECT_EQ(Profiler::PERUNIT[1], 25);
  EXPECT_EQ(Profiler::ACC[1], 0);
  timeSlot(1, 100);
  EXPECT_EQ(Profiler::PERUNIT[1], 25);
  // Units of a timing that never stops join the next one.
  Profiler::work(1, 2);
  timeSlot(1, 60, 1);
  // PERUNIT adds up over timings: 60 microseconds over 2 + 1 units gives 20, on top of the earlier
  // 25.
  EXPECT_EQ(Profiler::PERUNIT[1], 45);
}

TEST_F(ProfilerSlots, RestartKeepsUnitsAndLosesTheEarlierStart) {
  Profiler::start(2, "first");
  Profiler::work(2, 3);
  platformTesting::setMicroseconds(2000);
  Profiler::start(2, "second");
  platformTesting::setMicroseconds(2030);
  Profiler::stop(2);
  EXPECT_EQ(Profiler::NAM[2], "second");
  // Measured from the second start, 2030 - 2000 = 30; the 3 units given before it still count, so
  // 30 / 3 = 10 per unit.
  EXPECT_EQ(Profiler::LAST[2], 30);
  EXPECT_EQ(Profiler::PERUNIT[2], 10);
}

TEST_F(ProfilerSlots, SlotsOutsideTheRangeAreIgnored) {
  Profiler::start(6, "x");
  Profiler::work(-1, 3);
  Profiler::stop(6);
  Profiler::stop(-1);
  // A bad index must not be folded onto a valid slot either, so every count is checked.
  for (size_t s = 0; s < size_t(Profiler::slotCount); ++s) EXPECT_EQ(Profiler::Q[s], 0);
}
