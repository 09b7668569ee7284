// The index decorator of a list-database view: one opener for every record, one line per record, each line
// drawn into the finder with its record's click identifier, each cell a tinted box with its first line.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/globQEL.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelRecordOpener.h"
#include "study/records/qelStack.h"
#include "support/testSupport.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/workshopSupport.h"

namespace {

// Fixture whose index is the one showIndex() makes by itself; IndexLines further down hands the
// view a decorator of its own instead. The three records are added before showIndex().
class IndexDecorator : public workshopTest::Lists {
 protected:
  Ref<plixLiDBView> v;

  void SetUp() override {
    Lists::SetUp();
    v = listView("Name", "zon1");
    for (const char* n : {"Ann", "Bob", "Cy"}) {
      auto r = make<qelRecord>();
      Ref<qelFldText> f = qelFldText::create();
      f->prepareNew("", globPlix::styLabel, n, globPlix::styOthers, 20, false);
      // The label equals the column name given to listView(), which is also the first header of
      // the index; a record with no field of that label has no cell text.
      f->setLabel("Name");
      r->content->add(f);
      v->newIDforObject(r);
      v->stack->content->add(r);
    }
    v->showIndex();
  }
  Ref<qelRecord> rec(Integer i) { return cast<qelRecord>(v->stack->content->getBlindly(i)); }
};

// The widths are read before redecorateNow(), so the last one is still the 1 it was made with;
// IndexLines shows arrange() turning the pair 200 and 1 into 200 and 314. The second header is
// empty because this view was given no secondary column.
TEST_F(IndexDecorator, TheViewsIndexPageIsLaidOutOneRecordALine) {
  Ref<plixDecoratorIndex> index = cast<plixDecoratorIndex>(v->stkDecorator);
  ASSERT_TRUE(index);
  EXPECT_EQ(v->decorator, index);
  EXPECT_EQ(index->margins->xi(), 30);
  EXPECT_EQ(index->margins->yi(), 46);
  EXPECT_TRUE(index->noLabels);
  EXPECT_EQ(index->headers, (std::vector<String>{"Name", ""}));
  EXPECT_EQ(index->colWidths, (std::vector<Integer>{200, 1}));
  v->redecorateNow();
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(rec(i)->indexEditor, index->trickOpener) << i;
    EXPECT_DOUBLE_EQ(rec(i)->bounds->x(), v->paperZone->x() + 30) << i;
    if (i > 0) {
      // The 6 is the gap between two lines: with the 22 high lines checked in IndexLines, a line
      // starts 28 below the previous one.
      EXPECT_DOUBLE_EQ(rec(i)->bounds->y(), rec(i - 1)->bounds->y() + rec(i - 1)->bounds->h() + 6) << i;
    }
  }
}

TEST_F(IndexDecorator, EachRowIsFoundAsItsRecordInTheFinder) {
  v->redecorateNow();
  Ref<Picture> shown = Picture::create(800, 800, 32);
  Ref<Picture> found = Picture::create(800, 800, 32);
  auto ctx = make<bGContext>();
  // Scale 1 and shift 400 put a point of the view at pixel x + 400, y + 400. The view's
  // coordinates go negative, so without the shift part of the page would fall outside the 800 by
  // 800 pictures; the pixel reads below add the same 400.
  ctx->z = 1;
  ctx->sx = 400;
  ctx->sy = 400;
  auto g = make<bGraphics>(shown->Graphics(), ctx);
  auto finder = make<bGraphics>(found->Graphics(), ctx);
  v->stkDecorator->draw(nullptr, g, finder);
  for (Integer i = 0; i < 3; ++i) {
    Ref<bRect> b = rec(i)->bounds;
    // Inside the row and in the 2 units grown round it.
    for (double y : {b->y() + b->h() / 2, b->y() - 1}) {
      const Color c = found->Graphics()->Pixel(Integer(b->x() + 10 + 400), Integer(y + 400));
      EXPECT_EQ(finder->findColor(c).get(), static_cast<CLKIDactivable*>(rec(i).get())) << i << " " << y;
    }
  }
  // The checks above need only the first drawing. The picture is whitened and drawn again, this
  // time with the navigators over the index, for the saved look alone.
  mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
  v->stkDecorator->draw(nullptr, g, finder);
  v->navigators->draw(nullptr, g, finder);
  testSupport::saveLook(shown, "card_view_index_rows.png");
}

