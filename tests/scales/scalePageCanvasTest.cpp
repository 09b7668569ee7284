// The scale pages worked on the canvas as a pupil works them, through Qt's events: the item tool's press
// above and below the line, the drag of an item between rows, the line's end handle, the zones of a
// segmented timeline (added, resized, moved, deleted, their colours kept) and the items anchored to them,
// pastes, the values that do not read, Tab through an item's parts, a further line a file holds, the page
// as a picture and a print, and each step undone exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "canvas/theTools.h"
#include "canvas/undoStack.h"
#include "editing/bClipboard.h"
#include "foundation/bColor.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "platform/Beep.h"
#include "platform/DrawnTexts.h"
#include "platform/Picture.h"
#include "scaleObjectsSupport.h"
#include "scales/globScale.h"
#include "scales/scaleValues.h"
#include "scales/toolScaleItem.h"
#include "scales/trovScaleItem.h"
#include "scales/trovScaleLine.h"
#include "scales/trovSegmentView.h"
#include "scales/trovSegmentZone.h"
#include "scales/trovTimeline.h"
#include "store/ddStuff.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "store/storeTestSupport.h"
#include "study/document/studyDocumentSupport.h"
#include "support/uiDriver.h"

// A named namespace: the test files of a folder are compiled together.
namespace scaleCanvas {

using generalUtils::MU;
using studyDocumentTest::StudyDocuments;
using testSupport::Restore;

class ScalePagesOnCanvas : public StudyDocuments {
 protected:
  // The program reads stored paint styles from its start, as a zone's colour is.
  storeTest::FactoriesGuard registry;
  Restore<Integer> paintCode{globQEL::TYP_paintStyle};
  bool paintStylesRead = (globQEL::initPaintPersistent(), true);
  Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  Ref<scaleTest::scaleAnsweringDialog> dialog = make<scaleTest::scaleAnsweringDialog>();
  Ref<trovDocument> d;
  Ref<trovScaleView> page;
  std::unique_ptr<uiDriver::Driver> pupil;

