// The columns of an index page's list, worked through Qt's events on the program's window: a row whose
// title and date are both wider than their columns shows each cut inside its own column, on the screen and
// on a printed sheet, so that neither runs into the other.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/e2eSupport.h"
#include "foundation/bDate.h"
#include "framework/documents/qelDocWindow.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "study/document/globTROV.h"
#include "study/document/trovDocument.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;
using e2e::spriteOf;
using e2e::studyOf;

namespace {
class IndexColumns : public ::testing::TestWithParam<Edition> {};

// The width of the text in the style of the index's rows, as the platform measures it.
double rowTextWidth(const String& text) {
  auto g = make<bGraphics>(Picture::create(8, 8, 32)->Graphics());
  globTROV::trovStyleIndexList->applyTo(g);
  return g->stringWidth(text, false);
}

// Ink: dark enough to be a letter, not one of the light stripes, bands or lines of the list.
bool ink(Color c) {
  return c.Red() + c.Green() + c.Blue() < 3 * 110;
}

// The leftmost and rightmost columns of ink between x0 and x1 over the rows y0 to y1; (x1, x0 - 1) when
// there is none.
struct InkSpan {
  Integer left, right;
  bool none() const { return right < left; }
};
template <class PixelAt>
InkSpan inkSpan(const PixelAt& at, Integer x0, Integer x1, Integer y0, Integer y1) {
  InkSpan s{x1, x0 - 1};
  for (Integer y = y0; y < y1; ++y)
    for (Integer x = x0; x < x1; ++x)
      if (ink(at(x, y))) {
        s.left = std::min(s.left, x);
        s.right = std::max(s.right, x);
      }
  return s;
}

// The edges of the title and date columns: the title from a1 to e1, the date from e1 to e2.
struct Columns {
  Integer a1, e1, e2;
};

// Both texts show inside their own columns, clear of the edge between them and of the date's right edge.
template <class PixelAt>
void expectEachInItsColumn(const PixelAt& at, const Columns& c, Integer y0, Integer y1, Integer clear) {
  const InkSpan title = inkSpan(at, c.a1, c.e1, y0, y1);
  const InkSpan date = inkSpan(at, c.e1, c.e2, y0, y1);
  ASSERT_FALSE(title.none()) << "no title shows";
  ASSERT_FALSE(date.none()) << "no date shows";
  EXPECT_LT(title.right, c.e1 - clear) << "the title runs to the date's column at " << c.e1;
  EXPECT_GE(date.left, c.e1 + clear) << "the date runs into the title's column at " << c.e1;
  EXPECT_LT(date.right, c.e2 - clear) << "the date runs to the check column at " << c.e2;
  // The title is cut where its column ends, not short of it.
  EXPECT_GT(title.right, c.a1 + (c.e1 - c.a1) * 3 / 4);
}
}  // namespace

