// The outline builders: rectangles, rhombus, ellipse, curved segment, arrow head, speech bubble, and the
// rectangles dressed with corner and side ornaments.

#include <gtest/gtest.h>

#include <optional>

#include "foundation/bShape.h"
#include "foundation/beziers.h"

using beziers::controlPoints;

namespace {

struct Handle {
  double x, y;
};
// An anchor with the handle that leads into it (h1) and the one that leads out (h2). An absent
// handle means that the point must have none, not that it goes unchecked.
struct Expected {
  double x, y;
  std::optional<Handle> in, out;
};

void expectPath(const controlPoints& got, const std::vector<Expected>& want, double tolerance = 1e-9) {
  // A failed assertion leaves only this helper, not the calling test. It also keeps the loop from
  // indexing past a path that is too short.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(got[i]->x, want[i].x, tolerance);
    EXPECT_NEAR(got[i]->y, want[i].y, tolerance);
    // Presence is settled first, so the handle coordinates below are read only where a handle
    // exists.
    ASSERT_EQ(got[i]->h1 != nullptr, want[i].in.has_value());
    ASSERT_EQ(got[i]->h2 != nullptr, want[i].out.has_value());
    if (want[i].in) {
      EXPECT_NEAR(got[i]->h1->x, want[i].in->x, tolerance);
      EXPECT_NEAR(got[i]->h1->y, want[i].in->y, tolerance);
    }
    if (want[i].out) {
      EXPECT_NEAR(got[i]->h2->x, want[i].out->x, tolerance);
      EXPECT_NEAR(got[i]->h2->y, want[i].out->y, tolerance);
    }
  }
}

std::vector<Expected> plain(std::initializer_list<std::pair<double, double>> anchors) {
  std::vector<Expected> out;
  for (auto [x, y] : anchors) out.push_back({x, y, std::nullopt, std::nullopt});
  return out;
}

}  // namespace

TEST(ShapeBuilders, ArrayBuildersClearAndReturnTheSameArray) {
  // The array starts with foreign points, so a builder that appended without clearing would be
  // noticed.
  controlPoints points{make<bPointplex>(99, 99), make<bPointplex>(98, 98)};
  EXPECT_EQ(&beziers::changeToRectangle(points, 5, 3), &points);
  // A box of 5 by 3 is centred on the origin, so its corners lie at 2.5 and 1.5. With y growing
  // downwards the path starts top right, runs clockwise and repeats its first point.
  expectPath(points, plain({{2.5, -1.5}, {2.5, 1.5}, {-2.5, 1.5}, {-2.5, -1.5}, {2.5, -1.5}}));

  EXPECT_EQ(&beziers::changeToRhombus(points, 10, 6), &points);
  expectPath(points, plain({{0, -3}, {5, 0}, {0, 3}, {-5, 0}, {0, -3}}));

  // The closing point is an object of its own: moving it leaves the first point alone.
  for (auto build : {+[](controlPoints& p) { beziers::changeToRectangle(p, 4, 4); },
                     +[](controlPoints& p) { beziers::changeToRhombus(p, 4, 4); },
                     +[](controlPoints& p) { beziers::changeToCircle(p, 4, 4); }}) {
    build(points);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NE(points.front().get(), points.back().get());
    double y0 = points.front()->y;
    points.back()->becomes(100, 100);
    EXPECT_EQ(points.front()->y, y0);
  }
}

TEST(ShapeBuilders, Ellipse) {
  controlPoints points;
  beziers::changeToCircle(points, 12, 12);
  // The usual factor for drawing a quarter circle as one cubic curve, times the radius 6. The path
  // runs from the top over the left side; its first point has no incoming handle and its last no
  // outgoing one.
  double k = 6 * 0.5522847;
  EXPECT_NEAR(k, 3.3137082, 1e-7);
  expectPath(points, {{0, -6, std::nullopt, Handle{-k, -6}},
                      {-6, 0, Handle{-6, -k}, Handle{-6, k}},
                      {0, 6, Handle{-k, 6}, Handle{k, 6}},
                      {6, 0, Handle{6, k}, Handle{6, -k}},
                      {0, -6, Handle{k, -6}, std::nullopt}});
}