  void TearDown() override {
    pupil.reset();
    StudyDocuments::TearDown();
  }
  // A new page of the kind, shown.
  void open(const char* kind) {
    d = newDocument();
    d->newPageDialog = dialog;
    page = scaleTest::newScalePage(eventOf(d), d, dialog, kind);
    ASSERT_TRUE(page) << kind;
    pupil = std::make_unique<uiDriver::Driver>(d->theCanvas());
    pupil->redraw();
  }
  Ref<trovScaleLine> line() { return page->line(); }
  // The canvas pixel of a page point.
  Integer px(double x) const { return Integer(std::lround(x * page->ctx->z + page->ctx->sx)); }
  Integer py(double y) const { return Integer(std::lround(y * page->ctx->z + page->ctx->sy)); }
  // The item tool taken from the page's toolbar, as the pupil takes it.
  void takeItemTool() {
    uiDriver::Found button = pupil->byTip(MU("ro +item"));
    ASSERT_TRUE(button);
    pupil->click(button);
    ASSERT_EQ(theTools::curTool(), Ref<uiSprite>(globScale::theScaleItemCreator()));
  }
  void takeSelectTool() {
    theTools::setTool(theTools::theToolSelecting);
    pupil->redraw();
  }
  String undoText() { return undos::doUndoGetText(eventOf(d)); }
  size_t undoCount() {
    Ref<undoStack> stack = undos::getUndoStack(eventOf(d));
    return stack ? stack->undoHistory.size() : 0;
  }
  void undo() {
    undos::doUndo(eventOf(d));
    pupil->redraw();
  }
  // The texts one drawing of the canvas shows.
  std::vector<String> textsShown() { return textsShown(*pupil); }
  static std::vector<String> textsShown(uiDriver::Driver& eye) {
    std::vector<String> all;
    auto before = drawnTexts::watch([&](const DrawnText& t) { all.push_back(t.text); });
    eye.redraw();
    drawnTexts::watch(before);
    return all;
  }
  static bool has(const std::vector<String>& texts, const String& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // A press of the item tool at a value of the line, the rise above (negative) or below it.
  Ref<trovScaleItem> pressAt(double value, double rise) {
    // Escape gives the select tool back: the item tool is taken again.
    if (theTools::curTool() != Ref<uiSprite>(globScale::theScaleItemCreator())) takeItemTool();
    const size_t before = page->items().size();
    pupil->click(px(line()->xOf(value)), py(line()->axisY() + rise));
    std::vector<Ref<trovScaleItem>> now = page->items();
    return now.size() == before + 1 ? now.back() : nullptr;
  }
  void closeEditing() {
    pupil->key("Escape");
    pupil->redraw();
  }
  // The records of the objects as the file holds them.
  std::vector<std::vector<String>> recordsIn(const Ref<FolderItem>& file,
                                             const std::vector<Integer>& numbers) {
    Ref<ddDepot> saved = readStore(file);
    std::vector<std::vector<String>> rows;
    for (Integer n : numbers) rows.push_back(scaleTest::scaleRecordRows(saved, n));
    return rows;
  }
  // The reopened document saved again, and closed: the file holds each record as it was.
  void expectSavedAgainAsBefore(const Ref<trovDocument>& again, const Ref<FolderItem>& file,
                                const std::vector<Integer>& numbers,
                                const std::vector<std::vector<String>>& rows) {
    again->setChanged(true);
    ASSERT_TRUE(again->save());
    EXPECT_EQ(recordsIn(file, numbers), rows);
    again->theWindow()->CloseForQuit();
  }
  // The item laid out and shown, then clicked near its top with the select tool.
  void clickItem(const Ref<trovScaleItem>& item) {
    page->layoutScale();
    pupil->redraw();
    takeSelectTool();
    pupil->click(px(item->box->x() + item->box->w() / 2), py(item->box->y() + 3));
  }
};

TEST(ScaleItemToolBeforeStartUp, IsNilAndAskingMakesAndRegistersNothing) {
  const size_t count = theTools::toolList.size();
  EXPECT_FALSE(globScale::theScaleItemCreator());
  EXPECT_FALSE(globScale::PRIVtheScaleItemCreator);
  EXPECT_EQ(theTools::toolList.size(), count);
}

TEST_F(ScalePagesOnCanvas, TheItemToolIsOneForEveryPageAndWindow) {
  const Ref<uiSprite> tool = globScale::theScaleItemCreator();
  ASSERT_TRUE(tool) << "made by the start-up";
  const size_t registered = theTools::toolList.size();
  // Two pages in one window, then a page in the window of another document.
  open("dlSH");
  takeItemTool();
  EXPECT_EQ(theTools::curTool(), tool);
  const Ref<trovScaleView> first = page;
  page = scaleTest::newScalePage(eventOf(d), d, dialog, "dlSZ");
  ASSERT_TRUE(page);
  ASSERT_NE(page, first);
  pupil->redraw();
  takeItemTool();
  EXPECT_EQ(theTools::curTool(), tool);
  const Ref<trovDocument> before = d;
  open("dlSN");
  ASSERT_NE(d->theWindow(), before->theWindow());
  takeItemTool();
  EXPECT_EQ(theTools::curTool(), tool);
  EXPECT_EQ(globScale::theScaleItemCreator(), tool);
  EXPECT_EQ(theTools::toolList.size(), registered);
}

TEST_F(ScalePagesOnCanvas, TheItemToolAddsAPointAboveAndASpanBelowSnappedAndOpensTheTitle) {
  struct Case {
    const char* kind;
    double value;
    double rise;
    const char* begin;
    const char* end;
    const char* undoKey;
  } cases[] = {
      // A new timeline runs from 1900 to 2000 in steps of 10 years, minor ticks 2 years apart.
      {"dlSH", 1950.7, -60, "1950", "", "undoTimeItem"},
      {"dlSH", 1921.2, 70, "1922", "1931", "undoTimeItem"},
      // A new numerical scale runs from 0 to 10 in steps of 1, minor ticks 0.2 apart.
      {"dlSN", 3.33, -60, "3.4", "", "undoNumItem"},
      {"dlSN", 7.05, 70, "7", "8", "undoNumItem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.value << (c.rise < 0 ? " above" : " below"));
    open(c.kind);
    takeItemTool();
    const size_t steps = undoCount();
    Ref<trovScaleItem> item = pressAt(c.value, c.rise);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->beginPart->text(), c.begin);
    EXPECT_EQ(item->endPart->text(), c.end);
    EXPECT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(undoText(), MU(c.undoKey));
    // The title is open: what the pupil types goes into it, and shows.
    pupil->type("Armistice");
    EXPECT_EQ(item->titlePart->text(), "Armistice");
    // Shown while typed, with the value parts under it.
    pupil->redraw();
    EXPECT_TRUE(item->partsShown);
    closeEditing();
    EXPECT_TRUE(has(textsShown(), "Armistice"));
    // Its editor closed and the item no longer selected, it folds its value parts away.
    EXPECT_FALSE(item->partsShown);
    // A numerical scale's item shows its value as a dot that stands out on the axis; elsewhere the bar
    // is plain.
    if (sameText(c.kind, "dlSN")) {
      const Integer ax = px(item->anchorX), ay = py(line()->axisY());
      const Integer bare = px(line()->xOf(c.value < 5 ? 9.5 : 0.5));
      const Color bar(0x3A4A6A);
      EXPECT_GT(pupil->probe({ax - 2, ay - 2, 5, 5}).countOtherThan(bar), 0);
      EXPECT_EQ(pupil->probe({bare - 2, ay - 2, 5, 5}).countOtherThan(bar), 0);
    }
    page->layoutScale();
    EXPECT_EQ(item->isSpan, c.rise > 0);
    if (c.rise < 0) {
      EXPECT_LT(item->box->y() + item->box->h(), line()->axisY());
    } else {
      EXPECT_GT(item->box->y(), line()->axisY());
    }
    // Its place is its value's x.
    EXPECT_NEAR(item->anchorX, line()->xOf(*item->beginValue()), 1e-6);
    // Undone, the typing first, then the item.
    while (undoCount() > steps) undo();
    EXPECT_TRUE(page->items().empty());
  }
}

// The line's ends stand at the dates under them: the middle of a new timeline is 1950, its right end
// 2000, and a line from a year to the same year is inverted.
TEST_F(ScalePagesOnCanvas, ATimelinesEndsStandAtTheDatesWrittenUnderThem) {
  open("dlSH");
  takeItemTool();
  Ref<trovScaleLine> l = line();
  const struct {
    double x;
    const char* begin;
  } presses[] = {{l->left() + l->length() / 2, "1950"}, {l->left() + l->length() - 1, "2000"}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.begin);
    if (theTools::curTool() != Ref<uiSprite>(globScale::theScaleItemCreator())) takeItemTool();
    const size_t before = page->items().size();
    pupil->click(px(press.x), py(l->axisY() - 60));
    ASSERT_EQ(page->items().size(), before + 1);
    EXPECT_EQ(page->items().back()->beginPart->text(), press.begin);
    closeEditing();
  }
  double first = 0, last = 0;
  EXPECT_EQ(l->readRange(first, last), "");
  EXPECT_EQ(first, 1900);
  EXPECT_EQ(last, 2000);
  cast<trovTimeline>(l)->lastDatePart->changeSrcData("1900");
  EXPECT_EQ(l->readRange(first, last), "errDATEinverted");
}

TEST_F(ScalePagesOnCanvas, APressOnAnItemWithTheItemToolSelectsItAndAddsNothing) {
  open("dlSH");
  takeItemTool();
  Ref<trovScaleItem> item = pressAt(1950, -60);
  ASSERT_TRUE(item);
  closeEditing();
  page->layoutScale();
  pupil->redraw();
  const size_t steps = undoCount();
  pupil->click(px(item->box->x() + item->box->w() / 2), py(item->box->y() + item->box->h() / 2));
  EXPECT_EQ(page->items().size(), 1u);
  EXPECT_EQ(undoCount(), steps);
  EXPECT_TRUE(item->isSelected);
}

TEST_F(ScalePagesOnCanvas, DraggingAnItemMovesItBetweenRowsAndOneUndoPutsItBack) {
  open("dlSH");
  takeItemTool();
  // Two points a year apart share no row; the second press is between the line and the first flag.
  Ref<trovScaleItem> a = pressAt(1950, -60);
  closeEditing();
  Ref<trovScaleItem> b = pressAt(1951, -14);
  closeEditing();
  ASSERT_TRUE(a && b);
  page->layoutScale();
  pupil->redraw();
  ASSERT_NE(a->row, b->row);
  Ref<trovScaleItem> low = a->row == 0 ? a : b;
  Ref<trovScaleItem> high = low == a ? b : a;
  // Selected, the item shows its parts: the rows are those of its box then.
  takeSelectTool();
  pupil->click(px(low->box->x() + low->box->w() / 2), py(low->box->y() + 3));
  ASSERT_TRUE(low->isSelected);
  pupil->redraw();
  const double rowHeight = low->box->h() + 2 * globScale::margY + 4;
  struct Case {
    const char* what;
    double rows;  // upward
    Integer lowRow, highRow;
  } cases[] = {
      {"two rows up", 2, 2, 0},
      {"a little, not a row", 0.3, 0, 1},
      {"down past the line stays on the first row", -3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double placeBefore = low->place->y;
    const Integer x = px(low->box->x() + low->box->w() / 2), y = py(low->box->y() + low->box->h() / 2);
    const size_t steps = undoCount();
    pupil->drag(x, y, x, y - Integer(std::lround(c.rows * rowHeight * page->ctx->z)), 40);
    page->layoutScale();
    EXPECT_EQ(low->row, c.lowRow);
    EXPECT_EQ(high->row, c.highRow);
    if (undoCount() > steps) {
      undo();
      page->layoutScale();
      EXPECT_EQ(low->place->y, placeBefore);
      EXPECT_EQ(low->row, 0);
      EXPECT_EQ(high->row, 1);
    }
  }
}

TEST_F(ScalePagesOnCanvas, TheEndHandleGivesTheLineItsLengthWithinBoundsInOneUndoStep) {
  struct Case {
    const char* kind;
    double dx;  // page units the handle is dragged
    double length;
  } cases[] = {
      {"dlSH", 200, 1000},
      {"dlSN", -300, 500},
      {"dlSH", -780, 100},
      {"dlSN", 0, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " dragged " << c.dx);
    open(c.kind);
    Ref<trovScaleLine> l = line();
    ASSERT_TRUE(l->endHandle);
    EXPECT_EQ(l->endHandle->myLook, 2);
    const Ref<bRect> h = l->endHandle->bounds;
    const double grabX = h->x() + h->w() / 2 + 1, grabY = h->y() + h->h() / 2;
    const size_t steps = undoCount();
    pupil->drag(px(grabX), py(grabY), px(grabX + c.dx), py(grabY));
    EXPECT_NEAR(l->length(), c.length, 1.0 / page->ctx->z + 1e-9);
    if (c.dx == 0) {
      EXPECT_EQ(undoCount(), steps);
      continue;
    }
    EXPECT_EQ(undoCount(), steps + 1);
    EXPECT_EQ(undoText(), MU("undoResizeLINE"));
    undo();
    EXPECT_DOUBLE_EQ(l->length(), 800);
  }
}

TEST_F(ScalePagesOnCanvas, TheBadValuesOfARangeAreToldInsideTheLineAndTheItemsStayEditable) {
  struct Case {
    const char* kind;
    const char* first;
    const char* last;
    const char* errorKey;  // empty: the range reads
  } cases[] = {
      {"dlSH", "1900", "19x0", "errDATEformat"},
      {"dlSH", "", "2000", "errDATEformat"},
      {"dlSH", "30000/1/1", "2000", "errDATEformat"},
      {"dlSH", "2000", "1900", "errDATEinverted"},
      {"dlSH", "1914/7/28", "1914/7/28", "errDATEinverted"},
      {"dlSH", "-10000", "100000", ""},
      {"dlSH", "-4500000000", "0", ""},
      {"dlSH", "1789-07-14", "1799/11/9", ""},
      {"dlSN", "0", "ten", "errNUMformat"},
      {"dlSN", "1e10", "2e10", "errNUMformat"},
      {"dlSN", "5", "-5", "errRANGE"},
      {"dlSN", "1", "1", "errRANGE"},
      {"dlSN", "-5", "5", ""},
      {"dlSN", "0,5", "1e3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.first << " to " << c.last);
    open(c.kind);
    takeItemTool();
    Ref<trovScaleItem> early = pressAt(line()->first + 0.2 * (line()->last - line()->first), -60);
    closeEditing();
    Ref<trovScaleItem> late = pressAt(line()->first + 0.7 * (line()->last - line()->first), -60);
    closeEditing();
    ASSERT_TRUE(early && late);
    Ref<trovScaleLine> l = line();
    l->firstPart()->changeSrcData(c.first);
    l->lastPart()->changeSrcData(c.last);
    l->internalChange(eventOf(d), Variant());
    const std::vector<String> shown = textsShown();
    EXPECT_EQ(l->errorKey, c.errorKey);
    const String message = String(c.errorKey).empty() ? String() : MU(c.errorKey);
    if (!message.empty()) {
      EXPECT_TRUE(has(shown, message));
      EXPECT_TRUE(l->ticks.empty());
      // Spread evenly in value order, inside the line.
      EXPECT_LT(early->anchorX, late->anchorX);
      EXPECT_GT(early->anchorX, l->left());
      EXPECT_LT(late->anchorX, l->left() + l->length());
    } else {
      EXPECT_FALSE(l->ticks.empty());
      // No label is written in exponent form.
      for (const auto& k : l->ticks) EXPECT_EQ(k.label.find('e'), String::npos) << k.label;
    }
    // The item stays editable: a click on its title opens it.
    pupil->redraw();
    takeSelectTool();
    pupil->doubleClick(px(early->titlePart->topX + 2),
                       py(early->titlePart->topY + early->titlePart->topH / 2));
    EXPECT_TRUE(early->titlePart->inEdition);
    closeEditing();
  }
}

TEST_F(ScalePagesOnCanvas, AnItemThatDoesNotReadIsParkedAndOneOutsideTheRangeIsDrawnAtTheNearerEnd) {
  open("dlSH");
  takeItemTool();
  Ref<trovScaleItem> item = pressAt(1950, -60);
  closeEditing();
  ASSERT_TRUE(item);
  Ref<trovScaleLine> l = line();
  struct Case {
    const char* begin;
    const char* end;
    bool parked;
    Integer outside;
    bool span, openEnd, endBeforeBegin;
    double at;  // the anchor's value; the line's ends stand for the values beyond them
    bool arrowLeft, arrowRight;
  } cases[] = {
      {"soon", "", true, 0, false, false, false, 1900, false, false},
      {"1850", "", false, -1, false, false, false, 1900, true, false},
      {"2100", "", false, 1, false, false, false, 2000, false, true},
      {"1950", "2300", false, 1, true, true, false, 1950, false, true},
      {"1950", "1940", false, 0, false, false, true, 1950, false, false},
      {"1800", "1900", false, -1, true, false, false, 1900, true, false},
      {"1850", "2100", false, -1, true, true, false, 1900, true, true},
  };
  // The red of the arrows, just outside an end of the line, level with the item's arrow.
  const auto arrowAt = [&](const Ref<trovScaleItem>& i, double x) {
    const double y = i->isSpan ? i->box->y() - 5 : i->lineY;
    return pupil->pixel(px(x), py(y)) == Color(0xC01818);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.begin << " to " << c.end);
    item->beginPart->changeSrcData(c.begin);
    item->endPart->changeSrcData(c.end);
    item->internalChange(eventOf(d), Variant());
    pupil->redraw();
    EXPECT_EQ(item->parked, c.parked);
    EXPECT_EQ(item->outside, c.outside);
    EXPECT_EQ(item->isSpan, c.span);
    EXPECT_EQ(item->openEnd, c.openEnd);
    EXPECT_EQ(item->endBeforeBegin, c.endBeforeBegin);
    EXPECT_NEAR(item->anchorX, l->xOf(c.at), 1e-6);
    EXPECT_EQ(arrowAt(item, l->left() - 3), c.arrowLeft);
    EXPECT_EQ(arrowAt(item, l->left() + l->length() + 3), c.arrowRight);
    // Nothing of it is lost, and it is still selected by a click.
    EXPECT_EQ(item->beginPart->text(), c.begin);
    takeSelectTool();
    pupil->click(px(item->box->x() + item->box->w() / 2), py(item->box->y() + 3));
    EXPECT_TRUE(item->isSelected);
    if (c.endBeforeBegin) {
      EXPECT_TRUE(has(textsShown(), MU("errDATEinverted")));
    }
  }
}

TEST_F(ScalePagesOnCanvas, PastedTextsAndPicturesMakeOrFillItems) {
  open("dlSN");
  auto clip = [](const Ref<Picture>& pic, const String& text) {
    auto c = make<bClipboard>();
    c->cPic = pic;
    c->cString = text;
    return c;
  };
  Ref<Picture> blue = Picture::create(40, 30, 32);
  mathAndGraphics::fillWithColor(blue, Color(0x3366CC));
  // A text makes a new item titled with it, on one line.
  ASSERT_TRUE(page->clipPaste(eventOf(d), clip(nullptr, "One half\nof it")));
  ASSERT_EQ(page->items().size(), 1u);
  Ref<trovScaleItem> half = page->items()[0];
  EXPECT_EQ(half->titlePart->text(), "One half of it");
  closeEditing();
  // A picture with nothing selected makes a new item holding it.
  page->selectClear(eventOf(d));
  ASSERT_TRUE(page->clipPaste(eventOf(d), clip(blue, String())));
  ASSERT_EQ(page->items().size(), 2u);
  EXPECT_TRUE(page->items()[1]->picturePart->picture());
  closeEditing();
  // With one item selected, the picture goes into it.
  clickItem(half);
  ASSERT_TRUE(half->isSelected);
  EXPECT_FALSE(half->picturePart->picture());
  ASSERT_TRUE(page->clipPaste(eventOf(d), clip(blue, String())));
  EXPECT_EQ(page->items().size(), 2u);
  EXPECT_TRUE(half->picturePart->picture());
}

TEST_F(ScalePagesOnCanvas, ZonesAreAddedResizedMovedAndDeletedEndToEndEachUndoneInOneStep) {
  open("dlSZ");
  auto seg = cast<trovSegmentView>(page);
  ASSERT_TRUE(seg);
  ASSERT_EQ(seg->zones().size(), 3u);
  // An empty zone's placeholder stands in its middle.
  for (const Ref<trovSegmentZone>& z : seg->zones())
    EXPECT_NEAR(z->namePart->topX + z->namePart->hitWidth(eventOf(d)) / 2,
                z->bounds->x() + z->bounds->w() / 2, 1);
  auto names = [&] {
    std::vector<String> out;
    for (const Ref<trovSegmentZone>& z : seg->zones()) out.push_back(z->namePart->text());
    return out;
  };
  auto endToEnd = [&] {
    std::vector<Ref<trovSegmentZone>> zones = seg->zones();
    double x = line()->left();
    for (const Ref<trovSegmentZone>& z : zones) {
      EXPECT_DOUBLE_EQ(z->bounds->x(), x);
      x += z->bounds->w();
    }
    EXPECT_DOUBLE_EQ(line()->length(), x - line()->left());
  };
  // "zone+" adds a zone at the end and opens its name.
  const size_t steps = undoCount();
  pupil->click(pupil->byTip(MU("ro +zone")));
  ASSERT_EQ(seg->zones().size(), 4u);
  EXPECT_EQ(undoText(), MU("undoNewZone"));
  EXPECT_EQ(undoCount(), steps + 1);
  pupil->type("Full");
  closeEditing();
  std::vector<Ref<trovSegmentZone>> zones = seg->zones();
  const char* given[] = {"New", "Waxing", "Waning"};
  for (size_t k = 0; k < 3; ++k) zones[k]->namePart->changeSrcData(given[k]);
  page->layoutScale();
  pupil->redraw();
  EXPECT_EQ(names(), (std::vector<String>{"New", "Waxing", "Waning", "Full"}));
  endToEnd();

  // An item anchored to the third zone follows it when the first one grows.
  takeItemTool();
  const Ref<bRect> third = zones[2]->bounds;
  // Between the band and the line's title.
  pupil->click(px(third->x() + third->w() / 2), py(third->y() - 10));
  closeEditing();
  ASSERT_EQ(page->items().size(), 1u);
  Ref<trovScaleItem> flag = page->items()[0];
  EXPECT_EQ(flag->zoneNumber, zones[2]->pID()->no);
  const double fractionBefore = flag->place->x;

  // The first zone's handle widens it by 100; the others follow, the flag with its zone.
  takeSelectTool();
  pupil->click(px(zones[0]->bounds->x() + 20), py(zones[0]->bounds->y() + 5));
  ASSERT_TRUE(zones[0]->isSelected);
  pupil->redraw();
  const Ref<bRect> h = zones[0]->sizeHandle->bounds;
  const double hx = h->x() + h->w() / 2, hy = h->y() + h->h() / 2;
  // The pointer finds the handle at the zone's right edge, the middle of the band included.
  ASSERT_EQ(pupil->at(px(hx), py(hy)), Ref<uiSprite>(zones[0]->sizeHandle));
  pupil->drag(px(hx), py(hy), px(hx + 100), py(hy));
  page->layoutScale();
  EXPECT_NEAR(zones[0]->zoneSize->x, 300, 1.0 / page->ctx->z + 1e-9);
  EXPECT_EQ(undoText(), MU("undoResize"));
  endToEnd();
  EXPECT_NEAR(flag->anchorX, zones[2]->bounds->x() + fractionBefore * zones[2]->bounds->w(), 1e-6);
  undo();
  page->layoutScale();
  EXPECT_DOUBLE_EQ(zones[0]->zoneSize->x, 200);
  endToEnd();

  // The second zone dragged past the last: the order changes in one step, undone in one.
  pupil->click(px(zones[1]->bounds->x() + 30), py(zones[1]->bounds->y() + 5));
  ASSERT_TRUE(zones[1]->isSelected);
  const double fromX = zones[1]->bounds->x() + 30, fromY = zones[1]->bounds->y() + 5;
  const size_t beforeDrag = undoCount();
  pupil->drag(px(fromX), py(fromY), px(zones[3]->bounds->x() + zones[3]->bounds->w() - 10), py(fromY));
  page->layoutScale();
  EXPECT_EQ(names(), (std::vector<String>{"New", "Waning", "Full", "Waxing"}));
  EXPECT_EQ(undoCount(), beforeDrag + 1);
  endToEnd();
  undo();
  page->layoutScale();
  EXPECT_EQ(names(), (std::vector<String>{"New", "Waxing", "Waning", "Full"}));
  endToEnd();

  // A deleted zone leaves no gap; its undo puts it back in its place.
  pupil->click(px(zones[1]->bounds->x() + 30), py(zones[1]->bounds->y() + 5));
  ASSERT_TRUE(zones[1]->isSelected);
  pupil->key("Delete");
  page->layoutScale();
  EXPECT_EQ(names(), (std::vector<String>{"New", "Waning", "Full"}));
  endToEnd();
  undo();
  page->layoutScale();
  EXPECT_EQ(seg->zones().size(), 4u);
  endToEnd();
}

// Copying the line is refused at the clipboard (ScalePageCopies); a copy of the whole page copies it.
TEST_F(ScalePagesOnCanvas, ALongNameWrittenRightToLeftShowsItsBeginningClearOfTheScrollBar) {
  // Names read from the right, of a few lengths, in every zone: what the canvas shows of each ends short
  // of the scroll bar at the window's right, so that the name's beginning shows.
  open("dlSZ");
  auto seg = cast<trovSegmentView>(page);
  ASSERT_TRUE(seg);
  const Integer width = d->theCanvas()->Width();
  for (size_t words : {60u, 300u, 3000u, 30000u}) {
    SCOPED_TRACE(words);
    const String name = testSupport::repeated("\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8 ", words);
    for (const Ref<trovSegmentZone>& z : seg->zones()) z->namePart->changeSrcData(name);
    page->layoutScale();
    Integer right = 0, drawn = 0;
    auto before = drawnTexts::watch([&](const DrawnText& t) {
      if (t.text.size() < 100 || t.right <= t.left) return;
      ++drawn;
      right = std::max(right, t.right);
    });
    pupil->redraw();
    drawnTexts::watch(before);
    ASSERT_GT(drawn, 0);
    EXPECT_LE(right, width - 15);
  }
}

TEST_F(ScalePagesOnCanvas, TheLineIsNotDeleted) {
  open("dlSN");
  takeSelectTool();
  Ref<trovScaleLine> l = line();
  pupil->click(px(l->left() + 100), py(l->axisY()));
  ASSERT_TRUE(l->isSelected);
  Beep::resetCount();
  pupil->key("Delete");
  EXPECT_EQ(page->line(), l);
  EXPECT_EQ(Beep::count(), 1);
}

TEST_F(ScalePagesOnCanvas, APageSavedReopenedShownAndSavedAgainKeepsEveryRecordAndWhatItDoesNotKnow) {
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    SCOPED_TRACE(kind);
    open(kind);
    takeItemTool();
    ASSERT_TRUE(pressAt(line()->first + 0.3 * (line()->last - line()->first), -60));
    pupil->type("First");
    closeEditing();
    ASSERT_TRUE(pressAt(line()->first + 0.6 * (line()->last - line()->first), 70));
    closeEditing();
    if (auto seg = cast<trovSegmentView>(page)) seg->addZone(eventOf(d));
    closeEditing();
    // A property no object binds, on each object, and an entry of a class the page does not know.
    Ref<ddDepot> store = page->privID->dd.lock();
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (auto o = cast<qelObject>(s); o && o->stuff)
        o->stuff->setAt("QQPROP", Variant(Ref<Object>(make<pPlainString>("kept " + o->myKind()->k4))));
    auto strange = make<ddStuff>();
    Ref<ddID> strangeID = store->asIDsystem();
    strange->setGather(strangeID);
    strange->setAt("CLASS", Variant(Ref<Object>(make<pClassID>("QQQQ"))));
    strange->setAt("WHATEVER", Variant(Ref<Object>(make<pPlainString>("kept"))));
    page->content().contentID->append(strangeID->no);
    page->prepareSerialize(page->content().contentID);
    pupil->redraw();
    const Integer pageNo = page->pID();
    std::vector<Integer> numbers{pageNo, strangeID->no};
    for (const Ref<uiSprite>& s : page->content().objects()->spList)
      if (auto o = cast<qelObject>(s); o && o->pID()) numbers.push_back(o->pID()->no);
    ASSERT_GE(numbers.size(), page->items().size() + 3);
    Ref<FolderItem> file = saveAs(d, String(kind) + ".vyx");
    const std::vector<std::vector<String>> rows = recordsIn(file, numbers);
    d->theWindow()->CloseForQuit();

    // Opened, the page shown (built and laid out), saved again.
    Ref<trovDocument> again = openDocument(file);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    again->viewActivate(pageNo, nullptr, nullptr, nullptr);
    again->theCanvas()->deliverPaint();
    auto reopened = cast<trovScaleView>(again->currentView);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->items().size(), 2u);
    expectSavedAgainAsBefore(again, file, numbers, rows);
  }
}

