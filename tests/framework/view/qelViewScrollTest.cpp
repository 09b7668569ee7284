// Scrolling and the five zoom steps of a page, its ground and overlay, and centring in the free area.

#include "canvas/scrollMetrics.h"
#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

using namespace pageTest;

namespace {
class PageScroll : public Pages {
 protected:
  void SetUp() override {
    Pages::SetUp();
    view->width = 600;
    view->height = 1000;
  }
  // Metrics as the chrome hands them over, with a track of the given length.
  Ref<scrollMetrics> bar(Integer track) {
    auto m = make<scrollMetrics>();
    m->scrollerChanged(track);
    return m;
  }
};

Ref<bGraphics> surfaceOn(const Ref<Picture>& pic) {
  auto g = make<bGraphics>();
  g->use(pic, make<bGContext>(), nullptr);
  return g;
}
}  // namespace

TEST_F(PageScroll, TheScrollDataSpanThePageAndTheFreeArea) {
  view->contentObjectInsert(card("A", 0, 0, 500, 100), -1);
  view->interfaceLeftWidth = 30;
  view->interfaceRightWidth = 20;
  view->ctx->sx = 30;
  auto m = make<scrollMetrics>();
  view->getScrollData(m, 0);
  EXPECT_EQ(m->wStart, -40);
  EXPECT_EQ(m->wDim, 580);
  EXPECT_EQ(m->vStart, 0);
  EXPECT_EQ(m->vDim, 550);
  // Zoomed and scrolled vertically.
  view->interfaceTopHeight = 50;
  view->ctx->sy = -150;
  view->ctx->z = 2;
  view->getScrollData(m, 1);
  EXPECT_EQ(m->wStart, -40);
  EXPECT_EQ(m->wDim, 180);
  EXPECT_EQ(m->vStart, 100);
  EXPECT_EQ(m->vDim, 475);
}

TEST_F(PageScroll, LineAndPageStepsMoveTheThumbInWholePixels) {
  struct Case {
    const char* what;
    double factor;
    bool page;
    Integer count;
    double scrolled;
  };
  const std::vector<Case> cases = {
      {"a wheel notch at factor 0.5", 0.5, false, 1, 16},
      {"a wheel notch at factor 0.01 moves one pixel", 0.01, false, 1, 100},
      {"backwards at factor 0.01", 0.01, false, -1, -100},
      {"Page Down at factor 0.2", 0.2, true, 1, 250},
      {"Page Up at factor 0.2", 0.2, true, -1, -250},
  };
  for (const Case& c : cases) {
    // A long page, so that the thumb has room both ways; the factor follows from the track's length.
    auto m = make<scrollMetrics>();
    m->scrollerChanged(Integer(10000 * c.factor));
    m->worldChanged(-5000, 10000, 0, 100);
    ASSERT_NEAR(m->factor, c.factor, 1e-9) << c.what;
    view->ctx->sy = 0;
    view->viewScrollHelper[1] = m;
    if (c.page)
      view->scrollDeltaPage(ev, nullptr, c.count, 1);
    else
      view->mouseWheel(ev, 0, c.count);
    EXPECT_NEAR(-view->ctx->sy, c.scrolled, 1) << c.what;
  }
  // Without metrics nothing scrolls.
  view->viewScrollHelper = {};
  view->ctx->sy = 7;
  view->scrollDeltaLine(ev, nullptr, 3, 1);
  view->scrollDeltaPage(ev, nullptr, 3, 1);
  EXPECT_EQ(view->ctx->sy, 7);
}

TEST_F(PageScroll, AThumbThatFillsTheTrackCannotScroll) {
  auto m = make<scrollMetrics>();
  m->scrollerChanged(200);
  m->worldChanged(0, 500, 0, 500);
  view->ctx->sx = 0;
  view->scrollDeltaLine(ev, m, 1, 0);
  view->scrollDeltaPage(ev, m, -1, 0);
  EXPECT_EQ(view->ctx->sx, 0);
}

TEST_F(PageScroll, DraggingTheThumbPutsThatWorldPointAtTheFreeAreasEdge) {
  view->ctx->z = 4.0 / 3.0;
  view->ctx->sy = 12;
  view->scrollDirectThumb(ev, 100, 0);
  EXPECT_EQ(view->ctx->sx, -133);
  EXPECT_EQ(view->ctx->sy, 12);
  view->interfaceTopHeight = 40;
  view->scrollDirectThumb(ev, -10, 1);
  EXPECT_EQ(view->ctx->sy, 53);
}

