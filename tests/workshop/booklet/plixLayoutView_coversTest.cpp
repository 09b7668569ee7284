// The booklet's covers: the cover objects and cover sheets for each setting, the count line, the print
// screen's cover sheets in their order, the cover switches with their undo record, and the covers laid
// out again from the card when the page is entered.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "framework/undo/undos.h"
#include "graphics/textMetrics.h"
#include "platform/Graphics.h"
#include "support/testSupport.h"
#include "workshop/booklet/btnJumpAndEditField.h"
#include "workshop/booklet/coverSupport.h"
#include "workshop/booklet/layoutBack.h"
#include "workshop/booklet/layoutCover.h"
#include "workshop/booklet/undoLayout.h"

namespace {

using generalUtils::MU;
using places = std::optional<std::array<Integer, 2>>;

// Where each cover was drawn, and how many of the booklet's pages had been drawn before it.
struct coverDrawn {
  String which;
  Integer x = 0, y = 0, pagesBefore = 0;
  bool operator==(const coverDrawn&) const = default;
};

using coverLog = std::vector<coverDrawn>;

// Pages not yet drawn carry this mark; a draw gives a page its number back.
constexpr Integer notDrawn = -7;

Integer drawnSoFar(const plixLayoutView& booklet) {
  Integer n = 0;
  for (Integer k = 0; k <= booklet.pagesCount(); ++k)
    if (booklet.pages(k)->curNo != notDrawn) ++n;
  return n;
}

class loggedFront : public layoutCover {
 public:
  coverLog* log = nullptr;
  const plixLayoutView* booklet = nullptr;
  void drawPage(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder, Integer x,
                Integer y, bool withPaper) override {
    log->push_back({"front", x, y, drawnSoFar(*booklet)});
    layoutCover::drawPage(ev, view, finder, x, y, withPaper);
  }
};

class loggedBack : public layoutBack {
 public:
  coverLog* log = nullptr;
  const plixLayoutView* booklet = nullptr;
  void drawPage(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder, Integer x,
                Integer y, bool withPaper) override {
    log->push_back({"back", x, y, drawnSoFar(*booklet)});
    layoutBack::drawPage(ev, view, finder, x, y, withPaper);
  }
};

class BookletCovers : public coverTest::BookletWithCard {
 protected:
  void SetUp() override {
    BookletWithCard::SetUp();
    enterAndLayOut();
  }
  void arrangeWith(Integer perSheet, bool front, bool back) {
    booklet->infoLayout->pagesBySheet = perSheet;
    booklet->infoLayout->withCover = front;
    booklet->infoLayout->withBack = back;
    booklet->infoLayout->preparePage(booklet->infoPaper);
    booklet->P04_coversArrange(ev);
  }
  places placesOf(size_t k) const {
    if (!booklet->coverSheet[k]) return std::nullopt;
    return booklet->coverSheet[k]->page;
  }
  // What the finder holds at the point after the print screen's cover sheets are drawn at (0, 0).
  Ref<btnJumpAndEditField> zoneAt(const Ref<bGraphics>& finder, const Ref<Picture>& found, Integer x,
                                  Integer y) {
    return cast<btnJumpAndEditField>(finder->findColor(found->Graphics()->Pixel(x, y)));
  }
  static String countLine(Integer pages, Integer sheets) {
    return MU("LAYtot") + Str(pages) + MU("pg") + (pages > 1 ? "s" : "") + ", " + Str(sheets) + MU("sh") +
           (sheets > 1 ? "s" : "");
  }
};

}  // namespace