TEST_F(ScalePagesOnCanvas, AnItemPastedOnAnotherSegmentedTimelineTakesTheZoneAtTheSamePlaceElseTheFirst) {
  struct Case {
    size_t from;  // the place of the copied item's zone in a band of four
    size_t to;    // in a band of three
  } cases[] = {{2, 2}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.from);
    open("dlSZ");
    auto source = cast<trovSegmentView>(page);
    source->addZone(eventOf(d));
    closeEditing();
    page->layoutScale();
    pupil->redraw();
    const Ref<bRect> zone = source->zones()[c.from]->bounds;
    takeItemTool();
    pupil->click(px(zone->x() + zone->w() / 2), py(zone->y() - 10));
    closeEditing();
    ASSERT_EQ(page->items().size(), 1u);
    Ref<trovScaleItem> item = page->items()[0];
    page->layoutScale();
    pupil->redraw();
    pupil->click(px(item->box->x() + item->box->w() / 2), py(item->box->y() + 3));
    ASSERT_TRUE(item->isSelected);
    auto clip = make<bClipboard>();
    ASSERT_TRUE(page->clipCopy(eventOf(d), clip));

    auto target = cast<trovSegmentView>(scaleTest::newScalePage(eventOf(d), d, dialog, "dlSZ"));
    ASSERT_TRUE(target && target != source);
    page = target;
    pupil->redraw();
    ASSERT_TRUE(page->clipPaste(eventOf(d), clip));
    ASSERT_EQ(page->items().size(), 1u);
    page->layoutScale();
    EXPECT_EQ(page->items()[0]->zoneNumber, target->zones()[c.to]->pID()->no);
    EXPECT_EQ(item->zoneNumber, source->zones()[c.from]->pID()->no);
  }
}

