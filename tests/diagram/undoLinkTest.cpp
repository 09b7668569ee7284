// The undo record of a drag of a link end: what it keeps of both ends, and putting it back (undo), with
// a record of the present state taken first (redo).

#include <vector>

#include "diagram/trovLinkSupport.h"
#include "diagram/undoLink.h"

using boxTest::expectPoint;

namespace {

class LinkUndo : public linkTest::Links {
 protected:
  // What the page does on undo and redo: the reverse record first, then the recorded state.
  Ref<undoLink> undoOnce(const Ref<undoLink>& record) {
    auto reverse = make<undoLink>(Ref<undoABLE>(topo));
    reverse->snapThis(record->theLink);
    record->putBack();
    return reverse;
  }
  // An end dropped on another box, as a drag leaves it.
  static void dropOn(const Ref<trovLink>& l, Integer end, const Ref<trovBox>& box, double x, double y) {
    l->spatialConfig = 0;
    l->foot[size_t(end)]->moveTo(x, y);
    l->footAttach(end, box);
    l->recalcIntern(true);
  }
};

}  // namespace

TEST_F(LinkUndo, TheSnapshotCopiesPositionsAndKeepsTheBoxesAndHooks) {
  Ref<trovBox> a = place(100, 100);
  Ref<trovLink> l = link(100, 100, 300, 300);
  l->footAttach(0, a);
  l->recalcIntern(true);
  auto record = make<undoLink>(Ref<undoABLE>(topo));
  expectPoint(record->xyFoot[0], 0, 0);
  EXPECT_TRUE(record->undoDescription.empty());
  EXPECT_EQ(record->undoResp.lock().get(), static_cast<undoABLE*>(topo.get()));
  record->snapThis(l);
  EXPECT_EQ(record->theLink, l);
  EXPECT_EQ(record->linkedObjectRef[0], a);
  EXPECT_FALSE(record->linkedObjectRef[1]);
  EXPECT_EQ(record->hookIndex[0], l->foot[0]->hookIndex);
  EXPECT_EQ(record->hookIndex[1], -1);
  expectPoint(record->xyFoot[1], 300, 300);
  EXPECT_NE(record->xyFoot[1], l->xyFoot[1]);
  // Copies: a later move of the link leaves the record as it was.
  l->foot[1]->moveTo(5, 5);
  l->recalcAllOtherPositions();
  expectPoint(record->xyFoot[1], 300, 300);
}

TEST_F(LinkUndo, AnEndMovedToAnotherBoxGoesBackWithItsHookAndRedoMovesItAgain) {
  for (Integer mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Ref<trovBox> a = place(100, 100);
    Ref<trovBox> b = place(400, 100);
    Ref<trovBox> c = place(100, 400);
    Ref<trovLink> l = join(c, a);
    l->automaticShortDistMode = mode;
    l->recalcIntern(true);
    const Integer hookOnA = l->foot[1]->hookIndex;
    const linkTest::XY onA = linkTest::xyOf(l->foot[1]->loc);
    auto record = make<undoLink>(Ref<undoABLE>(topo));
    record->snapThis(l);
    dropOn(l, 1, b, 380, 110);
    ASSERT_EQ(l->linkedObjectRef[1], b);
    const linkTest::XY onB = linkTest::xyOf(l->foot[1]->loc);
    EXPECT_EQ(l->linkedObjectRefID[1], b->privID->no);

    Ref<undoLink> redo = undoOnce(record);
    EXPECT_EQ(l->linkedObjectRef[1], a);
    EXPECT_EQ(l->linkedObjectRefID[1], a->privID->no);
    EXPECT_EQ(l->foot[1]->hookIndex, hookOnA);
    expectPoint(l->foot[1]->loc, onA.x, onA.y);
    Ref<undoLink> again = undoOnce(redo);
    EXPECT_EQ(l->linkedObjectRef[1], b);
    expectPoint(l->foot[1]->loc, onB.x, onB.y);
    undoOnce(again);
    EXPECT_EQ(l->linkedObjectRef[1], a);
  }
}

TEST_F(LinkUndo, AFreeEndAttachedByTheDragIsFreedAgainWhereItWas) {
  Ref<trovBox> a = place(300, 100);
  Ref<trovLink> l = link(20, 30, 60, 70);
  auto record = make<undoLink>(Ref<undoABLE>(topo));
  record->snapThis(l);
  dropOn(l, 1, a, 290, 100);
  ASSERT_EQ(l->linkedObjectRef[1], a);
  undoOnce(record);
  EXPECT_FALSE(l->linkedObjectRef[1]);
  EXPECT_EQ(l->linkedObjectRefID[1], 0);
  expectPoint(l->foot[1]->loc, 60, 70);
  expectPoint(l->xyFoot[1], 60, 70);
}

TEST_F(LinkUndo, AnEndOnABoxWithoutHooksGoesBackToItsFormerPlace) {
  Ref<trovBox> a = place(200, 200);
  a->surfaceHook = true;
  Ref<trovLink> l = link(170, 195, 500, 500);
  l->footAttach(0, a);
  l->recalcIntern(true);
  auto record = make<undoLink>(Ref<undoABLE>(topo));
  record->snapThis(l);
  // Dragged elsewhere on the same box.
  l->foot[0]->moveTo(240, 208);
  l->recalcIntern(true);
  expectPoint(l->foot[0]->loc, 240, 208);
  undoOnce(record);
  EXPECT_EQ(l->linkedObjectRef[0], a);
  expectPoint(l->foot[0]->loc, 170, 195);
}
