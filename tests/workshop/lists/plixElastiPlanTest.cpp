/*
 * Exercises the plan's items on a page made by the shared fixture: item puts an ordinary one on
 * the page, itemAt fetches one by its content index, and each test then moves, stores, copies,
 * draws or presses it. The x of an item settles its zone, while its number, its text in myEditor
 * and its tie in placedOnPage shape its box and its answer to a press. Quiet items are of the same
 * class but refuse most of this, which is why several tests set the two side by side.
 */
#include "workshop/lists/plixElastiPlan.h"

#include <gtest/gtest.h>

#include "canvas/btnHandOverToTool.h"
#include "workshop/manuscript/btnRemoteRef.h"

#include "workshop/lists/planSupport.h"
#include "workshop/workshopSupport.h"

namespace {

using PlanItems = planTest::Plan;

// The x is held between -250 and 250, and the y to at most 20 above the strip: with the strip at
// -33, a y of 500 becomes -53. The last row stands exactly on the edge at -170 and counts for zone
// 0, the zone on its left.
TEST_F(PlanItems, TheMoveRuleKeepsAnItemOverTheGraphAndAboveTheStrip) {
  const double top = page->thePlan->yEchelle();
  const struct {
    double x, y;
    double wantX, wantY;
    Integer zone;
  } cases[] = {{10000, -60, 250, -60, 4},
               {-10000, -60, -250, -60, 0},
               {10, 500, 10, top - 20, 2},
               {-170, top - 20, -170, top - 20, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Ref<plixElastiPlan> it = page->newElasPlanObject(ev, c.x, c.y);
    EXPECT_DOUBLE_EQ(it->loc->x, c.wantX);
    EXPECT_DOUBLE_EQ(it->loc->y, c.wantY);
    EXPECT_EQ(it->zone, c.zone);
  }
}

// ZONE&QUIET holds the zone first and the quiet flag second: {3, 0} for the item at x 100, {2, 1}
// for the quiet item at content index 3, whose zone is one less than its index. The quiet record
// has no POSITION and no TEXT.
TEST_F(PlanItems, StoredRecordsOfAnItemAndOfAQuietItem) {
  Ref<plixElastiPlan> it = item(100, -60, "A knock");
  ASSERT_EQ(it->zone, 3);
  Ref<plixElastiPlan> quiet = itemAt(3);
  ASSERT_TRUE(quiet->quiet);

  Ref<ddStuff> stored = savedRecord(it);
  auto zq = stored->at("ZONE&QUIET").objectAs<ddArray>();
  ASSERT_TRUE(zq);
  EXPECT_EQ(zq->aPRIV, (std::vector<Integer>{3, 0}));
  EXPECT_FALSE(stored->at("POSITION").isNil());
  EXPECT_FALSE(stored->at("TEXT").isNil());

  Ref<ddStuff> silent = savedRecord(quiet);
  auto code = silent->at("CLASS").objectAs<pClassID>();
  ASSERT_TRUE(code);
  EXPECT_EQ(code->k4, "mELP");
  auto restrictions = silent->at("OBJECTrestrictions").objectAs<ddArray>();
  ASSERT_TRUE(restrictions);
  EXPECT_EQ(restrictions->a(0, 0), 1);
  auto pair = silent->at("ZONE&QUIET").objectAs<ddArray>();
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->aPRIV, (std::vector<Integer>{2, 1}));
  EXPECT_TRUE(silent->at("POSITION").isNil());
  EXPECT_TRUE(silent->at("TEXT").isNil());

  // Built as the page's factory builds every item, the stored flag makes it quiet again.
  Ref<plixElastiPlan> back = plixElastiPlan::create(page, false);
  back->pSTUFF(silent);
  EXPECT_TRUE(back->quiet);
  EXPECT_TRUE(back->dontSelect);
  EXPECT_EQ(back->zone, 2);
  EXPECT_FALSE(back->hasEditor());
}

TEST_F(PlanItems, AQuietItemIsNeitherDrawnNorClickableNorCopied) {
  Ref<plixElastiPlan> quiet = itemAt(2);
  ASSERT_TRUE(quiet->quiet);
  // Nothing is drawn on before, so zero differences mean that the quiet item painted nothing in
  // the compared area.
  workshopTest::Surface before, after;
  quiet->draw(ev, after.g, after.finder);
  EXPECT_EQ(after.differences(before, -400, -300, 800, 600), 0);
  EXPECT_FALSE(quiet->clone());
  const double x = quiet->loc->x;
  quiet->moveTo(x + 50, -80);
  EXPECT_DOUBLE_EQ(quiet->loc->x, x);
  EXPECT_FALSE(quiet->focusGetting(ev));
  quiet->setSelected(true);
  EXPECT_FALSE(quiet->selected());
}

TEST_F(PlanItems, NamesTellTheTextOrTheQuietZone) {
  Ref<plixElastiPlan> quiet = plixElastiPlan::create(page, true);
  quiet->zone = 2;
  quiet->privID = make<ddID>(doc->depot, 17);
  // The first check follows the prefix table whatever it holds; the second pins its third entry to
  // 3-.
  EXPECT_EQ(quiet->myName(), "<17>" + globPlan::sectionPrefix[2] + "  (QUIET)");
  EXPECT_EQ(quiet->myName(), "<17>3-  (QUIET)");
  Ref<plixElastiPlan> it = item(0, -60, "The wolf");
  EXPECT_EQ(it->myName(), "<" + Str(it->privID->no) + ">The wolf");
}

// The number box fills the space from the left of the bounds to loc->x, so bounds x plus widthNum
// equals loc->x. If widthNum grows from 20 to 27, the left edge moves 7 to the left and the text
// stays where it was.
TEST_F(PlanItems, LongerLabelsWidenTheNumberBoxToTheLeft) {
  Ref<plixElastiPlan> it = item(0);
  const double anchor = it->loc->x;
  it->number = "1.1";
  it->recalcBounds();
  const Integer narrow = it->widthNum;
  const double left = it->bounds->x();
  it->number = "5.12";
  it->recalcBounds();
  EXPECT_GT(it->widthNum, narrow);
  EXPECT_DOUBLE_EQ(it->bounds->x(), left - double(it->widthNum - narrow));
  EXPECT_DOUBLE_EQ(it->loc->x, anchor);
  EXPECT_DOUBLE_EQ(it->bounds->x() + it->widthNum, anchor);
}

TEST_F(PlanItems, ACopyIsUntiedAndRemembersWhereItsOriginalStood) {
  Ref<plixElastiPlan> it = item(-20, -70, "Night falls");
  // This ties the item to position 0; -1 is the value for no tie, so 0 counts as a real place.
  it->prepareJumper(0, page, nullptr, nullptr);
  ASSERT_EQ(it->placedOnPage, 0);
  Ref<plixElastiPlan> copy = cast<plixElastiPlan>(it->clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->placedOnPage, -1);
  ASSERT_TRUE(copy->cloneLoc);
  EXPECT_DOUBLE_EQ(copy->cloneLoc->x, -20);
  EXPECT_DOUBLE_EQ(copy->cloneLoc->y, -70);
  // The copy has the same text in an editor of its own; with a shared one, typing in the copy
  // would change the original.
  EXPECT_NE(copy->myEditor, it->myEditor);
  EXPECT_EQ(copy->myEditor->src->xtractData(""), "Night falls");
  // Untied, an item takes no press: the click goes on to the select tool.
  EXPECT_FALSE(copy->mouseDown(ev));
  // Tied in a document without a manuscript: the press is declined too.
  EXPECT_FALSE(it->mouseDown(ev));
}

}  // namespace

