// qelView.cpp's drawing (snap guides, content, the refresh of its current style), its bounds, the wheel,
// the chrome's margins and the scroll animation; and the palette of qelView_draw.cpp.

#include <functional>

#include "canvas/scrollMetrics.h"
#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

using namespace pageTest;

namespace {

// Snap guides that count their drawings and the surfaces they were given.
class countedGuides : public gridSystem {
 public:
  countedGuides() : gridSystem(10, true) {}
  Integer draws = 0;
  // Kept for comparing identity and not to be dereferenced, since it does not keep the surface
  // alive.
  const bGraphics* lastSurface = nullptr;
  void draw(const Ref<bGraphics>& g, bool all) override {
    ++draws;
    lastSurface = g.get();
    gridSystem::draw(g, all);
  }
};

// An object whose style is a counter: each reading of the page's current style asks it once.
class countedStyle : public Card {
 public:
  Integer asked = 0;
  // Counts, then hands on to Card, so the page still gets a real style while the test sees how
  // often it asked.
  Ref<someParams> styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) override {
    ++asked;
    return Card::styleExtract(ev, bag);
  }
};

class ViewDraw : public Pages {
 protected:
  // The snap system is one global of the application, so the guard keeps guides installed by one
  // test from reaching the next.
  testSupport::Restore<Ref<gridSystem>> snap{winFactory::theSnapSystem, nullptr};
  Ref<Picture> pic = Picture::create(60, 40);

  // The surfaces of a test share one picture but have a context each, so tests tell them apart by
  // identity, not by what was painted.
  Ref<bGraphics> surface(bool printing) {
    auto g = make<bGraphics>();
    g->use(pic, make<bGContext>(), nullptr);
    g->forPrinting = printing;
    return g;
  }
  // A long page so that the thumbs have room both ways.
  static Ref<scrollMetrics> bar() {
    auto m = make<scrollMetrics>();
    m->scrollerChanged(5000);
    m->worldChanged(-5000, 10000, 0, 100);
    return m;
  }
};

}  // namespace

TEST_F(ViewDraw, BoundsEncloseEveryObjectAndAnEmptyPageHasNone) {
  view->recalcBounds();
  // An empty page has undefined bounds, not a rectangle of size zero, so callers must ask before
  // they read the numbers.
  EXPECT_TRUE(view->bounds->undefined());
  view->contentObjectInsert(card("A", 10, 20, 30, 40), -1);
  view->contentObjectInsert(card("B", -5, 50, 10, 30), -1);
  view->recalcBounds();
  ASSERT_FALSE(view->bounds->undefined());
  // A spans 10 to 40 across and 20 to 60 down, B spans -5 to 5 and 50 to 80. The union runs from
  // -5 to 40 and from 20 to 80, which makes it 45 wide and 60 high.
  EXPECT_DOUBLE_EQ(view->bounds->x(), -5);
  EXPECT_DOUBLE_EQ(view->bounds->y(), 20);
  EXPECT_DOUBLE_EQ(view->bounds->w(), 45);
  EXPECT_DOUBLE_EQ(view->bounds->h(), 60);
  // A screen drawing recomputes them: an object that moved is followed.
  cast<Card>(view->content().objects()->getObj(1))->moveTo(-25, 50);
  view->draw(ev, surface(false), nullptr);
  EXPECT_DOUBLE_EQ(view->bounds->x(), -25);
}

TEST_F(ViewDraw, TheWheelMovesOnlyTheAxesItIsGivenAndIsAlwaysHandled) {
  struct Case {
    const char* what;
    Integer dx, dy;
    bool movesX, movesY;
  };
  for (const Case& c : {Case{"no delta", 0, 0, false, false}, Case{"horizontal only", 2, 0, true, false},
                        Case{"vertical only", 0, -1, false, true}, Case{"both", 1, 1, true, true}}) {
    SCOPED_TRACE(c.what);
    // New metrics and a zero scroll for each row keep the movement of one row from hiding or
    // faking that of the next.
    view->viewScrollHelper = {bar(), bar()};
    view->ctx->sx = 0;
    view->ctx->sy = 0;
    view->redrawNeeded = false;
    EXPECT_TRUE(view->mouseWheel(ev, c.dx, c.dy));
    // A redraw is asked for even when both deltas are zero.
    EXPECT_TRUE(view->redrawNeeded);
    EXPECT_EQ(view->ctx->sx != 0, c.movesX);
    EXPECT_EQ(view->ctx->sy != 0, c.movesY);
  }
}

