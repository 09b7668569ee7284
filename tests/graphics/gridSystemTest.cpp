// Snap guides: gathering guides, correcting a dragged distance, drawing the guides that met, and their
// colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "editing/uiEditor.h"
#include "graphics/gridSystem.h"
#include "sheetSupport.h"

using Guides = std::vector<double>;

// The flag picks the colour pair, true for red and false for yellow. A set that has never been
// cleared or searched has lastFoundX at 0; -1, the mark for no guide met, is only there after
// clear() or a correction that misses.
TEST(gridSystem, NewSetsAndColourPairs) {
  Ref<gridSystem> red = make<gridSystem>(10, true);
  EXPECT_EQ(red->snapDist, 10);
  EXPECT_EQ(red->lineColor, Color(0xEE5555));
  EXPECT_EQ(red->lineColorFantom, Color(0x999966));
  EXPECT_FALSE(red->isActive);
  EXPECT_EQ(red->lastFoundX, 0);
  Ref<gridSystem> yellow = make<gridSystem>(0, false);
  EXPECT_EQ(yellow->lineColor, Color(0xEEEE00));
  EXPECT_EQ(yellow->lineColorFantom, Color(0xCCCCAA));

  // clear() drops the guides and the found indexes but keeps the active flag and the colours, so
  // one set can be refilled without being set up again.
  red->isActive = true;
  red->addXY(1, 2);
  red->clear();
  EXPECT_TRUE(red->gridX.empty());
  EXPECT_TRUE(red->gridY.empty());
  EXPECT_EQ(red->lastFoundX, -1);
  EXPECT_EQ(red->lastFoundY, -1);
  EXPECT_TRUE(red->isActive);
  EXPECT_EQ(red->lineColor, Color(0xEE5555));
}

TEST(gridSystem, GatheringGuides) {
  Ref<gridSystem> g = make<gridSystem>(10, true);
  g->addXY(5, 5);
  // Each axis refuses a value it already holds. The repeated point adds nothing and (5, 7) adds
  // only its y, so the two lists may differ in length and an index into gridX says nothing about
  // gridY.
  g->addXY(5, 5);
  g->addXY(5, 7);
  EXPECT_EQ(g->gridX, Guides{5});
  EXPECT_EQ(g->gridY, (Guides{5, 7}));

  g->clear();
  // A rectangle gives its near and far edges: 10 and 10 + 30 = 40 across, 20 and 20 + 40 = 60
  // down.
  g->addBounds(make<bRect>(10, 20, 30, 40));
  EXPECT_EQ(g->gridX, (Guides{10, 40}));
  EXPECT_EQ(g->gridY, (Guides{20, 60}));
  // The edges are known already, so only the centres are appended: 10 + 30 / 2 = 25 and 20 + 40 /
  // 2 = 40.
  g->addBoundsAndCenter(make<bRect>(10, 20, 30, 40), false);
  EXPECT_EQ(g->gridX, (Guides{10, 40, 25}));
  EXPECT_EQ(g->gridY, (Guides{20, 60, 40}));
  g->addBoundsAndCenter(make<bRect>(100, 20, 10, 40), true);
  EXPECT_EQ(g->gridX, (Guides{10, 40, 25, 100, 110, 105}));
  EXPECT_EQ(g->gridY, (Guides{20, 60, 40}));
  g->addXonly(1);
  g->addYonly(2);
  g->addLoc(make<bPoint>(3, 4));
  EXPECT_EQ(g->gridX.back(), 3);
  EXPECT_EQ(g->gridY, (Guides{20, 60, 40, 2, 4}));

  // Absent objects add nothing.
  Guides xs = g->gridX, ys = g->gridY;
  g->addBounds(nullptr);
  g->addBoundsAndCenter(nullptr, false);
  g->addLoc(nullptr);
  g->addEditor(nullptr);
  g->addOnlyCenterEditor(nullptr);
  EXPECT_EQ(g->gridX, xs);
  EXPECT_EQ(g->gridY, ys);
}

TEST(gridSystem, EditorGuides) {
  Ref<uiEditor> e = make<uiEditor>();
  e->loc->becomes(40, 60);
  e->topX = 40;
  e->topY = 48;
  e->topW = 100;
  e->topH = 30;
  Ref<gridSystem> centre = make<gridSystem>(10, true);
  // The x guide is the middle of the box, 40 + 100 / 2 = 90, but the y guide is the y of loc, 60,
  // and not the middle of the box, which would be 63.
  centre->addOnlyCenterEditor(e);
  EXPECT_EQ(centre->gridX, Guides{90});
  EXPECT_EQ(centre->gridY, Guides{60});
  Ref<gridSystem> all = make<gridSystem>(10, true);
  // The y of loc comes first, then the top 48 and the bottom 48 + 30 = 78. The x of loc equals the
  // left edge, so 40 stands in the list once.
  all->addEditor(e);
  EXPECT_EQ(all->gridX, (Guides{40, 140}));
  EXPECT_EQ(all->gridY, (Guides{60, 48, 78}));
}

