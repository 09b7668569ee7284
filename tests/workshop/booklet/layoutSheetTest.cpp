/*
 * Checks that a new sheet has no pages on its halves, and that drawing a blank one shows the
 * border, paper and printable area on screen but leaves a printing surface untouched. Both drawing
 * cases use a small paper on a coloured surface, so single pixels tell the zones apart.
 */
#include <gtest/gtest.h>

#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/paperInfo.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "study/records/globElastikers.h"
#include "workshop/booklet/layoutSheet.h"

namespace {

struct sheetSurface {
  sheetSurface() : pic(Picture::create(120, 140, 32)) {
    mathAndGraphics::fillWithColor(pic, Color(0x123456));
    g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  }
  Color at(Integer x, Integer y) const { return pic->Graphics()->Pixel(x, y); }
  Ref<Picture> pic;
  Ref<bGraphics> g;
};

// The printable size agrees with the limits: 100 - 2 * 10 = 80 across and 120 - 2 * 5 = 110 down.
Ref<paperInfo> sheetPaper(bool alert) {
  auto p = make<paperInfo>();
  p->realWidth = 100;
  p->realHeight = 120;
  p->limX = {10, 10};
  p->limY = {5, 5};
  p->paintableWidth = 80;
  p->paintableHeight = 110;
  p->alertOutsideV = alert;
  return p;
}

}  // namespace

TEST(LayoutSheet, ANewSheetHasTwoEmptyHalves) {
  layoutSheet s;
  EXPECT_EQ(s.page[0], -1);
  EXPECT_EQ(s.page[1], -1);
}

TEST(LayoutSheet, TheBlankSheetShowsItsPaperAndPrintableAreaAndNothingOnAPrinter) {
  // Comes before the case list, which copies paperColorLighter when it is built.
  globElastikers::initGlobElastickers();
  struct Case {
    bool alert;
    Color paper;
  };
  for (const Case& c :
       {Case{false, globElastikers::paperColorLighter}, Case{true, mathAndGraphics::HSB(20, 30, 100)}}) {
    SCOPED_TRACE(c.alert);
    sheetSurface s;
    make<layoutSheet>()->drawSheet(nullptr, s.g, 5, 5, sheetPaper(c.alert));
    // Drawn at (5, 5), the paper spans 5 to 105 across and its printable part 15 to 95. So x = 8
    // lies in the unprintable strip, 60 in the printable part, 4 on the border and 110 beyond the
    // sheet.
    EXPECT_EQ(s.at(8, 60), c.paper);
    EXPECT_EQ(s.at(60, 60), globElastikers::paperColor);
    EXPECT_EQ(s.at(4, 60), globElastikers::borderColor);
    EXPECT_EQ(s.at(110, 60), Color(0x123456));
  }
  sheetSurface printed;
  printed.g->forPrinting = true;
  make<layoutSheet>()->drawSheet(nullptr, printed.g, 5, 5, sheetPaper(false));
  EXPECT_EQ(printed.at(60, 60), Color(0x123456));
}
