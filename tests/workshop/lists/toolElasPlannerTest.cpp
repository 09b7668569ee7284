/*
 * Tests the plan-item tool in two ways: presses handed straight to it, and clicks sent through the
 * canvas while it is the current tool. The direct tests follow a press from the new item's place
 * and zone to its open editor and its undoing, and check that other pages refuse it. The canvas
 * tests add the choice between adding an item and selecting the one under the pointer. Counts are
 * read from uBound, the last index, so a page whose uBound is 5 gets its next item at index 6.
 */
#include "workshop/lists/toolElasPlanner.h"

#include <gtest/gtest.h>

#include <memory>

#include "canvas/uiCanvas.h"
#include "foundation/theCursorUTILS.h"
#include "support/toolRegistryKept.h"
#include "support/uiDriver.h"
#include "tools/delegateToolChanger.h"
#include "tools/qelToolUtils.h"
#include "tools/toolCenter.h"
#include "tools/toolClick.h"
#include "workshop/lists/planSupport.h"

namespace {

// The tool is neither registered nor made current here: the tests call its handlers themselves, so
// the outcome doesn't depend on how the canvas picks a tool.
class PlanTool : public planTest::Plan {
 protected:
  Ref<toolElasPlanner> tool = make<toolElasPlanner>();
};

TEST_F(PlanTool, AClickOnAPlanPageAddsAnItemOpenForTyping) {
  // The first press keeps its x of -100 and falls in zone 1. The second, at 900, lies too far
  // right: its item is brought back to 250 and belongs to zone 4.
  const struct {
    double x, y;
    double wantX;
    Integer zone;
  } cases[] = {{-100, -80, -100, 1}, {900, -80, 250, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const Integer before = page->content().objects()->uBound();
    ASSERT_TRUE(tool->mouseDown(pressAt(c.x, c.y)));
    ASSERT_EQ(page->content().objects()->uBound(), before + 1);
    Ref<plixElastiPlan> it = itemAt(before + 1);
    EXPECT_DOUBLE_EQ(it->loc->x, c.wantX);
    EXPECT_EQ(it->zone, c.zone);
    EXPECT_TRUE(it->selected());
    // The item's own editor must be the canvas's, and the editing tool current, for typing to go
    // into the new item.
    EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(it->myEditor));
    EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);
  }
  // Each click is one undo step: the two clicks took uBound from 5 to 7, and the undos bring it
  // back to 6, then 5.
  undo();
  EXPECT_EQ(page->content().objects()->uBound(), 6);
  undo();
  EXPECT_EQ(page->content().objects()->uBound(), 5);
}

TEST_F(PlanTool, OnAnyOtherPageTheClickIsNotTaken) {
  Ref<qelView> other = qelView::create(doc->depot->asIDsystem());
  canvas->theWorld = other;
  EXPECT_FALSE(tool->mouseDown(pressAt(0, -60)));
  // A uBound of -1 means the page is still empty.
  EXPECT_EQ(other->content().objects()->uBound(), -1);
  EXPECT_FALSE(tool->mouseDown(nullptr));
}

TEST_F(PlanTool, ThePointerShowsTheElastickerCursor) {
  theCursorUTILS::cursLinkToBuggyRessource();
  testSupport::Restore<bool> focused{canvas->iHaveTheFocus, true};
  tool->mouseEnter(ev);
  EXPECT_EQ(canvas->lastCursor, theCursorUTILS::cursElasti);
}

}  // namespace

namespace {

// The plan page shown round the canvas's centre, the standard tools made as at start-up, the plan-item
// tool current, and a driver that clicks through the canvas as a pupil does.
class PlanToolAtWork : public planTest::Plan {
 protected:
  testSupport::ToolRegistryKept registry;
  Ref<toolElasPlanner> tool = make<toolElasPlanner>();
  std::unique_ptr<uiDriver::Driver> driver;

  void SetUp() override {
    Plan::SetUp();
    window->setSize(800, 400);
    canvas->setBounds(0, 0, 800, 400);
    qelToolUtils::initTheTools();
    theTools::registerTool(tool, "p");
    page = newPage(doc->depot->asIDsystem());
    // clickWorld counts on the origin staying at pixel (400, 200) with zoom 1, so the page must
    // not centre itself.
    page->autoCentered = false;
    page->ctx->sx = 400;
    page->ctx->sy = 200;
    page->ctx->z = 1;
    driver = std::make_unique<uiDriver::Driver>(canvas);
    theTools::setTool(tool);
  }
  void TearDown() override {
    // The driver works on the canvas, so it goes before the base fixture is torn down.
    driver.reset();
    Plan::TearDown();
  }
  // The canvas pixel of the world point.
  bool clickWorld(double x, double y) {
    driver->redraw();
    // World point (-100, -80) becomes pixel (300, 120).
    return driver->click(Integer(x + 400), Integer(y + 200));
  }
};

TEST_F(PlanToolAtWork, AClickOnEmptySpaceAddsAnItemAndOneOnAnItemSelectsIt) {
  clickWorld(-100, -80);
  ASSERT_EQ(page->content().objects()->uBound(), 6);
  Ref<plixElastiPlan> added = itemAt(6);
  EXPECT_DOUBLE_EQ(added->loc->x, -100);
  EXPECT_DOUBLE_EQ(added->loc->y, -80);
  EXPECT_EQ(added->number, "2.1");
  EXPECT_EQ(theTools::curTool(), theTools::theToolEditing);

  Ref<plixElastiPlan> other = item(100, -120, "Other");
  // Adding the first item left the editing tool current, so the plan-item tool has to be chosen
  // again before the second click.
  theTools::setTool(tool);
  page->selectClear(ev);
  // On the number box of the other item: the select tool takes it, nothing is added.
  clickWorld(other->bounds->x() + 3, other->bounds->y() + 9);
  // The item made by hand already raised uBound from 6 to 7, so 7 after the click means that
  // nothing was added.
  EXPECT_EQ(page->content().objects()->uBound(), 7);
  EXPECT_TRUE(other->selected());
}

}  // namespace