// The index in its standard geometry: a room 580 wide, margins (30, 46), columns "Name" and "Role".
class IndexLines : public workshopTest::Lists {
 protected:
  Ref<plixLiDBView> view;
  Ref<plixDecoratorIndex> index;

  void SetUp() override {
    Lists::SetUp();
    view = listView("Name");
    view->colSecondaire = "Role";
    // The last width is a starting value: arrange() widens that column to the room left, so tests
    // must not read the widths before show().
    index = plixDecoratorIndex::create(view, view->paperZone, {"Name", "Role"}, {200, 1}, 1, "");
    index->margins = make<bPoint>(30, 46);
    index->noLabels = true;
    // The decorator is in place before showIndex() runs, and showIndex() then makes this very one
    // current; the tests that draw through the view assert view->decorator for that reason.
    view->stkDecorator = index;
  }
  // Call this after the records are added: arrange() builds the lister and the bounds from what
  // the stack holds at that moment.
  void show() {
    view->showIndex();
    index->arrange();
  }
  // The pixels of a cell's box, drawn alone.
  workshopTest::Surface cellOf(const String& value) {
    // Emptying the stack first keeps the cell on the first line with the first tint, so surfaces
    // from two calls differ only by the text of the cell.
    view->stack->content->removeAll();
    addRecord(view, {{"Name", value}});
    show();
    workshopTest::Surface s;
    index->draw(nullptr, s.g, s.finder);
    return s;
  }
};

TEST_F(IndexLines, TheStandardGeometryGivesColumnsLinesBoxesAndHitAreas) {
  for (const char* n : {"Ann", "Bob", "Cy"}) addRecord(view, {{"Name", n}, {"Role", "hero"}});
  show();
  // The line is 580 - 2 * 30 = 520 wide. The first column takes 200 and the gap between columns 6,
  // which leaves 520 - 200 - 6 = 314 for the last.
  EXPECT_EQ(index->colWidths, (std::vector<Integer>{200, 314}));
  EXPECT_EQ(index->steps.size(), 2u);
  EXPECT_EQ(index->steps[0], nullptr);
  EXPECT_EQ(index->steps[1], index->myLister);
  EXPECT_EQ(index->myLister->ubound(), 2);
  const double top = view->paperZone->y() + 46;
  workshopTest::Surface s;
  index->draw(nullptr, s.g, s.finder);
  for (Integer i = 0; i < 3; ++i) {
    const Ref<bRect> b = recordAt(view, i)->bounds;
    EXPECT_EQ(b->y(), top + 28 * i) << i;
    // The paper is centred on x = 0, so its left edge is at -290 and the margin of 30 brings the
    // line to -260.
    EXPECT_EQ(b->x(), -260) << i;
    EXPECT_EQ(b->w(), 520) << i;
    EXPECT_EQ(b->h(), 22) << i;
    auto* rec = static_cast<CLKIDactivable*>(recordAt(view, i).get());
    // The hit area is the line grown by 2 on all sides. Horizontally it runs from -262 to 261, and
    // -263 is already outside. Lines are 28 apart and 22 high, so two grown areas still leave 2
    // units between them and never overlap.
    EXPECT_EQ(s.objectAt(b->x() - 2, b->y() - 2), rec) << i;
    EXPECT_EQ(s.objectAt(b->x() + b->w() + 1, b->y() + b->h() + 1), rec) << i;
    EXPECT_EQ(s.objectAt(b->x() + 300, b->y() + 11), rec) << i;
    EXPECT_NE(s.objectAt(b->x() - 3, b->y() + 11), rec) << i;
  }
  // A box stands 1 outside its column: 24 high, and the two boxes of a line 4 apart.
  const Color box = view->palette()->hiliteColors[0];
  const double y0 = top;
  EXPECT_EQ(s.at(-261, y0 - 1), box);
  EXPECT_EQ(s.at(-261, y0 + 22), box);
  EXPECT_NE(s.at(-261, y0 + 23), box);
  // The first box covers pixels -261 to -60. The second column starts at -260 + 200 + 6 = -54 and
  // its box at -55, which leaves the four pixels -59 to -56 free.
  EXPECT_EQ(s.at(-60, y0 + 5), box);
  EXPECT_NE(s.at(-58, y0 + 5), box);
  EXPECT_EQ(s.at(-55, y0 + 5), box);
}

