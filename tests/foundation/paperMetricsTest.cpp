/*
 * Checks the path from printer setup to page sizes. paperInfo::prepare turns printer dots into
 * pixels at the editing resolution, and layoutInfo::preparePage then takes the margins off that
 * paper to get the page. preparePage also writes back into the paper, raising or clearing its two
 * alerts when a margin falls within the band the printer cannot reach. The paper therefore has to
 * be prepared before the layout.
 */
#include <gtest/gtest.h>

#include "foundation/layoutInfo.h"
#include "foundation/paperInfo.h"

namespace {
// US Letter at 300 dpi: printable 8 x 10.67 in, a quarter inch in at the left, a sixth at the top.
Ref<PrinterSetup> letter300() {
  // In order: dots per inch across and down, printable size, paper size, and the paper's corner
  // seen from the printable area, hence the negative offsets.
  return PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
}

Ref<paperInfo> preparedLetter() {
  auto p = make<paperInfo>();
  EXPECT_TRUE(p->prepare(letter300(), 96));
  return p;
}
}  // namespace

// One pixel is 300 / 96 = 3.125 dots, so the paper is 2550 / 3.125 = 816 wide and the printable
// part 2400 / 3.125 = 768. The left band is 75 / 3.125 = 24, and the right one is what remains:
// 816 - 768 - 24 = 24. psLeft and psTop stay in dots, with the sign turned.
TEST(PaperInfo, PrinterDotsBecomeEditingPixels) {
  auto p = preparedLetter();
  EXPECT_DOUBLE_EQ(p->hoRes, 3.125);
  EXPECT_DOUBLE_EQ(p->viRes, 3.125);
  EXPECT_DOUBLE_EQ(p->paintableWidth, 768);
  EXPECT_DOUBLE_EQ(p->paintableHeight, 1024);
  EXPECT_DOUBLE_EQ(p->realWidth, 816);
  EXPECT_DOUBLE_EQ(p->realHeight, 1056);
  EXPECT_DOUBLE_EQ(p->limX[0], 24);
  EXPECT_DOUBLE_EQ(p->limX[1], 24);
  EXPECT_DOUBLE_EQ(p->limY[0], 16);
  EXPECT_DOUBLE_EQ(p->limY[1], 16);
  EXPECT_DOUBLE_EQ(p->editingRes, 96);
  EXPECT_EQ(p->psLeft, 75);
  EXPECT_EQ(p->psTop, 50);
}

// The alerts belong to preparePage; preparing the paper must not wipe out what it found.
TEST(PaperInfo, PrepareLeavesTheAlertsAlone) {
  auto p = make<paperInfo>();
  p->alertOutsideH = true;
  ASSERT_TRUE(p->prepare(letter300(), 96));
  EXPECT_TRUE(p->alertOutsideH);
  EXPECT_FALSE(p->alertOutsideV);
}

TEST(PaperInfo, ZeroResolutionsAreRefused) {
  for (auto ps : {PrinterSetup::withValues(0, 300, 2400, 3200, 2550, 3300, -75, -50),
                  PrinterSetup::withValues(300, 0, 2400, 3200, 2550, 3300, -75, -50)}) {
    // Already holds good values, which shows that a refused prepare returns before changing any of
    // those compared below.
    auto p = preparedLetter();
    EXPECT_FALSE(p->prepare(ps, 96));
    EXPECT_DOUBLE_EQ(p->realWidth, 816);  // unchanged
    EXPECT_DOUBLE_EQ(p->hoRes, 3.125);
  }
  auto p = make<paperInfo>();
  EXPECT_FALSE(p->prepare(letter300(), 0));
  EXPECT_EQ(p->realWidth, 0);
  EXPECT_EQ(p->editingRes, 0);
  EXPECT_THROW(p->prepare(nullptr, 96), NilObjectException);
}

// At 96 pixels to the inch these defaults are 1.25 and 0.75 inch across, 0.75 and 1 inch down, and
// a quarter inch between.
TEST(LayoutInfo, DefaultsForTheResolution) {
  auto l = make<layoutInfo>(96);
  EXPECT_EQ(l->margHoriz, (std::vector<double>{120, 72}));
  EXPECT_EQ(l->margVerti, (std::vector<double>{72, 96}));
  EXPECT_DOUBLE_EQ(l->margBetween, 24);
  EXPECT_EQ(l->pagesBySheet, 1);
  EXPECT_DOUBLE_EQ(l->fontScale, 1);
  EXPECT_FALSE(l->rectoVerso);
  EXPECT_EQ(l->pageHeight.size(), 5u);
}

