// The three scale page kinds added to a study document through the add-page dialog: each opens with its
// line (and a segmented timeline with three zones), and the document saves and reopens them with their
// records as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "editing/uiTextEditor.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "graphics/bGraphics.h"
#include "platform/DrawnTexts.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scaleObjectsSupport.h"
#include "scales/scaleValues.h"
#include "scales/trovNumericView.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeView.h"
#include "scales/trovTimeline.h"
#include "scales/undoScaleLine.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pTextPresenter.h"
#include "store/storeTestSupport.h"
#include "study/document/studyDocumentSupport.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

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
  Ref<trovGroupView> index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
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
    EXPECT_EQ(page->content().objects()->uBound() + 1, c.objects);
    EXPECT_TRUE(cast<trovScaleView>(page)->line());
    objectCounts[page->pID()] = c.objects;
    d->theCanvas()->deliverPaint();
  }
  Ref<FolderItem> file = saveAs(d, "scales.vyx");
  Ref<ddDepot> saved = readStore(file);
  for (const auto& s : index->content().objects()->spList) {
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
      cast<trovViewObject>(again->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  ASSERT_TRUE(reopened);
  Integer scales = 0;
  for (const auto& s : reopened->content().objects()->spList) {
    auto o = cast<trovViewObject>(s);
    Ref<trovView> page = o ? o->cocoonedView : nullptr;
    if (!page || !records.count(page->pID())) continue;
    ++scales;
    EXPECT_TRUE(isA<trovScaleView>(page));
    EXPECT_EQ(page->content().objects()->uBound() + 1, objectCounts[page->pID()]);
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
  page->content().contentID->append(strangeID->no);
  page->prepareSerialize(page->content().contentID);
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
TEST_F(StudyDocuments, ANameLongerThanAnyScreenStartsWhereItsRoomDoesAndIsDrawnOnlyAsFarAsItShows) {
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovSegmentView> page = cast<trovSegmentView>(newScalePage(eventOf(d), d, dialog, "dlSZ"));
  ASSERT_TRUE(page);
  Ref<trovSegmentZone> zone = page->zones().at(1);
  Ref<trovScaleLine> line = page->line();
  // A name that fits is centred in its zone, and a title over its line.
  zone->namePart->changeSrcData("Renaissance");
  line->titlePart->changeSrcData("Histoire");
  page->layoutScale();
  EXPECT_NEAR(zone->namePart->topX + zone->namePart->topW / 2, zone->bounds->x() + zone->bounds->w() / 2, 1);
  EXPECT_NEAR(line->titlePart->topX + line->titlePart->topW / 2, line->left() + line->length() / 2, 1);
  // Far too long for any screen, they begin where the zone and the line begin, which a pupil sees.
  zone->namePart->changeSrcData(testSupport::repeated("Moyen \xC3\x82ge ", 30000));
  line->titlePart->changeSrcData(testSupport::repeated("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ", 30000));
  page->layoutScale();
  EXPECT_DOUBLE_EQ(zone->namePart->topX, zone->bounds->x());
  EXPECT_DOUBLE_EQ(line->titlePart->topX, line->left());
  size_t longest = 0;
  auto watched = drawnTexts::watch([&](const DrawnText& t) { longest = std::max(longest, t.text.size()); });
  Ref<Picture> pic = Picture::create(1200, 800, 32);
  page->drawVisible(eventOf(d), make<bGraphics>(pic->Graphics(), page->ctx), nullptr);
  drawnTexts::watch(watched);
  EXPECT_LT(longest, 20000u);
}

TEST_F(StudyDocuments, AChangedItemIsLaidOutWhereTheWholePageWouldLayItOut) {
  // Three hundred items close together, points and spans, titles of a few lengths; each change is typed
  // into one item, the page laid out as before its next drawing, then laid out whole: every item stands
  // where it stood, in the same row.
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<uiEvent> ev = eventOf(d);
  Ref<trovScaleView> page = newScalePage(ev, d, dialog, "dlSH");
  ASSERT_TRUE(page);
  page->line()->lineSize->x = 3000;
  const int n = 300;
  for (int k = 0; k < n; ++k) {
    Ref<trovScaleItem> item = page->newItem();
    item->myView = page;
    page->newIDforObject(item);
    const double year = 1900 + 100.0 * double((k * 37) % n) / n;
    item->titlePart->changeSrcData(String(k % 3 ? "Event " : "A longer event ") + std::to_string(k));
    item->beginPart->changeSrcData(scaleValues::writeDate(year, false));
    if (k % 4 == 3) item->endPart->changeSrcData(scaleValues::writeDate(year + 3, true));
    if (k % 11 == 0) item->place->y = 2;
    page->contentObjectInsert(item, -1);
  }
  page->layoutScale();
  std::vector<Ref<trovScaleItem>> items = page->items();
  auto where = [&] {
    std::vector<std::vector<double>> out;
    for (const Ref<trovScaleItem>& i : items)
      out.push_back({double(i->row), i->isSpan ? 1.0 : 0.0, i->box->x(), i->box->y(), i->box->w(),
                     i->box->h(), i->loc->x, i->loc->y, i->anchorX});
    out.push_back({page->line()->titlePart->topX, page->line()->titlePart->topY, page->line()->bounds->y()});
    return out;
  };
  struct Case {
    const char* what;
    size_t item;
    const char* part;  // "begin", "end" or "title"
    const char* text;
    bool few;  // laid out without placing most items again
  } cases[] = {
      {"a date moved a little", 150, "begin", "1950/6/1", false},
      {"a date moved far", 20, "begin", "1999", false},
      {"a title made longer", 77, "title", "A title much longer than any other on the line", false},
      {"a title made shorter", 78, "title", "E", false},
      {"a point made a span", 100, "end", "1960", false},
      {"a span made a point", 103, "end", "", false},
      {"a date that does not read", 60, "begin", "soon", false},
      {"a date outside the range", 61, "begin", "2150", false},
      {"the same date again", 62, "begin", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<trovScaleItem> item = items[c.item];
    const String part = c.part;
    Ref<uiTextEditor> edited = part == "title" ? Ref<uiTextEditor>(item->titlePart)
                               : part == "end" ? item->endPart
                                               : item->beginPart;
    edited->changeSrcData(*c.text || part != "begin" ? String(c.text) : edited->text());
    const size_t placedBefore = page->itemsLaidOut;
    edited->recalc(ev);
    page->layoutIfOwed();
    const size_t placed = page->itemsLaidOut - placedBefore;
    // Laid out, the page owes nothing more until the next change.
    const size_t settled = page->itemsLaidOut;
    page->layoutIfOwed();
    EXPECT_EQ(page->itemsLaidOut, settled);
    const auto quick = where();
    page->layoutScale();
    EXPECT_EQ(quick, where());
    EXPECT_LT(placed, size_t(n)) << "the whole page was laid out";
    if (c.few) {
      EXPECT_LE(placed, 3u);
    }
  }
  // Selecting an item shows its parts under its title, a box higher than the rows: every row moves.
  items[5]->setSelected(true);
  page->layoutIfOwed();
  const auto selected = where();
  page->layoutScale();
  EXPECT_EQ(selected, where());
  items[5]->setSelected(false);
  page->layoutIfOwed();
  const auto unselected = where();
  page->layoutScale();
  EXPECT_EQ(unselected, where());
}

// A study document read as the program reads it, zones' stored paint styles included.
class ScalePageFiles : public StudyDocuments {
 protected:
  storeTest::FactoriesGuard registry;
  Restore<Integer> paintCode{globQEL::TYP_paintStyle};
  bool paintStylesRead = (globQEL::initPaintPersistent(), true);
};

TEST_F(ScalePageFiles, TextsWiderThanAHundredThousandPointsAreSavedUnchangedAsTheyWereReadAndDrawnAsBefore) {
  // A hundred thousand characters of pointed Hebrew (a word with its points, and a space, 12,500 times) as
  // a historic timeline's title, an item's title and a segmented timeline's zone name: each line of them
  // measures far past 100,000 points.
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  const String pointed =
      testSupport::repeated("\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D ", 12500);
  Ref<trovScaleView> timeline = newScalePage(eventOf(d), d, dialog, "dlSH");
  ASSERT_TRUE(timeline);
  timeline->line()->titlePart->changeSrcData(pointed);
  Ref<trovScaleItem> item = timeline->addItemAt(eventOf(d), timeline->line()->xOf(timeline->line()->first),
                                                timeline->line()->axisY() - 60);
  ASSERT_TRUE(item);
  item->titlePart->changeSrcData(pointed);
  d->theCanvas()->activateEditor(eventOf(d), nullptr, false);
  timeline->layoutScale();
  d->theCanvas()->deliverPaint();
  Ref<trovSegmentView> segmented = cast<trovSegmentView>(newScalePage(eventOf(d), d, dialog, "dlSZ"));
  ASSERT_TRUE(segmented);
  segmented->zones().at(1)->namePart->changeSrcData(pointed);
  segmented->layoutScale();
  d->theCanvas()->deliverPaint();
  const Integer timelineNo = timeline->pID(), segmentedNo = segmented->pID();
  // The width each text was laid out at, and the place of the title.
  auto widths = [](const Ref<trovScaleView>& t, const Ref<trovSegmentView>& s) {
    const Ref<trovScaleItem> i = t->items().at(0);
    return std::vector<double>{t->line()->titlePart->src->width,
                               t->line()->titlePart->topW,
                               t->line()->titlePart->topX,
                               i->titlePart->src->width,
                               i->box->w(),
                               s->zones().at(1)->namePart->src->width};
  };
  const std::vector<double> laidOut = widths(timeline, segmented);
  for (double w : {laidOut[0], laidOut[3], laidOut[5]}) EXPECT_GT(w, 100000);
  // Saved from the index (with the widths measured, as every earlier version wrote them), so that the
  // document opens there and neither scale page is laid out again before it is saved.
  Ref<trovGroupView> index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  Ref<FolderItem> file = saveAs(d, "pointed.vyx");
  const String bytes = testSupport::readBytes(file);
  d->theWindow()->CloseForQuit();

  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  ASSERT_FALSE(cast<trovScaleView>(again->currentView));
  // Each long text holds the width it was laid out at, the one it writes back.
  Integer longTexts = 0;
  for (Integer r = 1; r <= again->depot->rowCount(); ++r)
    if (auto t = again->depot->getV(r).objectAs<pTextPresenter>(); t && t->length() == 100000) {
      ++longTexts;
      EXPECT_TRUE(t->width == laidOut[0] || t->width == laidOut[3] || t->width == laidOut[5]) << t->width;
    }
  EXPECT_EQ(longTexts, 3);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  EXPECT_TRUE(testSupport::readBytes(file) == bytes) << "the file changed";
  // Shown, each page lays its texts out as they were before the save.
  again->viewActivate(timelineNo, nullptr, nullptr, nullptr);
  again->theCanvas()->deliverPaint();
  auto reopened = cast<trovScaleView>(again->currentView);
  ASSERT_TRUE(reopened);
  again->viewActivate(segmentedNo, nullptr, nullptr, nullptr);
  again->theCanvas()->deliverPaint();
  auto reopenedZones = cast<trovSegmentView>(again->currentView);
  ASSERT_TRUE(reopenedZones);
  reopened->layoutScale();
  EXPECT_EQ(widths(reopened, reopenedZones), laidOut);
  again->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  EXPECT_TRUE(testSupport::readBytes(file) == bytes) << "the file changed once the pages were shown";
}

TEST_F(ScalePageFiles, AScrollFarDownThePageIsSavedUnchangedAndReopensThere) {
  // A segmented timeline whose names run to a million characters is placed a million and a half pixels
  // down its page: that scroll is the program's own, read and written back as it stands.
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovSegmentView> segmented = cast<trovSegmentView>(newScalePage(eventOf(d), d, dialog, "dlSZ"));
  ASSERT_TRUE(segmented);
  segmented->zones().at(1)->namePart->changeSrcData(
      "\xD0\xA1\xD1\x80\xD0\xB5\xD0\xB4\xD0\xBD\xD0\xB8\xD0\xB5 "
      "\xD0\xB2\xD0\xB5\xD0\xBA\xD0\xB0");
  d->theCanvas()->deliverPaint();
  segmented->scrollTo(eventOf(d), -40, 1500000, false);
  const Integer segmentedNo = segmented->pID();
  Ref<trovGroupView> index = cast<trovGroupView>(
      cast<trovViewObject>(d->AllGroupView->content().objects()->getObjBlindly(0))->cocoonedView);
  d->viewActivate(index->pID(), nullptr, nullptr, nullptr);
  Ref<FolderItem> file = saveAs(d, "scrolled.vyx");
  const String bytes = testSupport::readBytes(file);
  d->theWindow()->CloseForQuit();
  auto storedScroll = [&] {
    Ref<ddDepot> store = readStore(file);
    auto page = make<ddStuff>();
    page->setGather(store->toID(Variant(segmentedNo)));
    auto context = page->at("GCONTEXT").objectAs<pGContext>();
    return context ? std::pair<Integer, Integer>{context->sx, context->sy} : std::pair<Integer, Integer>{};
  };
  ASSERT_EQ(storedScroll(), (std::pair<Integer, Integer>{-40, 1500000}));

  // Opened, the page shown and left, and saved unchanged: the file keeps its bytes.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "not shown");
    Ref<trovDocument> again = openDocument(file);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    again->viewActivate(segmentedNo, nullptr, nullptr, nullptr);
    auto page = cast<trovSegmentView>(again->currentView);
    ASSERT_TRUE(page);
    // The window places the page as it opens it; the page keeps the scroll it read to write it back.
    auto context = cast<pGContext>(page->ctx);
    ASSERT_TRUE(context && context->offsetsRead);
    EXPECT_EQ(*context->offsetsRead, (std::pair<Integer, Integer>{-40, 1500000}));
    if (shown) again->theCanvas()->deliverPaint();
    again->viewActivate(index->pID(), nullptr, nullptr, nullptr);
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    EXPECT_TRUE(testSupport::readBytes(file) == bytes) << "the file changed";
    EXPECT_EQ(storedScroll(), (std::pair<Integer, Integer>{-40, 1500000}));
    again->theWindow()->CloseForQuit();
  }
}

TEST_F(ScalePageFiles, UnwrappedWidthsFarBeyondAnyLayoutOpenWithinRangeAndThePagesDrawAndSaveWhatTheyHold) {
  // A damaged file's unwrapped texts (titles, names) hold widths no layout measures: they read within
  // the farthest a stored place reads, the pages lay out and draw with finite places, and each text
  // writes the width it holds.
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  auto dialog = make<scaleAnsweringDialog>();
  Ref<trovDocument> d = newDocument();
  d->newPageDialog = dialog;
  Ref<trovScaleView> timeline = newScalePage(eventOf(d), d, dialog, "dlSH");
  ASSERT_TRUE(timeline);
  timeline->line()->titlePart->changeSrcData("Histoire");
  Ref<trovScaleItem> item = timeline->addItemAt(eventOf(d), timeline->line()->xOf(timeline->line()->first),
                                                timeline->line()->axisY() - 60);
  ASSERT_TRUE(item);
  item->titlePart->changeSrcData("Renaissance");
  d->theCanvas()->activateEditor(eventOf(d), nullptr, false);
  Ref<trovSegmentView> segmented = cast<trovSegmentView>(newScalePage(eventOf(d), d, dialog, "dlSZ"));
  ASSERT_TRUE(segmented);
  segmented->zones().at(1)->namePart->changeSrcData("Moyen \xC3\x82ge");
  const Integer timelineNo = timeline->pID(), segmentedNo = segmented->pID();
  Ref<FolderItem> file = saveAs(d, "widths.vyx");
  d->theWindow()->CloseForQuit();

  const double inf = std::numeric_limits<double>::infinity();
  const struct { double stored, read; } cases[] = {{1e300, 1e8}, {inf, 1e8}, {3e7, 3e7}};
  Integer n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(Str(c.stored));
    Ref<ddDepot> store = readStore(file);
    Integer unwrapped = 0;
    for (Integer r = 1; r <= store->rowCount(); ++r)
      if (auto t = store->getV(r).objectAs<pTextPresenter>(); t && !t->wrap && t->length() > 0) {
        t->width = c.stored;
        ++unwrapped;
      }
    EXPECT_GE(unwrapped, 3);
    Ref<FolderItem> damaged = rootItem()->Child("widths" + Str(++n) + ".vyx");
    writeStore(store, damaged);

    Ref<trovDocument> opened = openDocument(damaged);
    ASSERT_TRUE(opened && !opened->errorReadingDoc);
    for (Integer pageNo : {timelineNo, segmentedNo}) {
      opened->viewActivate(pageNo, nullptr, nullptr, nullptr);
      opened->theCanvas()->deliverPaint();
      auto page = cast<trovScaleView>(opened->currentView);
      ASSERT_TRUE(page);
      page->layoutScale();
      for (const Ref<trovScaleItem>& i : page->items())
        for (double v : {i->box->x(), i->box->y(), i->box->w(), i->anchorX}) EXPECT_TRUE(std::isfinite(v));
      EXPECT_TRUE(std::isfinite(page->line()->titlePart->topX));
      Ref<Picture> pic = Picture::create(800, 600, 32);
      page->drawVisible(eventOf(opened), make<bGraphics>(pic->Graphics(), page->ctx), nullptr);
    }
    // What each text holds is what the file gets.
    std::vector<double> held;
    for (Integer r = 1; r <= opened->depot->rowCount(); ++r)
      if (auto t = opened->depot->getV(r).objectAs<pTextPresenter>(); t && !t->wrap) {
        EXPECT_LE(t->width, c.read);
        held.push_back(t->width);
      }
    EXPECT_NE(std::find(held.begin(), held.end(), c.read), held.end());
    opened->setChanged(true);
    ASSERT_TRUE(opened->save());
    opened->theWindow()->CloseForQuit();
    std::vector<double> saved;
    Ref<ddDepot> again = readStore(damaged);
    for (Integer r = 1; r <= again->rowCount(); ++r)
      if (auto t = again->getV(r).objectAs<pTextPresenter>(); t && !t->wrap) saved.push_back(t->width);
    EXPECT_EQ(saved, held);
  }
}

}  // namespace
