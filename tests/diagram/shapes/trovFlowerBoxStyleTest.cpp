// The flower shape: ornaments made once and shared, and where the outline reaches around the frame.

#include <gtest/gtest.h>

#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/shapeSupport.h"
#include "diagram/shapes/trovFlowerBoxStyle.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;

TEST(FlowerShape, OrnamentsAreMadeOnceAndTheOutlineReachesBeyondTheFrame) {
  Ref<trovBoxStyled> box = newBox("Hi", 50, 30);
  box->minWH->becomes(100, 60);
  Ref<trovFlowerBoxStyle> style = cast<trovFlowerBoxStyle>(laidOut(box, "flower"));
  ASSERT_TRUE(style);
  ASSERT_EQ(style->coin.size(), 4u);
  ASSERT_EQ(style->centre.size(), 4u);
  const bPointplex* coin = style->coin[0].get();
  const bPointplex* centre = style->centre[0].get();
  // Four corners and four sides of four points each, and the closing point.
  EXPECT_EQ(box->boxShape->line.size(), 33u);
  const std::vector<std::pair<double, double>> points = shapeSupport::pointsOf(box->boxShape);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.front(), std::make_pair(50.0 + 45, 0.0));
  shapeSupport::Extent e = shapeSupport::extentOf(box->boxShape);
  EXPECT_NEAR(e.right, 50 + 57.5, 1e-9);  // the middle petal of the right side
  EXPECT_NEAR(e.left, 50 - 57.5, 1e-9);
  EXPECT_TRUE(shapeSupport::hasPoint(box->boxShape, 50 + 55, 0, 1e-9));  // the corner lobe's tip
  EXPECT_EQ(box->bigW, 100);
  EXPECT_EQ(box->bigH, 60);

  Ref<trovBoxStyled> other = newBox("Hi", 0, 0);
  laidOut(other, "flower");
  EXPECT_EQ(style->coin[0].get(), coin);
  EXPECT_EQ(style->centre[0].get(), centre);
  EXPECT_EQ(style->coin[0]->x, -5);
}