TEST_F(BookletCovers, EachSettingGetsItsCoversAndCoverSheets) {
  struct Case {
    Integer perSheet;
    bool front, back;
    places first, second;
  };
  const Case cases[] = {
      {1, false, false, std::nullopt, std::nullopt},
      {1, true, false, std::array<Integer, 2>{-1, 1}, std::nullopt},
      {1, false, true, std::nullopt, std::array<Integer, 2>{1, -1}},
      {1, true, true, std::array<Integer, 2>{-1, 1}, std::array<Integer, 2>{1, -1}},
      {2, false, false, std::nullopt, std::nullopt},
      {2, true, false, std::array<Integer, 2>{0, 1}, std::nullopt},
      {2, false, true, std::array<Integer, 2>{1, 0}, std::nullopt},
      {2, true, true, std::array<Integer, 2>{1, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.perSheet << c.front << c.back);
    arrangeWith(c.perSheet, c.front, c.back);
    EXPECT_EQ(placesOf(0), c.first);
    EXPECT_EQ(placesOf(1), c.second);
    EXPECT_EQ(booklet->coverFront != nullptr, c.front);
    EXPECT_EQ(booklet->coverBack != nullptr, c.back);
  }
}

TEST_F(BookletCovers, TheCountLineAddsTheCoversToThePagesAndSheets) {
  struct Case {
    Integer pages, sheets, perSheet;
    bool front, back;
    Integer allPages, allSheets;
  };
  const Case cases[] = {{6, 2, 2, true, true, 8, 3},   {6, 2, 1, true, true, 8, 4},
                        {6, 2, 2, false, false, 6, 2}, {0, 0, 1, true, false, 1, 1},
                        {1, 1, 1, false, false, 1, 1}, {0, 0, 2, false, true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " " << c.perSheet << c.front << c.back);
    while (booklet->pagesCount() + 1 > c.pages) booklet->pagesRemove(booklet->pagesCount());
    while (booklet->pagesCount() + 1 < c.pages) booklet->gimmeFreshPage();
    booklet->sheets.assign(size_t(c.sheets), nullptr);
    for (Ref<layoutSheet>& s : booklet->sheets) s = make<layoutSheet>();
    arrangeWith(c.perSheet, c.front, c.back);
    EXPECT_EQ(booklet->information, countLine(c.allPages, c.allSheets));
  }
  // The texts of the line exist in both languages.
  EXPECT_EQ(countLine(8, 3), MU("LAYtot") + "8" + MU("pg") + "s, 3" + MU("sh") + "s");
  for (const char* key : {"LAYtot", "pg", "sh", "LAYBTNsetup", "LAYBTNprint"})
    for (Integer language : {0, 1}) EXPECT_NE(MU(key, language), key) << key << " " << language;
}

TEST_F(BookletCovers, ThePrintScreenDrawsTheBackCoverSheetThenTheFrontCoverSheet) {
  const Integer w = Integer(booklet->infoPaper->realWidth);
  ASSERT_EQ(w, 816);
  struct Case {
    Integer perSheet;
    bool front, back;
    Integer end;
    // The zone tags found at four points of the first two sheets.
    const char* zones[4];
  };
  const Case cases[] = {
      {1, true, true, 2 * (816 + 30), {"tplBio", "tplBio", "tplNom", "tplNom"}},
      {2, true, true, 816 + 30, {"tplBio", "tplNom", "", ""}},
      {2, false, true, 816 + 30, {"tplBio", "", "", ""}},
      {2, true, false, 816 + 30, {"", "tplNom", "", ""}},
      {1, false, false, 0, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.perSheet << c.front << c.back);
    arrangeWith(c.perSheet, c.front, c.back);
    Ref<Picture> shown = solidPicture(2 * 846, 1056, Color(0xFFFFFF));
    Ref<Picture> found = solidPicture(2 * 846, 1056, Color(0xFFFFFF));
    auto g = make<bGraphics>(shown->Graphics(), make<bGContext>());
    auto finder = make<bGraphics>(found->Graphics(), make<bGContext>());
    finder->initIDALL();
    EXPECT_EQ(booklet->drawCoverSheets(ev, g, finder, 0, 0), c.end);
    // In the back cover's biography on the left, the front cover's author band on the right half or on the
    // next sheet.
    const Integer xs[4] = {280, c.perSheet == 2 ? 612 : 408, 846 + w / 2, 846 + w / 2};
    const Integer ys[4] = {110, 100, 100, 100};
    for (size_t i = 0; i < 4; ++i) {
      Ref<btnJumpAndEditField> z = zoneAt(finder, found, xs[i], ys[i]);
      EXPECT_EQ(z ? z->tag : String(), c.zones[i]) << "zone " << i;
    }
  }
}

TEST_F(BookletCovers, ThePrintScreenWithBothCoversDrawsBackThenFrontThenTheSheets) {
  struct Case {
    Integer perSheet;
    // Cover sheets before the booklet's sheets, and where the front cover stands on its sheet.
    Integer coverSheets, frontShift;
  };
  for (const Case& c : {Case{1, 2, 0}, Case{2, 1, 816 / 2}}) {
    SCOPED_TRACE(c.perSheet);
    booklet->infoLayout->pagesBySheet = c.perSheet;
    booklet->infoLayout->withCover = true;
    booklet->infoLayout->withBack = true;
    booklet->infoLayout->preparePage(booklet->infoPaper);
    while (booklet->pagesCount() < 3) booklet->gimmeFreshPage();
    booklet->P03_sheetsArrange(ev);
    coverLog log;
    auto front = make<loggedFront>();
    auto back = make<loggedBack>();
    front->log = back->log = &log;
    front->booklet = back->booklet = booklet.get();
    booklet->coverFront = front;
    booklet->coverBack = back;
    booklet->prepareCovers(ev);
    for (Integer k = 0; k <= booklet->pagesCount(); ++k) booklet->pages(k)->curNo = notDrawn;
    booklet->workScreen = 2;
    const double w = booklet->infoPaper->realWidth, h = booklet->infoPaper->realHeight;
    ASSERT_EQ(w, 816);
    Ref<Picture> shown = solidPicture(400, 300, Color(0xFFFFFF));
    booklet->drawVisible(ev, make<bGraphics>(shown->Graphics(), booklet->ctx), nullptr);
    const Integer x0 = Integer(-w / 2), y = Integer(-h / 2 - 81);
    // The back cover's sheet first, the front cover's next (or on the same sheet's right half), and no
    // page of the booklet before them.
    coverLog expected = {{"back", x0, y, 0}};
    expected.push_back({"front", x0 + (c.coverSheets - 1) * (816 + 30) + c.frontShift, y, 0});
    EXPECT_EQ(log, expected);
    ASSERT_EQ(drawnSoFar(*booklet), booklet->pagesCount() + 1);
    // The booklet's first sheet stands after the cover sheets, and the content starts a quarter sheet
    // left of the first cover sheet.
    const Integer first =
        booklet->sheets[0]->page[0] >= 0 ? booklet->sheets[0]->page[0] : booklet->sheets[0]->page[1];
    const double firstSheetX = x0 + c.coverSheets * (816 + 30);
    EXPECT_NEAR(booklet->pages(first)->bounds->x(),
                firstSheetX + (first == booklet->sheets[0]->page[1] ? w / 2 : 0), 1);
    EXPECT_NEAR(booklet->bounds->x(), x0 - w / 4, 1);
  }
}

TEST_F(BookletCovers, UndoingACoverSwitchRestartsAtTheTextResizingStepAndArrangesTheCoversAgain) {
  ASSERT_EQ(booklet->phase, 1);
  const String bare = booklet->information;
  booklet->setWithBack(ev, true);
  ASSERT_TRUE(booklet->coverBack);
  const String withBack = booklet->information;
  EXPECT_NE(withBack, bare);
  struct Step {
    const char* name;
    std::function<void()> apply;
    bool back;
    String line;
  };
  const std::vector<Step> steps = {{"undo", [&] { undos::doUndo(ev); }, false, bare},
                                   {"redo", [&] { undos::doRedo(ev); }, true, withBack},
                                   {"undo again", [&] { undos::doUndo(ev); }, false, bare}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply();
    EXPECT_EQ(booklet->infoLayout->withBack, step.back);
    // The layout restarts from the re-wrap of the text, whose last step arranges the covers again.
    EXPECT_EQ(booklet->phase, 2);
    EXPECT_EQ(booklet->toDo, 3);
    runLayout();
    ASSERT_EQ(booklet->phase, 1);
    EXPECT_EQ(booklet->coverBack != nullptr, step.back);
    EXPECT_EQ(booklet->coverSheet[0] != nullptr || booklet->coverSheet[1] != nullptr, step.back);
    EXPECT_EQ(booklet->information, step.line);
  }
}

TEST_F(BookletCovers, ACoverSwitchRecordsTheSettingsOnceAndArrangesOnlyTheCovers) {
  booklet->infoLayout->pagesBySheet = 1;
  ASSERT_EQ(booklet->phase, 1);
  const size_t before = undosOf()->undoHistory.size();
  const std::vector<Ref<layoutSheet>> sheets = booklet->sheets;
  booklet->setWithCover(ev, false);
  booklet->setWithBack(ev, false);
  EXPECT_EQ(undosOf()->undoHistory.size(), before);
  booklet->setWithCover(ev, true);
  ASSERT_EQ(undosOf()->undoHistory.size(), before + 1);
  Ref<undoLayout> record = cast<undoLayout>(undosOf()->undoHistory.back());
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->layInfo);
  EXPECT_FALSE(record->layInfo->withCover);
  EXPECT_EQ(record->phase, 3);
  EXPECT_EQ(record->undoDescription, MU("undoLayoutInfo"));
  EXPECT_TRUE(booklet->infoLayout->withCover);
  EXPECT_TRUE(booklet->coverFront);
  EXPECT_TRUE(booklet->coverSheet[0]);
  // The text flow is not run again and the booklet's sheets stay.
  EXPECT_EQ(booklet->phase, 1);
  EXPECT_EQ(booklet->sheets, sheets);
  // The same value again records nothing.
  booklet->setWithCover(ev, true);
  EXPECT_EQ(undosOf()->undoHistory.size(), before + 1);
  // Off and on again: a fresh back cover that reads the card anew.
  booklet->setWithBack(ev, true);
  Ref<layoutBack> first = booklet->coverBack;
  booklet->setWithBack(ev, false);
  EXPECT_FALSE(booklet->coverBack);
  card->texts["tplBio"] = "Written since.";
  booklet->setWithBack(ev, true);
  ASSERT_TRUE(booklet->coverBack);
  EXPECT_NE(booklet->coverBack, first);
  EXPECT_TRUE(booklet->coverBack->withBio);
  EXPECT_EQ(undosOf()->undoHistory.size(), before + 4);
}

