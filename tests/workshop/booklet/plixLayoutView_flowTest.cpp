#include <gtest/gtest.h>

#include "store/pBitmap.h"
#include "support/testSupport.h"
#include "text/textLocator.h"
#include "workshop/booklet/bookletSupport.h"

namespace {

class BookletFlow : public bookletTest::Booklet {
 protected:
  // One-line paragraphs that a text-only page takes, measured on a booklet of its own.
  Integer linesPerPage() {
    // The measuring booklet takes the member's place, so booklet and workshop->layoutView must
    // both be put back, or the caller would go on with the wrong one. If page 1 starts at
    // paragraph 40, paragraphs 0 to 39 fitted on page 0 and the result is 40; 0 means that no
    // second page was needed. The 300 lines go through the same write() as a caller's text, so
    // callers measure first and write afterwards.
    Ref<plixLayoutView> keep = booklet;
    booklet = newBooklet();
    write(lines(0, 300));
    enterAndLayOut();
    const Integer k = booklet->pagesCount() >= 1 ? booklet->pages(1)->myStart->pgiNo : 0;
    leave();
    booklet = keep;
    workshop->layoutView = keep;
    return k;
  }
  std::vector<Integer> startParagraphs() const {
    std::vector<Integer> out;
    for (Integer i = 0; i <= booklet->pagesCount(); ++i) out.push_back(booklet->pages(i)->myStart->pgiNo);
    return out;
  }
};

}  // namespace

