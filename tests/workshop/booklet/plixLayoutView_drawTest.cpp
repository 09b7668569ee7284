/*
 * Draws a booklet into a picture and checks what lands where: message lines, page rows, sheets,
 * warning lines and finder entries. The tests set state such as phase, workScreen, sheets or
 * coverSheet, draw, then read back page bounds, recorded texts or a pixel. A draw writes its
 * results into the booklet and its pages, so a value left by an earlier draw can pass for a new
 * one unless it is reset in between.
 */
#include <gtest/gtest.h>

#include "canvas/btnTool.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "workshop/booklet/layoutDrawSupport.h"

using generalUtils::MU;

namespace {

class BookletDraw : public layoutDrawTest::LayoutDraw {
 protected:
  // Every page gets a mark that only a draw of it replaces.
  void markPages() {
    // pagesCount() is the highest page index, not a count: three pages give 2 and an empty booklet
    // gives -1. The loop therefore needs <= and does nothing when there is no page.
    for (Integer k = 0; k <= booklet->pagesCount(); ++k) booklet->pages(k)->curNo = -7;
  }
  // Needs markPages() before the draw. A page whose curNo is still -7 was not drawn since, and the
  // indices come back ascending whatever the drawing order was.
  std::vector<Integer> drawnPages() const {
    std::vector<Integer> out;
    for (Integer k = 0; k <= booklet->pagesCount(); ++k)
      if (booklet->pages(k)->curNo != -7) out.push_back(k);
    return out;
  }
  static Ref<layoutSheet> sheet(Integer left, Integer right) {
    auto s = make<layoutSheet>();
    s->page = {left, right};
    return s;
  }
};

}  // namespace

