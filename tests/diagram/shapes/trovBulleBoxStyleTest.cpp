// The bubble shape: its tail hangs below the frame, its feet and tip on the outline.

#include <gtest/gtest.h>

#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/shapeSupport.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;

TEST(BubbleShape, TheTailHangsBelowTheFrame) {
  Ref<trovBoxStyled> box = newBox("Hi", 50, 25);
  box->minWH->becomes(100, 50);
  laidOut(box, "bulle");
  EXPECT_EQ(box->boxShape->line.size(), 11u);
  EXPECT_TRUE(shapeSupport::hasPoint(box->boxShape, 56, 50));
  EXPECT_TRUE(shapeSupport::hasPoint(box->boxShape, 44, 50));
  EXPECT_TRUE(shapeSupport::hasPoint(box->boxShape, 40, 60));
  EXPECT_EQ(box->PRIVhooks[2]->x, 40);
  EXPECT_EQ(box->PRIVhooks[2]->y, 60);
  shapeSupport::Extent e = shapeSupport::extentOf(box->boxShape);
  EXPECT_NEAR(e.bottom, 60, 1e-9);
  EXPECT_NEAR(e.top, 0, 1e-9);
  EXPECT_EQ(box->bigH, 50);
}
