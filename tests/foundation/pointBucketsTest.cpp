/*
 * Compares pointBuckets with a plain look at every point, then tries coordinates and rectangles
 * that are not ordinary numbers. Each point is added under its index as tag, so the answer of
 * inside can be compared directly with the ascending list from the plain search. The tags must
 * therefore come back in ascending order, and points on an edge count as inside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "foundation/pointBuckets.h"

namespace {
// The tags of the points inside, by looking at every one.
std::vector<std::size_t> everyPointInside(const std::vector<std::pair<double, double>>& points, double l,
                                          double t, double r, double b) {
  std::vector<std::size_t> tags;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i].first >= l && points[i].first <= r && points[i].second >= t && points[i].second <= b)
      tags.push_back(i);
  return tags;
}
}  // namespace

TEST(pointBuckets, FindsThePointsOfARectangleAsLookingAtEveryPointDoes) {
  // Points on both sides of zero and on the lines between squares; rectangles small, across squares,
  // on points' edges and larger than the whole field.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> across(-2000, 2000);
  std::vector<std::pair<double, double>> points;
  // Whole coordinates make it likelier that points fall exactly on the lines between squares of
  // 64.
  for (int i = 0; i < 400; ++i) points.emplace_back(std::round(across(random)), std::round(across(random)));
  points.emplace_back(0, 0);
  points.emplace_back(-64, 64);
  points.emplace_back(128, -128);
  pointBuckets buckets(64);
  for (std::size_t i = 0; i < points.size(); ++i) buckets.add(points[i].first, points[i].second, i);
  EXPECT_EQ(buckets.size(), points.size());
  struct Case {
    double l, t, r, b;
  };
  // The first case has no width or height and must still find the point (-64, 64). The fifth
  // encloses (128, -128) closely from four squares.
  std::vector<Case> cases = {{-64, 64, -64, 64},         {0, 0, 0, 0},           {-65, -65, 65, 65},
                             {-1e12, -1e12, 1e12, 1e12}, {127, -129, 129, -127}, {5000, 5000, 6000, 6000}};
  for (int i = 0; i < 50; ++i) {
    const double x = across(random), y = across(random);
    cases.push_back({x, y, x + std::fabs(across(random)) / 4, y + std::fabs(across(random)) / 4});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << " " << c.t << " " << c.r << " " << c.b);
    EXPECT_EQ(buckets.inside(c.l, c.t, c.r, c.b), everyPointInside(points, c.l, c.t, c.r, c.b));
  }
}

TEST(pointBuckets, KeepsNoPointThatIsNotANumberAndAnswersNothingForARectangleThatIsNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  pointBuckets buckets;
  buckets.add(nan, 0, 1);
  buckets.add(inf, 0, 2);
  buckets.add(0, -inf, 3);
  // Huge but finite, so it is kept. With (5, 5) that makes two points, as the three with NaN or
  // infinity are dropped.
  buckets.add(1e300, -1e300, 4);
  buckets.add(5, 5, 5);
  EXPECT_EQ(buckets.size(), 2u);
  EXPECT_EQ(buckets.inside(-inf, -inf, inf, inf), (std::vector<std::size_t>{4, 5}));
  EXPECT_TRUE(buckets.inside(nan, 0, 10, 10).empty());
  // Left beyond right, or top beyond bottom, gives an empty answer; the sides are not swapped.
  EXPECT_TRUE(buckets.inside(10, 10, 0, 0).empty());
  buckets.clear();
  EXPECT_EQ(buckets.size(), 0u);
  EXPECT_TRUE(buckets.inside(0, 0, 10, 10).empty());
}
