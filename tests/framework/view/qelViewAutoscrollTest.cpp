// The page scrolling by itself: just enough to bring an edited object 24 pixels inside the free area, or
// its caret into sight when the object is larger; and while a drag nears an edge of the free area, twice
// the pointer's depth in the band.

#include <limits>

#include "framework/view/pageSupport.h"
#include "text/textLocator.h"

using namespace pageTest;

namespace {
// A text editor whose caret stands where the test puts it (relative to the editor, world units).
class CaretEditor : public uiTextEditor {
 public:
  Ref<textLocator> at = make<textLocator>();
  bool withCaret = true;
  Ref<textLocator> caret() override { return withCaret ? at : Ref<textLocator>(); }
};

class AutoScroll : public Pages {
 protected:
  // The free area: 50..385 across and 30..280 down.
  void SetUp() override {
    Pages::SetUp();
    view->width = 400;
    view->height = 300;
    view->interfaceLeftWidth = 50;
    view->interfaceRightWidth = 15;
    view->interfaceTopHeight = 30;
    view->interfaceBotHeight = 20;
    view->ctx->sx = 0;
    view->ctx->sy = 0;
    view->ctx->z = 1;
  }
  Ref<CaretEditor> editorAt(double x, double y, double caretY, double caretH = 20) {
    auto e = make<CaretEditor>();
    e->topX = x;
    e->topY = y;
    e->at->x = 5;
    e->at->y = caretY;
    e->at->h = caretH;
    return e;
  }
  std::pair<Integer, Integer> offsets() const { return {view->ctx->sx, view->ctx->sy}; }
};
}  // namespace

TEST_F(AutoScroll, AnAreaComesJustInsideTheFreeArea) {
  struct Case {
    const char* what;
    double x, y, w, h;
    bool scrolled;
    Integer sx, sy;
  };
  const std::vector<Case> cases = {
      {"wholly inside, 24 or more from every edge", 100, 100, 50, 20, false, 0, 0},
      {"the top edge 10 below the top: down by 14", 100, 40, 50, 20, true, 0, 14},
      {"across both bands but not taller: the bottom edge 24 above the bottom", 100, 40, 50, 240, true, 0,
       -24},
      {"below the bottom band", 100, 270, 50, 20, true, 0, -34},
      {"the left edge 5 inside: right by 19", 55, 100, 50, 20, true, 19, 0},
      {"wider than the band: its right edge at the band", 60, 100, 320, 20, true, -19, 0},
      {"out past the right and the bottom", 400, 300, 10, 10, true, -49, -54},
  };
  for (const Case& c : cases) {
    view->ctx->sx = 0;
    view->ctx->sy = 0;
    auto area = make<bRect>(c.x, c.y, c.w, c.h);
    EXPECT_EQ(view->scrollForEditor(ev, area, nullptr), c.scrolled) << c.what;
    EXPECT_EQ(offsets(), std::make_pair(c.sx, c.sy)) << c.what;
  }
}

TEST_F(AutoScroll, TheAreaIsMeasuredThroughTheZoomAndTheOffsets) {
  view->ctx->z = 2;
  view->ctx->sx = -100;
  view->ctx->sy = -50;
  // (100, 60) shows at (100, 70) on the canvas: inside.
  EXPECT_FALSE(view->scrollForEditor(ev, make<bRect>(100, 60, 20, 10), nullptr));
  // (0, 60) shows at (-100, 70): its left edge comes to 74.
  EXPECT_TRUE(view->scrollForEditor(ev, make<bRect>(0, 60, 20, 10), nullptr));
  EXPECT_EQ(offsets(), std::make_pair(Integer(74), Integer(-50)));
}

TEST_F(AutoScroll, ALargerAreaKeepsTheCaretInSight) {
  // 1000 units tall, the free area 250 pixels.
  auto area = make<bRect>(100, 0, 50, 1000);
  struct Case {
    const char* what;
    double caretY;
    bool keepCentred;
    bool withCaret;
    bool scrolled;
    Integer sy;
  };
  const std::vector<Case> cases = {
      {"the caret well inside: no move", 100, false, true, false, 0},
      {"the caret below the band: to the middle", 400, false, true, true, 155 - 410},
      {"kept centred: always to the middle", 100, true, true, true, 155 - 110},
      {"no caret: the area's centre stands in", 100, false, false, true, 155 - 500},
  };
  for (const Case& c : cases) {
    view->ctx->sx = 0;
    view->ctx->sy = 0;
    auto e = editorAt(100, 0, c.caretY);
    e->specialKeepCaretCenteredY = c.keepCentred;
    e->withCaret = c.withCaret;
    EXPECT_EQ(view->scrollForEditor(ev, area, e), c.scrolled) << c.what;
    EXPECT_EQ(offsets(), std::make_pair(Integer(0), c.sy)) << c.what;
  }
  // Wider than the free area, the caret left of the band: the caret to the middle across.
  view->ctx->sy = 0;
  auto wide = make<bRect>(-400, 100, 1000, 20);
  auto e = editorAt(-400, 100, 0);
  EXPECT_TRUE(view->scrollForEditor(ev, wide, e));
  EXPECT_EQ(offsets(), std::make_pair(Integer(217 - (-395)), Integer(0)));
}

