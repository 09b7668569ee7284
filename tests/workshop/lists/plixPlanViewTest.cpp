/*
 * Runs the whole plan page: its content list, the numbering of its items, dragging, duplicating,
 * undo, Tab, the toolbar, saving and reopening, and the ties to a manuscript. The content list
 * starts with the graph at index 0 and the five quiet items at 1 to 5, so the first object added
 * lands at index 6. Plan order is another matter: it goes by the whole part of x and then by
 * content index, and numbers and Tab follow it. PlanPage adds the saving and clicking helpers, and
 * PlanTies puts a workshop document with a manuscript behind the window.
 */
#include "workshop/lists/plixPlanView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/btnTool.h"
#include "store/storedValueSupport.h"
#include "study/document/plixDocument.h"
#include "tools/qelToolUtils.h"
#include "workshop/lists/planSupport.h"
#include "workshop/workshopSupport.h"

namespace {

class PlanPage : public planTest::Plan {
 protected:
  // The page opened again from its saved document.
  Ref<plixPlanView> reopenedPage() {
    // The document is written out and read into a second store, so the page is rebuilt from what
    // was saved and shares no object with the first one.
    reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    return newPage(reopened->toID(Variant(page->pID())));
  }
  // Reads the identifiers in the saved page's CONTENT without building the page, so it shows what
  // was written before any repair at loading. A record without that array gives an empty list.
  std::vector<Integer> storedContent() {
    reopened = storedValues::storeOf(storedValues::fileOf(doc->depot));
    auto bag = make<ddStuff>();
    bag->setGather(reopened->toID(Variant(page->pID())));
    std::vector<Integer> out;
    if (auto a = bag->at("CONTENT").objectAs<ddArray>()) out = a->aPRIV;
    return out;
  }
  // A double click at the world point on empty space.
  bool doubleClickAt(double x, double y) {
    // The answer tells whether the page took the double click as its own.
    Ref<uiEvent> e = pressAt(x, y);
    return page->toolDoubleClicEdit(e);
  }
  // New objects are added at the end, so this is the item made last, whatever its place in plan
  // order.
  Ref<plixElastiPlan> last() const { return itemAt(page->content().objects()->uBound()); }
};

// The quiet item of zone n has content index n + 1 and stands on the left edge of its zone. By the
// boundary rule that x would belong to the zone before, so its zone cannot be worked out from its
// x: the one at -170 has zone 1, where whichZone answers 0.
TEST_F(PlanPage, ANewPageHoldsTheGraphThenTheFiveQuietItems) {
  ASSERT_EQ(page->content().objects()->uBound(), 5);
  EXPECT_EQ(page->content().objects()->getBlindly(0), Ref<uiSprite>(page->thePlan));
  std::vector<Integer> ids{page->thePlan->privID->no};
  for (Integer i = 1; i <= 5; ++i) {
    Ref<plixElastiPlan> q = itemAt(i);
    ASSERT_TRUE(q && q->quiet);
    EXPECT_EQ(q->zone, i - 1);
    EXPECT_DOUBLE_EQ(q->loc->x, page->thePlan->zoneEdge(i - 1));
    EXPECT_DOUBLE_EQ(q->loc->y, 0);
    ids.push_back(q->privID->no);
  }
  // Quiet items take no label and do not show in this list.
  EXPECT_TRUE(labelsInOrder().empty());
  EXPECT_EQ(storedContent(), ids);
}

// The x of -120 lies between the edges -170 and -90, which is zone 1; labels count zones from one,
// hence 2.1. A single undo takes the item away again.
TEST_F(PlanPage, ADoubleClickOnEmptySpaceAddsAnItemOpenForTyping) {
  ASSERT_TRUE(doubleClickAt(-120, -80));
  ASSERT_EQ(page->content().objects()->uBound(), 6);
  Ref<plixElastiPlan> it = last();
  ASSERT_TRUE(it && !it->quiet);
  EXPECT_TRUE(it->selected());
  EXPECT_EQ(canvas->theEditor, Ref<focusABLE>(it->myEditor));
  EXPECT_EQ(it->zone, 1);
  EXPECT_EQ(it->number, "2.1");
  EXPECT_NE(undoText().find(generalUtils::MU("undoNewEla")), String::npos);
  undo();
  EXPECT_EQ(page->content().objects()->uBound(), 5);
}

TEST_F(PlanPage, ItemsAreNumberedZoneByZoneInPlanOrder) {
  // Added right to left in the first zone, read left to right.
  Ref<plixElastiPlan> c = item(-180), b = item(-200), a = item(-240);
  EXPECT_EQ(a->number, "1.1");
  EXPECT_EQ(b->number, "1.2");
  EXPECT_EQ(c->number, "1.3");
  // The same whole x: the earlier item comes first.
  Ref<plixElastiPlan> first = item(10.9);
  // The page now holds ten objects, with indices 0 to 9, and the value is 100. The next item
  // brings index 10, which needs a digit more, and the value becomes 1000.
  EXPECT_DOUBLE_EQ(page->decimals2int, 100);
  Ref<plixElastiPlan> second = item(10.2);
  EXPECT_DOUBLE_EQ(page->decimals2int, 1000);
  EXPECT_EQ(first->number, "3.1");
  EXPECT_EQ(second->number, "3.2");
  EXPECT_EQ(labelsInOrder(), (std::vector<String>{"1.1", "1.2", "1.3", "3.1", "3.2"}));
  // Position 0 is the first zone's quiet item.
  EXPECT_EQ(page->elasticK(0), 1);
  // Whole x 0 for both: content order.
  Ref<plixElastiPlan> minus = item(-0.6), plus = item(0.4);
  // Both are cut to the whole x 0 and come before the two items at 10, which had 3.1 and 3.2 until
  // now.
  EXPECT_EQ(minus->number, "3.1");
  EXPECT_EQ(plus->number, "3.2");
}

TEST_F(PlanPage, AtAZoneBoundaryNoLabelIsGivenTwice) {
  item(-50);
  item(0);
  Ref<plixElastiPlan> higher = item(90.5), lower = item(90.0);
  ASSERT_EQ(higher->zone, 3);
  ASSERT_EQ(lower->zone, 2);
  EXPECT_EQ(higher->number, "4.1");
  EXPECT_EQ(lower->number, "3.3");
  EXPECT_EQ(labelsInOrder(), (std::vector<String>{"3.1", "3.2", "4.1", "3.3"}));
}

// The drag of 280 takes the item from -140 to 140, out of zone 1 and past the item at 120 in zone
// 3. The zone it left closes its gap, so 2.3 becomes 2.2, and the item takes 4.2 before the drag
// has ended.
TEST_F(PlanPage, DraggingAnItemRenumbersBothZonesWhileTheDragGoesOn) {
  Ref<plixElastiPlan> a = item(-160), moved = item(-140), c = item(-120), d = item(120);
  ASSERT_EQ(moved->number, "2.2");
  page->selectAddAlone(moved);
  page->toolSelectDragBegin(ev, moved);
  auto at = make<bPoint>(-140, -60);
  page->toolSelectDragDuring(ev, at, at, 280, 0, moved);
  EXPECT_EQ(moved->zone, 3);
  EXPECT_EQ(a->number, "2.1");
  EXPECT_EQ(c->number, "2.2");
  EXPECT_EQ(d->number, "4.1");
  EXPECT_EQ(moved->number, "4.2");
  page->toolSelectDragEnd(ev);
  // One undo brings back the place, the zone and the numbers of the neighbours too.
  undo();
  EXPECT_EQ(moved->zone, 1);
  EXPECT_EQ(moved->number, "2.2");
  EXPECT_EQ(c->number, "2.3");
}

// The copy keeps the x and stands 14 higher, -84 for -70. With the same x it follows its original
// by content index and becomes 3.2.
TEST_F(PlanPage, ADuplicateLandsAboveItsOriginalAndRedoPutsItBackThere) {
  Ref<plixElastiPlan> original = item(30, -70, "The door creaks");
  page->selectAddAlone(original);
  ASSERT_TRUE(page->clipDuplicate(ev));
  Ref<plixElastiPlan> copy = last();
  ASSERT_NE(copy, original);
  EXPECT_DOUBLE_EQ(copy->loc->x, 30);
  EXPECT_DOUBLE_EQ(copy->loc->y, -84);
  EXPECT_EQ(copy->number, "3.2");
  undo();
  EXPECT_EQ(page->content().objects()->uBound(), 6);
  redo();
  // Redo returns the very same object, at the place the duplicate had been given and not at that
  // of the original.
  ASSERT_EQ(last(), copy);
  EXPECT_DOUBLE_EQ(copy->loc->x, 30);
  EXPECT_DOUBLE_EQ(copy->loc->y, -84);
}

TEST_F(PlanPage, AReloadedPageStandsItsQuietItemsAtWholeEdges) {
  globPlan::planWidth = 541;  // edges with fractions
  // The page is made after the width is changed, so that its graph is laid out with it.
  page = newPage(doc->depot->asIDsystem());
  Ref<plixElastiPlan> it = item(60, -90, "A storm");
  auto note = page->noteCreate(ev, 100, -200);
  page->contentObjectInsert(note, -1);
  const Integer itemNumber = it->privID->no;
  Ref<plixPlanView> back = reopenedPage();
  ASSERT_EQ(back->content().objects()->uBound(), 7);
  EXPECT_TRUE(cast<plixPlan>(back->content().objects()->getBlindly(0)));
  for (Integer i = 1; i <= 5; ++i) {
    Ref<plixElastiPlan> q = cast<plixElastiPlan>(back->content().objects()->getBlindly(i));
    ASSERT_TRUE(q && q->quiet);
    // A reopened quiet item stands at its edge without the fraction, cut toward zero: an edge at
    // -270.5 gives -270. A new page puts it on the exact edge.
    EXPECT_DOUBLE_EQ(q->loc->x, std::trunc(back->thePlan->zoneEdge(i - 1)));
    EXPECT_DOUBLE_EQ(q->loc->y, 0);
  }
  Ref<plixElastiPlan> again = cast<plixElastiPlan>(back->content().objects()->getBlindly(6));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->privID->no, itemNumber);
  EXPECT_EQ(again->number, "3.1");
  EXPECT_EQ(again->myEditor->src->xtractData(""), "A storm");
  EXPECT_TRUE(cast<qelNote>(back->content().objects()->getBlindly(7)));
  // The lookup answers with the content index and takes an identifier object or a plain number.
  // The graph is found too, at 0, and an unknown number gives -1.
  EXPECT_EQ(back->findThisElasID(again->privID), 6);
  EXPECT_EQ(back->findThisElasID(back->thePlan->privID), 0);
  EXPECT_EQ(back->findThisElasID(99999), -1);
}

