/*
 * Draws the booklet page on each of its three work screens and checks the strip below yBot: the
 * neighbour pictures at its ends, the row of controls, the information line and what takes a
 * click. The fixture puts the built picture library in place and then makes the booklet. Tests set
 * the printer, workScreen and settings they need, and most then call drawPage. Results are read
 * from two recording surfaces, view and row, from the finder, and from control fields that drawing
 * brings up to date. The last test saves pictures of the screens to look at.
 */
#include <gtest/gtest.h>

#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnSprite.h"
#include "canvas/btnTool.h"
#include "editing/uiField.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "platform/Beep.h"
#include "store/ddFIleUtils.h"
#include "store/pBitmap.h"
#include "study/records/globPlix.h"
#include "support/builtFaceLibrary.h"
#include "workshop/booklet/btnStylePanel.h"
#include "workshop/booklet/layoutDrawSupport.h"

namespace {

// The booklet made with the interface pictures the build wrote, so that its controls have their sizes.
class BookletScreens : public layoutDrawTest::LayoutDraw {
 protected:
  Ref<layoutDrawTest::keepingGraphics> row;

  // The library has to be set before newBooklet runs, so the fixture makes its booklet here, after
  // the base set-up. Without the library the test stops at once, since the sizes compared below
  // would mean nothing.
  void SetUp() override {
    LayoutDraw::SetUp();
    generalUtils::appLibrary = testSupport::builtFaceLibrary();
    ASSERT_TRUE(generalUtils::appLibrary) << ZIB_FACELIB;
    booklet = newBooklet();
  }

  // Screen pictures of known sizes, and the row drawn through a surface that keeps what it drew.
  void knownPictures() {
    // Each index gets its own colour, so a pixel tells which picture was drawn, and the fixed
    // sizes give the numbers expected in the tests.
    for (size_t i = 0; i < 3; ++i) {
      booklet->icoLayout[i] = layoutDrawTest::plainBitmap(60, 110, Color(0x204060 + Integer(i)));
      booklet->icoHereLayout[i] = layoutDrawTest::plainBitmap(48, 120, Color(0x604020 + Integer(i)));
    }
    row = make<layoutDrawTest::keepingGraphics>();
    // The row is drawn through BVG, so replacing it lets a test read back the row's bitmaps and
    // texts.
    booklet->BVG = row;
  }
  // Leaves the booklet in phase 1 with a printer setup. The keys test shows that the screens
  // cannot be changed without one.
  void idleWithPrinter() {
    givePrinter();
    booklet->changePhase(ev, 1, 0);
    booklet->finishedLoading = false;
  }
};

}  // namespace

TEST_F(BookletScreens, EachScreenShowsItsNeighboursAtTheStripsEnds) {
  canvas->setBounds(0, 0, 900, 300);
  idleWithPrinter();
  knownPictures();
  struct Case {
    Integer screen;
    Integer left, right;  // screen picture index at each end, -1 for none
  };
  for (const Case& c : std::vector<Case>{{0, -1, 1}, {1, 0, 2}, {2, 1, -1}}) {
    SCOPED_TRACE(c.screen);
    booklet->workScreen = c.screen;
    // Markers kept from the previous screen would still be found and break the check that no other
    // marker is drawn.
    row->bitmaps.clear();
    drawPage();
    const Integer W = canvas->Width(), yBot = booklet->yBot;
    for (Integer k = 0; k < 3; ++k) {
      // The neighbour pictures are looked up on the page's surface, while the markers further down
      // are looked up on the row's.
      const layoutDrawTest::drawnBitmap* d = view->bitmapOf(booklet->icoLayout[size_t(k)]);
      if (k != c.left && k != c.right) {
        EXPECT_FALSE(d) << k;
        continue;
      }
      ASSERT_TRUE(d) << k;
      // Each end picture hangs 20 pixels over its edge. On the 900 wide canvas the right one
      // starts at 900 + 20 - 60 = 860 and would end at 920; the left one starts at -20.
      EXPECT_EQ(d->x, k == c.right ? W + 20 - 60 : -20) << k;
      EXPECT_EQ(d->y, yBot + 1);
      // The top 16 rows of the picture are skipped, which leaves 94 of its 110.
      EXPECT_EQ(d->h, 110 - 16);
      EXPECT_EQ(d->srcY, 16);
    }
    // The marker of the current screen, and no other, stands left of the row's origin.
    for (Integer k = 0; k < 3; ++k) {
      const layoutDrawTest::drawnBitmap* m = row->bitmapOf(booklet->icoHereLayout[size_t(k)]);
      EXPECT_EQ(m != nullptr, k == c.screen) << k;
      if (m) {
        // The marker's x of -40 counts from the row's origin, so on the canvas its left edge is at
        // sx - 40. The probe is 3 pixels inside that edge.
        EXPECT_EQ(picture->Graphics()->Pixel(booklet->panCtx->sx - 40 + 3, yBot + 20), Color(0x604020 + k));
        EXPECT_EQ(m->x, -40);
        EXPECT_EQ(m->srcY, 25);
        EXPECT_EQ(m->h, 81);
      }
    }
    // A button takes clicks just where its neighbour picture exists: the first screen has no
    // previous one and the last has no next one.
    EXPECT_EQ(inFinder(booklet->btnScreenNext), c.right >= 0);
    EXPECT_EQ(inFinder(booklet->btnScreenPrev), c.left >= 0);
  }
}

