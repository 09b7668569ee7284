#include "workshop/lists/toolElasPlanner.h"

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "foundation/theCursorUTILS.h"
#include "workshop/lists/planSupport.h"

namespace {

class PlanTool : public planTest::Plan {
 protected:
  Ref<toolElasPlanner> tool = make<toolElasPlanner>();
};

TEST_F(PlanTool, AClickOnAPlanPageAddsAnItemOpenForTyping) {
  const struct {
    double x, y;
    double wantX;
    Integer zone;
  } cases[] = {{-100, -80, -100, 1}, {900, -80, 250, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const Integer before = page->content->uBound();
    ASSERT_TRUE(tool->mouseDown(pressAt(c.x, c.y)));
    ASSERT_EQ(page->content->uBound(), before + 1);
    Ref<plixElastiPlan> it = itemAt(before + 1);
    EXPECT_DOUBLE_EQ(it->loc->x, c.wantX);
    EXPECT_EQ(it->zone, c.zone);
    EXPECT_TRUE(it->selected());
    EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(it->myEditor));
    EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);
  }
  undo();
  EXPECT_EQ(page->content->uBound(), 6);
  undo();
  EXPECT_EQ(page->content->uBound(), 5);
}

TEST_F(PlanTool, OnAnyOtherPageTheClickIsNotTaken) {
  Ref<qelView> other = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = other;
  EXPECT_FALSE(tool->mouseDown(pressAt(0, -60)));
  EXPECT_EQ(other->content->uBound(), -1);
  EXPECT_FALSE(tool->mouseDown(nullptr));
}

TEST_F(PlanTool, ThePointerShowsTheElastickerCursor) {
  theCursorUTILS::cursLinkToBuggyRessource();
  testSupport::Restore<bool> focused{canvas->iHaveTheFocus, true};
  tool->mouseEnter(ev);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursElasti);
}

}  // namespace
