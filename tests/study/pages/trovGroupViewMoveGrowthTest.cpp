// Pages moved from one index into another and the move undone: the indexes are ordered again a few times
// for the whole move, not once for each page moved.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/rowCountingIndex.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

using namespace studyDocumentTest;

namespace {
class movingDocument : public qelDocument {};

class IndexMoveGrowth : public StudyDocuments {
 protected:
  struct Moved {
    long rowsOrdered = 0;
    bool back = false;
  };
  // An index of n pages and an empty one in a top index of their own; every tenth page moved into the
  // empty one, then the move undone.
  Moved moveAndUndo(int n) {
    auto store = make<ddDepot>();
    auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
    auto indexIn = [&](Integer number) {
      auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
      o->prepareCreation(number);
      top->contentObjectInsert(o, -1);
      return trovGroupView::create<rowCountingIndex>(o->cocoonedView->privID, make<pClassID>("anyv"));
    };
    Ref<rowCountingIndex> from = indexIn(1), into = indexIn(2);
    for (int p = 0; p < n; ++p) {
      auto page = trovViewObject::create(make<pClassID>("dIRC"), from->groupClassID);
      page->prepareCreation(p + 1);
      from->contentObjectInsert(page, -1);
      page->cocoonedView->myDefaultTitle->text = "Page " + Str(Integer((p * 7919) % n));
    }
    from->recalcCatalog();
    auto doc = qelDocument::createWindowless<movingDocument>(Integer(1));
    doc->undoMem = make<undoStack>(24);
    auto window = qelDocWindow::create();
    window->setSize(1200, 800);
    window->theDocument = doc;
    auto canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 1200, 800);
    window->addControl(canvas);
    auto ev = make<uiEvent>(canvas);
    const std::vector<Ref<uiSprite>> before = from->content().objects()->spList;
    std::vector<Ref<qelObject>> moving;
    for (int i = 0; i < n; i += 10) moving.push_back(cast<qelObject>(before[size_t(i)]));

    Moved m;
    rowCountingIndex::rowsOrdered = 0;
    const bool moved = from->actionTransfert(ev, moving, into);
    EXPECT_TRUE(moved);
    EXPECT_EQ(into->content().objects()->uBound() + 1, Integer(moving.size()));
    undos::doUndo(ev);
    m.rowsOrdered = rowCountingIndex::rowsOrdered;
    m.back = moved && from->content().objects()->spList == before && into->content().objects()->uBound() < 0;
    doc->hasChanged = false;
    window->CloseForQuit();
    return m;
  }
};
}  // namespace

TEST_F(IndexMoveGrowth, MovingPagesAndUndoingTheMoveOrdersTheIndexesAFewTimes) {
  const Moved small = moveAndUndo(100), large = moveAndUndo(400);
  EXPECT_TRUE(small.back);
  EXPECT_TRUE(large.back);
  ASSERT_GT(small.rowsOrdered, 0);
  // An ordering of the whole index for each page moved would grow sixteenfold.
  const double growth = double(large.rowsOrdered) / double(small.rowsOrdered);
  EXPECT_LT(growth, 4.5) << small.rowsOrdered << " against " << large.rowsOrdered;
  EXPECT_LE(small.rowsOrdered, 8 * 100) << "rows ordered";
}
