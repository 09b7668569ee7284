/*
 * Takes a strip of five style cells through drawing, locating and clicking, and records what its
 * responder hears. Pictures go into the shared application library before the button is made,
 * since its size is already checked before anything is drawn. Clicks depend on an earlier draw:
 * drawing sets realX, and mousex is then read as a distance from it, with cells starting 47 units
 * apart.
 */
#include "workshop/booklet/btnStylePanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "support/testSupport.h"
#include "workshop/booklet/layoutDrawSupport.h"

namespace {

class stylePanelListener : public Object, public ActionnABLE {
 public:
  std::vector<Integer> heard;
  Ref<btnStylePanel> button;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) override {
    // Reads the style during the call, so a heard 3 also shows that the style was changed before
    // the report. A -1 would mean that the sender was not the button.
    heard.push_back(sender == Ref<uiSprite>(button) ? button->style : -1);
  }
};

class StylePanel : public ::testing::Test {
 protected:
  Ref<stylePanelListener> listener = make<stylePanelListener>();
  Ref<uiEvent> ev = make<uiEvent>(nullptr);
  // The top picture is as wide as the bare grid (228) but higher (60 against 47), so the height
  // tells which of the two sized the button. The bottom picture differs in both directions.
  Ref<bBitmap> top = layoutDrawTest::plainBitmap(228, 60, Color(0x3366CC));
  Ref<bBitmap> bot = layoutDrawTest::plainBitmap(100, 30, Color(0xCC6633));

  // A new dictionary for each test keeps pictures stored by one test from reaching the one that
  // needs them absent.
  StylePanel() { generalUtils::appLibrary = make<Dictionary>(); }
  Ref<btnStylePanel> make_(bool withPictures) {
    if (withPictures) {
      generalUtils::appLibrary->setValue("ico 5pagesTop", Variant(Ref<Object>(top)));
      generalUtils::appLibrary->setValue("ico 5pagesBot", Variant(Ref<Object>(bot)));
    }
    auto b = make<btnStylePanel>(Ref<ActionnABLE>(listener));
    listener->button = b;
    return b;
  }
  // Drawn through a surface whose context is offset by sx, so realX is the button's left edge on it.
  Ref<layoutDrawTest::keepingGraphics> drawAt(const Ref<btnStylePanel>& b, Integer sx,
                                              Ref<bGraphics> finder) {
    auto ctx = make<bGContext>();
    ctx->sx = sx;
    Ref<Picture> pic = Picture::create(400, 100, 32);
    auto g = make<layoutDrawTest::keepingGraphics>(pic->Graphics(), ctx);
    b->draw(ev, g, finder);
    return g;
  }
  // The x is a position on the surface, not within the button, so callers add realX themselves.
  void clickAt(const Ref<btnStylePanel>& b, double x) {
    ev->mousex = x;
    b->action(ev, b, Variant());
  }
};

}  // namespace

TEST_F(StylePanel, AClickOnAnotherCellChoosesItAndReportsOnce) {
  Ref<btnStylePanel> b = make_(true);
  b->moveTo(10, 0);
  drawAt(b, 30, nullptr);
  EXPECT_EQ(b->realX, 40);
  b->style = 2;
  // Offset 99 falls in cell 2 (94 to 133), which is already chosen, so nothing is reported.
  clickAt(b, 40 + 2 * 47 + 5);
  EXPECT_TRUE(listener->heard.empty());
  clickAt(b, 40 + 3 * 47 + 5);
  EXPECT_EQ(b->style, 3);
  EXPECT_EQ(listener->heard, std::vector<Integer>{3});
  // Without a responder the style is still taken.
  b->resp.reset();
  clickAt(b, 40);
  EXPECT_EQ(b->style, 0);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(StylePanel, LocateReadsTheCellGrid) {
  Ref<btnStylePanel> b = make_(true);
  drawAt(b, 0, nullptr);
  struct Case {
    Integer offset, style;
  };
  // Offsets outside the strip go to the nearest end cell. Those tested in a gap go to the cell on
  // their right: 44 gives 1, 140 gives 3 although cell 3 starts at 141, and 187 gives 4.
  for (const Case& c : std::vector<Case>{{-5, 0},
                                         {0, 0},
                                         {39, 0},
                                         {44, 1},
                                         {47, 1},
                                         {86, 1},
                                         {94, 2},
                                         {140, 3},
                                         {180, 3},
                                         {187, 4},
                                         {188, 4},
                                         {900, 4}}) {
    ev->mousex = double(c.offset);
    EXPECT_EQ(b->locate(ev), c.style) << c.offset;
  }
}

TEST_F(StylePanel, DrawsTheChosenPictureAtTheFirstOnesSizeAndFiveCellsInTheFinder) {
  Ref<btnStylePanel> b = make_(true);
  EXPECT_EQ(b->width, 228);
  EXPECT_EQ(b->height, 60);
  b->topOrBot = 1;
  Ref<Picture> finderPicture = Picture::create(400, 100, 32);
  auto finder = make<bGraphics>(finderPicture->Graphics(), nullptr);
  finder->initIDALL();
  Ref<layoutDrawTest::keepingGraphics> g = drawAt(b, 0, finder);
  ASSERT_EQ(g->bitmaps.size(), 1u);
  EXPECT_EQ(g->bitmaps[0].bitmap, bot);
  EXPECT_EQ(g->bitmaps[0].w, 228);
  EXPECT_EQ(g->bitmaps[0].h, 60);
  // The first and last cells lead to the same button; the finder tells that it was hit, and locate
  // tells which cell.
  EXPECT_EQ(finder->findColor(finderPicture->Graphics()->Pixel(20, 30)), Ref<CLKIDactivable>(b));
  EXPECT_EQ(finder->findColor(finderPicture->Graphics()->Pixel(47 * 4 + 20, 30)), Ref<CLKIDactivable>(b));
  // The gaps between the cells take no click.
  EXPECT_FALSE(finder->findColor(finderPicture->Graphics()->Pixel(43, 30)));
}

TEST_F(StylePanel, WithoutItsPictureTheButtonKeepsTheGrid) {
  Ref<btnStylePanel> b = make_(false);
  // The fifth cell starts at 4 * 47 = 188 and is 40 wide, hence 228.
  EXPECT_EQ(b->width, 4 * 47 + 40);
  EXPECT_EQ(b->height, 47);
  Ref<layoutDrawTest::keepingGraphics> g = drawAt(b, 0, nullptr);
  EXPECT_TRUE(g->bitmaps.empty());
}
