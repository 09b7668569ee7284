// The separator: the handle between clusters of buttons and the invisible spacer, neither of which ever
// takes the pointer.

#include "canvas/btnSeparTool.h"

#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
constexpr Color kHandle = Color(0xCC2200);
constexpr Color kUnder = Color(0x999999);

class Separator : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
};
}  // namespace

TEST_F(Separator, TheHandleIsTwelveWideAndDrawsItsTopRowsFromTwoPixelsBelowItsBox) {
  open(false);
  putPicture("handle BETWEENZONES", 6, 40, kHandle);
  auto sep = make<btnSeparTool>(30, 0);
  EXPECT_EQ(sep->width, 12);
  EXPECT_EQ(sep->height, 30);
  EXPECT_TRUE(sep->inactif);
  EXPECT_FALSE(sep->normalyHidden);
  EXPECT_FALSE(sep->resp.lock());
  row->setMarges(100, 50);
  row->addButton(sep, true);
  front = make<uiLayer>();
  front->setSpriteVisible(row);
  canvas->theInterface = front;
  driver->redraw();
  // Centre (106, 65): a box 6 x 30 from (103, 50); the image from 2 px lower, 30 rows.
  EXPECT_EQ(driver->probe(uiDriver::Box{103, 52, 6, 30}).count(kHandle), 180);
  EXPECT_EQ(driver->probe(uiDriver::Box{103, 50, 6, 2}).count(kHandle), 0);
  EXPECT_EQ(driver->probe(uiDriver::Box{103, 82, 6, 8}).count(kHandle), 0);
  EXPECT_EQ(driver->probe(uiDriver::Box{95, 40, 20, 60}).count(kHandle), 180);
  // Never in the finder.
  EXPECT_FALSE(driver->at(105, 60));
  EXPECT_FALSE(sep->mouseDown(make<uiEvent>()));
}

TEST_F(Separator, ASpacerTakesItsRoomAndDrawsNothingAndAClickReachesThePageUnderIt) {
  open(false);
  auto before = make<btnSeparTool>(45, 32);
  EXPECT_EQ(before->width, 32);
  EXPECT_EQ(before->height, 45);
  EXPECT_FALSE(before->btn[0][0]);
  row->setMarges(0, 0);
  row->addButton(before, true);
  auto handle = make<btnSeparTool>(30, 0);
  row->addButton(handle, true);
  // The next member starts after the spacer's 32 px and the handle's 12.
  EXPECT_EQ(row->renduX, 44);
  Ref<toolsTest::Block> under = block("under", 0, 0, 60, 60);
  front = make<uiLayer>();
  front->setSpriteVisible(row);
  canvas->theInterface = front;
  driver->redraw();
  EXPECT_EQ(driver->probe(uiDriver::Box{0, 0, 32, 45}).count(kUnder), 32 * 45);
  EXPECT_EQ(driver->at(10, 10), Ref<uiSprite>(under));
  EXPECT_EQ(driver->at(38, 20), Ref<uiSprite>(under));
  // Hovering it changes nothing and the click goes to the select tool on the page.
  use(theTools::theToolSelecting);
  driver->moveTo(38, 20);
  EXPECT_FALSE(canvas->theRollOver);
  driver->click(38, 20);
  ASSERT_EQ(selected().size(), 1u);
  EXPECT_EQ(selected()[0], under.get());
}

TEST_F(Separator, KeepsTheContextOffsetOfItsLatestDraw) {
  auto spacer = make<btnSeparTool>(45, 32);
  row->setMarges(70, 0);
  row->addButton(spacer, true);
  openRow(row);
  EXPECT_EQ(spacer->keepCtxX, 70);
  row->setMarges(150, 0);
  driver->redraw();
  EXPECT_EQ(spacer->keepCtxX, 150);
}
