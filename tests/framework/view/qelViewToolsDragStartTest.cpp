// qelView_tools.cpp, the start of a drag of the selection: which objects move, its one undo step, the
// snap guides gathered from the other objects, the pick grid, and the objects that may receive the drop.

#include "framework/view/pageSupport.h"
#include "platform/Input.h"
#include "platform/testing/platformTesting.h"

using namespace pageTest;

namespace {

// Keys held as the test says until it ends.
struct HeldKeys {
  // Replaces the keyboard's state for code that asks the platform for the held keys instead of
  // reading them from an event.
  explicit HeldKeys(bool shift) {
    InputState s;
    s.shift = shift;
    platformTesting::setInputState(s);
  }
  ~HeldKeys() { platformTesting::useRealInputState(); }
};

class DragStart : public Pages {
 protected:
  testSupport::Restore<Ref<gridSystem>> snap{winFactory::theSnapSystem, nullptr};
  // Shift turns snapping off, so it is held released here; otherwise the results would depend on
  // the real keyboard.
  HeldKeys keys{false};

  // The drag starts at the origin, so the pointer's position equals the distance. The distance is
  // the total since the start of the drag, not the step since the last call.
  void during(const Ref<qelObject>& grabbed, double dx, double dy) {
    view->toolSelectDragDuring(ev, make<bPoint>(0, 0), make<bPoint>(dx, dy), dx, dy, grabbed);
  }
  static std::vector<String> dragNames(const Ref<qelList>& list) { return namesOf(list); }
};

}  // namespace

TEST_F(DragStart, OnlyTheDraggableSelectedObjectsMoveUnderOneStepRecordedAtOnce) {
  auto cards = fill({"A", "B", "C", "D"});
  // fill places the cards 30 apart: A at 0, B at 30, C at 60. B is selected but may not move, and
  // D is not selected.
  cards[1]->dontDrag = true;
  for (size_t i : {0u, 1u, 2u}) view->selectAdd(cards[i]);
  view->toolSelectDragBegin(ev, cards[2]);
  // Recorded before anything moved.
  ASSERT_EQ(undos()->undoHistory.size(), 1u);
  EXPECT_EQ(undoText(), "Move 2 Object(s)");
  EXPECT_EQ(dragNames(view->dragObjects), (std::vector<String>{"A", "C"}));
  // C is third in the selection but second in dragObjects, so the index is 1 and not 2.
  EXPECT_EQ(view->pickIndex, 1) << "the picked object's place among the dragged ones";
  // The origins run parallel to dragObjects; during the drag each object is placed at its origin
  // plus the distance.
  EXPECT_EQ(view->originX, (std::vector<double>{0, 60}));
  EXPECT_EQ(view->originY, (std::vector<double>{0, 0}));
  EXPECT_TRUE(cards[0]->flyAround);
  EXPECT_FALSE(cards[1]->flyAround);
  ASSERT_EQ(view->cancelDrag->uBound(), 1);
  EXPECT_EQ(view->cancelDrag->pos, (std::vector<Integer>{0, 2}));

  during(cards[2], 5, 7);
  view->toolSelectDragEnd(ev);
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(5, 7)->toStr());
  EXPECT_EQ(cards[1]->loc->toStr(), make<bPoint>(30, 0)->toStr());
  EXPECT_EQ(undoText(), "Move 2 Object(s)");
  // One undo takes both objects back, since they share the one step.
  undo();
  EXPECT_EQ(cards[0]->loc->toStr(), make<bPoint>(0, 0)->toStr());
  EXPECT_EQ(cards[2]->loc->toStr(), make<bPoint>(60, 0)->toStr());

  // A picked object that is not dragged gives no pick index.
  view->toolSelectDragBegin(ev, cards[1]);
  // B was picked but is not in dragObjects, while A and C are still dragged.
  EXPECT_EQ(view->pickIndex, -1);
  view->toolSelectDragEnd(ev);
  // Nothing draggable: no drag, no step.
  const size_t steps = undos()->undoHistory.size();
  view->selectClear(ev);
  view->selectAdd(cards[1]);
  view->toolSelectDragBegin(ev, cards[1]);
  EXPECT_EQ(view->dragObjects->uBound(), -1);
  // The earlier steps are counted first, because the history need not be empty at this point.
  EXPECT_EQ(undos()->undoHistory.size(), steps);
}

