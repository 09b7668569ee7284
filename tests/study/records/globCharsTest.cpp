// The default geometry of record fields.

#include <gtest/gtest.h>

#include "study/records/globChars.h"

// Runs the start-up of the field geometry and compares five of its sizes with fixed numbers.
TEST(GlobChars, TheLabelLineIsTwentyTwoHighAndTheValueWidth124) {
  globChars::initGlobChars();
  EXPECT_EQ(globChars::fontSize, 22);
  EXPECT_EQ(globChars::startWidth, 124);
  EXPECT_EQ(globChars::startHeight, 44);
  EXPECT_EQ(globChars::startWidthLabel, 100);
  EXPECT_EQ(globChars::margeXY, 8);
}
