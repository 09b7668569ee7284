/*
 * Exercises bRect, which keeps an origin point xy, a size point wh, an undefined flag and an
 * optional registration offset reg. The tests follow how the flag is set and cleared, because
 * containment and intersection depend on it while unions read the stored numbers regardless. They
 * also fix which operations normalize a negative size, and which share the caller's points instead
 * of copying their values. The last group covers dragging corners and moving the rectangle through
 * its registration point. expectRect compares the numbers only, so the flag is checked separately
 * where it matters.
 */
#include <gtest/gtest.h>

#include "foundation/bRect.h"

namespace {
void expectRect(const Ref<bRect>& r, double x, double y, double w, double h, const std::string& what = "") {
  EXPECT_EQ(r->x(), x) << what;
  EXPECT_EQ(r->y(), y) << what;
  EXPECT_EQ(r->w(), w) << what;
  EXPECT_EQ(r->h(), h) << what;
}

// Builds a rectangle that holds real numbers but is still flagged undefined. This works because
// the single setters store their value without clearing the flag or normalizing, so negative sizes
// stay negative too.
Ref<bRect> undefinedAt(double x, double y, double w, double h) {
  auto r = make<bRect>();
  r->setX(x);
  r->setY(y);
  r->setW(w);
  r->setH(h);
  return r;
}
}  // namespace

TEST(bRect, ConstructionNormalizes) {
  auto u = make<bRect>();
  EXPECT_TRUE(u->undefined());
  expectRect(u, 0, 0, 0, 0);

  // A negative size moves the origin back and turns positive: 10 - 4 = 6 and 10 - 6 = 4.
  auto r = make<bRect>(10, 10, -4, -6);
  EXPECT_FALSE(r->undefined());
  expectRect(r, 6, 4, 4, 6);

  auto sum = make<bRect>();
  // The first rectangle added to an undefined one is taken as it is. A union with the stored zeros
  // would have given 0, 0, 10, 10 instead.
  sum->addRect(make<bRect>(10, 10, -4, -6));
  EXPECT_FALSE(sum->undefined());
  expectRect(sum, 6, 4, 4, 6);
}

TEST(bRect, UnionOverATableOfCases) {
  struct Case {
    const char* what;
    Ref<bRect> start;
    Ref<bRect> added;
    double x, y, w, h;
  };
  // A union spans the outermost edges: in the overlapping case x runs from 0 to 15 and y from -5
  // to 10, giving a size of 15 by 15. The negative size covers 6 to 10, so the far edge stays at
  // 10.
  std::vector<Case> cases = {
      {"into undefined", make<bRect>(), make<bRect>(1, 2, 3, 4), 1, 2, 3, 4},
      {"inside changes nothing", make<bRect>(0, 0, 10, 10), make<bRect>(2, 2, 3, 3), 0, 0, 10, 10},
      {"overlapping", make<bRect>(0, 0, 10, 10), make<bRect>(5, -5, 10, 10), 0, -5, 15, 15},
      {"disjoint", make<bRect>(0, 0, 1, 1), make<bRect>(10, 20, 2, 2), 0, 0, 12, 22},
      // An undefined rectangle adds its stored origin and size like any other.
      {"undefined (0,0) added", make<bRect>(5, 5, 1, 1), make<bRect>(), 0, 0, 6, 6},
      {"undefined with values added", make<bRect>(0, 0, 1, 1), undefinedAt(4, 4, 2, 2), 0, 0, 6, 6},
      {"negative size added", make<bRect>(0, 0, 1, 1), undefinedAt(10, 10, -4, -4), 0, 0, 10, 10},
  };
  for (auto& c : cases) {
    c.start->addRect(c.added);
    expectRect(c.start, c.x, c.y, c.w, c.h, c.what);
    EXPECT_FALSE(c.start->undefined()) << c.what;
  }
  auto r = make<bRect>(1, 1, 1, 1);
  r->addRect(Ref<bRect>());
  expectRect(r, 1, 1, 1, 1);
}