TEST(ShapeBuilders, SegmentTakesOnlyTheHandlesGiven) {
  controlPoints points{make<bPointplex>(1, 1)};
  Ref<bPoint> start = make<bPoint>(0, 0), end = make<bPoint>(100, 50);
  Ref<bPoint> h1 = make<bPoint>(30, -20), h2 = make<bPoint>(70, 80);

  beziers::changeToSegment(points, start, nullptr, nullptr, end);
  expectPath(points, plain({{0, 0}, {100, 50}}));

  // The first handle belongs to the start as its outgoing one, the second to the end as its
  // incoming one. Either may be nil by itself.
  beziers::changeToSegment(points, start, h1, nullptr, end);
  expectPath(points, {{0, 0, std::nullopt, Handle{30, -20}}, {100, 50, std::nullopt, std::nullopt}});

  beziers::changeToSegment(points, start, h1, h2, end);
  expectPath(points, {{0, 0, std::nullopt, Handle{30, -20}}, {100, 50, Handle{70, 80}, std::nullopt}});

  // No reference to the arguments is kept.
  start->becomes(7, 7);
  // Moving the arguments afterwards must not move the path, so the builder has to copy anchors and
  // handles alike.
  h1->becomes(8, 8);
  EXPECT_EQ(points[0]->x, 0);
  EXPECT_EQ(points[0]->h2->x, 30);
  EXPECT_NE(points[0]->h2.get(), h1.get());

  EXPECT_THROW(beziers::changeToSegment(points, nullptr, nullptr, nullptr, end), NilObjectException);
}

TEST(ShapeBuilders, ArrowHeadDropsFractionsOfItsThirdAndHalfWidth) {
  struct Case {
    double length, width;
    std::vector<Expected> want;
  };
  // The notch lies at twice the whole third of the length, and the wings at the whole half width.
  // For 10 by 5 the third is 3 and the half 2, giving -6 and 2. For 1e10 the third is held at
  // 2147483647, and doubled it gives -4294967294.
  std::vector<Case> cases = {
      {14, 8, plain({{0, 0}, {-14, 4}, {-8, 0}, {-14, -4}, {0, 0}})},
      {10, 5, plain({{0, 0}, {-10, 2}, {-6, 0}, {-10, -2}, {0, 0}})},
      // Beyond an Integer the third and the half width saturate rather than wrap to the other side.
      {1e10, 5e9, plain({{0, 0}, {-1e10, 2147483647}, {-4294967294, 0}, {-1e10, -2147483647}, {0, 0}})},
  };
  for (const Case& c : cases) {
    Ref<bShape> shape = make<bShape>();
    // A point already in the shape must be gone after the build.
    shape->append(make<bPoint>(5, 5));
    beziers::changeToFleche(shape, c.length, c.width);
    expectPath(shape->line, c.want);
  }
  EXPECT_THROW(beziers::changeToFleche(nullptr, 10, 5), NilObjectException);
}

