// Pages added one at a time to an index by its add command: each add orders no more rows as the index
// grows, every page added stands where an ordering of the whole index puts it, and the document saved and
// opened again lists the index in that order.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "foundation/bDate.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/rowCountingIndex.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovViewObject.h"

using namespace studyDocumentTest;

namespace {
// A document that numbers the new pages as a study document does.
class numberingDocument : public qelDocument, public globTROV::studyPagesABLE {
 public:
  Integer counted = 0;
  Ref<qelView> studyProjectView() override { return nullptr; }
  Ref<trovGroupView> studyContentIndex() override { return nullptr; }
  Integer studyNextNumber(const String&) override { return ++counted; }
};

// Titles of two forms and dates over twenty years, so that the pages added fall among them.
void scatter(const Ref<trovViewObject>& page, int p, int n) {
  const Integer k = Integer((p * 7919) % (2 * n));
  page->cocoonedView->myDefaultTitle->text = p % 2 ? "Card " + Str(k) : Str(k);
  page->cocoonedView->myDate->setDate(k % 28 + 1, k % 12 + 1, 2000 + k % 20);
}

class IndexAddGrowth : public StudyDocuments {
 protected:
  struct Added {
    long rowsOrdered = 0;
    Integer pages = 0;
    bool asAWholeOrdering = false;
    bool recentAsAWholeOrdering = false;
  };
  // An index of n pages ordered by the column, in a document window; k pages added by its add command.
  Added add(int n, int k, Integer column) {
    auto store = make<ddDepot>();
    auto top = trovGroupView::create(store->asIDsystem(), make<pClassID>("anyv"));
    auto o = trovViewObject::create(make<pClassID>("anyv"), top->groupClassID);
    o->prepareCreation(1);
    top->contentObjectInsert(o, -1);
    auto index = trovGroupView::create<rowCountingIndex>(o->cocoonedView->privID, make<pClassID>("anyv"));
    index->indexColumnSortedWhich = column;
    for (int p = 0; p < n; ++p) {
      auto page = trovViewObject::create(make<pClassID>("dIRC"), index->groupClassID);
      page->prepareCreation(p + 1);
      index->contentObjectInsert(page, -1);
      scatter(page, p, n);
    }
    index->recalcCatalog();
    auto doc = qelDocument::createWindowless<numberingDocument>(Integer(1));
    doc->counted = n / 2;
    doc->undoMem = make<undoStack>(24);
    auto window = qelDocWindow::create();
    window->setSize(1200, 800);
    window->theDocument = doc;
    auto canvas = make<uiCanvas>();
    canvas->setBounds(0, 0, 1200, 800);
    window->addControl(canvas);
    auto ev = make<uiEvent>(canvas);

    Added a;
    rowCountingIndex::rowsOrdered = 0;
    for (int i = 0; i < k; ++i) index->actionViewAdd(ev, "dIRC", false);
    a.rowsOrdered = rowCountingIndex::rowsOrdered;
    a.pages = index->content().objects()->uBound() + 1;
    const std::vector<Ref<uiSprite>> added = index->content().objects()->spList;
    const auto recent = index->tenLastViewObj;
    const auto recentKeys = index->tenLastViewDate;
    index->trovGroupView::recalcCatalog();
    a.asAWholeOrdering = index->content().objects()->spList == added;
    a.recentAsAWholeOrdering = index->tenLastViewObj == recent && index->tenLastViewDate == recentKeys;
    doc->hasChanged = false;
    window->CloseForQuit();
    return a;
  }
};
}  // namespace

TEST_F(IndexAddGrowth, AnAddOrdersNoMoreRowsAsTheIndexGrowsAndPutsThePageWhereAWholeOrderingDoes) {
  // By title, by date, by kind.
  for (Integer column : {1, 2, 0}) {
    SCOPED_TRACE(column);
    const Added small = add(100, 20, column), large = add(400, 20, column);
    EXPECT_EQ(small.pages, 120);
    EXPECT_EQ(large.pages, 420);
    for (const Added* a : {&small, &large}) {
      EXPECT_TRUE(a->asAWholeOrdering);
      EXPECT_TRUE(a->recentAsAWholeOrdering);
    }
    // An ordering of the whole index at each add grows fourfold.
    EXPECT_EQ(large.rowsOrdered, small.rowsOrdered);
  }
}

TEST_F(IndexAddGrowth, PagesAddedByTheAddCommandAreSavedInTheirPlaces) {
  Ref<trovDocument> d = newDocument();
  Ref<uiEvent> ev = eventOf(d);
  auto o = trovViewObject::create(make<pClassID>("anyv"), d->AllGroupView->groupClassID);
  o->prepareCreation(d->nextNumber("anyv"));
  d->AllGroupView->contentObjectInsert(o, -1);
  auto index = cast<trovGroupView>(o->cocoonedView);
  ASSERT_TRUE(index);
  for (int p = 0; p < 30; ++p) {
    auto page = trovViewObject::create(make<pClassID>("dIRC"), index->groupClassID);
    page->prepareCreation(d->nextNumber("dIRC"));
    index->contentObjectInsert(page, -1);
    scatter(page, p, 30);
  }
  index->recalcCatalog();
  for (int i = 0; i < 5; ++i) index->actionViewAdd(ev, "dIRC", false);
  std::vector<String> titles;
  for (const Ref<uiSprite>& s : index->content().objects()->spList)
    titles.push_back(cast<trovViewObject>(s)->rowTitle());
  ASSERT_EQ(titles.size(), 35u);

  Ref<trovDocument> back = openDocument(saveAs(d, "added.vyx"));
  ASSERT_TRUE(back);
  Ref<trovGroupView> reopened;
  for (const Ref<uiSprite>& s : back->AllGroupView->content().objects()->spList)
    if (auto entry = cast<trovViewObject>(s))
      if (auto i = cast<trovGroupView>(entry->cocoonedView); i && i->content().objects()->uBound() == 34)
        reopened = i;
  ASSERT_TRUE(reopened);
  std::vector<String> stored;
  for (const Ref<uiSprite>& s : reopened->content().objects()->spList)
    stored.push_back(cast<trovViewObject>(s)->rowTitle());
  EXPECT_EQ(stored, titles);
}