TEST(bRect, AddingPointsGrowsFromTheFirstPoint) {
  auto r = make<bRect>();
  // The first point sets the origin with zero size; the stored (0, 0) of the undefined rectangle
  // is not included.
  r->addXY(5, 7);
  EXPECT_FALSE(r->undefined());
  expectRect(r, 5, 7, 0, 0);
  r->addXY(2, 10);
  expectRect(r, 2, 7, 3, 3);
  r->addXY(3, 8);   // inside
  r->addXY(5, 10);  // on an edge
  expectRect(r, 2, 7, 3, 3);
  r->addPoint(Ref<bPoint>());
  expectRect(r, 2, 7, 3, 3);

  auto a = make<bRect>();
  // Adds the point and then the point plus the size, so the far corner is (1 + 4, 1 + 5) = (5, 6).
  a->addPtDim(make<bPoint>(1, 1), make<bPoint>(4, 5));
  expectRect(a, 1, 1, 4, 5);
  // With a nil point the call does nothing, and the size is ignored.
  a->addPtDim(Ref<bPoint>(), make<bPoint>(100, 100));
  expectRect(a, 1, 1, 4, 5);
  // The point is added before the missing size is read.
  EXPECT_THROW(a->addPtDim(make<bPoint>(0, 0), Ref<bPoint>()), NilObjectException);
  // The exception does not undo the first step: the rectangle has already grown to (0, 0) and
  // keeps its far corner at (5, 6).
  expectRect(a, 0, 0, 5, 6);
}

TEST(bRect, ContainmentHasInclusiveEdges) {
  auto r = make<bRect>(0, 0, 10, 10);
  struct Case {
    double x, y;
    bool in;
  };
  for (Case c : std::vector<Case>{{10, 10, true},
                                  {0, 0, true},
                                  {5, 5, true},
                                  {10.001, 5, false},
                                  {-0.001, 5, false},
                                  {5, 10.001, false}}) {
    EXPECT_EQ(r->contains(c.x, c.y), c.in) << c.x << "," << c.y;
    EXPECT_EQ(r->contains(make<bPoint>(c.x, c.y)), c.in) << c.x << "," << c.y;
  }
  EXPECT_TRUE(make<bRect>(3, 3, 0, 0)->contains(3, 3));

  auto wide = make<bRect>(0, 0, 10, 2);
  // Each axis must fit on its own: this one fits in x but reaches y = 1 + 5 = 6, beyond 2.
  EXPECT_FALSE(wide->contains(make<bRect>(2, 1, 1, 5)));
  EXPECT_TRUE(wide->contains(make<bRect>(2, 0, 5, 2)));
  EXPECT_TRUE(wide->contains(make<bRect>(0, 0, 10, 2)));
  EXPECT_FALSE(wide->contains(Ref<bRect>()));
}

TEST(bRect, UndefinedRectanglesContainAndIntersectNothing) {
  // The stored numbers would cover every point and rectangle tried below, so only the flag can
  // make these answers false.
  auto u = undefinedAt(0, 0, 100, 100);
  auto r = make<bRect>(0, 0, 10, 10);
  EXPECT_FALSE(u->contains(5, 5));
  EXPECT_FALSE(u->contains(make<bPoint>(5, 5)));
  EXPECT_FALSE(u->contains(Ref<bPoint>()));  // no point is read
  EXPECT_FALSE(u->contains(r));
  EXPECT_FALSE(u->intersects(r));
  EXPECT_FALSE(r->contains(u));
  EXPECT_FALSE(r->intersects(u));
  EXPECT_TRUE(u->undefined());
  // On a defined rectangle a nil point throws, while the undefined one above answers false, so
  // callers cannot count on either result without knowing the flag.
  EXPECT_THROW(r->contains(Ref<bPoint>()), NilObjectException);
}

TEST(bRect, ContainmentNormalizesTheArgumentInPlace) {
  auto outer = make<bRect>(0, 0, 10, 10);
  auto r = make<bRect>(5, 5, 1, 1);
  r->setW(-3);
  r->setH(-3);
  // The call has a side effect on its argument: origin 5 and width -3 become origin 2 and width 3,
  // which a caller holding r will see.
  EXPECT_TRUE(outer->contains(r));
  expectRect(r, 2, 2, 3, 3);
}

