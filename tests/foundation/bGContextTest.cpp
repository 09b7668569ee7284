/*
 * Checks how a view context, made of an integer shift, a zoom and a rot value, is read from text,
 * copied and summed, and how points and rectangles are converted through it. The context helper
 * leaves rot at its default of 1, which the sums rely on. The later tests cover free functions:
 * conversions that write into the object passed in, values available after initMath, and a
 * nearest-value search that returns an index or -1.
 */
#include <gtest/gtest.h>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"

using namespace mathAndGraphics;

namespace {
Ref<bGContext> context(Integer sx, Integer sy, double z) {
  auto c = make<bGContext>();
  c->sx = sx;
  c->sy = sy;
  c->z = z;
  return c;
}
}  // namespace

TEST(bGContext, DefaultsAndTextForms) {
  auto c = make<bGContext>();
  EXPECT_EQ(c->sx, 0);
  EXPECT_EQ(c->sy, 0);
  EXPECT_EQ(c->z, 1);
  EXPECT_EQ(c->rot, 1);
  EXPECT_TRUE(c->wh.isNil());
  EXPECT_EQ(context(10, -20, 1)->toStr(), "[ZOOM = 1  sx = 10  sy = -20]");
  EXPECT_EQ(context(10, -20, 1.5)->toHyper(), "10,-20,1.5");
}

TEST(bGContext, ReadsItsCompactTextForm) {
  struct Case {
    const char* text;
    Integer sx, sy;
    double z;
  };
  // A missing, zero or negative zoom reads as 1.
  std::vector<Case> cases = {
      {"10,-20,1.5", 10, -20, 1.5}, {"12,7", 12, 7, 1},  {"3.9,x,2,99", 3, 0, 2}, {"", 0, 0, 1},
      {"1,2,0", 1, 2, 1},           {"1,2,-3", 1, 2, 1}, {"1,2,abc", 1, 2, 1},    {"-7,8,0.25", -7, 8, 0.25}};
  for (auto& c : cases) {
    // Shifts are cut to integers and unreadable ones become 0, so "3.9,x,2,99" gives 3, 0 and zoom
    // 2, with the fourth field ignored.
    bGContext g(c.text);
    EXPECT_EQ(g.sx, c.sx) << c.text;
    EXPECT_EQ(g.sy, c.sy) << c.text;
    EXPECT_EQ(g.z, c.z) << c.text;
    // Reading from text leaves rot at 0, while a default-made context has 1.
    EXPECT_EQ(g.rot, 0) << c.text;
  }
  auto original = context(-15, 40, 0.3333333333333333);
  bGContext back(original->toHyper());
  EXPECT_EQ(back.sx, -15);
  EXPECT_EQ(back.sy, 40);
  EXPECT_EQ(back.z, original->z);
}

TEST(bGContext, CopiesAndSums) {
  auto a = context(5, 5, 2);
  a->rot = 2;
  a->wh = make<bPoint>(1, 1);
  auto b = context(10, 0, 1.5);
  auto copy = make<bGContext>();
  copy->becomes(a);
  EXPECT_EQ(copy->sx, 5);
  EXPECT_EQ(copy->z, 2);
  EXPECT_EQ(copy->rot, 2);
  // becomes copies the shift, zoom and rot but leaves wh behind, even though a has one.
  EXPECT_TRUE(copy->wh.isNil());

  // Shifts and rot add up while zooms multiply: 10 + 5 = 15, 1 + 2 = 3 and 1.5 * 2 = 3.
  b->add(a);
  EXPECT_EQ(b->sx, 15);
  EXPECT_EQ(b->sy, 5);
  EXPECT_EQ(b->z, 3);
  EXPECT_EQ(b->rot, 3);
  b->add(-15, 1);
  EXPECT_EQ(b->sx, 0);
  EXPECT_EQ(b->sy, 6);

  auto s = context(1, 1, 1);
  // Two nil operands leave the receiver as it was; with one nil, the other operand is copied.
  s->becomesAdd(Ref<bGContext>(), Ref<bGContext>());
  EXPECT_EQ(s->sx, 1);
  s->becomesAdd(Ref<bGContext>(), a);
  EXPECT_EQ(s->sx, 5);
  s->becomesAdd(context(7, 7, 3), Ref<bGContext>());
  EXPECT_EQ(s->sx, 7);
  s->becomesAdd(context(1, 2, 2), context(10, 20, 3));
  EXPECT_EQ(s->sx, 11);
  EXPECT_EQ(s->sy, 22);
  EXPECT_EQ(s->z, 6);

  EXPECT_THROW(s->becomes(Ref<bGContext>()), NilObjectException);
  EXPECT_THROW(s->add(Ref<bGContext>()), NilObjectException);
}

TEST(mathAndGraphics, PointAndRectangleConversionsWorkInPlace) {
  auto c = context(10, 20, 2);
  auto p = make<bPoint>(2, 3);
  // Scaling comes before the shift: 2 * 2 + 10 = 14 and 3 * 2 + 20 = 26.
  EXPECT_TRUE(world2pix(p, c) == p);
  EXPECT_EQ(p->x, 14);
  EXPECT_EQ(p->y, 26);
  EXPECT_TRUE(pix2world(p, c) == p);
  EXPECT_EQ(p->x, 2);
  EXPECT_EQ(p->y, 3);
  pix2world(p, Ref<bGContext>());
  EXPECT_EQ(p->x, 2);
  EXPECT_THROW(world2pix(p, Ref<bGContext>()), NilObjectException);

  auto r = make<bRect>(1, 1, 4, 2);
  // The origin is scaled and shifted, 1 * 3 + 5 = 8, but the size is only scaled, 4 * 3 = 12.
  EXPECT_TRUE(world2pixRect(r, context(5, 0, 3)) == r);
  EXPECT_EQ(r->x(), 8);
  EXPECT_EQ(r->y(), 3);
  EXPECT_EQ(r->w(), 12);
  EXPECT_EQ(r->h(), 6);

  EXPECT_EQ(world2pixValue(2, 10, 2), 14);
  EXPECT_EQ(pix2worldValue(14, 10, 2), 2);
}

TEST(mathAndGraphics, StartUpPreparesTheSharedValues) {
  initMath();
  auto plain = nilGContext();
  ASSERT_FALSE(plain.isNil());
  EXPECT_TRUE(nilGContext() == plain);
  EXPECT_EQ(plain->sx, 0);
  EXPECT_EQ(plain->z, 1);
  EXPECT_EQ(hiContrastMap[86], 45);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(aRandom(0), 0);
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 400; ++i) {
    Integer v = aRandom(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen[size_t(v)]++;
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(mathAndGraphics, NearestValue) {
  std::vector<double> v = {10, 20, 30};
  struct Case {
    double value, maxDistance;
    Integer expected;
  };
  // The limit is inclusive and a tie goes to the lower index, so 25 picks 20 over 30. An exact
  // match counts even with a negative limit.
  for (Case c : std::vector<Case>{{20, 0, 1},
                                  {24, 5, 1},
                                  {25, 5, 1},
                                  {26, 5, 2},
                                  {40, 5, -1},
                                  {20, -1, 1},
                                  {21, -1, -1},
                                  {5, 5, 0}}) {
    EXPECT_EQ(findNearest(v, c.value, c.maxDistance), c.expected) << c.value << " within " << c.maxDistance;
  }
  EXPECT_EQ(findNearest({}, 1, 100), -1);
  EXPECT_EQ(findNearest({5, 7, 5}, 5, 0), 0);
}