TEST_F(ScalePagesOnCanvas, TicksShowTheirKindByTheirLengthEvenWhereAnEndsPartTakesTheLabel) {
  // The canvas pixels a tick reaches down from the bar, in page units: the longest run of pixels unlike
  // the page beside the line, in the columns round the tick's x.
  auto reach = [&](double value) {
    const double x = line()->xOf(value), below = line()->axisY() + line()->thickness() / 2;
    const Integer from = py(below) + 1, to = py(below + 24);
    Integer most = 0;
    for (Integer cx = px(x) - 1; cx <= px(x) + 1; ++cx) {
      Integer run = 0;
      for (Integer y = from; y <= to && pupil->pixel(cx, y) != pupil->pixel(px(line()->left() - 30), y); ++y)
        ++run;
      most = std::max(most, run);
    }
    return double(most) / page->ctx->z;
  };
  enum Expect { shorter, same, longer };
  struct Case {
    const char* kind;
    double value;     // a tick of a new line
    double labelled;  // a labelled tick of the same line between its ends, to compare with
    Expect expect;
    const char* why;
  } cases[] = {
      {"dlSN", 0, 1, longer, "the 0 tick, under the first number, stands out"},
      {"dlSN", 0.2, 1, shorter, "a minor tick"},
      {"dlSN", 5, 1, same, "a labelled tick"},
      {"dlSH", 1900, 1910, same, "the first year's tick, under the first date, keeps its labelled length"},
      {"dlSH", 1902, 1910, shorter, "a minor tick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.value << ": " << c.why);
    open(c.kind);
    const double tick = reach(c.value), labelled = reach(c.labelled);
    ASSERT_GT(labelled, 2);
    switch (c.expect) {
      case shorter:
        EXPECT_LT(tick, labelled - 1);
        break;
      case same:
        EXPECT_NEAR(tick, labelled, 1);
        break;
      case longer:
        EXPECT_GT(tick, labelled + 1);
        break;
    }
  }
}

TEST_F(ScalePagesOnCanvas, UnderAYearTheItemToolSnapsToTheNearestMonthOrDay) {
  struct Case {
    const char* first;
    const char* last;
    scaleValues::date at;  // where the press lands
    double dayFraction;    // and how far into that day
    const char* begin;
  } cases[] = {
      // A year along the line: steps of a month, a press goes to the nearer first of a month.
      {"2001", "2001/12/31", {2001, 2, 20}, 0, "2001/3/1"},
      {"2001", "2001/12/31", {2001, 2, 5}, 0, "2001/2/1"},
      {"2001", "2001/12/31", {2001, 12, 25}, 0, "2001/12/31"},
      // A month along the line: steps of days, a press late in a day goes to the next one.
      {"2001/1/1", "2001/1/31", {2001, 1, 10}, 0.8, "2001/1/11"},
      {"2001/1/1", "2001/1/31", {2001, 1, 10}, 0.2, "2001/1/10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.last << ", pressed near " << c.begin);
    open("dlSH");
    line()->firstPart()->changeSrcData(c.first);
    line()->lastPart()->changeSrcData(c.last);
    line()->internalChange(eventOf(d), Variant());
    pupil->redraw();
    ASSERT_TRUE(line()->errorKey.empty());
    const double value = scaleValues::dateValue(c.at) + c.dayFraction / 365;
    Ref<trovScaleItem> item = pressAt(value, -60);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->beginPart->text(), c.begin);
    closeEditing();
  }
}

TEST_F(ScalePagesOnCanvas, AFurtherLineAFileHoldsIsKeptAndSavedButNeitherDrawnNorDeleted) {
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    SCOPED_TRACE(kind);
    open(kind);
    Ref<trovScaleLine> first = line();
    // A second line, as a file may hold one, with a title of its own where the pupil would see it.
    auto second = cast<trovScaleLine>(page->newAnyObject(first->myKind()));
    ASSERT_TRUE(second);
    page->newIDforObject(second);
    second->titlePart->changeSrcData("Second line");
    second->moveTo(first->left(), first->axisY() + 160);
    page->contentObjectInsert(second, -1);
    page->layoutScale();
    EXPECT_EQ(page->line(), first);
    EXPECT_FALSE(has(textsShown(), "Second line"));
    EXPECT_NE(pupil->at(px(second->left() + 100), py(second->axisY())), Ref<uiSprite>(second));
    // Everything selected and deleted: both lines stay, with a beep.
    takeSelectTool();
    page->selectAll(eventOf(d));
    Beep::resetCount();
    pupil->key("Delete");
    EXPECT_EQ(Beep::count(), 1);
    EXPECT_GE(page->content().objects()->has(second), 0);
    EXPECT_EQ(page->line(), first);

    // Saved and reopened, the page uses its first line and keeps the second, record for record.
    const Integer pageNo = page->pID(), firstNo = first->pID()->no, secondNo = second->pID()->no;
    Ref<FolderItem> file = saveAs(d, String(kind) + "-two-lines.vyx");
    const std::vector<std::vector<String>> rows = recordsIn(file, {secondNo});
    d->theWindow()->CloseForQuit();
    Ref<trovDocument> again = openDocument(file);
    ASSERT_TRUE(again && !again->errorReadingDoc);
    again->viewActivate(pageNo, nullptr, nullptr, nullptr);
    uiDriver::Driver reader(again->theCanvas());
    const std::vector<String> shown = textsShown(reader);
    auto reopened = cast<trovScaleView>(again->currentView);
    ASSERT_TRUE(reopened && reopened->line());
    EXPECT_EQ(reopened->line()->pID()->no, firstNo);
    EXPECT_FALSE(has(shown, "Second line"));
    expectSavedAgainAsBefore(again, file, {secondNo}, rows);
  }
}

