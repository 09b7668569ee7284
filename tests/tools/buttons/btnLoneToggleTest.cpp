// The lone toggle: a picture standing on a plate, placed by its top-left corner, flipped by a click
// over its whole box, with the highlight over the plate while on.

#include "tools/buttons/btnLoneToggle.h"

#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
constexpr Color kPlate = Color(0x204080);
constexpr Color kHilite = Color(0xE0C020);
constexpr Color kIcon = Color(0x10A040);

class LoneToggle : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
  Ref<Told> told = make<Told>();
  Ref<btnLoneToggle> toggle;

  void SetUp() override {
    openPage();
    putPicture("cur ALONE", 22, 9, kPlate);
    putPicture("cur HILITE", 22, 9, kHilite);
    putPicture("sic test", 16, 16, kIcon);
    toggle = make<btnLoneToggle>(told, "sic test", 22, 27, nullptr, "tip");
    row->setMarges(100, 40);
    row->addButton(toggle, true);
    show(row);
  }
};
}  // namespace

TEST_F(LoneToggle, StandsItsPictureOnThePlateAtTheBottomOfItsBox) {
  EXPECT_EQ(toggle->delta(0), 0);
  EXPECT_EQ(toggle->delta(1), 0);
  // The plate from (100, 59) to its last row 67; the icon from (103, 46), over the plate's top 3 rows.
  EXPECT_EQ(driver->pixel(100, 59), kPlate);
  EXPECT_EQ(driver->pixel(121, 67), kPlate);
  EXPECT_NE(driver->pixel(100, 68), kPlate);
  EXPECT_NE(driver->pixel(100, 58), kPlate);
  EXPECT_EQ(driver->probe(uiDriver::Box{103, 46, 16, 16}).count(kIcon), 256);
  EXPECT_EQ(driver->probe(uiDriver::Box{90, 30, 40, 50}).count(kIcon), 256);
  // The finder covers the whole box, not the plate's row below it.
  EXPECT_EQ(driver->boundsOf(toggle), (uiDriver::Box{100, 40, 22, 27}));
}

TEST_F(LoneToggle, AClickFlipsItAndTellsTheOwnerWithTheEmptyCommand) {
  driver->click(110, 42);
  EXPECT_EQ(toggle->state, 1);
  ASSERT_EQ(told->reports.size(), 1u);
  EXPECT_EQ(told->reports[0].sender, Ref<uiSprite>(toggle));
  EXPECT_EQ(told->reports[0].command.stringValue(), "");
  driver->redraw();
  EXPECT_EQ(driver->pixel(100, 67), kHilite);
  driver->click(110, 42);
  EXPECT_EQ(toggle->state, 0);
  EXPECT_EQ(told->reports.size(), 2u);
  driver->redraw();
  EXPECT_EQ(driver->pixel(100, 67), kPlate);
  // A release outside changes nothing.
  driver->pause();
  driver->press(110, 42);
  driver->moveTo(300, 200);
  driver->release(300, 200);
  EXPECT_EQ(toggle->state, 0);
  EXPECT_EQ(told->reports.size(), 2u);
}

TEST_F(LoneToggle, AnInactiveToggleShowsNoHighlightAndCannotBeClicked) {
  toggle->state = 1;
  toggle->inactif = true;
  driver->redraw();
  EXPECT_NE(driver->pixel(100, 67), kHilite);
  EXPECT_NE(driver->pixel(100, 67), kPlate);
  EXPECT_TRUE(driver->boundsOf(toggle).empty());
  toggle->inactif = false;
  driver->redraw();
  EXPECT_EQ(driver->pixel(100, 67), kHilite);
}
