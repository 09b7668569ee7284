// The centre tool worked through the canvas: the middle of the page area, the animated scroll that
// brings the clicked point or object there, and the tool letting go of the page afterwards.

#include "framework/objects/qelNote.h"
#include "framework/objects/qelTextObjectPart.h"
#include "tools/toolCenter.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class CentreTool : public Tools {
 protected:
  // The page area starts at (100, 40) and measures 600 by 400, so its middle is 100 + 300 = 400
  // across and 40 + 200 = 240 down, the target in each test below.
  void SetUp() override {
    open(false);
    view->interfaceLeftWidth = 100;
    view->interfaceTopHeight = 40;
    view->ctx->wh = make<bPoint>(600, 400);
    use(qelToolUtils::theToolCentering);
  }
  Ref<toolCenter> tool() const { return qelToolUtils::theToolCentering; }
};
}  // namespace

// The click is already on the target, so the offsets end at 0; the animation flag and the floating
// sprite must still be set, then cleared once the scroll is over.
TEST_F(CentreTool, AClickAtTheMiddleStillAnimatesAndTheToolLetsGoAfterwards) {
  EXPECT_TRUE(driver->click(400, 240));
  EXPECT_DOUBLE_EQ(tool()->milieuScr->x, 400);
  EXPECT_DOUBLE_EQ(tool()->milieuScr->y, 240);
  EXPECT_TRUE(view->panAnimated);
  EXPECT_EQ(view->spriteFlotting, Ref<uiSprite>(tool()));
  driver->wait(600);
  EXPECT_FALSE(view->panAnimated);
  EXPECT_FALSE(view->spriteFlotting);
  EXPECT_EQ(view->ctx->sx, 0);
  EXPECT_EQ(view->ctx->sy, 0);
}

TEST_F(CentreTool, AClickOnEmptySpaceBringsThatPointToTheMiddle) {
  driver->click(150, 100);
  driver->wait(600);
  // The offsets make up the distance to the middle: 400 - 150 = 250 and 240 - 100 = 140.
  EXPECT_EQ(view->ctx->sx, 250);
  EXPECT_EQ(view->ctx->sy, 140);
}

TEST_F(CentreTool, AClickOnTheEditorInsideAnObjectCentresTheObject) {
  Ref<qelNote> note = view->noteCreate(nullptr, 150, 120);
  view->contentObjectInsert(note, -1);
  driver->redraw();
  Ref<bRect> b = note->getBounds();
  const double cx = b->x() + b->w() / 2, cy = b->y() + b->h() / 2;
  const Integer x = Integer(note->myEditor->topX) + 5, y = Integer(note->myEditor->topY) + 5;
  ASSERT_EQ(driver->at(x, y), Ref<uiSprite>(note->hasEditor()));
  driver->click(x, y);
  driver->wait(600);
  // The offsets are whole pixels and the note's centre may not be, hence the tolerance of 1.
  EXPECT_NEAR(cx + view->ctx->sx, 400, 1);
  EXPECT_NEAR(cy + view->ctx->sy, 240, 1);
}
