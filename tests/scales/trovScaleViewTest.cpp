// The three scale page kinds added to a study document through the add-page dialog: each opens with its
// line (and a segmented timeline with three zones), and the document saves and reopens them with their
// records as they were.

#include <gtest/gtest.h>

#include <map>

#include "framework/undo/undos.h"
#include "platform/Strings.h"
#include "scaleObjectsSupport.h"
#include "scales/trovNumericView.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeView.h"
#include "scales/undoScaleLine.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"

namespace {

using namespace studyDocumentTest;
using scaleTest::newScalePage;
using scaleTest::scaleAnsweringDialog;
using scaleTest::scaleRecordRows;

TEST_F(StudyDocuments, TheThreeScaleKindsOpenWithTheirLineAndKeepTheirRecords) {
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovGroupView> index =
      cast<trovGroupView>(cast<trovViewObject>(d->AllGroupView->content()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(index);
  struct Case {
    const char* kind;
    std::function<bool(const Ref<qelView>&)> isKind;
    Integer objects;
  } cases[] = {
      {"dlSH", [](const Ref<qelView>& v) { return isA<trovTimeView>(v); }, 1},
      {"dlSN", [](const Ref<qelView>& v) { return isA<trovNumericView>(v); }, 1},
      {"dlSZ", [](const Ref<qelView>& v) { return isA<trovSegmentView>(v); }, 4},
  };
  std::map<Integer, Integer> objectCounts;
  std::map<Integer, std::vector<String>> records;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
    dialog->answers = {Variant(c.kind)};
    cast<trovInterface>(d->chrome())->grpViewNav[2]->action(eventOf(d), nullptr, Variant());
    Ref<qelView> page = d->currentView;
    ASSERT_TRUE(page && page != Ref<qelView>(index));
    EXPECT_TRUE(isA<trovScaleView>(page));
    EXPECT_TRUE(c.isKind(page));
    EXPECT_EQ(page->content()->uBound() + 1, c.objects);
    EXPECT_TRUE(cast<trovScaleView>(page)->line());
    objectCounts[page->pID()] = c.objects;
    d->theCanvas()->deliverPaint();
  }
  Ref<FolderItem> file = saveAs(d, "scales.vyx");
  Ref<ddDepot> saved = readStore(file);
  for (const auto& s : index->content()->spList) {
    auto o = cast<trovViewObject>(s);
    if (o && isA<trovScaleView>(o->cocoonedView))
      records[o->cocoonedView->pID()] = scaleRecordRows(saved, o->cocoonedView->pID());
  }
  ASSERT_EQ(records.size(), 3u);
  d->theWindow()->CloseForQuit();

  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  // The pages are found in the index as they were, without being shown (showing one centres it again).
  Ref<trovGroupView> reopened = cast<trovGroupView>(
      cast<trovViewObject>(again->AllGroupView->content()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(reopened);
  Integer scales = 0;
  for (const auto& s : reopened->content()->spList) {
    auto o = cast<trovViewObject>(s);
    Ref<trovView> page = o ? o->cocoonedView : nullptr;
    if (!page || !records.count(page->pID())) continue;
    ++scales;
    EXPECT_TRUE(isA<trovScaleView>(page));
    EXPECT_EQ(page->content()->uBound() + 1, objectCounts[page->pID()]);
  }
  EXPECT_EQ(scales, 3);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  Ref<ddDepot> resaved = readStore(file);
  for (const auto& [id, rows] : records) EXPECT_EQ(scaleRecordRows(resaved, id), rows) << id;
}

TEST_F(StudyDocuments, ATimelineLaysOutPointsAboveAndSpansBelowAndComesBackFromItsFile) {
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovScaleView> page = newScalePage(eventOf(d), d, dialog, "dlSH");
  ASSERT_TRUE(page);
  Ref<trovTimeline> line = cast<trovTimeline>(page->line());
  ASSERT_TRUE(line);
  line->firstDatePart->changeDateString("1789");
  line->lastDatePart->changeDateString("1799");
  line->titlePart->changeSrcData("The French Revolution");
  page->layoutScale();
  EXPECT_EQ(page->myTitle(), "The French Revolution");
  EXPECT_TRUE(line->rangeValid);
  EXPECT_EQ(line->step.in, scaleValues::unit::years);
  // A press above the line adds a point, below it a span one step long.
  Ref<uiEvent> ev = eventOf(d);
  Ref<trovScaleItem> point = page->addItemAt(ev, line->xOf(1789.5), line->axisY() - 60);
  Ref<trovScaleItem> span = page->addItemAt(ev, line->xOf(1792), line->axisY() + 60);
  ASSERT_TRUE(point && span);
  point->beginPart->changeSrcData("1789/7/14");
  point->titlePart->changeSrcData("Storming of the Bastille");
  span->titlePart->changeSrcData("The Republic");
  page->layoutScale();
  EXPECT_FALSE(point->isSpan);
  EXPECT_TRUE(span->isSpan);
  EXPECT_LT(point->box->y() + point->box->h(), line->axisY());
  EXPECT_GT(span->box->y(), line->axisY());
  EXPECT_NEAR(point->anchorX, line->xOf(1789 + 194.0 / 365), 1e-6);
  // A date that does not read parks the item at the left end; the line says what is wrong with its range.
  Ref<trovScaleItem> bad = page->addItemAt(ev, line->xOf(1795), line->axisY() - 60);
  bad->beginPart->changeSrcData("soon");
  line->lastDatePart->changeDateString("1700");
  page->layoutScale();
  EXPECT_EQ(line->errorKey, "errDATEinverted");
  EXPECT_TRUE(line->ticks.empty());
  line->lastDatePart->changeDateString("17x");
  page->layoutScale();
  EXPECT_EQ(line->errorKey, "errDATEformat");
  line->lastDatePart->changeDateString("1799");
  page->layoutScale();
  EXPECT_TRUE(bad->parked);
  EXPECT_EQ(bad->anchorX, line->left());
  d->theCanvas()->deliverPaint();

  // Saved, opened and saved again, the page's records are the same, an entry of a class the page does not
  // know included.
  Ref<ddDepot> store = page->privID->dd.lock();
  auto strange = make<ddStuff>();
  Ref<ddID> strangeID = store->asIDsystem();
  strange->setGather(strangeID);
  strange->setAt("CLASS", Variant(Ref<Object>(make<pClassID>("QQQQ"))));
  strange->setAt("WHATEVER", Variant(Ref<Object>(make<pPlainString>("kept"))));
  page->contentID->append(strangeID->no);
  page->prepareSerialize(page->contentID);
  Ref<FolderItem> file = saveAs(d, "timeline.vyx");
  Ref<ddDepot> saved = readStore(file);
  const Integer pageNo = page->pID();
  const std::vector<String> rows = scaleRecordRows(saved, pageNo);
  d->theWindow()->CloseForQuit();
  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  Ref<trovScaleView> reopened;
  std::vector<Ref<qelView>> pages;
  globTROV::fillViewList(again, nullptr, pages, false, false);
  for (const Ref<qelView>& p : pages)
    if (p->pID() == pageNo) reopened = cast<trovScaleView>(p);
  ASSERT_TRUE(reopened);
  std::vector<Ref<trovScaleItem>> items = reopened->items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->titlePart->text(), "Storming of the Bastille");
  EXPECT_EQ(items[0]->beginPart->text(), "1789/7/14");
  EXPECT_EQ(items[1]->titlePart->text(), "The Republic");
  EXPECT_FALSE(items[1]->endPart->text().empty());
  EXPECT_EQ(reopened->myTitle(), "The French Revolution");
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  EXPECT_EQ(scaleRecordRows(readStore(file), pageNo), rows);
  Ref<ddDepot> resaved = readStore(file);
  bool strangeKept = false;
  for (Integer row : resaved->rowsOf(strangeID->no))
    if (!resaved->isDead(row) && resaved->dumpV(resaved->getV(row)).find("kept") != String::npos)
      strangeKept = true;
  EXPECT_TRUE(strangeKept);
}

TEST_F(StudyDocuments, ASegmentedTimelineKeepsItsZonesEndToEndThroughResizeAndUndo) {
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovSegmentView> page = cast<trovSegmentView>(newScalePage(eventOf(d), d, dialog, "dlSZ"));
  ASSERT_TRUE(page);
  Ref<uiEvent> ev = eventOf(d);
  page->addZone(ev);
  page->layoutScale();
  std::vector<Ref<trovSegmentZone>> zones = page->zones();
  ASSERT_EQ(zones.size(), 4u);
  auto endToEnd = [&] {
    for (size_t k = 1; k < zones.size(); ++k)
      EXPECT_DOUBLE_EQ(zones[k]->bounds->x(), zones[k - 1]->bounds->x() + zones[k - 1]->bounds->w());
    EXPECT_DOUBLE_EQ(page->line()->length(), 4 * 200.0);
  };
  endToEnd();
  // The line's handle scales every zone; one undo gives every width back.
  Ref<trovScaleLine> line = page->line();
  auto record = make<undoScaleLine>(Ref<undoABLE>(page));
  record->snapOf(line, *page);
  undos::doAdd(ev, record);
  zones[0]->zoneSize->x = 300;
  zones[2]->zoneSize->x = 100;
  page->layoutScale();
  EXPECT_DOUBLE_EQ(page->line()->length(), 800);
  EXPECT_DOUBLE_EQ(zones[3]->bounds->x(), line->left() + 600);
  zones[2]->zoneSize->x = 300;
  page->layoutScale();
  EXPECT_DOUBLE_EQ(page->line()->length(), 1000);
  undos::doUndo(ev);
  page->layoutScale();
  endToEnd();
}
}  // namespace
