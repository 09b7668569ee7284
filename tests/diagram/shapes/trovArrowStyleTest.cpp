// Arrow heads: each outline in its own frame, turned to the direction the line arrives in and moved onto
// the end, as a link does.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "diagram/shapes/globTopoStyle.h"
#include "diagram/shapes/shapeSupport.h"
#include "diagram/shapes/trovArrowStyle.h"

namespace {

Ref<bShape> arrowTestHead(const char* name, double x, double y, double angle) {
  auto shape = make<bShape>();
  globTopoStyle::getArrowStyle(name)->calcArrowShape(shape);
  shape->adjust(angle);
  shape->moveTo(x, y);
  return shape;
}

}  // namespace

TEST(ArrowHeads, TheStandardHeadPointsTheWayTheLineArrives) {
  const std::vector<std::pair<double, double>> fromLeft = {
      {100, 50}, {86, 54}, {92, 50}, {86, 46}, {100, 50}};
  EXPECT_EQ(shapeSupport::pointsOf(arrowTestHead("std", 100, 50, 0)), fromLeft);
  // Travelling down the page: the barbs lie 14 above the tip, 4 to either side.
  auto fromAbove = shapeSupport::pointsOf(arrowTestHead("std", 100, 50, std::numbers::pi / 2));
  ASSERT_EQ(fromAbove.size(), 5u);
  EXPECT_NEAR(fromAbove[0].first, 100, 1e-9);
  EXPECT_NEAR(fromAbove[0].second, 50, 1e-9);
  EXPECT_NEAR(fromAbove[1].first, 96, 1e-9);
  EXPECT_NEAR(fromAbove[1].second, 36, 1e-9);
  EXPECT_NEAR(fromAbove[3].first, 104, 1e-9);
  EXPECT_NEAR(fromAbove[3].second, 36, 1e-9);
}

TEST(ArrowHeads, RhombusAndCircleAreCentredOnTheEnd) {
  const std::vector<std::pair<double, double>> rhombus = {
      {100, 44}, {106, 50}, {100, 56}, {94, 50}, {100, 44}};
  EXPECT_EQ(shapeSupport::pointsOf(arrowTestHead("rhombus", 100, 50, 0)), rhombus);
  auto circle = shapeSupport::pointsOf(arrowTestHead("circle", 100, 50, 0));
  EXPECT_EQ(circle.size(), 401u);
  for (auto [x, y] : circle) EXPECT_NEAR(std::hypot(x - 100, y - 50), 6, 0.01);
}

TEST(ArrowHeads, EveryCallReplacesTheOutline) {
  for (const char* name : {"std", "rhombus", "circle"}) {
    auto shape = make<bShape>();
    Ref<trovArrowStyle> head = globTopoStyle::getArrowStyle(name);
    head->calcArrowShape(shape);
    head->calcArrowShape(shape);
    EXPECT_EQ(shape->line.size(), 5u) << name;
  }
}