TEST_F(DragStart, SnapGuidesCorrectTheDraggedDistance) {
  qelView::snapGridSwitch = true;
  // Fixed guides at x 100 and 120; moving guides at 50 and 70. Moved by 58 the left edge is 8 from 100
  // and the right edge 8 from 120: the first moving guide decides and the distance becomes 50.
  auto fixed = card("fixed", 100, 0, 20, 10);
  auto moving = card("moving", 50, 200, 20, 10);
  auto follower = card("follower", 300, 300, 20, 10);
  for (const auto& c : {fixed, moving, follower}) view->contentObjectInsert(c, -1);
  view->selectAdd(moving);
  view->selectAdd(follower);
  view->toolSelectDragBegin(ev, moving);
  Ref<gridSystem> shared = view->theSnapSystem();
  EXPECT_EQ(shared, winFactory::theSnapSystem) << "the application's one snap system";
  EXPECT_TRUE(shared->isActive);
  // The edges of fixed, 100 and 100 + 20. The follower's 300 and 320 are missing because it is
  // dragged too.
  EXPECT_EQ(shared->gridX, (std::vector<double>{100, 120})) << "only objects that are not dragged";
  ASSERT_TRUE(view->pickGrid);
  // Only the grabbed object gives moving guides, its left and right edge at the start; the
  // follower never decides a snap.
  EXPECT_EQ(view->pickGrid->gridX, (std::vector<double>{50, 70}));
  during(moving, 58, 0);
  EXPECT_DOUBLE_EQ(moving->loc->x, 100);
  // 300 + 50, not 300 + 58: the correction found for the grabbed object applies to the whole
  // group, which keeps its inner distances.
  EXPECT_DOUBLE_EQ(follower->loc->x, 350) << "every dragged object takes the corrected distance";
  EXPECT_EQ(shared->lastFoundX, 0);
  // 10.5 from every guide: unchanged.
  during(moving, 80.5, 0);
  // 50 + 80.5. The left edge is 10.5 past the guide at 120, just over the snap distance of 10, so
  // nothing is corrected. The earlier snap leaves no trace, as the distance counts from the origin
  // again.
  EXPECT_DOUBLE_EQ(moving->loc->x, 130.5);
  view->toolSelectDragEnd(ev);
  EXPECT_FALSE(shared->isActive);
}

TEST_F(DragStart, ADragPickedOnAnUndraggableObjectMovesTheOthersWithoutSnapping) {
  qelView::snapGridSwitch = true;
  auto fixed = card("fixed", 100, 0, 20, 10);
  auto anchor = card("anchor", 0, 100, 20, 10);
  anchor->dontDrag = true;
  auto moving = card("moving", 50, 200, 20, 10);
  for (const auto& c : {fixed, anchor, moving}) view->contentObjectInsert(c, -1);
  view->selectAdd(anchor);
  view->selectAdd(moving);
  // Set beforehand so that the check below proves that starting the drag turns it off.
  view->theSnapSystem()->isActive = true;
  view->toolSelectDragBegin(ev, anchor);
  EXPECT_EQ(view->pickIndex, -1);
  EXPECT_FALSE(view->theSnapSystem()->isActive);
  EXPECT_TRUE(view->theSnapSystem()->gridX.empty()) << "no guides gathered";
  during(anchor, 58, 0);
  // 50 + 58 exactly; had guides been gathered, the one at 100 would have pulled the object to 100.
  EXPECT_DOUBLE_EQ(moving->loc->x, 108);
  EXPECT_DOUBLE_EQ(anchor->loc->x, 0);
  view->toolSelectDragEnd(ev);
}

TEST_F(DragStart, ShiftHeldAtTheStartLeavesTheSnapSystemAsItWas) {
  qelView::snapGridSwitch = true;
  auto fixed = card("fixed", 100, 0, 20, 10);
  auto moving = card("moving", 50, 200, 20, 10);
  for (const auto& c : {fixed, moving}) view->contentObjectInsert(c, -1);
  view->selectAdd(moving);
  Ref<gridSystem> shared = view->theSnapSystem();
  shared->clear();
  // A guide that no card here could give. It shows whether the start of the drag has cleared or
  // refilled the shared grid.
  shared->addXY(999, 999);
  shared->isActive = true;
  {
    HeldKeys shift(true);
    // Without an event the held keys are taken from the platform's input state.
    EXPECT_FALSE(view->theSnapGridIsOn(nullptr));
    view->toolSelectDragBegin(ev, moving);
  }
  EXPECT_TRUE(shared->isActive);
  EXPECT_EQ(shared->gridX, std::vector<double>{999});
  // Shift affects the snapping only: the drag itself is set up as usual, with its pick index.
  EXPECT_EQ(view->pickIndex, 0);
  view->toolSelectDragEnd(ev);
  // With the switch off likewise, and only the drop recipients are gathered.
  qelView::snapGridSwitch = false;
  fixed->takesDrops = true;
  shared->isActive = true;
  view->toolSelectDragBegin(ev, moving);
  EXPECT_EQ(shared->gridX, std::vector<double>{999});
  // Drop recipients do not depend on snapping; they are gathered although the grid stays as it
  // was.
  EXPECT_EQ(dragNames(view->dropRecipients), std::vector<String>{"fixed"});
  view->toolSelectDragEnd(ev);
}

