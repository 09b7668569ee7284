#include <gtest/gtest.h>

#include <QTimer>

#include "platform/Clock.h"
#include "platform/Wait.h"

TEST(Wait, TimersRunDuringTheWait) {
  bool fired = false;
  QTimer::singleShot(5, [&] { fired = true; });
  double t0 = Microseconds();
  Wait::runEventsWithoutInput(40);
  EXPECT_TRUE(fired);
  EXPECT_GE(Microseconds() - t0, 39000);

  // A wait of 0 runs what is already due and returns.
  bool posted = false;
  QTimer::singleShot(0, [&] { posted = true; });
  Wait::runEventsWithoutInput(0);
  EXPECT_TRUE(posted);
}