TEST(ShapeBuilders, SpeechBubbleOfOneHundredByFifty) {
  Ref<bShape> shape = make<bShape>();
  // The body fills the box from -50 to 50 and -25 to 25. The tail leaves the bottom edge at x = 6,
  // reaches its tip 10 below the box and returns at x = -6.
  beziers::changeToBulle(shape, 100, 50);
  expectPath(shape->line, {{0, -25, std::nullopt, std::nullopt},
                           {40, -20, Handle{30, -25}, Handle{50, -15}},
                           {50, 0, std::nullopt, std::nullopt},
                           {40, 20, Handle{50, 15}, Handle{30, 25}},
                           {6, 25, std::nullopt, std::nullopt},
                           {-10, 35, Handle{6, 30}, Handle{0, 30}},
                           {-6, 25, std::nullopt, std::nullopt},
                           {-40, 20, Handle{-30, 25}, Handle{-50, 15}},
                           {-50, 0, std::nullopt, std::nullopt},
                           {-40, -20, Handle{-50, -15}, Handle{-30, -25}},
                           {0, -25, std::nullopt, std::nullopt}});
  // The outline flattens into a closed polygon.
  shape->adjust();
  // Coordinates start at index 1, as x and y in turn, so the last point occupies the final two
  // entries. Five entries are slot 0 and two points, the least that the reads below can make sense
  // of.
  ASSERT_GE(shape->polygon.size(), 5u);
  EXPECT_NEAR(shape->polygon[1], shape->polygon[shape->polygon.size() - 2], 1e-9);
  EXPECT_NEAR(shape->polygon[2], shape->polygon.back(), 1e-9);
}

TEST(OrnamentedShapes, AddShapePathCopiesWithNewPoints) {
  controlPoints ornament = beziers::newFleurCentre(1);
  controlPoints points;
  // With no turn and no shift the coordinates must be equal while every point and handle is a new
  // object. Shared ones would let a change to the path spoil the ornament.
  beziers::addShapePath(points, ornament, 0, 0, 0);
  ASSERT_EQ(points.size(), ornament.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NE(points[i].get(), ornament[i].get());
    EXPECT_EQ(points[i]->x, ornament[i]->x);
    EXPECT_EQ(points[i]->y, ornament[i]->y);
    EXPECT_EQ(points[i]->h1 != nullptr, ornament[i]->h1 != nullptr);
    EXPECT_EQ(points[i]->h2 != nullptr, ornament[i]->h2 != nullptr);
    if (points[i]->h1) {
      EXPECT_NE(points[i]->h1.get(), ornament[i]->h1.get());
    }
  }

  // Appended after what is there; the earlier points keep their handles (none here).
  controlPoints more{make<bPointplex>(1, 2)};
  beziers::addShapePath(more, beziers::newCoinRond(1), 3.14159265358979 / 2, 10, 20);
  ASSERT_EQ(more.size(), 3u);
  EXPECT_EQ(more[0]->h1, nullptr);
  EXPECT_EQ(more[0]->h2, nullptr);
  // (-9, 0) turned a quarter clockwise is (0, -9); its outgoing handle (-3, 0) becomes (0, -3).
  EXPECT_NEAR(more[1]->x, 10, 1e-9);
  // The turned point (0, -9) is shifted by (10, 20) to (10, 11), and its handle (0, -3) to (10,
  // 17). The turn comes before the shift.
  EXPECT_NEAR(more[1]->y, 11, 1e-9);
  ASSERT_NE(more[1]->h2, nullptr);
  EXPECT_NEAR(more[1]->h2->y, 17, 1e-9);
  EXPECT_EQ(more[1]->h1, nullptr);
  // The ornament is untouched.
  controlPoints fresh = beziers::newCoinRond(1);
  EXPECT_EQ(fresh[0]->x, -9);
}

TEST(OrnamentedShapes, RoundedRectangleHasNinePoints) {
  controlPoints points;
  // A smaller argument makes a larger corner: 1 puts the first point 9 from the corner, 0.75 puts
  // it 9 / 0.75 = 12 away, hence 50 - 12 = 38. Four corners of two points and the closing point
  // make nine.
  beziers::changeToRectangle(points, beziers::newCoinRond(0.75), {}, 100, 60);
  expectPath(points,
             {{38, -30, std::nullopt, Handle{46, -30}},
              {50, -18, Handle{50, -26}, std::nullopt},
              {50, 18, std::nullopt, Handle{50, 26}},
              {38, 30, Handle{46, 30}, std::nullopt},
              {-38, 30, std::nullopt, Handle{-46, 30}},
              {-50, 18, Handle{-50, 26}, std::nullopt},
              {-50, -18, std::nullopt, Handle{-50, -26}},
              {-38, -30, Handle{-46, -30}, std::nullopt},
              {38, -30, std::nullopt, std::nullopt}},
             1e-9);
}