TEST_F(PageScroll, ZoomStepsAreHeldBetweenTheEndsAndKeepTheOrigin) {
  struct Case {
    Integer asked;
    Integer step;
    double z;
  };
  view->ctx->sx = 15;
  view->ctx->sy = -4;
  for (Case c : {Case{9, 4, 4.0 / 3.0}, Case{-2, 0, 0.75}, Case{3, 3, 7.0 / 6.0}, Case{1, 1, 0.875}}) {
    view->zoomDirectSet(ev, c.asked);
    EXPECT_EQ(view->curZoom, c.step) << c.asked;
    EXPECT_EQ(view->ctx->z, c.z) << c.asked;
    EXPECT_EQ(view->zoomDirectGet(false), c.step);
    EXPECT_EQ(view->ctx->sx, 15);
    EXPECT_EQ(view->ctx->sy, -4);
  }
  EXPECT_EQ(view->zoomScale, (std::array<double, 5>{0.75, 0.875, 1, 7.0 / 6.0, 4.0 / 3.0}));
}

TEST_F(PageScroll, CentringPutsTheOriginInTheMiddleAndThenFollowsTheFreeArea) {
  view->width = 821;
  view->height = 600;
  view->interfaceLeftWidth = 20;
  view->interfaceTopHeight = 50;
  view->interfaceBotHeight = 50;
  view->adjustCentered(ev, false, false);  // never centred: recentres whatever was asked
  EXPECT_EQ(view->ctx->sx, 420);
  EXPECT_EQ(view->ctx->sy, 300);
  ASSERT_TRUE(view->ctx->wh);
  // Follow: 11 wider moves by 5; one pixel more moves nothing but is remembered.
  view->width = 832;
  view->adjustCentered(ev, false, false);
  EXPECT_EQ(view->ctx->sx, 425);
  view->width = 833;
  view->adjustCentered(ev, false, false);
  EXPECT_EQ(view->ctx->sx, 425);
  EXPECT_EQ(view->ctx->wh->x, 813);
  // A user scroll is kept by follow mode and undone by a recentre, gliding when animated.
  view->ctx->sx = -1000;
  view->adjustCentered(ev, true, true);
  EXPECT_TRUE(view->panAnimated);
  EXPECT_EQ(view->ctx->sx, -1000);
  for (int i = 0; i < 200 && view->panAnimated; ++i) view->nextFrame(ev);
  EXPECT_EQ(view->ctx->sx, 426);
  // A free area below 2 pixels is never recentred; chrome wider than the window gives negative halves.
  view->ctx->sx = 5;
  view->ctx->sy = 5;
  view->width = 21;
  view->height = 101;
  view->adjustCentered(ev, true, false);
  EXPECT_EQ(view->ctx->sx, 5);
  view->width = 0;
  view->height = 0;
  view->adjustCentered(ev, true, false);
  EXPECT_EQ(view->ctx->sx, 20 - 10);
  EXPECT_EQ(view->ctx->sy, 50 - 50);
  // Without a context nothing happens.
  auto bare = make<qelView>();
  bare->adjustCentered(ev, true, false);
  EXPECT_FALSE(bare->ctx);
}

TEST_F(PageScroll, TheChromesMarginsMoveTheOffsetsWithTheFreeAreasCorner) {
  view->width = 800;
  view->height = 600;
  view->adjustCentered(ev, true, false);
  EXPECT_EQ(view->ctx->sx, 400);
  view->synchronizeScrollers(nullptr, nullptr, 40, 0, 100, 0);
  // The corner moved by (100, 40) and the free area shrank by the same: the centre point stays.
  EXPECT_EQ(view->ctx->sx, 400 + 100 - 50);
  EXPECT_EQ(view->ctx->sy, 300 + 40 - 20);
}

TEST_F(PageScroll, AnAutoCentredPageRecentresWhenTheWindowChangesSize) {
  view->width = 400;
  view->height = 300;
  view->adjustResized(ev);
  EXPECT_EQ(view->ctx->sx, 0) << "only pages that ask for it";
  view->autoCentered = true;
  view->adjustResized(ev);
  EXPECT_EQ(view->ctx->sx, 200);
  EXPECT_EQ(view->ctx->sy, 150);
}

