// A side panel's list follows the panel's area: when the area changed size, and how far the list reaches.

#include <gtest/gtest.h>

#include "../canvas/builtLibrary.h"
#include "foundation/bRect.h"
#include "menus/optionalPanel.h"
#include "menus/pseudoListable.h"
#include "menus/resultListBox.h"

namespace {
// Checks how a panel's list is fitted to its area through two static helpers of optionalPanel.
// resizedSince compares a kept area with a new one by size, and refitList stretches the list and
// records the area in the rectangle the caller keeps. The row source draws nothing, so the list's
// view rectangle is all that is measured.
class NoRows : public uiSprite, public pseudoListable {
 public:
  Integer totalItems(const Ref<menuMatrix>&) override { return -1; }
  void drawItem(const Ref<menuMatrix>&, Integer, Integer, double, double, const Ref<uiEvent>&,
                const Ref<bGraphics>&, const Ref<bGraphics>&) override {}
  void drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&, const Ref<bGraphics>&) override {}
  bool willUseTheFinder(const Ref<uiSprite>&) override { return false; }
};

class SidePanelList : public canvasTest::BuiltLibrary {
 protected:
  Ref<resultListBox> list = resultListBox::create(make<NoRows>(), 170, 140, 28, 16, "", "", false, false);
};
}  // namespace

TEST_F(SidePanelList, OnlyAnotherSizeCountsAsResized) {
  const Ref<bRect> kept = make<bRect>(0, 0, 200, 400);
  EXPECT_TRUE(optionalPanel::resizedSince(nullptr, kept));
  // Moved by 30 and 50 but still 200 x 400, so a move alone is no resize.
  EXPECT_FALSE(optionalPanel::resizedSince(kept, make<bRect>(30, 50, 200, 400)));
  EXPECT_TRUE(optionalPanel::resizedSince(kept, make<bRect>(0, 0, 201, 400)));
  EXPECT_TRUE(optionalPanel::resizedSince(kept, make<bRect>(0, 0, 200, 399)));
  EXPECT_FALSE(optionalPanel::resizedSince(kept, nullptr));
}

TEST_F(SidePanelList, TheListReachesNinePixelsAboveTheBottomAndNoShorterThanItsLeast) {
  list->moveTo(10, 60);
  const Integer top = Integer(list->viewRect->y());
  const Integer width = Integer(list->viewRect->w());
  const Integer frame = 2 * list->inset;
  Ref<bRect> kept;
  auto area = make<bRect>(0, 0, 200, 400);
  optionalPanel::refitList(kept, area, list, 28);
  ASSERT_TRUE(kept);
  // The kept area must be a separate object, or a later change of area in place would change both
  // and go unnoticed.
  EXPECT_NE(kept, area);
  EXPECT_EQ(kept->h(), 400);
  EXPECT_FALSE(optionalPanel::resizedSince(kept, area));
  EXPECT_EQ(Integer(list->viewRect->w()), width);
  EXPECT_EQ(Integer(list->viewRect->h()), 400 - top - 9 + frame);
  // An area too low for the list leaves it at its least height.
  optionalPanel::refitList(kept, make<bRect>(0, 0, 200, top + 20), list, 28);
  // The area leaves 20 - 9 = 11 pixels below the top, less than the 28 passed as the least height,
  // so 28 wins.
  EXPECT_EQ(Integer(list->viewRect->h()), 28 + frame);
  // The area is recorded even when the list could not follow it.
  EXPECT_EQ(kept->h(), top + 20);
}

TEST_F(SidePanelList, WithoutAnAreaNothingChangesAndWithoutAListOnlyTheAreaIsKept) {
  Ref<bRect> kept;
  const Integer height = Integer(list->viewRect->h());
  optionalPanel::refitList(kept, nullptr, list, 28);
  EXPECT_FALSE(kept);
  EXPECT_EQ(Integer(list->viewRect->h()), height);
  optionalPanel::refitList(kept, make<bRect>(0, 0, 120, 90), nullptr, 28);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->w(), 120);
}