TEST(bRect, IntersectionCountsTouching) {
  auto r = make<bRect>(0, 0, 10, 10);
  struct Case {
    Ref<bRect> other;
    bool hit;
  };
  // Sharing a corner or an edge is enough, and a zero-size rectangle on the edge also hits. The
  // last case ends at -5 + 4.9 = -0.1, just short of 0.
  std::vector<Case> cases = {{make<bRect>(10, 10, 5, 5), true},  {make<bRect>(10.5, 0, 5, 5), false},
                             {make<bRect>(2, 2, 1, 1), true},    {make<bRect>(-5, -5, 30, 30), true},
                             {make<bRect>(10, 5, 0, 0), true},   {make<bRect>(0, 10.01, 10, 5), false},
                             {make<bRect>(-5, 3, 4.9, 1), false}};
  for (auto& c : cases) {
    EXPECT_EQ(r->intersects(c.other), c.hit) << c.other->toStr();
    // Asked both ways round, since the answer must not depend on which rectangle is the receiver.
    EXPECT_EQ(c.other->intersects(r), c.hit) << c.other->toStr();
  }
  EXPECT_FALSE(r->intersects(Ref<bRect>()));
}

TEST(bRect, InflationIsHalfOnEachSideAndMayGoNegative) {
  auto r = make<bRect>(10, 10, 20, 20);
  // The amounts are totals for both sides: x moves by 4 / 2 to 8 and the width grows by 4 to 24.
  r->inflateXY(4, 2);
  expectRect(r, 8, 9, 24, 22);
  // Shrinking past zero is not normalized: x becomes 8 + 15 = 23 and the width 24 - 30 = -6.
  r->inflateXY(-30, 0);
  EXPECT_EQ(r->w(), -6);
  EXPECT_EQ(r->x(), 23);

  auto u = make<bRect>();
  // Inflating clears the undefined flag, growing around the stored (0, 0).
  u->inflateXY(2, 2);
  EXPECT_FALSE(u->undefined());
  expectRect(u, -1, -1, 2, 2);
}

TEST(bRect, CopiesAndTheUndefinedFlag) {
  auto u = undefinedAt(1, 2, 3, 4);
  auto copy = make<bRect>(9, 9, 9, 9);
  // The flag is copied along with the numbers, so a defined rectangle can become undefined this
  // way; a nil source changes neither.
  copy->becomes(u);
  EXPECT_TRUE(copy->undefined());
  EXPECT_TRUE(copy->isSameAs(u));
  copy->becomes(Ref<bRect>());
  EXPECT_TRUE(copy->isSameAs(u));

  auto b = make<bRect>(1, 1, 1, 1);
  // A missing size leaves the rectangle undefined, yet the origin is still taken and the old size
  // is reset to 0.
  b->becomes(make<bPoint>(5, 5), Ref<bPoint>());
  EXPECT_TRUE(b->undefined());
  expectRect(b, 5, 5, 0, 0);

  auto e = make<bRect>();
  auto p = make<bPoint>(2, 3);
  // Even with one point missing, the other is adopted as the object itself, not as a copy.
  e->encapsulate(Ref<bPoint>(), p);
  EXPECT_TRUE(e->undefined());
  EXPECT_TRUE(e->wh == p);

  auto v = make<bRect>();
  v->becomes(1, 2, -3, 4);
  EXPECT_FALSE(v->undefined());
  expectRect(v, -2, 2, 3, 4);
}

TEST(bRect, EncapsulatedPointsAreShared) {
  auto p = make<bPoint>(10, 10);
  auto s = make<bPoint>(-4, 5);
  // The rectangle uses p and s as its own xy and wh, so writes go both ways: moving it changes p,
  // and changing p moves it.
  auto r = make<bRect>(p, s);
  EXPECT_FALSE(r->undefined());
  // Normalizing changed the adopted points in place.
  EXPECT_EQ(p->x, 6);
  EXPECT_EQ(s->x, 4);
  r->moveXY(1, 1);
  EXPECT_EQ(p->x, 7);
  EXPECT_EQ(p->y, 11);
  p->x = 0;
  EXPECT_EQ(r->x(), 0);
  // empty zeroes the points in place, which also wipes the values the caller sees through p and s.
  r->empty();
  EXPECT_TRUE(r->undefined());
  EXPECT_EQ(p->x, 0);
  EXPECT_EQ(p->y, 0);
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(s->y, 0);
  // becomes from points copies values: the rectangle's own points stay.
  auto q = make<bPoint>(3, 3);
  r->becomes(q, make<bPoint>(1, 1));
  EXPECT_TRUE(r->xy == p);
  EXPECT_EQ(p->x, 3);
}