// Covers two kinds of missing picture: a null reference for the neighbour and an empty bitmap for
// the current screen's marker.
TEST_F(BookletScreens, AMissingScreenPictureIsNotDrawnAndTakesNoClick) {
  idleWithPrinter();
  knownPictures();
  booklet->icoLayout[1] = nullptr;
  booklet->icoHereLayout[0] = make<bBitmap>();
  booklet->workScreen = 0;
  drawPage();
  EXPECT_FALSE(inFinder(booklet->btnScreenNext));
  EXPECT_TRUE(row->bitmaps.empty() || !row->bitmapOf(booklet->icoHereLayout[0]));
  // The screen is still reachable by its key.
  booklet->keyDown(ev, "2");
  EXPECT_EQ(booklet->workScreen, 1);
}

TEST_F(BookletScreens, TheKeysMoveBetweenScreensOnlyWithAPrinterSetup) {
  booklet->changePhase(ev, 1, 0);
  // The key and the button are each refused with one beep while there is no printer setup, hence
  // two more. The same total at the end shows that the later moves were silent.
  const int beeps = Beep::count();
  booklet->keyDown(ev, "3");
  booklet->action(ev, booklet->btnScreenNext, Variant());
  EXPECT_EQ(booklet->workScreen, 0);
  EXPECT_EQ(Beep::count(), beeps + 2);
  givePrinter();
  // Keys count from 1 and workScreen from 0, so "3" leads to screen 2.
  booklet->keyDown(ev, "3");
  EXPECT_EQ(booklet->workScreen, 2);
  booklet->action(ev, booklet->btnScreenPrev, Variant());
  EXPECT_EQ(booklet->workScreen, 1);
  booklet->action(ev, booklet->btnScreenNext, Variant());
  EXPECT_EQ(booklet->workScreen, 2);
  EXPECT_EQ(Beep::count(), beeps + 2);
}

TEST_F(BookletScreens, TheRowsArePlacedOnceFromTheNavigationGroup) {
  const Ref<plixLayoutView>& b = booklet;
  // The full width of the page number field is its text width plus the margin on both sides.
  const Integer fw = Integer(b->s1_noPage->topW) + 2 * b->s1_noPage->marge;
  EXPECT_EQ(b->s1_xInfo, b->s1_goPrev->width + 3 + fw + 3 + b->s1_goNext->width);
  EXPECT_EQ(b->s1_noPage->fldHeight, b->s1_goPrev->height);
  EXPECT_EQ(b->s1_pageStyle->loc->x, b->s1_xInfo + 11);
  EXPECT_EQ(b->s1_pageStyle->loc->y, 0);
  EXPECT_EQ(b->s1_yInfo, b->s1_pageStyle->height);
  // The two text-position buttons share one place because drawing offers one of them at a time.
  EXPECT_EQ(b->s1_txtTop->loc->x, b->s1_txtBot->loc->x);
  EXPECT_EQ(b->s1_txtTop->loc->y, b->s1_txtBot->loc->y);
  EXPECT_EQ(b->s1_width, b->s1_xInfo + 11 + b->s1_pageStyle->width + 3 + b->s1_addImage->width);
  const Integer x1 = b->s1_xInfo + 11 + b->s0_psetup->width + 11;
  // The two buttons of a choice are stacked, so the column is as wide as the wider one and the
  // next column starts 11 pixels after it.
  const Integer x2 = x1 + std::max(b->s0_pgSheet[0]->width, b->s0_pgSheet[1]->width) + 11;
  EXPECT_EQ(b->s0_width, x2 + std::max(b->s0_rectoverso[0]->width, b->s0_rectoverso[1]->width));
  EXPECT_GT(b->s2_width, b->s1_xInfo + b->s2_print->width);
  EXPECT_EQ(b->s0_pgSheet[0]->loc->x, b->s0_pgSheet[1]->loc->x);
  EXPECT_LT(b->s0_pgSheet[0]->loc->y, b->s0_pgSheet[1]->loc->y);
  EXPECT_LT(b->s2_whichSheets[0]->loc->y, b->s2_whichSheets[1]->loc->y);
  EXPECT_LT(b->s2_whichSheets[1]->loc->y, b->s2_whichSheets[2]->loc->y);
}