TEST(OrnamentedShapes, FloweredRectangleHasThirtyThreePoints) {
  controlPoints points;
  beziers::changeToRectangle(points, beziers::newFleurCoin(3), beziers::newFleurCentre(2), 100, 60);
  // Four corners and four sides of four points each, and one closing point.
  ASSERT_EQ(points.size(), 33u);
  // One corner with the side after it, here top right and the right side. The other three groups
  // are the same ornaments turned and moved.
  controlPoints first(points.begin(), points.begin() + 8);
  expectPath(first, {{45, -30, std::nullopt, Handle{45, -35}},
                     {50, -35, Handle{45, -35}, Handle{55, -35}},
                     {55, -30, Handle{55, -35}, Handle{55, -25}},
                     {50, -25, Handle{55, -25}, std::nullopt},
                     {50, -7.5, std::nullopt, Handle{50, -20}},
                     {50, -2.5, Handle{60, -15}, Handle{60, -15}},
                     {50, 2.5, Handle{60, 15}, Handle{60, 15}},
                     {50, 7.5, Handle{50, 20}, std::nullopt}});
  EXPECT_NEAR(points.back()->x, 45, 1e-9);
  EXPECT_NEAR(points.back()->y, -30, 1e-9);
  // The closing point repeats the first anchor without its handles, so the last side ends as a
  // straight line.
  EXPECT_EQ(points.back()->h1, nullptr);
  EXPECT_EQ(points.back()->h2, nullptr);
  // The bottom side centre faces down: its lobes lie below the box.
  EXPECT_NEAR(points[13]->x, 2.5, 1e-9);
  EXPECT_NEAR(points[13]->y, 30, 1e-9);
  EXPECT_NEAR(points[13]->h1->x, 15, 1e-9);
  // Index 13 is the second point of the bottom side, after two corners and one side. On the right
  // side its counterpart has the handle (10, -15) from the side's middle; a quarter turn clockwise
  // makes that (15, 10), and adding (0, 30) gives (15, 40).
  EXPECT_NEAR(points[13]->h1->y, 40, 1e-9);
}

TEST(OrnamentedShapes, EmptyOrnaments) {
  controlPoints plainRect, ornamented;
  beziers::changeToRectangle(plainRect, 100, 60);
  // With both ornaments empty the result must equal the plain rectangle exactly, so no tolerance
  // is used.
  beziers::changeToRectangle(ornamented, {}, {}, 100, 60);
  ASSERT_EQ(ornamented.size(), plainRect.size());
  for (size_t i = 0; i < plainRect.size(); ++i) {
    EXPECT_EQ(ornamented[i]->x, plainRect[i]->x);
    EXPECT_EQ(ornamented[i]->y, plainRect[i]->y);
  }

  // Sharp corners, dressed sides: corner, four side points, corner, ...
  controlPoints sides;
  beziers::changeToRectangle(sides, {}, beziers::newFleurCentre(1), 100, 60);
  ASSERT_EQ(sides.size(), 4u * 5 + 1);
  EXPECT_EQ(sides[0]->x, 50);
  EXPECT_EQ(sides[0]->y, -30);
  // A corner without ornament is a single anchor with no outgoing handle, so the line to the
  // side's first point is straight.
  EXPECT_EQ(sides[0]->h2, nullptr);
  EXPECT_EQ(sides[1]->x, 50);
  // The centre ornament also shrinks as its argument grows: it starts 15 from the middle here, and
  // 7.5 with the argument 2 above.
  EXPECT_EQ(sides[1]->y, -15);
  EXPECT_NEAR(sides[5]->x, 50, 1e-9);
  EXPECT_NEAR(sides[5]->y, 30, 1e-9);
}