TEST_F(ViewDraw, TheChromesMarginsKeepTheCentrePointAndNilMetricsKeepTheirBars) {
  view->width = 800;
  view->height = 600;
  Ref<scrollMetrics> h = bar();
  Ref<scrollMetrics> v = bar();
  // This first call sets the starting point with no panels open; the scroll is read after it so
  // that the later differences come from the left margin alone.
  view->synchronizeScrollers(h, v, 0, 0, 0, 0);
  const Integer sx = view->ctx->sx;
  const Integer sy = view->ctx->sy;
  // A left panel of 200 opens: +200 for the panel, -100 for the narrower visible area.
  view->synchronizeScrollers(nullptr, nullptr, 0, 0, 200, 0);
  EXPECT_EQ(view->ctx->sx, sx + 100);
  EXPECT_EQ(view->ctx->sy, sy);
  EXPECT_EQ(view->viewScrollHelper[0], h);
  EXPECT_EQ(view->viewScrollHelper[1], v);
  EXPECT_EQ(view->interfaceLeftWidth, 200);
  // And closes again.
  view->synchronizeScrollers(nullptr, nullptr, 0, 0, 0, 0);
  // Closing reverses both parts, -200 for the panel and +100 for the wider area, so opening and
  // closing a panel causes no drift.
  EXPECT_EQ(view->ctx->sx, sx);
}

TEST_F(ViewDraw, TheAnimationMovesOverFramesAndAnExplicitScrollStopsIt) {
  view->ctx->sx = 0;
  view->ctx->sy = 0;
  view->animScroll(300, -120);
  EXPECT_TRUE(view->panAnimated);
  Integer frames = 0;
  // The limit turns an animation that never ends into a failed check instead of a test that hangs.
  while (view->panAnimated && frames < 1000) {
    view->nextFrame(ev);
    ++frames;
  }
  EXPECT_GT(frames, 1) << "over several frames";
  // The last frame must land exactly on the target, with no rounding left over from the steps.
  EXPECT_EQ(view->ctx->sx, 300);
  EXPECT_EQ(view->ctx->sy, -120);

  struct Case {
    const char* what;
    std::function<void()> interrupt;
  };
  const std::vector<Case> cases = {
      {"scrollTo", [&] { view->scrollTo(ev, 10, 10, false); }},
      {"synchronizeScrollers", [&] { view->synchronizeScrollers(nullptr, nullptr, 0, 0, 0, 0); }},
      {"animStop", [&] { view->animStop(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->animScroll(-500, 400);
    // One frame runs first, so the interruption meets an animation already under way.
    view->nextFrame(ev);
    c.interrupt();
    EXPECT_FALSE(view->panAnimated);
    // The position is read after the interruption because scrollTo may move the page itself; what
    // matters is that the next frame adds nothing.
    const Integer x = view->ctx->sx;
    const Integer y = view->ctx->sy;
    view->nextFrame(ev);
    EXPECT_EQ(view->ctx->sx, x) << "the next frame does not move the page";
    EXPECT_EQ(view->ctx->sy, y);
  }
}

TEST_F(ViewDraw, GuidesAreDrawnOnTheViewOnlyWhileASnapIsInProgressWithTheSwitchOn) {
  auto guides = make<countedGuides>();
  winFactory::theSnapSystem = guides;
  EXPECT_EQ(view->theSnapSystem(), Ref<gridSystem>(guides)) << "the application's one set";
  struct Case {
    const char* what;
    bool active, switchOn, printing;
    bool drawn;
  };
  // The rows show that the guides need both an active snap and the switch, and that printing
  // changes neither outcome.
  for (const Case& c :
       {Case{"dragging with snapping", true, true, false, true}, Case{"no drag", false, true, false, false},
        Case{"switch off", true, false, false, false}, Case{"printing during a drag", true, true, true, true},
        Case{"printing without a drag", false, true, true, false}}) {
    SCOPED_TRACE(c.what);
    guides->draws = 0;
    guides->isActive = c.active;
    qelView::snapGridSwitch = c.switchOn;
    Ref<bGraphics> g = surface(c.printing);
    // The finder is a surface of its own, so the pointer noted by the guides shows which of the
    // two they drew on.
    view->drawVisible(ev, g, surface(false));
    EXPECT_EQ(guides->draws, c.drawn ? 1 : 0);
    if (c.drawn) {
      EXPECT_EQ(guides->lastSurface, g.get()) << "never the finder";
    }
  }
}

TEST_F(ViewDraw, OnlyScreenDrawingsRefreshTheCurrentStyle) {
  auto o = make<countedStyle>();
  view->contentObjectInsert(o, -1);
  // The object is selected so that the current style of the page is read from it and its counter
  // moves.
  view->selectAdd(o);
  view->drawVisible(ev, surface(false), nullptr);
  EXPECT_EQ(o->asked, 1);
  // A printing surface must leave the count at 1, and the screen drawing after it brings the count
  // to 2, so the refresh happens per screen drawing and not just once.
  view->drawVisible(ev, surface(true), nullptr);
  EXPECT_EQ(o->asked, 1);
  view->drawVisible(ev, surface(false), nullptr);
  EXPECT_EQ(o->asked, 2);
}

TEST_F(ViewDraw, ThePaletteOfTheBasePageIsBlack) {
  // Indices are not checked against a range here: -1 answers black just as 0 and 5 do.
  for (Integer i : {0, 5, -1}) EXPECT_EQ(view->getColorInPalette(i), Color(0x000000)) << i;
}