TEST_F(BookletScreens, TheRowIsCentredOnTheStrip) {
  idleWithPrinter();
  struct Case {
    Integer canvasWidth, rowWidth, sx;
  };
  // The origin is half of what the row leaves: (800 - 300) / 2 = 250. For a row wider than the
  // canvas the half is cut toward zero, so (301 - 400) / 2 gives -49 and not -50.
  for (const Case& c : std::vector<Case>{{800, 300, 250}, {301, 400, -49}, {400, 400, 0}}) {
    SCOPED_TRACE(c.canvasWidth);
    canvas->setBounds(0, 0, c.canvasWidth, 300);
    booklet->workScreen = 0;
    // The row width is placed once and not worked out again by drawing, so a value set here lasts
    // through drawPage.
    booklet->s0_width = c.rowWidth;
    drawPage();
    EXPECT_EQ(booklet->panCtx->sx, c.sx);
    EXPECT_EQ(booklet->panCtx->sy, booklet->yBot + 8);
  }
}

TEST_F(BookletScreens, ThePrintScreenShowsTheSheetChoiceThatCanBePrinted) {
  idleWithPrinter();
  booklet->workScreen = 2;
  struct Case {
    bool both;
    Integer asked, kept;
    bool versoChoicesActive;
  };
  // With one-sided printing a stored choice of 2 falls back to 0, while 1 is kept although its
  // button is inactive. With both sides 2 stays.
  for (const Case& c : std::vector<Case>{{false, 2, 0, false}, {false, 1, 1, false}, {true, 2, 2, true}}) {
    SCOPED_TRACE(c.asked);
    booklet->infoLayout->rectoVerso = c.both;
    booklet->infoLayout->whichSheetsToPrint = c.asked;
    drawPage();
    // Drawing itself corrects the stored setting, not just the look of the buttons.
    EXPECT_EQ(booklet->infoLayout->whichSheetsToPrint, c.kept);
    for (Integer k = 0; k < 3; ++k) EXPECT_EQ(booklet->s2_whichSheets[size_t(k)]->state, k == c.kept ? 1 : 0);
    EXPECT_EQ(booklet->s2_whichSheets[1]->inactif, !c.versoChoicesActive);
    EXPECT_EQ(booklet->s2_whichSheets[2]->inactif, !c.versoChoicesActive);
    EXPECT_FALSE(booklet->s2_whichSheets[0]->inactif);
  }
  booklet->infoLayout->withBack = true;
  drawPage();
  EXPECT_EQ(booklet->s2_withBack->state, 1);
  EXPECT_EQ(booklet->s2_withCover->state, 0);
}

