// The plain-text button: a label on a green ground while hovered or on, a click area 2 pixels wider
// than its face, on after a click until its owner turns it off.

#include "tools/buttons/btnPlainText.h"

#include "foundation/mathAndGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
// Drives one btnPlainText through clicks and redraws, reading results from three places: the
// reports kept by Told, the clickable bounds the driver finds, and the pixels drawn in the face.
// SetUp opens the page before making the button, gives it its text and style, then shows the row.
// A click sets state to 1, and the button then has no click area until a test writes 0 back.
class PlainText : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
  Ref<Told> told = make<Told>();
  Ref<btnPlainText> almost;

  void SetUp() override {
    openPage();
    almost = make<btnPlainText>(told, 2, "verdict", 90, 32);
    auto style = make<textMetrics>();
    style->set("", generalUtils::theFontSystem, 15, true, false);
    style->setForecolor(Color(0x000000));
    almost->constructText("ALMOST", style);
    row->setMarges(100, 300);
    row->addButton(almost, true);
    show(row);
  }
  uiDriver::Box face() const { return {100, 300, 90, 32}; }
};
}  // namespace

TEST_F(PlainText, AClickSendsTheCommandAndLeavesItLitAndUnclickableUntilTurnedOff) {
  EXPECT_EQ(driver->boundsOf(almost), (uiDriver::Box{98, 298, 94, 36}));
  driver->click(145, 316);
  ASSERT_EQ(told->reports.size(), 1u);
  EXPECT_EQ(told->reports[0].command.stringValue(), "verdict");
  EXPECT_EQ(cast<btnPlainText>(told->reports[0].sender)->code, 2);
  EXPECT_EQ(almost->state, 1);
  // With the pointer away, the ground can only come from state 1, not from hovering.
  driver->moveTo(500, 500);
  driver->redraw();
  // More than 1440 of the 2880 face pixels; the rest is left for the label.
  EXPECT_GT(driver->probe(face()).count(almost->palColours->colour(1)), 90 * 32 / 2);
  EXPECT_TRUE(driver->boundsOf(almost).empty());
  driver->click(145, 316);
  EXPECT_EQ(told->reports.size(), 1u);
  almost->state = 0;
  driver->redraw();
  EXPECT_EQ(driver->probe(face()).count(almost->palColours->colour(1)), 0);
  driver->click(145, 316);
  EXPECT_EQ(told->reports.size(), 2u);
}

TEST_F(PlainText, APressJustOutsideTheFaceHitsAndAReleaseOffItSendsNothing) {
  EXPECT_EQ(driver->at(99, 299), Ref<uiSprite>(almost));
  // Last pixel of the click area: 98 + 94 - 1 = 191 across, 298 + 36 - 1 = 333 down.
  EXPECT_EQ(driver->at(191, 333), Ref<uiSprite>(almost));
  EXPECT_NE(driver->at(97, 297), Ref<uiSprite>(almost));
  driver->pause();
  driver->press(145, 316);
  driver->moveTo(400, 450);
  driver->release(400, 450);
  EXPECT_TRUE(told->reports.empty());
  EXPECT_EQ(almost->state, 0);
  driver->click(99, 299);
  EXPECT_EQ(told->reports.size(), 1u);
}

TEST_F(PlainText, AnInactiveButtonDrawsItsLabelShiftedWithNoGroundAndNoClickArea) {
  almost->inactif = true;
  // On and hovered are both set, so the test shows that inactif wins over each of them.
  almost->state = 1;
  almost->mOver = 1;
  driver->redraw();
  const Color shifted = mathAndGraphics::HSB(Color(0x000000), 0, -40, 30);
  const uiDriver::Probe p = driver->probe(face());
  EXPECT_GT(p.count(shifted), 0);
  EXPECT_EQ(p.count(almost->palColours->colour(1)), 0);
  EXPECT_EQ(p.count(almost->palColours->colour(2)), 0);
  EXPECT_TRUE(driver->boundsOf(almost).empty());
}
