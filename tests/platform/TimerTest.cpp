// Timers: repeating and single modes, enabling, restarting the period, and actions that throw or drop
// their own timer.

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Timer.h"
#include "platform/Wait.h"
#include "support/testSupport.h"

namespace {
// The count is captured by reference, so a test declares it before the timer. The mode is set
// last, when the action and period are already in place.
Ref<Timer> counting(Integer period, Integer mode, int& count) {
  auto t = make<Timer>();
  t->Action = [&count] { ++count; };
  t->setPeriod(period);
  t->setMode(mode);
  return t;
}
}  // namespace

TEST(Timer, NewTimerIsEnabledButOff) {
  auto t = make<Timer>();
  EXPECT_TRUE(t->Enabled());
  EXPECT_EQ(t->mode(), Timer::ModeOff);
  EXPECT_EQ(t->Period(), 1000);
  EXPECT_FALSE(t->isRunning());
}

TEST(Timer, RepeatingModeFiresAgainAndAgain) {
  int count = 0;
  auto t = counting(5, Timer::ModeMultiple, count);
  // At 5 ms a period, 80 ms has room for 16 ticks; asking for only 3 leaves slack for a slow
  // machine.
  Wait::runEventsWithoutInput(80);
  EXPECT_GE(count, 3);
  EXPECT_TRUE(t->isRunning());
}

TEST(Timer, SingleModeFiresOnceThenTurnsOff) {
  int count = 0;
  auto t = counting(5, Timer::ModeSingle, count);
  Wait::runEventsWithoutInput(60);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(t->mode(), Timer::ModeOff);
  EXPECT_FALSE(t->isRunning());
}

TEST(Timer, NothingFiresWhileDisabledOrOff) {
  int count = 0;
  auto t = counting(5, Timer::ModeMultiple, count);
  t->setEnabled(false);
  EXPECT_FALSE(t->isRunning());
  Wait::runEventsWithoutInput(40);
  EXPECT_EQ(count, 0);

  t->setEnabled(true);
  // Mode off follows enabling with no event run between them, so no tick can slip in.
  t->setMode(Timer::ModeOff);
  Wait::runEventsWithoutInput(40);
  EXPECT_EQ(count, 0);

  t->setMode(Timer::ModeMultiple);
  Wait::runEventsWithoutInput(40);
  EXPECT_GE(count, 1);
}

TEST(Timer, ResetStartsThePeriodAgain) {
  int count = 0;
  auto t = counting(500, Timer::ModeSingle, count);
  Wait::runEventsWithoutInput(250);
  t->Reset();
  Wait::runEventsWithoutInput(350);
  EXPECT_EQ(count, 0);  // 600 ms have passed, but only 350 since the reset
  // Now 350 + 400 = 750 ms have passed since the reset, beyond the 500 ms period.
  Wait::runEventsWithoutInput(400);
  EXPECT_EQ(count, 1);
}

TEST(Timer, AnExceptionInTheActionIsReportedNotThrownIntoQt) {
  testSupport::UnhandledReports caught;
  auto t = make<Timer>();
  t->Action = [] { throw std::runtime_error("tick failed"); };
  t->setPeriod(1);
  t->setMode(Timer::ModeSingle);
  Wait::runEventsWithoutInput(40);
  // Stops the test here if nothing was reported, since the next line reads the first report.
  ASSERT_EQ(caught.reports.size(), 1u);
  EXPECT_NE(caught.reports[0].find("tick failed"), String::npos) << caught.reports[0];
}

TEST(Timer, AnActionMayDropItsOwnTimer) {
  int count = 0;
  auto t = make<Timer>();
  WeakRef<Timer> weak = t;
  // The action holds a plain pointer to the local reference. Capturing a Ref instead would let the
  // timer's own action keep it alive, and the weak reference would not expire.
  Ref<Timer>* holder = &t;
  t->Action = [&count, holder] {
    ++count;
    holder->reset();
  };
  t->setPeriod(1);
  t->setMode(Timer::ModeMultiple);
  Wait::runEventsWithoutInput(40);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(weak.lock());
}
