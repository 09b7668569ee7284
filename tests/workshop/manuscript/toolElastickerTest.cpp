/*
 * Checks that a click with the tool sticks a tab at the start of the clicked word or link, and
 * that a picked-up tab can be placed, dropped and restored by undo. clickOn turns a character
 * position into mouse coordinates in the shared event, which the tests pass to mouseDown. Picking
 * up goes through the tab's alterEgo, and floatSticker holds the tab until the tool's next press.
 */
#include "workshop/manuscript/toolElasticker.h"

#include <gtest/gtest.h>

#include "canvas/theTools.h"
#include "text/hyperString.h"
#include "tools/qelToolUtils.h"
#include "workshop/manuscript/editSupport.h"

namespace {

class ElasTool : public editTest::Edit {
 protected:
  Ref<toolElasticker> tool = make<toolElasticker>();
  Ref<uiSprite> typing = make<uiSprite>();

  ElasTool() {
    qelToolUtils::theToolElasticker = tool;
    theTools::theToolEditing = typing;
  }
  void SetUp() override {
    Edit::SetUp();
    theTools::registerTool(tool, "e");
    theTools::registerTool(typing, "");
    write("Il était une fois un loup.");
    part()->recalcIntern();
  }
  // A press on the manuscript text, on the character at that position.
  void clickOn(Integer ch) {
    auto at = make<textLocator>();
    at->src = text();
    at->setCH(ch);
    // This fills in x, y and h from the character position; the offsets below then move the point
    // off the character's edge.
    part()->updateManyLocators({at});
    ev->sp = part();
    ev->mousex = part()->topX + at->x + 2;
    ev->mousey = part()->topY + at->y + at->h / 2;
  }
};

TEST_F(ElasTool, AClickSticksAtTheStartOfTheClickedWord) {
  // "fois" starts after "Il était une ".
  const Integer fois = 14;
  ASSERT_EQ(text()->peekAt(fois, 4), "fois");
  for (Integer clicked : {fois, fois + 2}) {
    SCOPED_TRACE(clicked);
    clickOn(clicked);
    EXPECT_FALSE(tool->mouseDown(ev));
    ASSERT_EQ(elasCount(), 1);
    auto e = cast<plixElasticker>(edit->elasLIST->get(0));
    EXPECT_EQ(text()->peekAt(e->attach->ch, 4), "fois");
    EXPECT_EQ(undosOf()->undoGetText(ev), generalUtils::MU("undoApplEla"));
    // Undone within the loop, so the second click also starts with no tab.
    undosOf()->undo(ev);
    EXPECT_EQ(elasCount(), 0);
  }
}

TEST_F(ElasTool, AClickOnALinkSticksAtTheStartOfTheLink) {
  // "la suite" is one link run at the end of the paragraph; a click in "suite" anchors before "la".
  const Integer link = text()->length() + 1;
  text()->addQuickTxt(0, make<hyperString>(1, "page2", "la suite", text()->defaultTextStyle));
  text()->recalcWrapOrWidth(false);
  part()->recalcIntern();
  ASSERT_EQ(text()->peekAt(link, 8), "la suite");
  // Offset 5 in "la suite" is the "i" of "suite".
  clickOn(link + 5);
  tool->mouseDown(ev);
  ASSERT_EQ(elasCount(), 1);
  EXPECT_EQ(cast<plixElasticker>(edit->elasLIST->get(0))->attach->ch, link);
}

TEST_F(ElasTool, APickedUpTabDroppedOnNothingLeavesThePageUntilUndo) {
  Ref<plixElasticker> e = stick(4);
  ev->sp = e->alterEgo;
  EXPECT_FALSE(e->alterEgo->mouseDown(ev));
  EXPECT_EQ(edit->floatSticker(), e);
  EXPECT_EQ(edit->content().objects()->has(e), -1);
  // No sprite under the mouse means the tab is dropped on nothing.
  ev->sp = nullptr;
  tool->mouseDown(ev);
  EXPECT_FALSE(edit->floatSticker());
  EXPECT_TRUE(edit->prepMenuNeeded);
  EXPECT_EQ(elasCount(), 0);
  undosOf()->undo(ev);
  EXPECT_EQ(elasCount(), 1);
  EXPECT_GE(edit->content().objects()->has(e), 0);
}

TEST_F(ElasTool, APickedUpTabIsStuckWhereTheToolClicks) {
  Ref<plixElasticker> e = stick(4);
  ev->sp = e->alterEgo;
  e->alterEgo->mouseDown(ev);
  // Position 22 is the "l" of "loup".
  clickOn(22);
  tool->mouseDown(ev);
  ASSERT_EQ(elasCount(), 1);
  EXPECT_EQ(edit->elasLIST->get(0), Ref<uiSprite>(e));
  EXPECT_EQ(text()->peekAt(e->attach->ch, 4), "loup");
}

TEST_F(ElasTool, OnAnotherPageTheToolDoesNothing) {
  // The canvas now shows a different view, although the click still points at the manuscript's
  // text.
  canvas->theWorld = qelView::create(doc->depot->asIDsystem());
  clickOn(14);
  EXPECT_FALSE(tool->mouseDown(ev));
  EXPECT_EQ(elasCount(), 0);
}

}  // namespace