TEST(bRect, SamenessIgnoresTheRegistrationPoint) {
  auto a = make<bRect>(0, 0, 5, 5);
  auto b = make<bRect>(0, 0, 5, 5);
  // reg takes no part in the comparison, but the undefined flag does, as the same numbers with the
  // flag set are unequal below.
  b->reg = make<bPoint>(1, 1);
  EXPECT_TRUE(a->isSameAs(b));
  EXPECT_EQ(a->operator_compare(b), 0);
  EXPECT_FALSE(a->isSameAs(Ref<bRect>()));
  EXPECT_EQ(a->operator_compare(Ref<bRect>()), -1);
  EXPECT_FALSE(a->isSameAs(undefinedAt(0, 0, 5, 5)));
  EXPECT_FALSE(a->isSameAs(make<bRect>(0, 0, 5, 6)));
}

TEST(bRect, CentreAndTextForms) {
  auto r = make<bRect>(10, 20, 30, 40);
  EXPECT_EQ(r->centerX(), 25);
  EXPECT_EQ(r->centerY(), 40);
  auto q = make<bPoint>();
  // The result is written into the point passed in, which is returned; with nil a new point is
  // made.
  EXPECT_TRUE(r->center(q) == q);
  EXPECT_EQ(q->x, 25);
  EXPECT_EQ(r->center(Ref<bPoint>())->y, 40);
  // Moves the origin by half the size from the new centre: 0 - 30 / 2 = -15 and 0 - 40 / 2 = -20.
  r->setCenter(make<bPoint>(0, 0));
  EXPECT_EQ(r->x(), -15);
  EXPECT_EQ(r->y(), -20);
  EXPECT_THROW(r->setCenter(Ref<bPoint>()), NilObjectException);
  EXPECT_EQ(r->x(), -15);

  EXPECT_EQ(make<bRect>()->toStr(), "[ rect is undefined? ]");
  EXPECT_EQ(make<bRect>(1, 2.5, 3, 4)->toStr(), "[xy:1,2.5 wh:3,4]");
}

// Corners and the registration point.

TEST(bRectCorners, CornersRunClockwiseFromTheOrigin) {
  auto r = make<bRect>(10, 20, 30, 40);
  double expected[4][2] = {{10, 20}, {40, 20}, {40, 60}, {10, 60}};
  auto q = make<bPoint>();
  for (Integer i = 0; i < 4; ++i) {
    EXPECT_TRUE(r->corner(i, q) == q);
    EXPECT_EQ(q->x, expected[i][0]) << i;
    EXPECT_EQ(q->y, expected[i][1]) << i;
  }
  q->becomes(1, 1);
  // An index outside 0 to 3 leaves the passed point untouched; without one, the new point stays at
  // (0, 0).
  r->corner(7, q);
  EXPECT_EQ(q->x, 1);
  auto fresh = r->corner(7, Ref<bPoint>());
  EXPECT_EQ(fresh->x, 0);
  EXPECT_EQ(r->corner(2, Ref<bPoint>())->x, 40);
}

TEST(bRectCorners, DraggingACornerKeepsTheOppositeOne) {
  struct Case {
    Integer i;
    double px, py;
    double x, y, w, h;
  };
  // Corner 1 keeps the left edge at 10 and the bottom at 60, so dragging it to (5, 30) gives width
  // 5 - 10 = -5 and height 60 - 30 = 30, left unnormalized. An unknown index keeps the origin and
  // sets the size to 0.
  std::vector<Case> cases = {{2, 50, 70, 10, 20, 40, 50},
                             {0, 0, 0, 0, 0, 40, 60},
                             {1, 5, 30, 10, 30, -5, 30},
                             {3, 0, 70, 0, 20, 40, 50},
                             {9, 1, 1, 10, 20, 0, 0}};
  for (auto& c : cases) {
    auto r = make<bRect>(10, 20, 30, 40);
    r->setCorner(c.i, make<bPoint>(c.px, c.py));
    expectRect(r, c.x, c.y, c.w, c.h, "corner " + std::to_string(c.i));
  }
  auto u = make<bRect>();
  u->setCorner(2, make<bPoint>(3, 3));
  EXPECT_FALSE(u->undefined());
  u->setCorner(2, Ref<bPoint>());
  expectRect(u, 0, 0, 3, 3);
}