TEST_P(IndexColumns, ALongTitleAndALongDateStayInTheirColumnsOnScreenAndInPrint) {
  Session s(GetParam());
  auto& d = s.driver();
  Ref<trovDocument> doc = studyOf(s);
  ASSERT_TRUE(doc);
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  auto index = cast<trovGroupView>(s.canvas()->theWorld);
  ASSERT_TRUE(index && index != doc->AllGroupView);
  ASSERT_EQ(index->content().objects()->spList.size(), 1u);
  auto card = cast<trovViewObject>(index->content().objects()->spList[0]);
  ASSERT_TRUE(card && card->cocoonedView);

  // The card opened from its row, a long subject typed as its title, and back up to the index.
  d.doubleClick(spriteOf(d, card));
  s.runUntilIdle();
  const auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 2u);
  const String title =
      s.say("Moral and Religious Education, the great festivals of the year and their meaning",
            "Éducation morale et religieuse, les grandes fêtes de l'année et leur sens");
  d.clickSeen(parts[1]);
  d.type(title);
  s.runUntilIdle();
  d.click(d.byTip(s.say("Up to index", "Monter à l'index")));
  s.runUntilIdle();
  ASSERT_EQ(s.canvas()->theWorld, Ref<uiLayer>(index));
  // A card made on the day of the year whose long date is among the longest, as a document made then holds
  // it.
  card->cocoonedView->myDate = make<bDate>(30, 9, 2026);
  d.redraw();
  s.look("index-columns-" + e2e::editionName(GetParam()));

  // The texts are wider than their columns, less the margins, as the platform measures them.
  ASSERT_EQ(index->indexColumnCode, (std::vector<Integer>{0, 1, 2, 3}));
  const auto& widths = index->indexColumnWidths;
  const String date = card->cocoonedView->myDate->longDate(true);
  ASSERT_GT(rowTextWidth(card->rowTitle()), double(widths[1] - 8)) << card->rowTitle();
  ASSERT_GT(rowTextWidth(date), double(widths[2] - 8)) << date;

  // On the screen: the columns where their header buttons start, the row where the card's row is.
  ASSERT_GE(index->funky.size(), 4u);
  const uiDriver::Box nameHeader = d.boundsOf(index->funky[1]);
  const uiDriver::Box dateHeader = d.boundsOf(index->funky[2]);
  const uiDriver::Box checkHeader = d.boundsOf(index->funky[3]);
  ASSERT_FALSE(nameHeader.empty() || dateHeader.empty() || checkHeader.empty());
  const Columns screen{nameHeader.x - 1, dateHeader.x - 1, checkHeader.x - 1};
  const uiDriver::Box row = d.boundsOf(card);
  ASSERT_FALSE(row.empty());
  {
    SCOPED_TRACE("on the screen");
    expectEachInItsColumn([&](Integer x, Integer y) { return d.pixel(x, y); }, screen, row.y, row.bottom(),
                          2);
  }

  // In print: the index printed into an area of a sheet, as each page of the document is, at a printer's
  // scale and at a reduced one. The area is the index's frame at that scale, moved by a fraction of a pixel
  // so that the world's origin falls on a whole pixel.
  auto ev = make<uiEvent>(s.canvas());
  for (const double scale : {300.0 / 72.0, 0.75}) {
    SCOPED_TRACE(scale);
    const double bx = index->bounds->x(), by = index->bounds->y();
    const double bw = index->bounds->w(), bh = index->bounds->h();
    const double ax = 10 + (bx * scale - std::floor(bx * scale));
    const double ay = 10 + (by * scale - std::floor(by * scale));
    const Integer sheetW = Integer(std::ceil(bw * scale)) + 20, sheetH = Integer(std::ceil(bh * scale)) + 20;
    Ref<Picture> sheetPicture = Picture::create(sheetW, sheetH, 32);
    auto sheet = make<bGraphics>(sheetPicture->Graphics());
    sheet->forPrinting = true;
    sheet->setForeColor(Color(0xFFFFFF));
    sheet->fillRect(0, 0, double(sheetW), double(sheetH), 0, false);
    index->printScaledIntoArea(ev, sheet, make<bRect>(ax, ay, bw * scale, bh * scale), 2, 2);
    ASSERT_TRUE(card->bounds);
    auto px = [&](double wx) { return Integer(std::floor(ax + (wx - bx) * scale)); };
    auto py = [&](double wy) { return Integer(std::floor(ay + (wy - by) * scale)); };
    const double left1 = index->bounds->x() + double(widths[0]);
    const Columns printed{px(left1), px(left1 + double(widths[1])),
                          px(left1 + double(widths[1]) + double(widths[2]))};
    const Integer clear = std::max<Integer>(1, Integer(2 * scale));
    Ref<Graphics> printedPixels = sheetPicture->Graphics();
    expectEachInItsColumn([&](Integer x, Integer y) { return printedPixels->Pixel(x, y); }, printed,
                          py(card->bounds->y()) + 1, py(card->bounds->y() + card->bounds->h()) - 1, clear);
    testSupport::saveLook(sheetPicture, "index-columns-printed-" + e2e::editionName(GetParam()) + "-" +
                                            Str(Integer(std::round(scale * 100))) + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Pupil, IndexColumns, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