TEST_F(DragStart, DraggedObjectsAreNeverTheirOwnGuidesOrRecipients) {
  qelView::snapGridSwitch = true;
  auto cards = fill({"A", "B", "C"});
  for (const auto& c : cards) c->takesDrops = true;
  view->selectAdd(cards[0]);
  view->selectAdd(cards[2]);
  view->toolSelectDragBegin(ev, cards[0]);
  EXPECT_EQ(dragNames(view->dropRecipients), std::vector<String>{"B"});
  // Only B's edges, 30 and 50; A and C are dragged and would otherwise snap to their own starting
  // places.
  EXPECT_EQ(view->theSnapSystem()->gridX, (std::vector<double>{30, 50}));
  // The same object added again keeps one entry everywhere.
  view->toolSelectDragAddObject(ev, cards[2]);
  EXPECT_EQ(dragNames(view->dragObjects), (std::vector<String>{"A", "C"}));
  // A second origin for C would put the origins out of step with dragObjects.
  EXPECT_EQ(view->originX.size(), 2u);
  EXPECT_EQ(view->cancelDrag->uBound(), 1);
  view->toolSelectDragEnd(ev);
}

TEST_F(DragStart, AGrabbedHandleCornerIsThePickGridsOnlyPoint) {
  qelView::snapGridSwitch = true;
  auto cards = fill({"A", "B"});
  // No object is grabbed here, only a point: the pick grid gets one guide per axis instead of two
  // edges, and as nothing is dragged both cards give fixed guides.
  view->toolSelectPrepareGridlock(nullptr, 0, make<bPoint>(17, 23));
  EXPECT_TRUE(view->theSnapSystem()->isActive);
  EXPECT_EQ(view->pickGrid->gridX, std::vector<double>{17});
  EXPECT_EQ(view->pickGrid->gridY, std::vector<double>{23});
  EXPECT_EQ(view->theSnapSystem()->gridX, (std::vector<double>{0, 20, 30, 50}));
  // No drag was begun, so no toolSelectDragEnd turns the shared system off; the test does it
  // itself.
  view->theSnapSystem()->isActive = false;
}

TEST_F(DragStart, TheSnapSwitchIsTheApplicationsOne) {
  // The addresses are compared because equal values would not prove that both names stand for one
  // variable.
  EXPECT_EQ(&qelView::snapGridSwitch, &winFactory::PRIVtheSnapGridIsOn);
  winFactory::theSnapSystem = nullptr;
  Ref<gridSystem> made = view->theSnapSystem();
  ASSERT_TRUE(made) << "made on first use";
  EXPECT_EQ(made, winFactory::theSnapSystem);
  EXPECT_DOUBLE_EQ(made->snapDist, 10);
  qelView::snapGridSwitch = true;
  EXPECT_TRUE(view->theSnapGridIsOn(ev));
  // With an event at hand its shift flag decides, even while the switch is on.
  ev->shiftDown = true;
  EXPECT_FALSE(view->theSnapGridIsOn(ev));
  ev->shiftDown = false;
}

TEST_F(DragStart, TheBaseActionHandlerChangesNothing) {
  auto cards = fill({"A"});
  view->selectAdd(cards[0]);
  // Filling and selecting may already have asked for a redraw, so the flag is cleared to test the
  // handler alone.
  view->redrawNeeded = false;
  view->action(ev, cards[0], Variant("OK"));
  view->action(ev, nullptr, Variant(Integer(3)));
  EXPECT_EQ(names(), std::vector<String>{"A"});
  EXPECT_EQ(view->content().selection->uBound(), 0);
  // Also shows that filling the page and selecting record no undo steps of their own.
  EXPECT_TRUE(undos()->undoHistory.empty());
  EXPECT_FALSE(view->redrawNeeded);
}