TEST_F(BookletScreens, ThePagesScreenShowsTheSelectedPage) {
  idleWithPrinter();
  booklet->workScreen = 1;
  // The pages have styles 0, 2 and 3. Page 1 also gets a picture and page 2 has its text on top,
  // so each field checked below differs between at least two pages.
  std::vector<Ref<layoutPage>> made = addPages({0, 2, 3});
  made[1]->myImage->pic = solidPicture(4, 4, Color(0x00FF00));
  made[2]->textOnTop = true;
  struct Case {
    std::vector<Integer> selected;
    bool inactive;
    Integer state, style, topOrBot;
  };
  // The picture button is active for a single selected page whose style is not 0, and its state is
  // 1 when that page has a picture. With pages 1 and 2 selected the style shown is page 1's, and
  // the empty selection expects the same 2 as the case before it.
  const std::vector<Case> cases = {{{0}, true, 0, 0, 0},
                                   {{1}, false, 1, 2, 0},
                                   {{2}, false, 0, 3, 1},
                                   {{1, 2}, true, 0, 2, 0},
                                   {{}, true, 0, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.size());
    // selectAdd extends the selection, so the pages of the previous case have to go first.
    booklet->selectClear(ev);
    for (Integer i : c.selected) booklet->selectAdd(made[size_t(i)]);
    drawPage();
    EXPECT_EQ(booklet->s1_addImage->inactif, c.inactive);
    EXPECT_EQ(booklet->s1_addImage->state, c.state);
    EXPECT_EQ(booklet->s1_pageStyle->style, c.style);
    EXPECT_EQ(booklet->s1_pageStyle->topOrBot, c.topOrBot);
    // The text-position button offered moves the text to the other end.
    EXPECT_EQ(inFinder(booklet->s1_txtTop), c.topOrBot == 0);
    EXPECT_EQ(inFinder(booklet->s1_txtBot), c.topOrBot != 0);
  }
}

TEST_F(BookletScreens, TheInformationLineEndsWhereTheNavigationGroupEnds) {
  idleWithPrinter();
  knownPictures();
  // Keeps the start of the shorter text; 0 means that none has been measured yet.
  double shortX = 0;
  for (const String& info : {String("5 pages"), String("5 pages, 3 sheets, 2 cover sheets")}) {
    booklet->information = info;
    row->texts.clear();
    drawPage();
    ASSERT_FALSE(row->texts.empty());
    const layoutDrawTest::drawnText& t = row->texts.back();
    EXPECT_EQ(t.text, info);
    EXPECT_DOUBLE_EQ(t.y, double(booklet->s1_yInfo));
    // The width depends on the font, so it is set before measuring. The text's right end must fall
    // on s1_xInfo within a pixel, which makes a longer text start further left.
    row->textSettings(generalUtils::theFontSystem, 11, false, false, false);
    EXPECT_NEAR(t.x, double(booklet->s1_xInfo) - row->stringWidth(info, false), 1);
    if (shortX == 0)
      shortX = t.x;
    else
      EXPECT_LT(t.x, shortX);
  }
}

class BookletLook : public BookletScreens {
 protected:
  BookletLook() {
    // The page's background as start-up sets it.
    globPlix::tableColor = mathAndGraphics::HSB(70, 10, 100);
  }
  void SetUp() override {
    BookletScreens::SetUp();
    canvas->setBounds(0, 0, 900, 560);
    // The booklet is made again after the canvas has its final bounds, and its own size is set to
    // match.
    booklet = newBooklet();
    booklet->width = 900;
    booklet->height = 560;
  }
};

TEST_F(BookletLook, LookTheThreeScreensOfAFivePageBooklet) {
  write(lines(0, 3));
  givePrinter();
  enter();
  runLayout();
  while (booklet->pagesCount() < 4) booklet->gimmeFreshPage();
  // pagesCount gives the highest page index, so 4 means five pages, numbered 0 to 4.
  booklet->pages(1)->layStyle = 2;
  booklet->pages(2)->layStyle = 4;
  booklet->pages(2)->myImage->pic = solidPicture(120, 90, Color(0x6699CC));
  booklet->pages(3)->layStyle = 1;
  booklet->pages(3)->textOnTop = true;
  booklet->pages(4)->layStyle = 3;
  booklet->pages(4)->myImage->pic = solidPicture(80, 120, Color(0xCC9966));
  // The styles were written straight into the pages, so the layout is restarted at the flow to
  // pour the text into the new blocks.
  booklet->changePhase(ev, 2, 2);
  runLayout();
  booklet->selectPage(ev, 1);
  // Set after the layout has run, so that the saved pictures show this fixed text.
  booklet->information = "5 pages, 5 sheets";
  for (Integer screen = 0; screen < 3; ++screen) {
    booklet->workScreen = screen;
    drawPage();
    testSupport::saveLook(picture, "booklet-screen" + Str(screen) + ".png");
  }
  EXPECT_EQ(booklet->pagesCount(), 4);
}
