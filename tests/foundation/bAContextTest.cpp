/*
 * Checks the eased glide that carries a view's offsets to a destination. setDestination prepares
 * the steps from the view's present sx and sy, then each pushForward writes the next one into the
 * view and returns false once the last is reached. The glide helper runs that sequence and records
 * the view after each call.
 */
#include <gtest/gtest.h>

#include "foundation/bAContext.h"

namespace {
struct Glide {
  std::vector<Integer> xs, ys;
  std::vector<bool> results;
};

Glide glide(Integer fromX, Integer fromY, Integer toX, Integer toY, Integer calls = 7) {
  auto view = make<bGContext>();
  view->sx = fromX;
  view->sy = fromY;
  // A zoom other than the default 1, so that a push that reset it would be noticed.
  view->z = 2.5;
  auto anim = make<bAContext>();
  EXPECT_TRUE(anim->setDestination(view, toX, toY));
  Glide g;
  for (Integer i = 0; i < calls; ++i) {
    g.results.push_back(anim->pushForward(view));
    g.xs.push_back(view->sx);
    g.ys.push_back(view->sy);
    EXPECT_EQ(view->z, 2.5);
  }
  return g;
}
}  // namespace

TEST(bAContext, GlidesInSevenEasedSteps) {
  Glide g = glide(0, 40, 100, 40);
  EXPECT_EQ(g.xs, (std::vector<Integer>{2, 9, 27, 50, 73, 93, 100}));
  EXPECT_EQ(g.ys, std::vector<Integer>(7, 40));
  // The seventh call returns false although it still moves the view, here from 93 to 100, so the
  // view has to be used after a false as well.
  EXPECT_EQ(g.results, (std::vector<bool>{true, true, true, true, true, true, false}));

  Glide back = glide(100, 0, 0, -100);
  EXPECT_EQ(back.xs, (std::vector<Integer>{98, 91, 73, 50, 27, 7, 0}));
  EXPECT_EQ(back.ys, (std::vector<Integer>{-2, -9, -27, -50, -73, -93, -100}));
}

TEST(bAContext, ShortMovesSnapWithinAPixel) {
  Glide g = glide(0, 0, 10, 0);
  // The sixth step would be 93% of 10, or 9.3, but less than a pixel from the end it goes straight
  // to 10.
  EXPECT_EQ(g.xs, (std::vector<Integer>{0, 1, 3, 5, 7, 10, 10}));
  EXPECT_EQ(g.results.back(), false);

  Glide still = glide(5, 5, 5, 5);
  EXPECT_EQ(still.xs, std::vector<Integer>(7, 5));
  EXPECT_EQ(still.ys, std::vector<Integer>(7, 5));
  // A move of no length still takes its seven calls.
  EXPECT_EQ(still.results, (std::vector<bool>{true, true, true, true, true, true, false}));
}

TEST(bAContext, CallsAfterTheEndStayOnTheDestination) {
  Glide g = glide(0, 0, 100, 50, 9);
  EXPECT_EQ(g.xs[7], 100);
  EXPECT_EQ(g.xs[8], 100);
  EXPECT_EQ(g.ys[8], 50);
  EXPECT_FALSE(g.results[7]);
  EXPECT_FALSE(g.results[8]);
}

TEST(bAContext, NewMovementStartsFromTheViewsOffsets) {
  auto view = make<bGContext>();
  auto anim = make<bAContext>();
  anim->setDestination(view, 100, 0);
  anim->pushForward(view);
  anim->pushForward(view);
  EXPECT_EQ(view->sx, 9);
  // The destination is where the view already stands, so any step left over from the abandoned
  // move towards 100 would pull sx away from 9.
  anim->setDestination(view, 9, 0);
  // The new steps replace the old ones: seven entries and not fourteen, with the index back at 6.
  EXPECT_EQ(anim->avanceX.size(), 7u);
  EXPECT_EQ(anim->avanceI, 6);
  for (int i = 0; i < 7; ++i) anim->pushForward(view);
  EXPECT_EQ(view->sx, 9);
  EXPECT_EQ(anim->toStr(), "[ZOOM = 1  sx = 9  sy = 0]  avanceX,Y=  0, 0");
}
