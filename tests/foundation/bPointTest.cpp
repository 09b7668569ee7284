/*
 * Pins down the value behaviour of bPoint: copying, integer views, indexed access, comparison,
 * arithmetic and text. Nil is treated differently by operation: copying from nil is accepted,
 * comparing with it gives unequal, and arithmetic throws. Results are written into the receiver,
 * so several tests check what it holds afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/bPoint.h"
#include "platform/Strings.h"
#include "platform/Variant.h"

TEST(bPoint, CopyIsIndependentAndNilCopiesNothing) {
  auto p = make<bPoint>(3, -4.5);
  auto q = make<bPoint>(p);
  p->x = 99;
  EXPECT_EQ(q->x, 3);
  EXPECT_EQ(q->y, -4.5);

  auto z = make<bPoint>(Ref<bPoint>());
  EXPECT_EQ(z->x, 0);
  EXPECT_EQ(z->y, 0);

  // Assigning from nil keeps the old values, whereas constructing from nil gives (0, 0).
  auto r = make<bPoint>(7, 8);
  r->becomes(Ref<bPoint>());
  EXPECT_EQ(r->x, 7);
  EXPECT_EQ(r->y, 8);
}

TEST(bPoint, IntegerViewsTruncateTowardZero) {
  struct Case {
    double v;
    Integer expected;
  };
  for (Case c : std::vector<Case>{{2.9, 2}, {-2.9, -2}, {-0.5, 0}, {1.999, 1}, {-1.999, -1}}) {
    bPoint p(c.v, c.v);
    EXPECT_EQ(p.xi(), c.expected) << c.v;
    EXPECT_EQ(p.yi(), c.expected) << c.v;
    // wi and hi are the same truncated x and y, read as a size.
    EXPECT_EQ(p.wi(), p.xi());
    EXPECT_EQ(p.hi(), p.yi());
  }
}

TEST(bPoint, CoordZeroIsXEveryOtherIndexIsY) {
  bPoint p(1, 2);
  EXPECT_EQ(p.coord(0), 1);
  EXPECT_EQ(p.coord(1), 2);
  EXPECT_EQ(p.coord(2), 2);
  EXPECT_EQ(p.coord(-1), 2);
  p.setCoord(5, 9);
  EXPECT_EQ(p.y, 9);
  EXPECT_EQ(p.x, 1);
  p.setW(4);
  p.setH(6);
  EXPECT_EQ(p.w(), 4);
  EXPECT_EQ(p.h(), 6);
}

TEST(bPoint, EqualityIsExactAndNeverAnOrder) {
  auto a = make<bPoint>(1, 2);
  EXPECT_EQ(a->operator_compare(make<bPoint>(1, 2)), 0);
  EXPECT_EQ(a->operator_compare(make<bPoint>(1, 2.0000001)), -1);
  EXPECT_EQ(a->operator_compare(make<bPoint>(2, 1)), -1);
  // Both directions give -1, so the result only tells equal from unequal and cannot be used for
  // sorting.
  EXPECT_EQ(make<bPoint>(2, 1)->operator_compare(a), -1);
  EXPECT_EQ(a->operator_compare(Ref<bPoint>()), -1);
  // Variants holding points compare by value, as the points themselves do.
  EXPECT_EQ(Variant(a), Variant(make<bPoint>(1, 2)));
  EXPECT_NE(Variant(a), Variant(make<bPoint>(2, 1)));
}

TEST(bPoint, ArithmeticMayUseTheReceiverAsArgument) {
  auto a = make<bPoint>(1, 2);
  a->isAdditionOf(a, make<bPoint>(10, 20));
  EXPECT_EQ(a->x, 11);
  EXPECT_EQ(a->y, 22);
  // Both operands are the receiver here, so each coordinate must be read before it is overwritten:
  // 11 - 11 = 0 and 22 - 22 = 0.
  a->isSubstractionOf(a, a);
  EXPECT_EQ(a->x, 0);
  EXPECT_EQ(a->y, 0);
}

TEST(bPoint, NilArgumentThrowsBeforeAnythingIsWritten) {
  auto a = make<bPoint>(5, 6);
  EXPECT_THROW(a->isAdditionOf(make<bPoint>(1, 1), Ref<bPoint>()), NilObjectException);
  EXPECT_THROW(a->isSubstractionOf(Ref<bPoint>(), make<bPoint>(1, 1)), NilObjectException);
  // The valid operand must not leave a partial result behind, whichever side the nil is on.
  EXPECT_EQ(a->x, 5);
  EXPECT_EQ(a->y, 6);
}

TEST(bPoint, TextFormEndsInABlank) {
  EXPECT_EQ(bPoint(3, 4.5).toStr(), "[" + Str(3.0) + "," + Str(4.5) + "] ");
  EXPECT_EQ(bPoint(3, 4.5).toStr(), "[3,4.5] ");
}
