/*
 * Checks the fixed parts of the help bubbles: the style tables of a new catalog, the usable bubble
 * width, the list of page codes and the code chosen for the view on screen. The catalog, picture
 * flag and width are reached through globBulle without an instance, so a test that needs them
 * first builds a HelpLibrary to set them up. The choice of advice needs no catalog, just an event
 * whose stage leads to a view.
 */
#include "help/globBulle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "diagram/trovTopoView.h"
#include "foundation/mathAndGraphics.h"
#include "framework/view/plixView.h"
#include "helpSupport.h"
#include "planner/trovAgendaView.h"
#include "scales/trovNumericView.h"
#include "scales/trovSegmentView.h"
#include "scales/trovTimeView.h"
#include "study/cards/trovGameMasterView.h"
#include "study/cards/trovQAview.h"
#include "study/cards/trovRecordView.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovProjectView.h"

namespace {

using helpTest::HelpLibrary;

TEST(HelpStyles, TableHoldsElevenParagraphAndSixteenTextStyles) {
  HelpLibrary lib;
  const auto& ps = lib.catalog()->ps;
  const auto& ts = lib.catalog()->ts;
  ASSERT_EQ(ps.size(), 11u);
  ASSERT_EQ(ts.size(), 16u);
  EXPECT_EQ(ps[0]->name, "bulle TITRE");
  EXPECT_EQ(ps[10]->name, "bulle LISTEc");
  EXPECT_EQ(ps[2]->dxFirst, -8);
  EXPECT_EQ(ps[4]->dxRight, 12);
  // Comparing the two conditions checks both directions: style 0 must have alignment 2 and no
  // other style may have it. The text style checks below work the same way.
  for (size_t i = 0; i < ps.size(); ++i) EXPECT_EQ(ps[i]->align == 2, i == 0) << i;
  for (size_t i = 0; i < ts.size(); ++i) {
    EXPECT_EQ(ts[i]->tItalic, i == 5) << i;
    EXPECT_EQ(ts[i]->tSize == 14 && ts[i]->tBold && ts[i]->tUnderline, i == 9) << i;
    EXPECT_EQ(ts[i]->tFont, generalUtils::theFontSystem);
  }
  EXPECT_EQ(ts[0]->tColor, mathAndGraphics::HSB(213, 90, 65));
  EXPECT_EQ(ts[7]->tColor, mathAndGraphics::HSB(132, 80, 40));
  EXPECT_EQ(ts[10]->tColor, mathAndGraphics::HSB(296, 80, 40));
  EXPECT_TRUE(lib.catalog()->pageDict->Count() == 0);
}

TEST(HelpStyles, UsableWidthIsTheBubbleWidthLessThirtyTwo) {
  {
    // A picture 300 pixels wide leaves 300 - 32 = 268. The scope ends this library before the next
    // one is built, so the two never exist together.
    HelpLibrary lib(300);
    EXPECT_EQ(globBulle::bulleWidthAvailable, 268);
    EXPECT_TRUE(globBulle::bulleBtnIndexImage);
  }
  // Without the picture start-up goes on, with the width of a bubble of 300 pixels.
  HelpLibrary lib(0);
  EXPECT_FALSE(globBulle::bulleBackgroundImage);
  EXPECT_EQ(globBulle::bulleWidthAvailable, 268);
}

TEST(HelpCodes, ListHoldsTheSeventyEightCodesInOrder) {
  const auto& codes = globBulle::getAllHelpCodes();
  // The addresses must match: callers get a reference to one shared list, not a copy each.
  EXPECT_EQ(&codes, &globBulle::getAllHelpCodes());
  ASSERT_EQ(codes.size(), 78u);
  EXPECT_EQ(codes[0], "I00");
  EXPECT_EQ(codes[1], "I0-0");
  EXPECT_EQ(codes[8], "I0-7");
  EXPECT_EQ(codes[15], "PI-0");
  EXPECT_EQ(codes[19], "C0-01");
  EXPECT_EQ(codes[22], "C1-01");
  EXPECT_EQ(codes[49], "C1-28");
  EXPECT_EQ(codes[77], "C6-02");
  // The quiz's code is left out of the list although getAppropriateHelp returns it, so loops over
  // the list do not reach that page.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "Eff-05"), 0);
}

TEST(HelpCodes, DecodingEveryListedPageOfAnEmptyCatalogChangesNothing) {
  HelpLibrary lib;
  globBulle::initAllHelpCodes();
  EXPECT_EQ(lib.catalog()->count(), 0);
  auto page = globBulle::decodeFromTxt("C6-02/0/\r1/1\rQ/1/1/x\r");
  // C6-02 is the last listed code, so finding it decoded shows that the loop runs to the end of
  // the list.
  lib.catalog()->pageSet("C6-02", page);
  globBulle::initAllHelpCodes();
  EXPECT_TRUE(page->txtPres);
}

TEST(HelpCodes, EachKindOfPageHasItsOwnAdvice) {
  auto canvas = make<uiCanvas>();
  auto ev = make<uiEvent>();
  ev->stage = canvas;
  struct Case {
    const char* what;
    Ref<uiLayer> world;
    const char* code;
  };
  const std::vector<Case> cases{
      {"planner", make<trovAgendaView>(), "I0-0"},
      {"quiz", make<trovGameMasterView>(), "Eff-05"},
      {"work management", make<trovProjectView>(), "I0-2"},
      {"index page", make<trovGroupView>(), "I0-1"},
      {"record card", make<trovRecordView>("dIRC", "Card"), "C2-01"},
      {"question card", make<trovQAview>("dIQA", "Question"), "C2-08"},
      {"diagram", make<trovTopoView>(), "C3-01"},
      {"timeline", make<trovTimeView>(), "C4-01"},
      {"numeric scale", make<trovNumericView>(), "C4-01"},
      {"segmented timeline", make<trovSegmentView>(), "C4-01"},
      {"other page view", make<plixView>(), "I00"},
      {"no page view", make<uiLayer>(), "I00"},
      {"nothing", nullptr, "I00"},
  };
  for (const Case& c : cases) {
    // The code is looked up from the stage's current world at each call, so one canvas and one
    // event serve for every case.
    canvas->theWorld = c.world;
    EXPECT_EQ(globBulle::getAppropriateHelp(ev), c.code) << c.what;
  }
  EXPECT_EQ(globBulle::getAppropriateHelp(nullptr), "I00");
}

}  // namespace