TEST_F(PlanPage, AStoredContentWithoutGraphGetsANewOneAndKeepsItsObjects) {
  // Two items and a note stored by a page whose graph is then left out of its content.
  Ref<plixElastiPlan> a = item(-200, -60, "one"), b = item(150, -60, "two");
  auto note = page->noteCreate(ev, 0, -200);
  page->contentObjectInsert(note, -1);
  const Ref<ddArray> ids = page->content().contentID;
  // The objects have to be stored under their identifiers first; after that the list is cut down
  // to three of them, which leaves out the graph and the quiet items as well.
  page->prepareSerialize(ids);
  const std::vector<Integer> kept{a->privID->no, b->privID->no, note->privID->no};
  ids->aPRIV = kept;
  ids->oups.reset();
  Ref<plixPlanView> back = newPage(page->privID);
  ASSERT_EQ(back->content().objects()->uBound(), 8);
  EXPECT_TRUE(cast<plixPlan>(back->content().objects()->getBlindly(0)));
  // What is lacking is put in front, the graph at 0 and the quiet items at 1 to 5, and the three
  // stored objects follow in their old order at 6 to 8.
  for (Integer i = 1; i <= 5; ++i)
    EXPECT_TRUE(cast<plixElastiPlan>(back->content().objects()->getBlindly(i))->quiet);
  for (Integer i = 6; i <= 8; ++i)
    EXPECT_EQ(cast<qelObject>(back->content().objects()->getBlindly(i))->privID->no, kept[size_t(i - 6)]);
  // The kept items are numbered again on loading: the one at x 150 is alone in zone 3 and gets
  // 4.1.
  EXPECT_EQ(cast<plixElastiPlan>(back->content().objects()->getBlindly(7))->number, "4.1");
}