TEST_F(ScalePagesOnCanvas, TabWalksAnItemsTitleValuesAndCommentsEachShownWhereThePupilTypes) {
  struct Case {
    const char* kind;
    // Typed into the parts after the title, in Tab's order; an empty text passes over the part.
    std::vector<const char*> typed;
    // The placeholders of the empty parts the item shows while it is selected.
    std::vector<const char*> placeholders;
    double value;  // the value the item stands at once typed; NAN: none
  } cases[] = {
      {"dlSH",
       {"1918/11/11", "", "Signed in a railway car"},
       {"xptx_fin00", "xptx_descItem"},
       scaleValues::dateValue({1918, 11, 11})},
      {"dlSN", {"0,5", "2", "A half and more"}, {"xptx_fin00", "xptx_descItem"}, 0.5},
      // A flag of a segmented timeline shows its comments once they are open or hold text.
      {"dlSZ", {"Seen all night"}, {}, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    open(c.kind);
    takeItemTool();
    Ref<trovScaleItem> item = pressAt(line()->first + 0.1 * (line()->last - line()->first), -60);
    ASSERT_TRUE(item);
    pupil->type("Armistice");
    closeEditing();
    clickItem(item);
    ASSERT_TRUE(item->isSelected);
    std::vector<String> shown = textsShown();
    for (const char* key : c.placeholders) EXPECT_TRUE(has(shown, MU(key))) << key;
    // From the title, Tab walks the parts; each opens inside the item, where the typing shows.
    pupil->doubleClick(px(item->titlePart->topX + 2), py(item->titlePart->topY + item->titlePart->topH / 2));
    ASSERT_TRUE(item->titlePart->inEdition);
    std::vector<Ref<uiTextEditor>> order{item->beginPart, item->endPart,
                                         Ref<uiTextEditor>(item->descriptionPart)};
    if (!item->beginPart) order = {Ref<uiTextEditor>(item->descriptionPart)};
    ASSERT_EQ(order.size(), c.typed.size());
    for (size_t k = 0; k < order.size(); ++k) {
      SCOPED_TRACE(k);
      pupil->key("Tab");
      pupil->redraw();
      const Ref<uiTextEditor>& part = order[k];
      ASSERT_TRUE(part->inEdition);
      EXPECT_TRUE(item->box->contains(make<bPoint>(part->topX + 1, part->topY + 1)));
      if (String(c.typed[k]).empty()) continue;
      // What the press wrote there is typed over.
      pupil->key("End");
      for (size_t n = part->text().size(); n > 0; --n) pupil->key("Backspace");
      pupil->type(c.typed[k]);
      EXPECT_EQ(part->text(), c.typed[k]);
    }
    closeEditing();
    page->selectClear(eventOf(d));
    EXPECT_EQ(item->titlePart->text(), "Armistice");
    shown = textsShown();
    EXPECT_TRUE(has(shown, c.typed.back()));
    // Unselected, the parts left empty fold away with their placeholders.
    EXPECT_FALSE(has(shown, MU("xptx_fin00")));
    if (!std::isnan(c.value)) {
      EXPECT_NEAR(item->anchorX, line()->xOf(c.value), 1e-6);
    }
  }
}

TEST_F(ScalePagesOnCanvas, ReturnInADatePartEndsItsTypingAndTheNextLettersLeaveTheTitleWhole) {
  const String title = "World War I begins";
  struct Case {
    const char* kind;
    const char* part;   // "title", "begin" or "end"
    const char* typed;  // over what the part held
  } cases[] = {
      {"dlSH", "begin", "1914/7/28"}, {"dlSH", "end", "1918/11/11"}, {"dlSH", "title", "World War I begins"},
      {"dlSN", "begin", "3"},         {"dlSN", "end", "4,5"},        {"dlSN", "title", "World War I begins"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.kind) + " " + c.part);
    open(c.kind);
    takeItemTool();
    Ref<trovScaleItem> item = pressAt(line()->first + 0.3 * (line()->last - line()->first), -60);
    ASSERT_TRUE(item);
    pupil->type(title);
    closeEditing();
    // The item selected, the pupil clicks into its part with the text tool (a new page's), types there
    // and presses Return.
    clickItem(item);
    ASSERT_TRUE(item->isSelected);
    page->layoutScale();
    theTools::setTool(theTools::theToolEditing);
    pupil->redraw();
    const String which = c.part;
    const Ref<uiTextEditor> part = which == "title" ? Ref<uiTextEditor>(item->titlePart)
                                   : which == "end" ? item->endPart
                                                    : item->beginPart;
    ASSERT_TRUE(part);
    pupil->click(px(part->topX + 2), py(part->topY + part->topH / 2));
    ASSERT_TRUE(part->inEdition);
    pupil->key("End");
    for (size_t n = part->text().size(); n > 0; --n) pupil->key("Backspace");
    pupil->type(c.typed);
    pupil->key("Return");
    pupil->redraw();
    // The typing has ended, and no other part took it up.
    EXPECT_EQ(d->theCanvas()->theEditor, nullptr);
    for (const Ref<uiTextEditor>& p : {Ref<uiTextEditor>(item->titlePart), item->beginPart, item->endPart,
                                       Ref<uiTextEditor>(item->descriptionPart)}) {
      if (p) {
        EXPECT_FALSE(p->inEdition);
      }
    }
    EXPECT_EQ(part->text(), c.typed);
    // Letters typed now go into no part of the item.
    pupil->type("xyz");
    pupil->redraw();
    EXPECT_EQ(item->titlePart->text(), title);
    EXPECT_EQ(part->text(), c.typed);
    EXPECT_TRUE(item->isSelected);
  }
}