TEST(bRectCorners, DraggingWithALimitKeepsTheMinimumSize) {
  struct Case {
    Integer i;
    double px, py;
    double x, y, w, h;
  };
  // For corner 0 dragged to (38, 58) the size would be 2 by 2; it is raised to 8 by 8 and the
  // origin set back to 40 - 8 = 32 and 60 - 8 = 52. An unknown index still gives size 0, below the
  // minimum.
  std::vector<Case> cases = {
      {0, 38, 58, 32, 52, 8, 8},  // bottom right stays at (40, 60)
      {2, 0, 0, 10, 20, 8, 8},   {1, 12, 59, 10, 52, 8, 8},
      {3, 39, 21, 32, 20, 8, 8}, {2, 50, 70, 10, 20, 40, 50},  // above the minimum: as a plain drag
      {0, 0, 0, 0, 0, 40, 60},   {5, 1, 1, 10, 20, 0, 0},
  };
  for (auto& c : cases) {
    auto r = make<bRect>(10, 20, 30, 40);
    r->setCornerLimit(c.i, 8, 8, make<bPoint>(c.px, c.py));
    expectRect(r, c.x, c.y, c.w, c.h, "corner " + std::to_string(c.i));
  }
  auto u = make<bRect>();
  u->setCornerLimit(2, 8, 8, make<bPoint>(20, 20));
  // Unlike setCorner, the limited drag stores the new size but leaves the flag set.
  EXPECT_TRUE(u->undefined());
  expectRect(u, 0, 0, 20, 20);
}

TEST(bRectCorners, RegistrationPointKeepsTheLocation) {
  auto r = make<bRect>(10, 10, 4, 4);
  auto q = make<bPoint>(7, 7);
  // With no offset set, loc and regPt hand back their argument unchanged, so nil comes back as
  // nil.
  EXPECT_TRUE(r->loc(q) == q);
  EXPECT_TRUE(r->regPt(q) == q);
  EXPECT_EQ(q->x, 7);
  EXPECT_TRUE(r->loc(Ref<bPoint>()).isNil());
  EXPECT_TRUE(r->regPt(Ref<bPoint>()).isNil());

  // The location is the origin plus the offset and must stay at 10, so the origin moves to 10 - 5
  // = 5. Setting the offset back to 0 returns it to 10.
  r->setRegPt(make<bPoint>(5, 5));
  EXPECT_EQ(r->x(), 5);
  EXPECT_EQ(r->y(), 5);
  EXPECT_EQ(r->regPt(Ref<bPoint>())->x, 5);
  EXPECT_EQ(r->loc(Ref<bPoint>())->x, 10);
  r->setRegPt(make<bPoint>(0, 0));
  EXPECT_EQ(r->x(), 10);
  EXPECT_EQ(r->loc(q)->y, 10);
  EXPECT_EQ(r->w(), 4);

  // The offset is a copy: changing the caller's point later moves nothing.
  auto off = make<bPoint>(5, 5);
  r->setRegPt(off);
  off->x = 100;
  EXPECT_EQ(r->regPt(Ref<bPoint>())->x, 5);

  // The location, not the origin, lands on the given point: 100 - 5 = 95.
  r->setLoc(make<bPoint>(100, 100));
  EXPECT_EQ(r->x(), 95);
  EXPECT_EQ(r->y(), 95);
  EXPECT_EQ(r->w(), 4);

  auto plain = make<bRect>(1, 1, 1, 1);
  plain->setLoc(make<bPoint>(100, 100));
  EXPECT_EQ(plain->x(), 100);
  // Without an offset a nil location is ignored.
  plain->setLoc(Ref<bPoint>());
  EXPECT_EQ(plain->x(), 100);
}

TEST(bRectCorners, MissingPointFailsAfterTheOffsetIsCreated) {
  auto r = make<bRect>(10, 10, 1, 1);
  EXPECT_THROW(r->setRegPt(Ref<bPoint>()), NilObjectException);
  ASSERT_FALSE(r->reg.isNil());
  EXPECT_EQ(r->reg->x, 0);
  EXPECT_EQ(r->x(), 10);
  // The failed setRegPt left an offset at (0, 0), so a nil location now throws where a rectangle
  // without one would ignore it.
  EXPECT_THROW(r->setLoc(Ref<bPoint>()), NilObjectException);
  EXPECT_EQ(r->x(), 10);
}