TEST_F(AutoScroll, WithoutAnAreaTheEditorsBoundsAreUsed) {
  auto e = textEditor("abc");
  e->moveTo(60, 5);
  Ref<bRect> b = e->getBounds();
  ASSERT_TRUE(b);
  ASSERT_LT(b->y(), 54) << "the editor's box lies in the top band";
  EXPECT_TRUE(view->scrollForEditor(ev, nullptr, e));
  EXPECT_GT(view->ctx->sy, 0);
}

TEST_F(AutoScroll, NothingMovesWhenNothingCanBeComputed) {
  auto area = make<bRect>(-500, -500, 10, 10);
  EXPECT_FALSE(view->scrollForEditor(ev, nullptr, nullptr)) << "neither an area nor an editor";
  view->width = 0;
  EXPECT_FALSE(view->scrollForEditor(ev, area, nullptr)) << "an empty layer";
  EXPECT_FALSE(view->scrollForDragging(ev));
  view->width = 400;
  view->ctx = nullptr;
  EXPECT_FALSE(view->scrollForEditor(ev, area, nullptr)) << "no context";
  EXPECT_FALSE(view->scrollForDragging(ev));
}

TEST_F(AutoScroll, AnAreaFromADamagedPageLeavesThePageWhereItIs) {
  // Billions of units away, or at no number at all: no offset of the page can show it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Ref<bRect>> areas = {make<bRect>(-5e9, 100, 10, 10), make<bRect>(100, 5e9, 10, 10),
                                         make<bRect>(nan, 100, 10, 10), make<bRect>(100, 100, 10, nan)};
  for (const Ref<bRect>& area : areas) {
    view->ctx->sx = 3;
    view->ctx->sy = 4;
    EXPECT_FALSE(view->scrollForEditor(ev, area, nullptr)) << area->toStr();
    EXPECT_EQ(offsets(), std::make_pair(Integer(3), Integer(4))) << area->toStr();
  }
  // Far, but within reach of an offset: the page goes there.
  view->ctx->sx = 0;
  EXPECT_TRUE(view->scrollForEditor(ev, make<bRect>(-1e9, 100, 10, 10), nullptr));
  EXPECT_EQ(view->ctx->sx, Integer(1e9 + 74));
  // A page stored at the last offset there is: a drag towards its left edge has nowhere to go.
  view->ctx->sx = std::numeric_limits<Integer>::max() - 10;
  ev->mousex = 50;
  ev->mousey = 150;
  EXPECT_FALSE(view->scrollForDragging(ev));
  EXPECT_EQ(view->ctx->sx, std::numeric_limits<Integer>::max() - 10);
}

TEST_F(AutoScroll, ADragNearAnEdgeScrollsTwiceItsDepthInTheBand) {
  struct Case {
    const char* what;
    double x, y;
    bool scrolled;
    Integer sx, sy;
  };
  // The band is 24 wide inside 50..385 and 30..280.
  const std::vector<Case> cases = {
      {"5 deep in the left band", 50 + 19, 150, true, 10, 0},
      {"20 deep", 50 + 4, 150, true, 40, 0},
      {"at the very edge: still 40", 50, 150, true, 40, 0},
      {"over the chrome: none", 49, 150, false, 0, 0},
      {"5 deep in the right band", 385 - 19, 150, true, -10, 0},
      {"at the right edge", 385, 150, true, -40, 0},
      {"past the right edge", 386, 150, false, 0, 0},
      {"2 deep at the top", 200, 30 + 22, true, 0, 4},
      {"bottom-left corner: both axes", 50 + 14, 280 - 4, true, 20, -40},
      {"the middle of the page", 200, 150, false, 0, 0},
      {"on the band's inner edge", 50 + 24, 150, false, 0, 0},
  };
  for (const Case& c : cases) {
    view->ctx->sx = 0;
    view->ctx->sy = 0;
    ev->mousex = c.x;
    ev->mousey = c.y;
    EXPECT_EQ(view->scrollForDragging(ev), c.scrolled) << c.what;
    EXPECT_EQ(offsets(), std::make_pair(c.sx, c.sy)) << c.what;
    EXPECT_EQ(view->dragOutRectStop->toStr(), make<bRect>(50, 30, 335, 250)->toStr()) << c.what;
    EXPECT_EQ(view->dragOutRect->toStr(), make<bRect>(74, 54, 287, 202)->toStr()) << c.what;
  }
}

TEST_F(AutoScroll, TheDragBandFollowsTheWindowFactorysMargin) {
  testSupport::Restore<Integer> margin{winFactory::margeDragOut, 10};
  ev->mousex = 50 + 9;
  ev->mousey = 150;
  EXPECT_TRUE(view->scrollForDragging(ev));
  EXPECT_EQ(view->ctx->sx, 2);
  EXPECT_EQ(view->dragOutRect->toStr(), make<bRect>(60, 40, 315, 230)->toStr());
}
