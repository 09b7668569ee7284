#include <gtest/gtest.h>

#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "support/testSupport.h"
#include "workshop/booklet/bookletSupport.h"
#include "workshop/booklet/undoLayout.h"

namespace {

class BookletSheets : public bookletTest::Booklet {
 protected:
  // The sheets as [left, right] pairs.
  std::vector<std::array<Integer, 2>> imposed(Integer pages, Integer perSheet, bool both) {
    while (booklet->pagesCount() + 1 < pages) booklet->gimmeFreshPage();
    // Written directly rather than through the setters, so that the arrangement is tested by
    // itself.
    booklet->infoLayout->pagesBySheet = perSheet;
    booklet->infoLayout->rectoVerso = both;
    booklet->P03_sheetsArrange(ev);
    std::vector<std::array<Integer, 2>> out;
    for (const Ref<layoutSheet>& s : booklet->sheets) out.push_back(s->page);
    return out;
  }
};

}  // namespace

TEST_F(BookletSheets, PagesAreImposedInEachMode) {
  using sheetList = std::vector<std::array<Integer, 2>>;
  struct Case {
    Integer pages, perSheet;
    bool both;
    sheetList sheets;
  };
  // An entry of -1 is an empty half. Printed two up on both sides, each group of four pages
  // starting at n gives a front [n+3, n] and a back [n+1, n+2]. Ten pages give two full groups,
  // then pages 8 and 9 as {-1, 8} and {9, -1}. Five pages end with {-1, 4}, because a back without
  // pages gets no entry.
  const std::vector<Case> cases = {
      {0, 1, false, {}},
      {0, 2, false, {}},
      {0, 2, true, {}},
      {1, 1, false, {{0, -1}}},
      {1, 1, true, {{0, -1}}},
      {1, 2, false, {{0, -1}}},
      {1, 2, true, {{-1, 0}}},
      {3, 2, true, {{-1, 0}, {1, 2}}},
      {4, 2, true, {{3, 0}, {1, 2}}},
      {5, 2, true, {{3, 0}, {1, 2}, {-1, 4}}},
      {5, 2, false, {{0, 1}, {2, 3}, {4, -1}}},
      {5, 1, false, {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}},
      {10, 2, true, {{3, 0}, {1, 2}, {7, 4}, {5, 6}, {-1, 8}, {9, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.perSheet << " per sheet, both " << c.both);
    // The helper can add pages but not remove them, so each case needs a fresh booklet.
    booklet = newBooklet();
    EXPECT_EQ(imposed(c.pages, c.perSheet, c.both), c.sheets);
  }
}

TEST_F(BookletSheets, TwoUpOnOneSideTracesItsCount) {
  bookletTest::Traces traces;
  imposed(5, 2, false);
  // Five pages two up make 3 sheets, with 1 page left over from the pairs.
  EXPECT_TRUE(traces.has("3  reste:1  totA:5"));
  booklet = newBooklet();
  imposed(0, 2, false);
  EXPECT_TRUE(traces.has("0  reste:0  totA:0"));
}

TEST_F(BookletSheets, PagesPerSheetAreClampedAndTheSameValueRecordsNothing) {
  givePrinter();
  booklet->recalcZoomPaperLayout(ev);
  struct Case {
    Integer asked, set;
    bool recorded;
  };
  // The cases run on one booklet, each starting from the value the last one left. The first asks
  // for 0, which is clamped to the 1 already set and so records nothing; 3 becomes 2 and is
  // recorded.
  const std::vector<Case> cases = {{0, 1, false}, {3, 2, true}, {2, 2, false}, {-4, 1, true}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const Integer before = Integer(undosOf()->undoHistory.size());
    booklet->changePhase(ev, 1, 0);
    booklet->setPagesBySheets(ev, c.asked);
    EXPECT_EQ(booklet->infoLayout->pagesBySheet, c.set);
    EXPECT_EQ(Integer(undosOf()->undoHistory.size()) > before, c.recorded);
    EXPECT_EQ(booklet->phase, c.recorded ? 2 : 1);
    if (c.recorded) {
      EXPECT_EQ(booklet->toDo, 3);
      Ref<undoLayout> record = cast<undoLayout>(undosOf()->undoHistory.back());
      ASSERT_TRUE(record);
      EXPECT_EQ(record->undoDescription, generalUtils::MU("undoLayoutInfo"));
      ASSERT_TRUE(record->layInfo);
      // The record holds the settings from before the change, and its phase is the countdown an
      // undo will restart with.
      EXPECT_NE(record->layInfo->pagesBySheet, c.set);
      EXPECT_EQ(record->phase, 3);
    }
  }
  // Two up: the column is half of what the paper leaves.
  booklet->setPagesBySheets(ev, 2);
  // Each half of the sheet loses 192 to margins: 816 / 2 - 192 = 216.
  EXPECT_DOUBLE_EQ(booklet->infoLayout->pageWidth, (816 - 2 * 192) / 2.0);
}

TEST_F(BookletSheets, BothSidesRestartAtTheFlowAndTheSameValueDoesNothing) {
  givePrinter();
  booklet->recalcZoomPaperLayout(ev);
  booklet->changePhase(ev, 1, 0);
  booklet->setRectoVerso(ev, false);
  EXPECT_EQ(booklet->phase, 1);
  booklet->setRectoVerso(ev, true);
  EXPECT_TRUE(booklet->infoLayout->rectoVerso);
  EXPECT_EQ(booklet->phase, 2);
  // A change of sides restarts with a countdown of 2, where a change of pages per sheet needs 3.
  EXPECT_EQ(booklet->toDo, 2);
}

TEST_F(BookletSheets, APageSetupGivesThePaperAndTheZoomSteps) {
  givePrinter();
  booklet->recalcZoomPaperLayout(ev);
  // Each step is the next one times 0.6666666667, so 0.6666666667 squared gives
  // 0.44444444448888887. The exact two thirds would miss these values, since the comparison allows
  // just a few units in the last place.
  const std::array<double, 5> steps{0.19753086423703703, 0.29629629634074073, 0.44444444448888887,
                                    0.6666666667, 1.0};
  for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(booklet->zoomScale[i], steps[i]) << i;
  // The zoom starts at the middle step, index 2.
  EXPECT_DOUBLE_EQ(booklet->zoom, 0.44444444448888887);
  EXPECT_DOUBLE_EQ(booklet->ctx->z, 0.44444444448888887);
  EXPECT_DOUBLE_EQ(booklet->infoPaper->realWidth, 816);
  EXPECT_DOUBLE_EQ(booklet->infoPaper->realHeight, 1056);
  EXPECT_DOUBLE_EQ(booklet->infoLayout->pageWidth, 624);
  EXPECT_DOUBLE_EQ(booklet->infoLayout->pageHeight[0], 888);
  EXPECT_EQ(booklet->phase, 2);
  EXPECT_EQ(booklet->toDo, 3);

  // Without printer settings every step falls back to 1 and the booklet returns to phase 1 instead
  // of starting a layout.
  booklet->printerSettings = nullptr;
  booklet->recalcZoomPaperLayout(ev);
  for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(booklet->zoomScale[i], 1.0) << i;
  EXPECT_DOUBLE_EQ(booklet->zoom, 1.0);
  EXPECT_DOUBLE_EQ(booklet->ctx->z, 1.0);
  EXPECT_EQ(booklet->phase, 1);
}