// The items follow plan order, so the one at -200 comes before the one at 120 that was added
// earlier. Notes follow in content order, quiet items are passed over, and starting from no object
// gives the same answer as starting from the graph.
TEST_F(PlanPage, TabRunsGraphItemsInPlanOrderNotesAndBack) {
  Ref<plixElastiPlan> right = item(120), left = item(-200);
  Ref<qelNote> n1 = page->noteCreate(ev, 0, -300), n2 = page->noteCreate(ev, 100, -300);
  page->contentObjectInsert(n1, -1);
  page->contentObjectInsert(n2, -1);
  const struct {
    Ref<qelObject> from, to;
  } steps[] = {{page->thePlan, left}, {left, right}, {right, n1}, {n1, n2}, {n2, page->thePlan}};
  for (const auto& s : steps) EXPECT_EQ(page->getNextObject(ev, s.from), s.to) << s.from->myName();
  EXPECT_EQ(page->getNextObject(ev, nullptr), left);
}

TEST_F(PlanPage, TabWithoutNotesGoesBackToTheGraph) {
  Ref<plixElastiPlan> only = item(0);
  EXPECT_EQ(page->getNextObject(ev, only), Ref<qelObject>(page->thePlan));
  // A quiet item can still be the starting point; the next ordinary item in plan order follows it.
  EXPECT_EQ(page->getNextObject(ev, itemAt(1)), Ref<qelObject>(only));
}