TEST_F(ScalePagesOnCanvas, APictureOrAPrintOfThePageShowsNoHandleHaloNorPlaceholder) {
  const Color handle = mathAndGraphics::HSB(208, 65, 100);
  auto handlePixels = [&](const Ref<Picture>& pic) {
    Integer n = 0;
    for (Integer y = 0; y < pic->Height(); ++y)
      for (Integer x = 0; x < pic->Width(); ++x) n += pic->Graphics()->Pixel(x, y) == handle;
    return n;
  };
  for (const char* kind : {"dlSH", "dlSN", "dlSZ"}) {
    SCOPED_TRACE(kind);
    open(kind);
    takeSelectTool();
    // The line selected: on the screen its end handle shows.
    Ref<trovScaleLine> l = line();
    page->selectAddAlone(l);
    pupil->redraw();
    std::vector<String> texts;
    auto before = drawnTexts::watch([&](const DrawnText& t) { texts.push_back(t.text); });
    Ref<Picture> pic = page->exportAsPNG(eventOf(d));
    drawnTexts::watch(before);
    ASSERT_TRUE(pic);
    EXPECT_EQ(handlePixels(pic), 0);
    EXPECT_FALSE(has(texts, MU("explicTitrePage")));
    // A sheet printed from the page.
    texts.clear();
    Ref<Picture> sheet = Picture::create(900, 500, 32);
    auto g = make<bGraphics>(sheet->Graphics(), make<bGContext>());
    g->forPrinting = true;
    g->setForeColor(Color(0xFFFFFF));
    g->fillRect(0, 0, 900, 500, 0, false);
    before = drawnTexts::watch([&](const DrawnText& t) { texts.push_back(t.text); });
    page->printScaledIntoArea(eventOf(d), g, make<bRect>(10, 10, 880, 480), 2, 2);
    drawnTexts::watch(before);
    EXPECT_EQ(handlePixels(sheet), 0);
    EXPECT_FALSE(has(texts, MU("explicTitrePage")));
    EXPECT_TRUE(l->isSelected);
  }
}

TEST_F(ScalePagesOnCanvas, TheSegmentedLinesHandleScalesEveryZoneInProportionInOneUndoStep) {
  open("dlSZ");
  auto seg = cast<trovSegmentView>(page);
  std::vector<Ref<trovSegmentZone>> zones = seg->zones();
  ASSERT_EQ(zones.size(), 3u);
  zones[1]->zoneSize->x = 100;
  zones[2]->zoneSize->x = 300;
  page->layoutScale();
  pupil->redraw();
  ASSERT_DOUBLE_EQ(line()->length(), 600);
  const Ref<bRect> h = line()->endHandle->bounds;
  const double grabX = h->x() + h->w() / 2 + 1, grabY = h->y() + h->h() / 2;
  const size_t steps = undoCount();
  pupil->drag(px(grabX), py(grabY), px(grabX + 300), py(grabY));
  page->layoutScale();
  const double tolerance = 2.0 / page->ctx->z;
  EXPECT_NEAR(line()->length(), 900, tolerance);
  EXPECT_NEAR(zones[0]->zoneSize->x, 300, tolerance);
  EXPECT_NEAR(zones[1]->zoneSize->x, 150, tolerance);
  EXPECT_NEAR(zones[2]->zoneSize->x, 450, tolerance);
  EXPECT_DOUBLE_EQ(zones[2]->bounds->x() + zones[2]->bounds->w(), line()->left() + line()->length());
  EXPECT_EQ(undoCount(), steps + 1);
  EXPECT_EQ(undoText(), MU("undoResizeLINE"));
  undo();
  page->layoutScale();
  EXPECT_DOUBLE_EQ(zones[0]->zoneSize->x, 200);
  EXPECT_DOUBLE_EQ(zones[1]->zoneSize->x, 100);
  EXPECT_DOUBLE_EQ(zones[2]->zoneSize->x, 300);
  EXPECT_DOUBLE_EQ(line()->length(), 600);
}

