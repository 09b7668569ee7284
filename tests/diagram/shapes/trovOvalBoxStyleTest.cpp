// The ellipse shape: the frame grown by the square root of 2 about its centre, the outline at that size,
// and hooks that belong to each box's own ellipse however boxes are laid out in turn.

#include <gtest/gtest.h>

#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/shapeSupport.h"
#include "diagram/shapes/trovOvalBoxStyle.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;

TEST(EllipseShape, TheEllipsePassesThroughTheFrameCorners) {
  Ref<trovBoxStyled> box = newBox("Hi", 50, 25);
  box->minWH->becomes(100, 50);
  Ref<trovOvalBoxStyle> style = cast<trovOvalBoxStyle>(laidOut(box, "ellipse"));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->lilbitSmaller, 1.0);
  Ref<bRect> e = style->extendedBounds(box->bounds);
  EXPECT_NEAR(e->x(), -20.7107, 1e-4);
  EXPECT_NEAR(e->y(), -10.3553, 1e-4);
  EXPECT_NEAR(e->w(), 141.4214, 1e-4);
  EXPECT_NEAR(e->h(), 70.7107, 1e-4);
  EXPECT_TRUE(box->bounds->isSameAs(make<bRect>(0, 0, 100, 50)));
  // The outline: 141 x 70 around (50, 25), four arcs of 50 steps.
  shapeSupport::Extent x = shapeSupport::extentOf(box->boxShape);
  EXPECT_DOUBLE_EQ(x.left, 50 - 70.5);
  EXPECT_DOUBLE_EQ(x.right, 50 + 70.5);
  EXPECT_DOUBLE_EQ(x.top, 25 - 35);
  EXPECT_DOUBLE_EQ(x.bottom, 25 + 35);
  EXPECT_EQ(shapeSupport::pointsOf(box->boxShape).size(), 201u);
}

TEST(EllipseShape, ASquareFrameGivesACircleThroughItsCorners) {
  Ref<trovBoxStyled> box = newBox("Hi", 0, 0);
  box->minWH->becomes(60, 60);
  laidOut(box, "ellipse");
  const double corners[4][2] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(box->PRIVhooks[size_t(2 * i + 1)]->x, corners[i][0], 1e-9);
    EXPECT_NEAR(box->PRIVhooks[size_t(2 * i + 1)]->y, corners[i][1], 1e-9);
  }
  EXPECT_NEAR(box->PRIVhooks[4]->x, 30 * std::sqrt(2.0), 1e-9);
  EXPECT_EQ(box->bigW, box->bigH);
}

// The style is shared: laying out a second box between the first one's layout and its hooks changes
// nothing of the first.
TEST(EllipseShape, TwoBoxesLaidOutInTurnKeepTheirOwnHooks) {
  Ref<trovBoxStyle> style = globTopoStyle::getBoxStyle("ellipse");
  Ref<trovBoxStyled> a = newBox("Hi", 50, 25);
  Ref<trovBoxStyled> b = newBox("Hi", 400, 300);
  a->minWH->becomes(100, 50);
  b->minWH->becomes(30, 200);
  style->initStyle(a);
  style->initStyle(b);
  style->recalcIntern(a);
  style->recalcIntern(b);
  style->recalcHooks(a);
  style->recalcHooks(b);
  EXPECT_NEAR(a->PRIVhooks[4]->x, 120.7107, 1e-4);
  EXPECT_NEAR(a->PRIVhooks[4]->y, 25, 1e-9);
  EXPECT_NEAR(a->PRIVhooks[6]->y, 60.3553, 1e-4);
  EXPECT_NEAR(b->PRIVhooks[6]->y, 300 + 100 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(b->PRIVhooks[4]->x, 400 + 15 * std::sqrt(2.0), 1e-9);
}