TEST_F(BookletFlow, SurplusPagesWithoutPictureGoAndOthersStayEmpty) {
  const Integer k = linesPerPage();
  ASSERT_GT(k, 4);
  // With k = 40 these are 100 lines, which fill pages 0 and 1 and half of page 2. Two of the five
  // pages are surplus; the one with a picture survives and moves from index 4 to 3.
  write(lines(0, 2 * k + k / 2));
  struct Case {
    const char* what;
    Integer picturePage;
    std::vector<Integer> keptStyles;
  };
  const std::vector<Case> cases = {{"no picture", -1, {0, 0, 0}}, {"a picture on page 5", 4, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    booklet = newBooklet();
    std::vector<Ref<layoutPage>> made = addPages({0, 0, 0, 0, 0});
    if (c.picturePage >= 0) made[size_t(c.picturePage)]->myImage->pic = solidPicture(10, 10, Color(0x00FF00));
    enterAndLayOut();
    ASSERT_EQ(booklet->pagesCount() + 1, Integer(c.keptStyles.size()));
    EXPECT_EQ(booklet->pages(2)->myStart->pgiNo, 2 * k);
    if (c.picturePage >= 0) {
      EXPECT_EQ(booklet->pages(3), made[size_t(c.picturePage)]);
    }
    EXPECT_TRUE(booklet->finishedLoading);
    leave();
  }
}

TEST_F(BookletFlow, ALongerTextAddsFreshTextPages) {
  const Integer k = linesPerPage();
  write(lines(0, 3 * k + 2));
  addPages({0, 2});
  enterAndLayOut();
  ASSERT_GE(booklet->pagesCount(), 3);
  EXPECT_EQ(booklet->pages(1)->layStyle, 2);
  for (Integer i = 2; i <= booklet->pagesCount(); ++i) {
    EXPECT_EQ(booklet->pages(i)->layStyle, 0) << i;
    EXPECT_TRUE(booklet->pages(i)->privID) << i;
  }
  // The last page holds the end of the text.
  EXPECT_FALSE(booklet->textPointer->inactive);
}

TEST_F(BookletFlow, BothSidesAlternateInTheFinalOrder) {
  const Integer k = linesPerPage();
  write(lines(0, 2 * k - 1));
  booklet->infoLayout->rectoVerso = true;
  // Two text pages, a surplus text page, a picture page and a page with a picture block.
  std::vector<Ref<layoutPage>> made = addPages({0, 0, 0, 0, 2});
  made[3]->myImage->pic = solidPicture(10, 10, Color(0x00FF00));
  enterAndLayOut();
  ASSERT_EQ(booklet->pagesCount(), 3);
  // The surplus text page at index 2 is gone, so the picture page moves from index 3 to 2 and
  // belongs on a recto. Sides set before the removal would be wrong here.
  EXPECT_EQ(booklet->pages(2), made[3]);
  for (Integer i = 0; i <= booklet->pagesCount(); ++i) EXPECT_EQ(booklet->pages(i)->isVerso, i % 2 == 1) << i;
  EXPECT_DOUBLE_EQ(booklet->pages(2)->txtR->x(), 120);
  EXPECT_DOUBLE_EQ(booklet->pages(3)->imaR->x(), 72);
  EXPECT_DOUBLE_EQ(booklet->pages(3)->txtR->x(), 72);
}

TEST_F(BookletFlow, ChaptersAndFormFeedsStartPages) {
  struct Case {
    const char* what;
    String text;
    std::vector<Integer> chapters;
    std::vector<Integer> starts;
  };
  // A chapter opens a page only if body text comes before it. At paragraph 0, or right after
  // another chapter, it stays on the page already begun, so chapters 1 and 2 in a row give a
  // single new start at 1.
  const std::vector<Case> cases = {
      {"a chapter after body text", "Body\rChapter\rMore", {1}, {0, 1}},
      {"two chapters in a row", "Body\rOne\rTwo\rMore", {1, 2}, {0, 1}},
      {"a chapter first", "Chapter\rBody\rMore", {0}, {0}},
      {"a form feed", "Body\r\x0CNext\rMore", {}, {0, 1}},
      {"three chapters", "A\rBody\rB\rBody\rC\rBody", {0, 2, 4}, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.text);
    for (Integer p : c.chapters) makeChapter(p);
    booklet = newBooklet();
    enterAndLayOut();
    EXPECT_EQ(startParagraphs(), c.starts);
    leave();
  }
}

TEST_F(BookletFlow, APicturePageTakesNoText) {
  const Integer k = linesPerPage();
  write(lines(0, k + k / 2));
  addPages({0, 4, 0});
  enterAndLayOut();
  ASSERT_EQ(booklet->pagesCount(), 2);
  EXPECT_TRUE(booklet->pages(1)->txtR->undefined());
  EXPECT_EQ(booklet->pages(2)->myStart->pgiNo, k);
}

TEST_F(BookletFlow, AParagraphTallerThanAPageStopsAfterOneEmptyFreshPage) {
  bookletTest::Traces traces;
  write("A line that no page can hold");
  enterAndLayOut();
  ASSERT_EQ(booklet->pagesCount(), 0);
  // The column shrinks below one line.
  booklet->infoLayout->margVerti = {500, 545};
  booklet->infoLayout->preparePage(booklet->infoPaper);
  ASSERT_LT(booklet->infoLayout->pageHeight[0], bodyLineHeight());
  // With the old page removed the flow has to make its own. The limit of 20 frames below catches a
  // layout that keeps adding pages because the paragraph fits on none.
  booklet->pagesRemove(0);
  booklet->changePhase(ev, 2, 2);
  EXPECT_LT(runLayout(), 20);
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_EQ(booklet->pagesCount(), 0);
  EXPECT_TRUE(booklet->textPointer->inactive);
  EXPECT_TRUE(traces.hasPart("is taller than a page"));
}

TEST_F(BookletFlow, RestoredSettingsLayOutInFourFramesWithPaperMetrics) {
  ScriptedDialogs dialogs;
  write(lines(0, 5));
  givePrinter();
  enter();
  frame();
  EXPECT_EQ(booklet->phase, 0);
  frame();
  EXPECT_EQ(booklet->phase, 2);
  EXPECT_EQ(booklet->toDo, 3);
  EXPECT_DOUBLE_EQ(booklet->infoPaper->realWidth, 816);
  EXPECT_DOUBLE_EQ(booklet->infoLayout->pageWidth, 624);
  // The width is still -1 here, so the text has not been formatted for the column yet; the layout
  // frames that follow set it to 624.
  EXPECT_DOUBLE_EQ(booklet->textFormated->width, -1);
  EXPECT_EQ(runLayout(), 4);
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_DOUBLE_EQ(booklet->textFormated->width, 624);
  EXPECT_EQ(booklet->sheets.size(), 1u);
  EXPECT_EQ(booklet->workPage(), 0);
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(BookletFlow, WithoutSettingsTheSecondFrameAsksAndACancelLeavesNoPrinter) {
  ScriptedDialogs dialogs;
  dialogs->printAnswers.push_back(false);
  write(lines(0, 5));
  enter();
  frame();
  EXPECT_TRUE(dialogs->asked.empty());
  frame();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "pageSetupDialog");
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_FALSE(booklet->printerSettings);
  EXPECT_TRUE(booklet->finishedLoading);
  EXPECT_EQ(booklet->pagesCount(), -1);
  for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(booklet->zoomScale[i], 1.0);
  frame();
  EXPECT_EQ(dialogs->asked.size(), 1u);
}

TEST_F(BookletFlow, PhasesAndTheCountdown) {
  booklet->changePhase(ev, -2, 0);
  EXPECT_EQ(booklet->phase, 0);
  booklet->frame = 3;
  booklet->changePhase(ev, 2, 7);
  EXPECT_EQ(booklet->frame, 0);
  // A countdown beyond the steps only counts down.
  booklet->nextFrame(ev);
  EXPECT_EQ(booklet->toDo, 6);
  // A change while a layout runs restarts its countdown.
  enterAndLayOut();
  addPages({0});
  // Starting at 4 keeps the count after one frame apart from the 2 that setPageStyle() sets.
  booklet->changePhase(ev, 2, 4);
  frame();
  booklet->selectPage(ev, 0);
  booklet->setPageStyle(ev, 2);
  EXPECT_EQ(booklet->toDo, 2);
}