TEST_F(IndexLines, RecordsAreTintedAlternatelyWhateverTheyHold) {
  // The first record has an empty name on purpose: the tint must follow the position, 0, 1, 0, and
  // not skip a record with nothing to show.
  for (const char* n : {"", "Bob", "Cy"}) addRecord(view, {{"Name", n}});
  show();
  workshopTest::Surface s;
  index->draw(nullptr, s.g, s.finder);
  const Ref<LiDBcolorPalette> pal = view->palette();
  // With two equal tints the loop below would pass without any alternation.
  ASSERT_NE(pal->hiliteColors[0], pal->hiliteColors[1]);
  for (Integer i = 0; i < 3; ++i)
    EXPECT_EQ(s.at(-261, recordAt(view, i)->bounds->y() + 20), pal->hiliteColors[i % 2]) << i;
}

TEST_F(IndexLines, ACellShowsTheFirstLineOnlyCutToItsColumnWithoutEllipsis) {
  const workshopTest::Surface ab = cellOf("ab");
  // The carriage return ends the first line, so "ab\rcd" must look exactly like "ab", and "\rcd"
  // like an empty cell. The last comparison proves that the text is drawn at all, without which
  // the first two would mean nothing.
  EXPECT_EQ(cellOf("ab\rcd").differences(ab, -262, -300, 210, 300), 0);
  const workshopTest::Surface empty = cellOf("");
  EXPECT_EQ(cellOf("\rcd").differences(empty, -262, -300, 210, 300), 0);
  EXPECT_GT(ab.differences(empty, -262, -300, 210, 300), 0);

  const String longText(120, 'W');
  workshopTest::Surface probe;
  // The font settings and the 197, 3 less than the column's 200, have to match what the index uses
  // for a cell; if either changes there, the expected cut here must change too.
  probe.g->textSettings(generalUtils::theFontWriting, 14, true, false, false);
  const String cut = probe.g->cropString(longText, 197);
  ASSERT_FALSE(cut.empty());
  ASSERT_LT(cut.size(), longText.size());
  EXPECT_EQ(cut, String(cut.size(), 'W'));
  // The compared zone is 600 wide, not 210 as above, so that text running past its column into the
  // next one would be caught as well.
  EXPECT_EQ(cellOf(longText).differences(cellOf(cut), -262, -300, 600, 300), 0);
}

TEST_F(IndexLines, ARecordWithoutAnyColumnFieldKeepsAFullClickableLine) {
  addRecord(view, {{"Name", "Ann"}});
  addRecord(view, {{"Other", "x"}});
  addRecord(view, {{"Name", "Cy"}});
  show();
  const Ref<bRect> lone = recordAt(view, 1)->bounds, below = recordAt(view, 2)->bounds;
  EXPECT_EQ(lone->h(), 22);
  EXPECT_EQ(lone->w(), 520);
  EXPECT_EQ(below->y(), lone->y() + 28);
  workshopTest::Surface s;
  index->draw(nullptr, s.g, s.finder);
  // This point lies in the second column, where the record has nothing to show; the line must
  // answer there all the same.
  EXPECT_EQ(s.objectAt(lone->x() + 400, lone->y() + 11),
            static_cast<CLKIDactivable*>(recordAt(view, 1).get()));
  // A click on the line below, handed to the line's opener, opens that record.
  CLKIDactivable* hit = s.objectAt(-250, below->y() + 11);
  ASSERT_EQ(hit, static_cast<CLKIDactivable*>(recordAt(view, 2).get()));
  auto canvas = make<uiCanvas>();
  auto press = make<uiEvent>(canvas);
  // The event carries the record that was hit. One opener serves all the lines, so this is how it
  // can tell which record to open.
  press->sp = recordAt(view, 2);
  EXPECT_EQ(recordAt(view, 2)->hasEditor(), index->trickOpener);
  ASSERT_TRUE(index->trickOpener->mouseDown(press));
  index->trickOpener->mouseUp(press, press);
  EXPECT_EQ(view->currentRecIndex(), 2);
}