TEST_F(ScalePagesOnCanvas, AFlagDroppedOnAnotherZoneIsAnchoredThereAndFollowsItsZoneWhenTheZoneMoves) {
  open("dlSZ");
  auto seg = cast<trovSegmentView>(page);
  std::vector<Ref<trovSegmentZone>> zones = seg->zones();
  ASSERT_EQ(zones.size(), 3u);
  takeItemTool();
  const Ref<bRect> first = zones[0]->bounds;
  pupil->click(px(first->x() + first->w() / 2), py(first->y() - 10));
  closeEditing();
  ASSERT_EQ(page->items().size(), 1u);
  Ref<trovScaleItem> flag = page->items()[0];
  ASSERT_EQ(flag->zoneNumber, zones[0]->pID()->no);
  const double fractionBefore = flag->place->x;

  // Dragged along the band to a quarter of the third zone.
  clickItem(flag);
  ASSERT_TRUE(flag->isSelected);
  const Ref<bRect> third = zones[2]->bounds;
  const double dx = third->x() + third->w() / 4 - flag->box->x();
  const Integer x = px(flag->box->x() + flag->box->w() / 2), y = py(flag->box->y() + flag->box->h() / 2);
  const size_t steps = undoCount();
  pupil->drag(x, y, x + Integer(std::lround(dx * page->ctx->z)), y, 20);
  page->layoutScale();
  EXPECT_EQ(undoCount(), steps + 1);
  EXPECT_EQ(flag->zoneNumber, zones[2]->pID()->no);
  EXPECT_NEAR(flag->place->x, 0.25, 2.0 / page->ctx->z / third->w());

  // The third zone dragged to the front of the band: the flag goes with it.
  pupil->click(px(third->x() + 30), py(third->y() + 5));
  ASSERT_TRUE(zones[2]->isSelected);
  pupil->drag(px(third->x() + 30), py(third->y() + 5), px(first->x() + 10), py(third->y() + 5));
  page->layoutScale();
  ASSERT_EQ(seg->zones().front(), zones[2]);
  EXPECT_NEAR(flag->anchorX, zones[2]->bounds->x() + flag->place->x * zones[2]->bounds->w(), 1e-6);
  EXPECT_LT(flag->anchorX, zones[2]->bounds->x() + zones[2]->bounds->w());

  // Each step undone in one: the band's order, then the flag's zone and place.
  undo();
  page->layoutScale();
  EXPECT_EQ(seg->zones(), zones);
  undo();
  page->layoutScale();
  EXPECT_EQ(flag->zoneNumber, zones[0]->pID()->no);
  EXPECT_DOUBLE_EQ(flag->place->x, fractionBefore);
}

TEST_F(ScalePagesOnCanvas, AZoneBroughtBackByAnUndoOrARedoTakesItsPlaceInTheBand) {
  struct Case {
    const char* what;
    bool added;  // else deleted
  } cases[] = {{"added after the second zone, undone, redone", true},
               {"the second zone deleted, undone", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("dlSZ");
    auto seg = cast<trovSegmentView>(page);
    const char* given[] = {"New", "Waxing", "Full"};
    for (size_t k = 0; k < 3; ++k) seg->zones()[k]->namePart->changeSrcData(given[k]);
    auto names = [&] {
      std::vector<String> out;
      for (const Ref<trovSegmentZone>& z : seg->zones()) out.push_back(z->namePart->text());
      return out;
    };
    page->layoutScale();
    pupil->redraw();
    takeSelectTool();
    Ref<trovSegmentZone> second = seg->zones()[1];
    pupil->click(px(second->bounds->x() + 20), py(second->bounds->y() + 5));
    ASSERT_TRUE(second->isSelected);
    const size_t steps = undoCount();
    if (c.added) {
      pupil->click(pupil->byTip(MU("ro +zone")));
      closeEditing();
      ASSERT_EQ(seg->zones().size(), 4u);
      seg->zones()[2]->namePart->changeSrcData("Waning");
      const std::vector<String> four{"New", "Waxing", "Waning", "Full"};
      EXPECT_EQ(names(), four);
      ASSERT_EQ(undoCount(), steps + 1);
      undo();
      EXPECT_EQ(names(), (std::vector<String>{"New", "Waxing", "Full"}));
      undos::doRedo(eventOf(d));
      pupil->redraw();
      EXPECT_EQ(names(), four);
    } else {
      pupil->key("Delete");
      EXPECT_EQ(names(), (std::vector<String>{"New", "Full"}));
      ASSERT_EQ(undoCount(), steps + 1);
      undo();
      EXPECT_EQ(names(), (std::vector<String>{"New", "Waxing", "Full"}));
    }
    page->layoutScale();
    double x = line()->left();
    for (const Ref<trovSegmentZone>& z : seg->zones()) {
      EXPECT_DOUBLE_EQ(z->bounds->x(), x);
      x += z->bounds->w();
    }
  }
}

TEST_F(ScalePagesOnCanvas, ZonesKeepTheirOwnColoursThroughASaveAndAReopen) {
  open("dlSZ");
  auto seg = cast<trovSegmentView>(page);
  // The colour each zone shows, away from its frame and its name.
  auto colours = [](uiDriver::Driver& eye, const Ref<trovSegmentView>& p) {
    eye.redraw();
    std::vector<Color> out;
    for (const Ref<trovSegmentZone>& z : p->zones()) {
      const Integer x = Integer(std::lround((z->bounds->x() + 6) * p->ctx->z + p->ctx->sx));
      const Integer y = Integer(std::lround((z->bounds->y() + 4) * p->ctx->z + p->ctx->sy));
      out.push_back(eye.probe({x, y, 6, 4}).dominant());
    }
    return out;
  };
  // A new page's three zones, each in its colour.
  const std::vector<Color> fresh = colours(*pupil, seg);
  // "zone+" with the second zone selected: the new zone, third in the band, takes the palette's fourth
  // colour.
  takeSelectTool();
  Ref<trovSegmentZone> second = seg->zones()[1];
  pupil->click(px(second->bounds->x() + 20), py(second->bounds->y() + 5));
  ASSERT_TRUE(second->isSelected);
  pupil->click(pupil->byTip(MU("ro +zone")));
  closeEditing();
  std::vector<Ref<trovSegmentZone>> zones = seg->zones();
  ASSERT_EQ(zones.size(), 4u);
  ASSERT_NE(zones[2], second);
  // The pupil gives the first zone a fill of their own, as the style panel does.
  const Color chosen(0xCC3333);
  auto style = make<someParams>();
  style->setValue("fillColor", Variant(Ref<Object>(make<bColor>(chosen))));
  zones[0]->styleApply(eventOf(d), style);
  page->selectClear(eventOf(d));
  page->layoutScale();
  const std::vector<Color> shown = colours(*pupil, seg);
  EXPECT_EQ(shown[0], chosen);
  for (size_t k = 1; k < shown.size(); ++k)
    for (size_t j = 0; j < k; ++j) EXPECT_NE(shown[k], shown[j]) << k << " " << j;
  std::vector<Integer> numbers;
  for (const Ref<trovSegmentZone>& z : zones) numbers.push_back(z->pID()->no);
  const Integer pageNo = page->pID();
  Ref<FolderItem> file = saveAs(d, "colours.vyx");
  const std::vector<std::vector<String>> rows = recordsIn(file, numbers);
  d->theWindow()->CloseForQuit();

  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  again->viewActivate(pageNo, nullptr, nullptr, nullptr);
  uiDriver::Driver reader(again->theCanvas());
  auto reopened = cast<trovSegmentView>(again->currentView);
  ASSERT_TRUE(reopened);
  reader.redraw();
  EXPECT_EQ(colours(reader, reopened), shown);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  EXPECT_EQ(recordsIn(file, numbers), rows);
  // Records that hold no paint style, as an older program wrote them.
  for (const Ref<trovSegmentZone>& z : reopened->zones()) z->stuff->remove("PAINTSTYLE");
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  again->theWindow()->CloseForQuit();

  // Opened, they take the palette's colours by their places, as a new page's zones do.
  Ref<trovDocument> older = openDocument(file);
  ASSERT_TRUE(older && !older->errorReadingDoc);
  older->viewActivate(pageNo, nullptr, nullptr, nullptr);
  uiDriver::Driver olderEye(older->theCanvas());
  auto olderPage = cast<trovSegmentView>(older->currentView);
  ASSERT_TRUE(olderPage);
  const std::vector<Color> byPlace = colours(olderEye, olderPage);
  older->theWindow()->CloseForQuit();
  ASSERT_EQ(byPlace.size(), 4u);
  ASSERT_EQ(fresh.size(), 3u);
  for (size_t k = 0; k < fresh.size(); ++k) EXPECT_EQ(byPlace[k], fresh[k]) << k;
  for (size_t k = 0; k < 3; ++k) EXPECT_NE(byPlace[3], byPlace[k]) << k;
}

TEST_F(ScalePagesOnCanvas, AFlagAndTheLineTakeTheColoursTheStylePanelGivesAndKeepThemInTheFile) {
  open("dlSH");
  Ref<trovScaleItem> item = pressAt(1950, -60);
  ASSERT_TRUE(item);
  closeEditing();
  page->selectClear(eventOf(d));
  // The colour most of the flag's box shows, and the bar's between two ticks.
  auto flagColour = [&](uiDriver::Driver& eye, const Ref<trovScaleView>& p) {
    Ref<trovScaleItem> i = p->items().at(0);
    const Ref<bRect>& b = i->box;
    const auto at = [&](double v, double o) { return Integer(std::lround(v * p->ctx->z + o)); };
    return eye
        .probe({at(b->x() + 2, p->ctx->sx), at(b->y() + 2, p->ctx->sy), Integer(b->w() * p->ctx->z) - 4,
                Integer(b->h() * p->ctx->z) - 4})
        .dominant();
  };
  auto barColour = [&](uiDriver::Driver& eye, const Ref<trovScaleView>& p) {
    Ref<trovScaleLine> l = p->line();
    const Integer x = Integer(std::lround(l->xOf(1953) * p->ctx->z + p->ctx->sx));
    const Integer y = Integer(std::lround(l->axisY() * p->ctx->z + p->ctx->sy));
    return eye.probe({x, y - 2, 4, 4}).dominant();
  };
  pupil->redraw();
  const Color flagBefore = flagColour(*pupil, page), barBefore = barColour(*pupil, page);
  // The pupil gives each a fill of their own, as the style panel does.
  const Color flagChosen(0x33AA55), barChosen(0xAA3355);
  auto fill = [](Color c) {
    auto style = make<someParams>();
    style->setValue("fillColor", Variant(Ref<Object>(make<bColor>(c))));
    return style;
  };
  item->styleApply(eventOf(d), fill(flagChosen));
  line()->styleApply(eventOf(d), fill(barChosen));
  pupil->redraw();
  EXPECT_NE(flagBefore, flagChosen);
  EXPECT_NE(barBefore, barChosen);
  EXPECT_EQ(flagColour(*pupil, page), flagChosen);
  EXPECT_EQ(barColour(*pupil, page), barChosen);
  // Each record keeps its paint style, and the reopened page shows the same colours.
  EXPECT_FALSE(item->stuff->at("PAINTSTYLE").isNil());
  EXPECT_FALSE(line()->stuff->at("PAINTSTYLE").isNil());
  const Integer pageNo = page->pID();
  const std::vector<Integer> numbers{item->pID()->no, line()->pID()->no};
  Ref<FolderItem> file = saveAs(d, "flag colours.vyx");
  const std::vector<std::vector<String>> rows = recordsIn(file, numbers);
  d->theWindow()->CloseForQuit();
  Ref<trovDocument> again = openDocument(file);
  ASSERT_TRUE(again && !again->errorReadingDoc);
  again->viewActivate(pageNo, nullptr, nullptr, nullptr);
  uiDriver::Driver reader(again->theCanvas());
  auto reopened = cast<trovScaleView>(again->currentView);
  ASSERT_TRUE(reopened);
  reader.redraw();
  EXPECT_EQ(flagColour(reader, reopened), flagChosen);
  EXPECT_EQ(barColour(reader, reopened), barChosen);
  expectSavedAgainAsBefore(again, file, numbers, rows);
}

}  // namespace scaleCanvas