TEST(gridSystem, CorrectingADraggedDistance) {
  struct Case {
    const char* what;
    Guides fixed, moving;
    double delta, want;
    // Places in the moving and the fixed list of the pair that met, both -1 when the distance
    // comes back unchanged.
    Integer iMoving, iFixed;
  };
  // Each moving guide is shifted by delta and compared with the fixed guides; the closest pair
  // within the snap distance of 10 gives fixed minus moving. In the first case 50 + 58 = 108 is 8
  // from 100 and 12 from 120, so the result is 100 - 50 = 50. In the fifth, 45 lands 5 short of
  // 100 and 152 lands 2 past 200, so the second pair wins with 200 - 152 = 48.
  std::vector<Case> cases = {
      {"lands on the nearer guide", {100, 120}, {50}, 58, 50, 0, 0},
      {"exactly the snap distance snaps", {100}, {50}, 40, 50, 0, 0},
      {"a little further does not", {100}, {50}, 39.5, 39.5, -1, -1},
      {"the first of equal moving guides wins", {100, 200}, {47, 147}, 50, 53, 0, 0},
      {"the closer moving guide wins", {100, 200}, {45, 152}, 50, 48, 1, 1},
      {"no moving guide", {100}, {}, 7, 7, -1, -1},
      {"no fixed guide", {}, {5}, 7, 7, -1, -1},
  };
  for (const Case& c : cases) {
    Ref<gridSystem> fixed = make<gridSystem>(10, true);
    Ref<gridSystem> moving = make<gridSystem>(0, false);
    // The same values go to both axes, so one table checks the x and the y correction.
    for (double v : c.fixed) fixed->addXY(v, v);
    for (double v : c.moving) moving->addXY(v, v);
    EXPECT_EQ(fixed->adjustDeltaX(moving, c.delta), c.want) << c.what;
    EXPECT_EQ(fixed->lastFoundX, c.iFixed) << c.what;
    EXPECT_EQ(moving->lastFoundX, c.iMoving) << c.what;
    EXPECT_EQ(fixed->adjustDeltaY(moving, c.delta), c.want) << c.what;
    EXPECT_EQ(fixed->lastFoundY, c.iFixed) << c.what;
    EXPECT_EQ(moving->lastFoundY, c.iMoving) << c.what;
  }

  // The axes are independent; the moving set's own snap distance does not count.
  Ref<gridSystem> fixed = make<gridSystem>(10, true);
  Ref<gridSystem> moving = make<gridSystem>(1000, false);
  fixed->addXY(100, 100);
  moving->addXY(0, 0);
  EXPECT_EQ(fixed->adjustDeltaX(moving, 95), 100);
  // The shifted guide is 50 away from 100: inside the moving set's 1000, outside the fixed set's
  // 10, so the distance stays as it was.
  EXPECT_EQ(fixed->adjustDeltaY(moving, 50), 50);
  EXPECT_EQ(fixed->lastFoundX, 0);
  EXPECT_EQ(fixed->lastFoundY, -1);
  EXPECT_EQ(fixed->findNearestX(108), 0);
  EXPECT_EQ(fixed->findNearestY(111), -1);
}