TEST_F(IndexLines, OnPaperTheLinesAreDrawnWithoutHaloOrHitArea) {
  Ref<qelRecord> r = addRecord(view, {{"Name", "Ann"}, {"Role", "hero"}});
  show();
  const Ref<bRect> b = r->bounds;
  ASSERT_EQ(view->decorator, index);
  const auto [plain, screen, printed] = drawnSelectedOrNot(view, r);
  EXPECT_EQ(screen.objectAt(b->x() + 300, b->y() + 11), static_cast<CLKIDactivable*>(r.get()));
  // The halo shows on screen only; the boxes and texts are the same on paper.
  EXPECT_GT(screen.differences(plain, b->x() - 6, b->y() - 6, b->w() + 12, b->h() + 12), 0);
  // The zone reaches 6 units beyond the line on all sides, so that a halo round the boxes would be
  // seen. The check after it makes sure the paper does show a tinted box, since two blank pictures
  // would be equal too.
  EXPECT_EQ(printed.differences(plain, b->x() - 6, b->y() - 6, b->w() + 12, b->h() + 12), 0);
  EXPECT_NE(printed.at(b->x() + 1, b->y() + 1), Color(0xFFFFFF));
  EXPECT_EQ(printed.idAt(b->x() + 300, b->y() + 11), Color(0xFFFFFF));
}

TEST_F(IndexLines, TheLinesFollowTheListWhateverTheSortHeader) {
  // The records go in as Cy, Ann, Bob and must stay in that order although a sort header is set:
  // the lister follows the stack and sorts nothing.
  index->headerSorted = "Name";
  for (const char* n : {"Cy", "Ann", "Bob"}) addRecord(view, {{"Name", n}});
  // Something that is not a record has no line.
  Ref<qelFldText> stray = qelFldText::create();
  // The stack now holds four objects but the lister must stop at index 2, with no gap left for the
  // stray one.
  view->stack->content->add(stray);
  show();
  ASSERT_EQ(index->myLister->ubound(), 2);
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(index->myLister->getBlindly(i), recordAt(view, i)) << i;
    EXPECT_EQ(recordAt(view, i)->bounds->y(), view->paperZone->y() + 46 + 28 * i) << i;
  }
}

TEST_F(IndexLines, AnEmptyStackDrawsTheCardAndNoLine) {
  show();
  EXPECT_EQ(index->myLister->ubound(), -1);
  workshopTest::Surface s;
  index->draw(nullptr, s.g, s.finder);
  const double top = view->paperZone->y() + 46;
  // The point is the middle of where a first line would be. White in the finder means nothing can
  // be clicked there, and the same colour as 189 units lower means no box was drawn.
  EXPECT_EQ(s.idAt(0, top + 11), Color(0xFFFFFF));
  EXPECT_EQ(s.at(0, top + 11), s.at(0, top + 200));
}

TEST_F(IndexLines, LinesOutsideTheSurfaceAreNotDrawn) {
  // Forty lines take 39 * 28 + 22 = 1114 units in height.
  for (Integer i = 0; i < 40; ++i) addRecord(view, {{"Name", "n" + Str(i)}});
  show();
  ASSERT_EQ(view->decorator, index);
  expectOnlyRowsOnTheSurfaceDrawn(view, 40);
}

TEST_F(IndexLines, LookOfAnIndexPageOfFiveRecords) {
  const char* rows[][2] = {{"Alice", "the heroine"},
                           {"Bertrand", "her brother, who never listens"},
                           {"Cyrille", ""},
                           {"Dora\rthe second line", "the neighbour"},
                           {"", "a stranger without a name"}};
  for (const auto& r : rows) addRecord(view, {{"Name", r[0]}, {"Role", r[1]}});
  show();
  const Ref<bRect> paper = view->paperZone;
  // The shift puts the paper's top left corner at pixel (20, 40); the extra 40 and 60 in size then
  // leave 20 pixels on the right and at the bottom.
  workshopTest::Surface s(Integer(paper->w()) + 40, Integer(paper->h()) + 60, -paper->x() + 20,
                          -paper->y() + 40);
  index->draw(nullptr, s.g, s.finder);
  view->navigators->draw(nullptr, s.g, s.finder);
  for (Integer i = 0; i < 5; ++i)
    EXPECT_EQ(s.objectAt(0, recordAt(view, i)->bounds->y() + 11),
              static_cast<CLKIDactivable*>(recordAt(view, i).get()));
  testSupport::saveLook(s.shown, "index_page_five_records.png");
}

}  // namespace