namespace scaleCanvas {

// Two points close together on a numerical scale stand in two rows: the stem of the farther one passes
// behind the nearer one's flag, whose ground shows whole under its title.
TEST_F(ScalePagesOnCanvas, AStemPassesBehindTheFlagsOfTheRowsUnderIt) {
  open("dlSN");
  takeItemTool();
  // Capitals only: nothing of the title reaches below its baseline.
  Ref<trovScaleItem> first = pressAt(5, -60);
  ASSERT_TRUE(first);
  pupil->type("ALTITUDE OF THE HIGHEST TOWN");
  closeEditing();
  // Made away from the first flag, then given its value.
  Ref<trovScaleItem> second = pressAt(8, -60);
  ASSERT_TRUE(second);
  pupil->type("LAKE");
  closeEditing();
  second->beginPart->changeSrcData("5.2");
  second->internalChange(eventOf(d), Variant());
  page->selectClear(eventOf(d));
  page->layoutScale();
  pupil->redraw();
  ASSERT_NE(first->row, second->row);
  const Ref<trovScaleItem>& nearer = first->row < second->row ? first : second;
  const Ref<trovScaleItem>& farther = first->row < second->row ? second : first;
  ASSERT_GT(farther->anchorX, nearer->box->x() + 3);
  ASSERT_LT(farther->anchorX, nearer->box->x() + nearer->box->w() - 3);
  // Between the nearer title's baseline and the flag's bottom edge, around the farther stem.
  const Integer x = px(farther->anchorX);
  const Integer top = py(nearer->titlePart->loc->y) + 1, bottom = py(nearer->box->y() + nearer->box->h()) - 1;
  ASSERT_GT(bottom, top);
  const uiDriver::Probe under = pupil->probe({x - 2, top, 5, bottom - top});
  EXPECT_EQ(under.countOtherThan(Color(0xFFFDF2)), 0);
  // The stem still runs from the farther flag down towards the line, beside the nearer flag.
  const Integer above = py(farther->box->y() + farther->box->h()) + 2;
  EXPECT_GT(pupil->probe({x - 1, above, 3, 2}).countOtherThan(Color(0xFFFDF2)), 0);
}

// An item left without a title shows its placeholder whole inside its flag.
TEST_F(ScalePagesOnCanvas, AnUntitledItemsFlagHoldsItsWholePlaceholder) {
  for (const char* kind : {"dlSH", "dlSN"}) {
    SCOPED_TRACE(kind);
    open(kind);
    takeItemTool();
    Ref<trovScaleItem> item = pressAt(sameText(kind, "dlSH") ? 1950 : 5, -60);
    ASSERT_TRUE(item);
    closeEditing();
    page->selectClear(eventOf(d));
    page->layoutScale();
    DrawnText shown;
    auto before = drawnTexts::watch([&](const DrawnText& t) {
      if (t.text == MU("xptx_nameItem")) shown = t;
    });
    pupil->redraw();
    drawnTexts::watch(before);
    ASSERT_EQ(shown.text, MU("xptx_nameItem"));
    ASSERT_GT(shown.right, shown.left);
    EXPECT_LE(px(item->box->x()), shown.left);
    EXPECT_LE(shown.right, px(item->box->x() + item->box->w()));
  }
}

}  // namespace scaleCanvas