TEST(gridSystem, ACorrectionAmongManyGuidesIsTheOneEveryGuideLookedAtGives) {
  // Guides of a page of many objects, in the order they came, with values met twice, equal distances on
  // both sides, guides added between corrections and set from outside: the set's own correction is the
  // general one over its lists, guides and places alike.
  std::mt19937 random(9);
  // The seed is constant, so a failing round can be repeated with the same build. The halves and
  // quarters made from these numbers are exact in a double, which is why the results can be
  // compared with EXPECT_EQ.
  std::uniform_int_distribution<int> whole(-400, 400);
  Ref<gridSystem> fixed = make<gridSystem>(6, true);
  Ref<gridSystem> moving = make<gridSystem>(0, false);
  // -0.0 and 0.0 compare equal but differ in their sign bit; both ways of correcting have to treat
  // them alike.
  for (double v : {3.0, 11.0, 7.0, -0.0, 0.0, 5.5}) moving->addXY(v, v);
  for (int round = 0; round < 6; ++round) {
    // Each axis has 801 possible values and gets 900 over the six rounds, so repeats are certain.
    // Adding more after a round of corrections checks that nothing remembered from the earlier
    // guides is used.
    for (int i = 0; i < 150; ++i) fixed->addXY(whole(random) / 2.0, whole(random));
    // Pushing straight into the list bypasses the duplicate check of addXY. Only gridX is touched,
    // so the check at the end that gridY holds each value once still applies.
    if (round == 3) fixed->gridX.push_back(fixed->gridX.front());
    for (int k = 0; k < 120; ++k) {
      const double delta = whole(random) / 4.0;
      SCOPED_TRACE(testing::Message() << "round " << round << " delta " << delta);
      Integer iMoving = 0, iFixed = 0;
      const double x = fixed->adjustDelta(moving->gridX, fixed->gridX, delta, iMoving, iFixed);
      EXPECT_EQ(fixed->adjustDeltaX(moving, delta), x);
      EXPECT_EQ(fixed->lastFoundX, iFixed);
      EXPECT_EQ(moving->lastFoundX, iMoving);
      // This call overwrites iMoving and iFixed, so the x results must be compared before it.
      const double y = fixed->adjustDelta(moving->gridY, fixed->gridY, delta, iMoving, iFixed);
      EXPECT_EQ(fixed->adjustDeltaY(moving, delta), y);
      EXPECT_EQ(fixed->lastFoundY, iFixed);
    }
  }
  // Each value once, in the order it first came.
  std::vector<double> once;
  for (double v : fixed->gridY)
    if (std::find(once.begin(), once.end(), v) == once.end()) once.push_back(v);
  EXPECT_EQ(fixed->gridY, once);
}

TEST(gridSystem, DrawsTheMetGuidesAcrossTheSurface) {
  Sheet sheet(60, 40);
  sheet.zoom(2, 3, 1);
  Ref<gridSystem> g = make<gridSystem>(10, true);
  g->addXY(5.2, 7.9);
  g->addXY(20, 15);
  // The met guides are set by hand here: x 20 is at index 1 and y 7.9 at index 0.
  g->lastFoundX = 1;
  g->lastFoundY = 0;
  g->draw(sheet.surface, false);
  // Columns and rows drop their fractions: x 20 at 43, y 7.9 at 16.
  PixelSet want = box(43, 0, 1, 40);
  for (int x = 0; x < 60; ++x) want.insert({x, 16});
  EXPECT_EQ(sheet.inked(), want);
  EXPECT_EQ(sheet.at(43, 5), Color(0xEE5555));

  Sheet every(60, 40);
  every.zoom(2, 3, 1);
  // With true every guide is drawn, the met ones in lineColor and the rest in lineColorFantom. The
  // column for 5.2 is 5.2 * 2 + 3 = 13.4, cut to 13.
  g->draw(every.surface, true);
  EXPECT_EQ(every.at(13, 30), Color(0x999966));  // x 5.2: not met
  EXPECT_EQ(every.at(43, 30), Color(0xEE5555));
  EXPECT_EQ(every.at(5, 31), Color(0x999966));  // y 15: not met

  // Stale indexes after a clear draw nothing.
  Sheet none(60, 40);
  g->clear();
  // The index lies past the end of the empty list, so draw must check it against the list before
  // reading.
  g->lastFoundX = 5;
  g->draw(none.surface, false);
  EXPECT_TRUE(none.inked().empty());
  g->draw(make<bGraphics>(), true);  // unbound: nothing to draw on
}

TEST(gridSystem, ColoursFromTheBackground) {
  Ref<gridSystem> g = make<gridSystem>(10, true);
  // White has no saturation, so both results stay grey, with the value 1 lowered to 0.8 for met
  // guides and 0.9 for the others. Black has value 0 and stays black.
  g->adaptColor(Color(0xFFFFFF));
  EXPECT_EQ(g->lineColor, HSV(0, 0, 0.8));
  EXPECT_EQ(g->lineColorFantom, HSV(0, 0, 0.9));
  EXPECT_EQ(g->lineColor.Red(), g->lineColor.Blue());
  g->adaptColor(Color(0x000000));
  EXPECT_EQ(g->lineColor, Color(0));
  EXPECT_EQ(g->lineColorFantom, Color(0));
  // A pale blue becomes a darker, more saturated blue.
  Color pale = HSV(0.6, 0.4, 0.9);
  g->adaptColor(pale);
  EXPECT_NEAR(g->lineColor.Saturation(), 0.54, 0.01);
  // The value falls by the same factor as for white, 0.9 * 0.8 = 0.72. The tolerance leaves room
  // for rounding in the colour channels.
  EXPECT_NEAR(g->lineColor.Value(), 0.72, 0.01);
  EXPECT_NEAR(g->lineColor.Hue(), pale.Hue(), 0.01);
}
