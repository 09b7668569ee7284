// Turning points about the origin and the default curve resolution.

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/beziers.h"

TEST(beziers, RotateAndDefaultResolution) {
  Ref<bPoint> p = beziers::rotate(1, 0, std::numbers::pi / 2);
  EXPECT_NEAR(p->x, 0, 1e-12);
  EXPECT_NEAR(p->y, 1, 1e-12);
  Ref<bPoint> same = beziers::rotate(0.1, 0.7, 0);
  EXPECT_EQ(same->x, 0.1);
  EXPECT_EQ(same->y, 0.7);
  Ref<bPoint> origin = beziers::rotate(0, 0, 1.3);
  EXPECT_EQ(origin->x, 0);
  EXPECT_EQ(origin->y, 0);
  Ref<bPoint> into = make<bPoint>(99, 99);
  beziers::rotate(into, 0, 2, std::numbers::pi);
  EXPECT_NEAR(into->x, 0, 1e-12);
  EXPECT_NEAR(into->y, -2, 1e-12);
  EXPECT_THROW(beziers::rotate(Ref<bPoint>(), 1, 1, 1), NilObjectException);
  EXPECT_EQ(beziers::BEZIER_RESOLUTION(), 100);
  EXPECT_EQ(beziers::BEZIER_RESOLUTION(), 100);
}