TEST(LayoutInfo, PagesFromThePaper) {
  auto paper = preparedLetter();
  auto l = make<layoutInfo>(96);
  l->preparePage(paper);
  // 816 less the margins 120 and 72. In the same way the first page height is 1056 - 72 - 96 =
  // 888.
  EXPECT_DOUBLE_EQ(l->pageWidth, 624);
  EXPECT_DOUBLE_EQ(l->paperPageWidth, 816);
  EXPECT_DOUBLE_EQ(l->paperPageHeight, 1056);
  EXPECT_EQ(l->pageHeight, (std::vector<double>{888, 648, 432, 216, 0}));
  EXPECT_FALSE(paper->alertOutsideH);
  EXPECT_FALSE(paper->alertOutsideV);

  struct Case {
    Integer asked, kept;
    double width, paperWidth;
  };
  // The number asked is brought into 1 to 2 and written back. Two pages halve the paper to 408
  // each, and the margins are taken off each half: 408 - 120 - 72 = 216.
  for (auto c : std::vector<Case>{{2, 2, 216, 408}, {5, 2, 216, 408}, {0, 1, 624, 816}, {-3, 1, 624, 816}}) {
    l->pagesBySheet = c.asked;
    l->preparePage(paper);
    EXPECT_EQ(l->pagesBySheet, c.kept) << c.asked;
    EXPECT_DOUBLE_EQ(l->pageWidth, c.width) << c.asked;
    EXPECT_DOUBLE_EQ(l->paperPageWidth, c.paperWidth) << c.asked;
  }
}

TEST(LayoutInfo, MarginsOutsideThePrintableArea) {
  // The bands are 24 at the left and right, 16 at the top and bottom.
  struct Case {
    bool rectoVerso;
    double mh0, mh1, mv0, mv1;
    bool alertH, alertV;
  };
  // Each margin is tried alone just under its band: 23 or 20 against 24, 15 against 16. Printing
  // on both sides changes nothing in the outcome.
  for (auto c : std::vector<Case>{
           {false, 120, 72, 72, 96, false, false},
           {false, 24, 24, 16, 16, false, false},  // equal to the band is fine
           {false, 23, 72, 72, 96, true, false},
           {false, 120, 23, 72, 96, true, false},
           {false, 120, 72, 15, 96, false, true},
           {false, 120, 72, 72, 15, false, true},
           {true, 120, 72, 72, 96, false, false},
           {true, 120, 20, 72, 96, true, false},  // the second margin too narrow
           {true, 20, 72, 72, 96, true, false},   // the binding-side margin too narrow
           {true, 24, 24, 16, 16, false, false},
       }) {
    auto paper = preparedLetter();
    // Starting from the opposite of the expected value makes the check prove itself both ways: an
    // alert left untouched would fail.
    paper->alertOutsideH = !c.alertH;  // cleared or set by the check
    paper->alertOutsideV = !c.alertV;
    auto l = make<layoutInfo>(96);
    l->rectoVerso = c.rectoVerso;
    l->margHoriz = {c.mh0, c.mh1};
    l->margVerti = {c.mv0, c.mv1};
    l->preparePage(paper);
    EXPECT_EQ(paper->alertOutsideH, c.alertH) << c.rectoVerso << " " << c.mh0 << " " << c.mh1;
    EXPECT_EQ(paper->alertOutsideV, c.alertV) << c.mv0 << " " << c.mv1;
  }
  auto l = make<layoutInfo>(96);
  EXPECT_THROW(l->preparePage(nullptr), NilObjectException);
}

// A point is 1/72 inch, so 12 points are 12 * 96 / 72 = 16 pixels, or 12 at a resolution of 72.
// For the half pixel, 96 / 192 = 0.5 becomes 1.
TEST(LayoutInfo, InchesAndPointsToPixels) {
  auto l96 = make<layoutInfo>(96);
  EXPECT_EQ(l96->inch2pix(0.5), 48);
  EXPECT_EQ(l96->inch2pix(1.0 / 192), 1);  // half a pixel goes up
  EXPECT_EQ(l96->pt2pix(12), 16);
  EXPECT_EQ(make<layoutInfo>(72)->pt2pix(12), 12);
}

TEST(LayoutInfo, BecomesCopiesEveryField) {
  auto a = make<layoutInfo>(96);
  a->rectoVerso = true;
  a->margHoriz = {1, 2};
  a->margVerti = {3, 4};
  a->pagesBySheet = 2;
  a->fontScale = 1.5;
  a->pageWidth = 5;
  a->pageHeight = {6, 7, 8, 9, 10};
  a->margBetween = 11;
  a->paperPageWidth = 12;
  a->paperPageHeight = 13;
  a->whichSheetsToPrint = 2;
  a->withCover = true;
  a->withBack = true;
  // Made for 72 on purpose: the 96 found after the copy can only have come from the other layout.
  auto b = make<layoutInfo>(72);
  b->becomes(a);
  a->margHoriz[0] = 99;  // the arrays are copied, not shared
  EXPECT_TRUE(b->rectoVerso);
  EXPECT_EQ(b->margHoriz, (std::vector<double>{1, 2}));
  EXPECT_EQ(b->margVerti, (std::vector<double>{3, 4}));
  EXPECT_EQ(b->pagesBySheet, 2);
  EXPECT_DOUBLE_EQ(b->fontScale, 1.5);
  EXPECT_DOUBLE_EQ(b->pageWidth, 5);
  EXPECT_EQ(b->pageHeight, (std::vector<double>{6, 7, 8, 9, 10}));
  EXPECT_DOUBLE_EQ(b->margBetween, 11);
  EXPECT_DOUBLE_EQ(b->editingRes, 96);
  EXPECT_DOUBLE_EQ(b->paperPageWidth, 12);
  EXPECT_DOUBLE_EQ(b->paperPageHeight, 13);
  EXPECT_EQ(b->whichSheetsToPrint, 2);
  EXPECT_TRUE(b->withCover);
  EXPECT_TRUE(b->withBack);
}
