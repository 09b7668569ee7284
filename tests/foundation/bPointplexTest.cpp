// Control points: handles shown, hidden, copied, moved and drawn.

#include <gtest/gtest.h>

#include "foundation/bPointplex.h"
#include "graphics/bGraphics.h"

TEST(bPointplex, HandlesShowHideAndCopy) {
  Ref<bPointplex> p = make<bPointplex>(1.5, 2);
  EXPECT_EQ(p->toStr(), "[1.5,2 / nil / nil] ");
  p->setH2(5, 6);
  EXPECT_EQ(p->toStr(), "[1.5,2 / nil / 5,6] ");
  EXPECT_EQ(p->valH1().get(), static_cast<bPoint*>(p.get()));  // hidden: the point itself
  EXPECT_EQ(p->valH2().get(), p->hideH2.get());

  p->setH1(3, 4);
  Ref<bPoint> handle = p->h1;
  p->becomes(7.0, 8.0);
  EXPECT_EQ(p->h1, nullptr);
  EXPECT_EQ(p->h2, nullptr);
  p->setH1(9, 10);
  EXPECT_EQ(p->h1.get(), handle.get());  // the same object shown again
  EXPECT_EQ(p->h1->x, 9);

  Ref<bPointplex> source = make<bPointplex>(1, 1);
  source->setH1(2, 2);
  source->setH2(3, 3);
  Ref<bPointplex> plain = make<bPointplex>(0, 0);
  plain->becomes(Ref<bPoint>(source));
  EXPECT_EQ(plain->h1, nullptr);
  EXPECT_EQ(plain->h2, nullptr);
  Ref<bPointplex> copy = make<bPointplex>();
  copy->becomes(source);
  EXPECT_EQ(copy->toStr(), "[1,1 / 2,2 / 3,3] ");
  source->h1->x = 50;
  EXPECT_EQ(copy->h1->x, 2);
  Ref<bPointplex> fromPoint = make<bPointplex>(Ref<bPoint>(source));
  EXPECT_EQ(fromPoint->toStr(), "[1,1 / nil / nil] ");
  EXPECT_THROW(make<bPointplex>(Ref<bPoint>()), NilObjectException);

  copy->h2 = nullptr;
  copy->hideH2->becomes(-1.0, -1.0);
  copy->moveBy(3, 0.5);
  EXPECT_EQ(copy->toStr(), "[4,1.5 / 5,2.5 / nil] ");
  EXPECT_EQ(copy->hideH2->x, -1);  // hidden handles are not moved
}

TEST(bPointplex, EveryNewPointHoldsItsStoredHandlesAtTheOrigin) {
  // However made, a point has both stored handles at (0, 0) and shows none; showing a handle on one point
  // moves no other point's stored handles.
  std::vector<Ref<bPointplex>> points = {make<bPointplex>(), make<bPointplex>(4, 5),
                                         make<bPointplex>(make<bPoint>(6, 7))};
  for (const auto& p : points) {
    ASSERT_TRUE(p->hideH1 && p->hideH2);
    EXPECT_FALSE(p->h1 || p->h2);
    EXPECT_EQ(p->hideH1->x, 0);
    EXPECT_EQ(p->hideH1->y, 0);
    EXPECT_EQ(p->hideH2->x, 0);
    EXPECT_EQ(p->hideH2->y, 0);
  }
  points[1]->setH1(11, 12);
  points[1]->setH2(13, 14);
  EXPECT_EQ(points[1]->hideH1.get(), points[1]->h1.get());
  EXPECT_EQ(points[1]->hideH2.get(), points[1]->h2.get());
  points[1]->moveBy(2, 3);
  for (const auto& p : {points[0], points[2], make<bPointplex>()}) {
    EXPECT_EQ(p->hideH1->x, 0);
    EXPECT_EQ(p->hideH1->y, 0);
    EXPECT_EQ(p->hideH2->x, 0);
    EXPECT_EQ(p->hideH2->y, 0);
  }
  // Hidden again, the handle keeps its own object and where it was.
  points[1]->becomes(0.0, 0.0);
  EXPECT_EQ(points[1]->hideH1->x, 13);
  EXPECT_EQ(points[1]->hideH2->y, 17);
}

TEST(bPointplex, PointDrawMarksAnchorAndShownHandles) {
  Ref<Picture> pic = Picture::create(40, 40, 24);
  pic->Graphics()->setAntiAlias(false);
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics());
  Ref<bPointplex> p = make<bPointplex>(10, 10);
  p->setH2(30, 30);
  p->pointDraw(g);
  EXPECT_EQ(pic->Graphics()->Pixel(9, 9), RGB(153, 0, 0));
  EXPECT_EQ(pic->Graphics()->Pixel(27, 27), RGB(0, 0, 153));
  EXPECT_EQ(pic->Graphics()->Pixel(29, 29), Color(0xFFFFFF));  // outlined only
}