// Ties are worked out anew on entering, so one left from before must not outlive the manuscript it
// pointed into.
TEST_F(PlanPage, EnteringWithoutAManuscriptClearsEveryTie) {
  Ref<plixElastiPlan> it = item(0);
  it->prepareJumper(2, page, nullptr, nullptr);
  page->updateElastiPlaced(ev);
  EXPECT_EQ(it->placedOnPage, -1);
}

}  // namespace

namespace {

TEST_F(PlanPage, LookSevenItemsOverTheFiveZones) {
  // The workshop page colour of start-up.
  globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
  testSupport::Restore<Color> dark{globPlix::tableColorDK, mathAndGraphics::HSB(42, 18, 88)};
  testSupport::Restore<Integer> title{globPlix::tableTitleSize, 72};
  page->thePlan->myEditor[0]->src->becomesWith("A girl lives by the forest with her mother.", globPlan::sty);
  page->thePlan->myEditor[2]->src->becomesWith("She meets the wolf on the path, then takes the long way.",
                                               globPlan::sty);
  page->thePlan->myEditor[4]->src->becomesWith("Everyone is safe at home.", globPlan::sty);
  for (const auto& part : page->thePlan->myEditor) part->recalcIntern();
  const struct {
    double x, y;
    String text;
  } items[] = {{-240, -60, "Red hood"},   {-160, -120, "Grandma is ill"}, {-80, -60, "The wolf"},
               {-10, -100, "A shortcut"}, {60, -150, "The bed"},          {100, -60, "The hunter"},
               {180, -100, "Home again"}};
  for (const auto& it : items) item(it.x, it.y, it.text);
  ASSERT_EQ(labelsInOrder(), (std::vector<String>{"1.1", "2.1", "3.1", "3.2", "3.3", "4.1", "5.1"}));
  // The origin lies at pixel 300, 200, so the surface shows x from -300 to 300 and y from -200 to
  // 220, enough for the graph's width and the highest item at -150.
  workshopTest::Surface s(600, 420, 300, 200);
  mathAndGraphics::fillWithColor(s.shown, globPlix::tableColor);
  // Drawing in content order puts the graph down first and the items over it.
  for (const Ref<uiSprite>& obj : page->content().objects()->spList) obj->draw(ev, s.g, s.finder);
  // Every zone's strip shows its colour; the quiet items leave the strip alone.
  for (Integer z = 0; z < 5; ++z)
    EXPECT_EQ(s.at(page->thePlan->zoneEdge(z) + 70, page->thePlan->yEchelle() + 2),
              globPlan::sectionColor[size_t(z)]);
  testSupport::saveLook(s.shown, "story_plan_page.png");
}

}  // namespace