namespace {

TEST_F(PlanItems, TheBoxHandsPressesToTheSelectToolTheTextToItsEditor) {
  Ref<plixElastiPlan> it = item(0, -60, "Hi");
  workshopTest::Surface s;
  // Drawing comes first, because it receives the finder through which the surface can tell what
  // lies at a point.
  it->draw(ev, s.g, s.finder);
  const Ref<bRect> b = it->bounds;
  EXPECT_EQ(s.objectAt(b->x() + 2, b->y() + 9), static_cast<CLKIDactivable*>(it->funkyHeader.get()));
  EXPECT_EQ(it->funkyHeader->tool, theTools::theToolSelecting);
  EXPECT_EQ(s.objectAt(it->myEditor->topX + 2, it->myEditor->topY + 3),
            static_cast<CLKIDactivable*>(it->myEditor.get()));
  // Untied, the corner is the box's; tied, it shows the jump button.
  EXPECT_NE(s.objectAt(b->x() + b->w() - 1, b->y() + b->h() - 1),
            static_cast<CLKIDactivable*>(it->placedSP.get()));
  // The box b is still the one taken before the tie. The jump button reaches past its corner, so a
  // point 1 beyond it finds placedSP.
  it->prepareJumper(0, page, nullptr, nullptr);
  workshopTest::Surface tied;
  it->draw(ev, tied.g, tied.finder);
  EXPECT_EQ(tied.objectAt(b->x() + b->w() + 1, b->y() + b->h() + 1),
            static_cast<CLKIDactivable*>(it->placedSP.get()));
}

}  // namespace

namespace {

// An empty item has a text room of 100, plus widthNum and 6 more. The text needs its own width
// plus 3, so it fits up to 97; a text 150.4 wide gives 153 + widthNum + 6, the fraction being cut.
// Growth goes to the right, and the left edge stays.
TEST_F(PlanItems, TheBoxGrowsToTheRightOnlyOnceTheTextIsWiderThanItsRoom) {
  Ref<plixElastiPlan> it = item(-100);
  const double left = it->bounds->x();
  EXPECT_DOUBLE_EQ(it->bounds->w(), 100 + it->widthNum + 6);
  it->myEditor->src->becomesWith("Short", nullptr);
  // The editor has to measure the new text before internalChange, which sizes the box by the
  // editor's topW.
  it->myEditor->recalcIntern();
  it->internalChange(ev, Variant());
  EXPECT_DOUBLE_EQ(it->bounds->w(), 100 + it->widthNum + 6);
  it->myEditor->src->becomesWith("A much longer text that needs far more room than the box has", nullptr);
  it->myEditor->recalcIntern();
  ASSERT_GT(it->myEditor->topW, 97);
  it->internalChange(ev, Variant());
  EXPECT_DOUBLE_EQ(it->bounds->w(), double(Integer(it->myEditor->topW + 3)) + it->widthNum + 6);
  EXPECT_DOUBLE_EQ(it->bounds->x(), left);
}

}  // namespace