TEST_F(PageScroll, APageShownForTheFirstTimeOpensOnItsContent) {
  // A free area of 780 x 500 from (0, 50), as a chrome with a toolbar, a zone bar and a scroll bar
  // leaves it; the origin-centred offsets are (390, 300).
  struct Case {
    const char* what;
    double x, y, w, h;
    Integer sx, sy;
  };
  const std::vector<Case> cases = {
      {"a content that shows whole keeps the centring", -100, -60, 200, 120, 390, 300},
      {"a content that fits but lies aside is centred", 300, 100, 300, 200, 240 - 300, 50 + 150 - 100},
      {"a content wider than the free area shows its left margin", -410, -60, 820, 120, 450, 300},
      {"a content taller than the free area shows its top margin", -100, -300, 200, 600, 390, 50 + 340},
  };
  auto pic = Picture::create(800, 600, 32);
  for (const Case& c : cases) {
    auto page = qelView::create(doc->depot->asIDsystem());
    page->contentObjectInsert(card("A", c.x, c.y, c.w, c.h), -1);
    page->width = 800;
    page->height = 600;
    page->synchronizeScrollers(nullptr, nullptr, 50, 50, 0, 20);
    EXPECT_EQ(page->ctx->sx, 390) << c.what;
    page->draw(ev, surfaceOn(pic), nullptr);
    EXPECT_EQ(page->ctx->sx, c.sx) << c.what;
    EXPECT_EQ(page->ctx->sy, c.sy) << c.what;
    // Once placed, the page keeps whatever scroll it is given.
    page->ctx->sx = -7;
    page->draw(ev, surfaceOn(pic), nullptr);
    EXPECT_EQ(page->ctx->sx, -7) << c.what;
  }
}

TEST_F(PageScroll, APageScrolledOrRecentredBeforeItsFirstDrawingKeepsThatPlace) {
  auto pic = Picture::create(800, 600, 32);
  view->contentObjectInsert(card("A", -410, -60, 820, 120), -1);
  view->width = 800;
  view->height = 600;
  // Given back a place of its own, as undo does when it returns to the page.
  view->adjustCentered(ev, false, false);
  view->ctx->sx = 123;
  view->draw(ev, surfaceOn(pic), nullptr);
  EXPECT_EQ(view->ctx->sx, 123);
  // The centring button is the pupil's: the origin stays in the middle.
  auto other = qelView::create(doc->depot->asIDsystem());
  other->contentObjectInsert(card("B", -410, -60, 820, 120), -1);
  other->width = 800;
  other->height = 600;
  other->adjustCentered(ev, true, false);
  other->draw(ev, surfaceOn(pic), nullptr);
  EXPECT_EQ(other->ctx->sx, 400);
  // A page without content keeps the origin in the middle, and later content does not move it.
  auto empty = qelView::create(doc->depot->asIDsystem());
  empty->width = 800;
  empty->height = 600;
  empty->adjustCentered(ev, false, false);
  empty->draw(ev, surfaceOn(pic), nullptr);
  empty->contentObjectInsert(card("C", -410, -60, 820, 120), -1);
  empty->recalcBounds();
  empty->draw(ev, surfaceOn(pic), nullptr);
  EXPECT_EQ(empty->ctx->sx, 400);
}

TEST_F(PageScroll, TheGroundFillsTheLayerOnlyOnScreenWithFillOn) {
  view->backgroundColor = Color(0x336699);
  view->width = 40;
  view->height = 30;
  for (bool printing : {false, true})
    for (bool fill : {false, true}) {
      auto pic = Picture::create(40, 30, 32);
      pic->Graphics()->setForeColor(Color(0xFFFFFF));
      pic->Graphics()->FillRect(0, 0, 40, 30);
      auto g = surfaceOn(pic);
      g->forPrinting = printing;
      view->drawBackground(ev, g, nullptr, fill);
      const Color expected = fill && !printing ? Color(0x336699) : Color(0xFFFFFF);
      EXPECT_EQ(pic->Graphics()->Pixel(0, 0), expected) << printing << fill;
      EXPECT_EQ(pic->Graphics()->Pixel(39, 29), expected) << printing << fill;
    }
}

TEST_F(PageScroll, TheDragZoneIsOutlinedOnlyWhileThePointerIsOutsideIt) {
  struct Case {
    double x;
    bool outlined;
  };
  for (Case c : {Case{50, false}, Case{110, false}, Case{111, true}}) {
    view->dragOutRect->becomes(10, 10, 100, 100);
    auto pic = Picture::create(200, 200, 32);
    pic->Graphics()->setForeColor(Color(0xFFFFFF));
    pic->Graphics()->FillRect(0, 0, 200, 200);
    ev->mousedown = true;
    ev->mousex = c.x;
    ev->mousey = 50;
    view->drawOverlay(ev, surfaceOn(pic), nullptr);
    EXPECT_EQ(pic->Graphics()->Pixel(10, 50) != Color(0xFFFFFF), c.outlined) << c.x;
  }
  // Released: the zone is forgotten and nothing drawn.
  ev->mousedown = false;
  ev->mousex = 500;
  auto pic = Picture::create(200, 200, 32);
  pic->Graphics()->setForeColor(Color(0xFFFFFF));
  pic->Graphics()->FillRect(0, 0, 200, 200);
  view->drawOverlay(ev, surfaceOn(pic), nullptr);
  EXPECT_TRUE(view->dragOutRect->undefined());
  EXPECT_EQ(pic->Graphics()->Pixel(10, 50), Color(0xFFFFFF));
}