TEST_F(BookletCovers, EnteringThePageAgainShowsTheCardAsEditedMeanwhile) {
  card->texts["tplNom"] = "Alice";
  booklet->setWithCover(ev, true);
  ASSERT_EQ(booklet->coverFront->autMet->tData, "ALICE");
  leave();
  card->texts["tplNom"] = "Bob";
  enter();
  EXPECT_EQ(booklet->coverFront->autMet->tData, "BOB");
}

TEST_F(BookletCovers, LookOfThePrintScreensCoverSheetOfAFilledCard) {
  coverTest::builtLibrary library;
  fillCard();
  arrangeWith(2, true, true);
  Ref<Picture> shown = solidPicture(816 / 2 + 20, 1056 / 2 + 20, globPlix::tableColor);
  auto ctx = make<bGContext>();
  ctx->z = 0.5;
  ctx->sx = 10;
  ctx->sy = 10;
  auto g = make<bGraphics>(shown->Graphics(), ctx);
  booklet->drawCoverSheets(ev, g, nullptr, 0, 0);
  testSupport::saveLook(shown, "booklet_coverSheet.png");
  // The back cover's picture on the left half, the front cover's on the right.
  EXPECT_EQ(shown->Graphics()->Pixel(10 + 40, 10 + 60), Color(0xB05A3C));
  EXPECT_EQ(shown->Graphics()->Pixel(10 + 408 / 2 + 204 / 2, 10 + 350), Color(0x3C8C5A));
}