TEST_F(BookletDraw, WithoutPrinterTheMessageReplacesTheRowAndTheStripStays) {
  struct Case {
    Integer phase;
    std::vector<String> lines;
  };
  const std::vector<Case> cases = {
      {1, {MU("LAYoups1"), MU("LAYoups2"), MU("LAYoups3")}},
      {0, {MU("LAYoups1"), MU("LAYoups2") + "."}},
      {2, {MU("LAYoups1"), MU("LAYoups2") + "."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    // Cleared in each round so that the true expected below comes from this draw and not from the
    // previous one.
    booklet->finishedLoading = false;
    booklet->phase = c.phase;
    drawPage();
    std::vector<String> lines;
    // Keeps the message lines in drawing order and leaves other texts out. The third line, at y
    // 294, is expected in phase 1 alone.
    for (const layoutDrawTest::drawnText& t : view->texts)
      if (t.x == 100 && t.y >= 250 && t.y <= 294) lines.push_back(t.text);
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(booklet->finishedLoading);
    EXPECT_TRUE(textAt(100, 250));
    if (c.lines.size() == 3) {
      EXPECT_TRUE(textAt(100, 294));
    }
    // The strip's top line runs along its top edge: the strip was drawn.
    EXPECT_EQ(booklet->yBot, 300 - 81 + 1);
    EXPECT_EQ(picture->Graphics()->Pixel(200, booklet->yBot), Color(0x000000));
  }
}

TEST_F(BookletDraw, OnlyAnIdleLayoutPutsPagesAndControlsIntoTheFinder) {
  layOutPages(3);
  booklet->workScreen = 1;
  booklet->changePhase(ev, 2, 0);
  drawPage();
  for (Integer k = 0; k <= booklet->pagesCount(); ++k) EXPECT_FALSE(inFinder(booklet->pages(k))) << k;
  EXPECT_FALSE(inFinder(booklet->s1_goPrev));
  EXPECT_FALSE(inFinder(booklet->s1_pageStyle));
  EXPECT_EQ(finder->idALL->Count(), 0);
  booklet->changePhase(ev, 1, 0);
  drawPage();
  for (Integer k = 0; k <= booklet->pagesCount(); ++k) EXPECT_TRUE(inFinder(booklet->pages(k))) << k;
  EXPECT_TRUE(inFinder(booklet->s1_pageStyle));
}

TEST_F(BookletDraw, ThePagesScreenSetsItsPagesInARow) {
  layOutPages(3);
  while (booklet->pagesCount() > 2) booklet->pagesRemove(booklet->pagesCount());
  booklet->workScreen = 1;
  const double w = booklet->infoLayout->paperPageWidth, h = booklet->infoLayout->paperPageHeight;
  ASSERT_GT(w, 0);
  drawPage();
  // Each page starts one page width and a gap of 30 after the one before. For w = 600 that is
  // -300, 330 and 960. The content reaches a quarter page beyond both ends, from -450 to 960 + 600
  // + 150 = 1710.
  const std::vector<double> xs = {-w / 2, w / 2 + 30, 3 * w / 2 + 60};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(booklet->pages(Integer(k))->bounds->x(), xs[k], 1) << k;
    EXPECT_NEAR(booklet->pages(Integer(k))->bounds->y(), -h / 2 - 81, 1) << k;
  }
  EXPECT_NEAR(booklet->bounds->x(), -3 * w / 4, 1);
  EXPECT_NEAR(booklet->bounds->x() + booklet->bounds->w(), 11 * w / 4 + 60, 1);
  EXPECT_NEAR(booklet->bounds->h(), 1.5 * h, 1);
  // No page: no row, and the content rectangle stays the unit one.
  while (booklet->pagesCount() >= 0) booklet->pagesRemove(0);
  drawPage();
  EXPECT_DOUBLE_EQ(booklet->bounds->w(), 1);
  EXPECT_DOUBLE_EQ(booklet->bounds->x(), 0);
}

TEST_F(BookletDraw, ASheetDrawsOnlyThePagesItNames) {
  layOutPages(8);
  const double w = booklet->infoPaper->realWidth;
  struct Case {
    Integer left, right;
    std::vector<Integer> drawn;
  };
  // The sides given as -1 and 9 draw nothing. A left page starts at minus half the paper width and
  // a right page at 0, so paper 800 wide gives -400 and 0.
  for (const Case& c : std::vector<Case>{{4, -1, {4}}, {2, 9, {2}}, {-1, -1, {}}, {1, 6, {1, 6}}}) {
    SCOPED_TRACE(c.left);
    booklet->sheets = {sheet(c.left, c.right)};
    markPages();
    drawPage();
    EXPECT_EQ(drawnPages(), c.drawn);
    if (c.left == 4) {
      EXPECT_NEAR(booklet->pages(4)->bounds->x(), -w / 2, 1);
    }
    if (c.right == 6) {
      EXPECT_NEAR(booklet->pages(6)->bounds->x(), 0, 1);
    }
  }
}

TEST_F(BookletDraw, ThePrintScreenWithoutCoverSheetsStartsWhereThePaperScreenDoes) {
  layOutPages(4);
  booklet->coverSheet = {nullptr, nullptr};
  std::vector<double> paper, print;
  for (Integer screen : {0, 2}) {
    booklet->workScreen = screen;
    drawPage();
    std::vector<double>& xs = screen == 0 ? paper : print;
    for (Integer k = 0; k <= booklet->pagesCount(); ++k) xs.push_back(booklet->pages(k)->bounds->x());
    // The content's left edge goes in last; paper.back() below relies on that.
    xs.push_back(booklet->bounds->x());
  }
  EXPECT_EQ(paper, print);
  EXPECT_NEAR(booklet->pages(0)->bounds->x(), -booklet->infoPaper->realWidth / 2, 1);
  // A cover sheet comes first and moves the interior sheets one sheet and a gap to the right.
  booklet->coverSheet[1] = sheet(-1, 1);
  drawPage();
  // The cover sheet does not name page 0, so this page shows the shift of one paper width plus 30:
  // from -400 to 430 for paper 800 wide.
  EXPECT_NEAR(booklet->pages(0)->bounds->x(), booklet->infoPaper->realWidth / 2 + 30, 1);
  EXPECT_NEAR(booklet->bounds->x(), paper.back(), 1);
}

TEST_F(BookletDraw, TheWarningLinesFollowTheScreen) {
  layOutPages(2);
  booklet->infoPaper->alertOutsideV = true;
  struct Case {
    Integer screen;
    String second;
  };
  for (const Case& c : std::vector<Case>{{0, "LAYoups4.1"}, {1, "LAYoups4.3"}, {2, "LAYoups4.3"}}) {
    SCOPED_TRACE(c.screen);
    booklet->workScreen = c.screen;
    Ref<Picture> pic = Picture::create(400, 300, 32);
    auto g = make<layoutDrawTest::keepingGraphics>(pic->Graphics(), booklet->ctx);
    booklet->drawVisible(ev, g, nullptr);
    ASSERT_GE(g->texts.size(), 2u);
    EXPECT_EQ(g->texts[0].text, MU("LAYoups4.0"));
    EXPECT_EQ(g->texts[1].text, MU(c.second));
    EXPECT_DOUBLE_EQ(g->texts[0].y - g->texts[1].y, -32);
  }
}