namespace {

TEST_F(PlanPage, TheToolbarOffersTheNoteToolThenThePlanItemTool) {
  auto note = make<uiSprite>();
  auto planItem = make<uiSprite>();
  qelToolUtils::theToolNotetaking = note;
  qelToolUtils::theToolElasCreator = planItem;
  // The tools are registered before the buttons are made, and each button is then compared with
  // the registered entry for its tool.
  theTools::registerTool(note, "n");
  theTools::registerTool(planItem, "p");
  EXPECT_TRUE(page->createMyButtons(ev));
  ASSERT_TRUE(page->myButtons);
  ASSERT_EQ(page->myButtons->spList.size(), 2u);
  auto first = cast<btnTool>(page->myButtons->spList[0]);
  auto second = cast<btnTool>(page->myButtons->spList[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->toolRepresented, theTools::isToolRegistered(note));
  EXPECT_EQ(second->toolRepresented, theTools::isToolRegistered(planItem));
}

}  // namespace

namespace {

// Indices shift with the content: without a, b moves from 7 to 6. Inserting at -1 appends, so a
// returns at 8 and not at its old 6. An answer kept from before a change would point to the wrong
// object.
TEST_F(PlanPage, TheLookupByIdentifierFollowsTheContentAsItChanges) {
  Ref<plixElastiPlan> a = item(-200), b = item(0), c = item(200);
  EXPECT_EQ(page->findThisElasID(b->privID), 7);
  EXPECT_EQ(page->findThisElasID(c->privID), 8);
  page->contentObjectRemove(a);
  EXPECT_EQ(page->findThisElasID(b->privID), 6);
  EXPECT_EQ(page->findThisElasID(c->privID), 7);
  EXPECT_EQ(page->findThisElasID(a->privID), -1);
  page->contentObjectInsert(a, -1);
  EXPECT_EQ(page->findThisElasID(a->privID), 8);
  EXPECT_EQ(page->findThisElasID(Ref<ddID>()), -1);
}

}  // namespace

namespace {

class planTestWorkshop : public plixDocument {
 public:
  // The test makes its pages itself.
  void linkStuffCustom() override {}
};

// The plan page's window shows a workshop document whose manuscript lends two elastickers.
class PlanTies : public PlanPage {
 protected:
  Ref<planTestWorkshop> workshop = qelDocument::createWindowless<planTestWorkshop>(Integer(2));
  Ref<qelView> manuscript;
  std::vector<Integer> pointedTo;
  std::vector<Integer> wentTo;

  // The base sets up the window and its own document first, then the workshop document takes that
  // document's place. The two functions stand in for the manuscript: one lists the elastickers,
  // where the index in pointedTo is the position, the other notes where a press would lead.
  void SetUp() override {
    PlanPage::SetUp();
    manuscript = qelView::create(workshop->depot->asIDsystem());
    workshop->editView = manuscript;
    window->theDocument = workshop;
    plixPlanView::manuscriptTabs = [this](const Ref<qelView>& m) {
      EXPECT_EQ(m, manuscript);
      std::vector<plixPlanView::manuscriptTab> out;
      for (Integer n : pointedTo) out.push_back({n, nullptr, nullptr});
      return out;
    };
    plixPlanView::manuscriptGoTo = [this](const Ref<uiEvent>&, const Ref<qelView>&, Integer position) {
      wentTo.push_back(position);
    };
  }
  void TearDown() override {
    // The window gets its first document back before the base takes its setup down.
    window->theDocument = doc;
    PlanPage::TearDown();
  }
};

TEST_F(PlanTies, EachItemIsTiedToTheFirstElastickerPointingToIt) {
  Ref<plixElastiPlan> a = item(-200), b = item(0), lonely = item(200);
  lonely->prepareJumper(0, page, nullptr, nullptr);
  // Two entries point to b, and the first wins, position 1 and not 3; a is found at 2. The entry 0
  // matches no item, and the tie given to lonely beforehand is cleared.
  pointedTo = {0, b->privID->no, a->privID->no, b->privID->no};
  page->updateElastiPlaced(ev);
  EXPECT_EQ(a->placedOnPage, 2);
  EXPECT_EQ(b->placedOnPage, 1);
  EXPECT_EQ(lonely->placedOnPage, -1);
  for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(itemAt(i)->placedOnPage, -1);

  EXPECT_TRUE(a->mouseDown(ev));
  EXPECT_EQ(wentTo, (std::vector<Integer>{2}));
  // The manuscript lost elastickers since the page was entered: the press is declined.
  pointedTo = {0, b->privID->no};
  // The item still remembers position 2, but the list now ends at 1, so the position is checked
  // again at the press and nothing is opened.
  EXPECT_FALSE(a->mouseDown(ev));
  EXPECT_EQ(wentTo, (std::vector<Integer>{2}));
  EXPECT_FALSE(lonely->mouseDown(ev));
}

}  // namespace
