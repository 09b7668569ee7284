// A step group of the writing-process table draws its block, its rule, its big number and its title.

#include <gtest/gtest.h>

#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "study/records/LiDBcolorPalette.h"
#include "workshop/lists/plixWPstep.h"
#include "workshop/workshopSupport.h"

namespace {

// Ink of a colour inside a world rectangle of the surface.
Integer wpStepInk(const workshopTest::Surface& s, Color c, double x, double y, double w, double h) {
  Integer n = 0;
  for (double py = y; py < y + h; ++py)
    for (double px = x; px < x + w; ++px) n += s.at(px, py) == c;
  return n;
}

TEST(PlixWPstep, AStepForFourDrawsItsNumberLargeAtTheTopRightOfItsBlock) {
  auto pal = make<LiDBcolorPalette>("zon6");
  Ref<plixWPstep> step = plixWPstep::create(4, "Draft", pal);
  EXPECT_EQ(step->no, 4);
  EXPECT_EQ(step->number, "4");
  EXPECT_EQ(step->name, "Draft");
  EXPECT_EQ(step->ubound(), -1);
  step->bounds->becomes(-300, -100, 104, 150);
  step->headBounds->becomes(-300, -102, 600, 2);
  workshopTest::Surface s;
  step->draw(nullptr, s.g, s.finder);
  ASSERT_NE(pal->blockColor, pal->cardColor);
  EXPECT_EQ(s.at(-299, -101), pal->blockColor);
  EXPECT_EQ(s.at(250, -101), pal->blockColor);
  EXPECT_EQ(s.at(-250, 40), pal->blockColor);
  // The figure, in the card colour, stands in the right half of the block's top, not in its left or low.
  EXPECT_GT(wpStepInk(s, pal->cardColor, -248, -100, 52, 70), 30);
  EXPECT_EQ(wpStepInk(s, pal->cardColor, -300, -100, 40, 150), 0);
  EXPECT_EQ(wpStepInk(s, pal->cardColor, -300, -20, 104, 70), 0);
  // The title, in the first text colour, at the top left.
  EXPECT_GT(wpStepInk(s, pal->textColors[0], -297, -100, 50, 16), 0);
  // Nothing is clickable.
  EXPECT_EQ(s.idAt(-250, -50), Color(0xFFFFFF));
}

TEST(PlixWPstep, AGroupDrawsTheColoursOfItsSharedPaletteAsTheyAreNow) {
  auto pal = make<LiDBcolorPalette>("zon6");
  Ref<plixWPstep> step = plixWPstep::create(2, "Plan", pal);
  step->bounds->becomes(-300, -100, 104, 150);
  const Color before = pal->blockColor;
  pal->changeHue(120);
  ASSERT_NE(pal->blockColor, before);
  workshopTest::Surface s;
  step->draw(nullptr, s.g, nullptr);
  EXPECT_EQ(s.at(-290, 30), pal->blockColor);
}

}  // namespace