namespace {

// The covers' page made with the interface pictures the build wrote, so that its strip shows its controls.
class BookletCoversLook : public BookletCovers {
 protected:
  coverTest::builtLibrary library;
};

}  // namespace

TEST_F(BookletCoversLook, LookOfThePrintScreenWithBothCovers) {
  fillCard();
  const Integer W = 1000, H = 420;
  window->setSize(W, H);
  canvas->setBounds(0, 0, W, H);
  String text;
  for (Integer i = 0; i < 4; ++i)
    text +=
        (i ? "\r\x0C" : "") + String("Page ") + Str(i + 1) + ". Once upon a time a wolf walked in the woods.";
  write(text);
  for (Integer perSheet : {1, 2}) {
    SCOPED_TRACE(perSheet);
    booklet->infoLayout->pagesBySheet = perSheet;
    booklet->infoLayout->withCover = true;
    booklet->infoLayout->withBack = true;
    booklet->infoLayout->preparePage(booklet->infoPaper);
    booklet->changePhase(ev, 2, 4);
    runLayout();
    ASSERT_EQ(booklet->phase, 1);
    booklet->workScreen = 2;
    Ref<Picture> shown = Picture::create(W, H, 32);
    booklet->draw(ev, make<bGraphics>(shown->Graphics(), nullptr), nullptr);
    testSupport::saveLook(shown, "booklet_printScreen" + Str(perSheet) + "up.png");
    // Both covers were laid out for the screen.
    EXPECT_TRUE(booklet->coverBack && booklet->coverFront);
  }
}
