// Result lists: one column of owner-drawn rows over a background, with a picture scroll bar only.
#include <gtest/gtest.h>

#include "../canvas/builtLibrary.h"
#include "canvas/btnScroller.h"
#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "menuSupport.h"
#include "menus/pseudoListable.h"
#include "menus/resultListBox.h"

using namespace menusTest;

namespace {
// Stands in for the owner of a result list: the list asks it how many rows there are and has it
// paint them, while it records the calls so a test can read back which rows the last drawing
// reached.
class Rows : public uiSprite, public pseudoListable {
 public:
  Integer count = 0;
  Integer prepares = 0;
  std::vector<Integer> drawn;
  // Gives the index of the last row, not the number of rows: a count of 5 gives 4 and rows 0 to 4
  // are drawn, and a count of 0 gives -1, which draws none.
  Integer totalItems(const Ref<menuMatrix>&) override { return count - 1; }
  void drawItem(const Ref<menuMatrix>& grid, Integer index, Integer, double x, double y, const Ref<uiEvent>&,
                const Ref<bGraphics>& view, const Ref<bGraphics>&) override {
    drawn.push_back(index);
    if (index == grid->selected) {
      view->setForeColor(Color(0x224488));
      view->fillRect(x, y, grid->cellPort->x, grid->cellPort->y, 0, false);
    }
  }
  void drawPrepare(const Ref<menuMatrix>&, Integer, const Ref<uiEvent>&, const Ref<bGraphics>&) override {
    ++prepares;
    // Emptied at the start of a drawing, so drawn holds the rows of the latest one only. The check
    // after count becomes 0 relies on this running even when there are no rows.
    drawn.clear();
  }
  bool willUseTheFinder(const Ref<uiSprite>&) override { return false; }
};

class ResultList : public canvasTest::BuiltLibrary {};
}  // namespace

TEST_F(ResultList, ShowsFullWidthRowsAndItsScrollBarOnlyWhenTheyDoNotFit) {
  MenuStage s;
  auto rows = make<Rows>();
  rows->count = 5;
  auto list = resultListBox::create(rows, 170, 140, 28, 16, "", "", false, false);
  list->moveTo(50, 50);
  s.world->setSpriteVisible(list);
  s.redraw();
  EXPECT_EQ(list->cellPort->x, 170);
  EXPECT_EQ(list->cellPort->y, 28);
  EXPECT_FALSE(list->scrollers[0]);
  ASSERT_TRUE(cast<btnScroller>(list->scrollers[1]));
  EXPECT_EQ(rows->drawn, (std::vector<Integer>{0, 1, 2, 3, 4}));
  // Five rows of 28 make exactly 140, the height of the list, so they fit without the bar; the
  // twelve rows below need 336.
  EXPECT_TRUE(list->scrollers[1]->currentlyHidden());
  // No frame: the plain background reaches the list's corner.
  EXPECT_EQ(s.viewPixel(50, 50), mathAndGraphics::HSB(102, 29, 93));
  rows->count = 12;
  s.redraw();
  EXPECT_FALSE(list->scrollers[1]->currentlyHidden());
  EXPECT_EQ(list->scrolSize, uiBitmapLibrary::getAppBmpPicture("fond scrollerV v")->Width());
  // The owner marks its selected row.
  list->selected = 1;
  s.redraw();
  // Row 1 starts 28 below the list's top at 50, so y = 83 lies 5 pixels inside the row that
  // drawItem fills.
  EXPECT_EQ(s.viewPixel(60, 50 + 28 + 5), Color(0x224488));
  rows->count = 0;
  s.redraw();
  EXPECT_TRUE(rows->drawn.empty());
  EXPECT_GE(rows->prepares, 4);
}

TEST_F(ResultList, TheSeparatorAddsItsHeightAndRecoloursTheBar) {
  auto rows = make<Rows>();
  Ref<Picture> sep = uiBitmapLibrary::getAppBmpPicture("handle toolbar vp");
  ASSERT_TRUE(sep);
  // The separator's height is added once whichever way auDessusAussi is set.
  for (bool above : {false, true}) {
    auto list = resultListBox::create(rows, 170, 140, 28, 16, "yes", "", false, false);
    list->auDessusAussi = above;
    EXPECT_EQ(list->height(), 140 + sep->Height());
    EXPECT_EQ(list->scrollers[1]->colors[3], Color(0x000000));
    EXPECT_EQ(list->scrollers[1]->colors[2], sep->Graphics()->Pixel(1, 3));
  }
  EXPECT_EQ(resultListBox::create(rows, 170, 140, 28, 16, "", "", false, false)->height(), 140);
}

TEST_F(ResultList, ResizingKeepsTheRowHeightAndABorderIsOutlined) {
  MenuStage s;
  auto rows = make<Rows>();
  auto list = resultListBox::create(rows, 170, 140, 28, 18, "", "no such background", false, false);
  list->resize(200, 400);
  EXPECT_EQ(list->cellPort->x, 200);
  EXPECT_EQ(list->cellPort->y, 28);
  EXPECT_EQ(list->width(), 200);
  // A picture name that the library does not hold leaves the list without an image, and the plain
  // background is drawn instead, as the last pixel shows.
  EXPECT_FALSE(list->bgImage);
  list->littleBorderPlease = true;
  list->moveTo(20, 30);
  s.world->setSpriteVisible(list);
  s.redraw();
  EXPECT_EQ(s.viewPixel(20, 30), list->colors[0]);
  // (20, 30) is the list's corner and (40, 30) lies further along its top edge, so both are on the
  // outline; 10 pixels lower is already the background.
  EXPECT_EQ(s.viewPixel(40, 30), list->colors[0]);
  EXPECT_EQ(s.viewPixel(40, 40), mathAndGraphics::HSB(102, 29, 93));
}
