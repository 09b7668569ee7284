// One scroll axis's arithmetic, and the scroll bars: hit zones, steps repeated every 0.1 s while the
// button is held (also at rest), thumb drags clamped to the track, hiding, the plain and picture looks.
#include <gtest/gtest.h>

#include "buttonSupport.h"
#include "canvas/btnScroller.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiEvent.h"
#include "canvas/uiScroller.h"
#include "foundation/traceCapture.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/testSupport.h"

using namespace canvasTest;

TEST(ScrollMetrics, ThumbFromWorldViewAndTrack) {
  struct Case {
    double wStart, wDim, vStart, vDim;
    Integer sDim, tStart, tDim;
    double factor;
  };
  const Case cases[] = {
      {0, 1000, 0, 250, 100, 0, 25, 0.1},              // a quarter shown
      {0, 1000, 900, 300, 100, 75, 25, 100 / 1200.0},  // scrolled past the end: the range grows
      {0, 100, -10, 200, 100, 0, 100, 0.5},            // a view larger than the world fills the track
      {0, 1000000, 0, 10, 100, 0, 0, 0.0001},          // no least thumb length
      {50, 100, 0, 50, 150, 0, 50, 1},                 // a view before the world
  };
  for (const Case& c : cases) {
    auto m = make<scrollMetrics>();
    m->sDim = c.sDim;
    m->worldChanged(c.wStart, c.wDim, c.vStart, c.vDim);
    EXPECT_EQ(m->tStart, c.tStart) << c.vStart;
    EXPECT_EQ(m->tDim, c.tDim) << c.vStart;
    EXPECT_DOUBLE_EQ(m->factor, c.factor) << c.vStart;
    EXPECT_LE(m->tStart + m->tDim, m->sDim + 1);
  }
  // A world of length 0 keeps the thumb; scrollerChanged recomputes.
  auto m = make<scrollMetrics>();
  m->worldChanged(5, 0, 7, 9);
  EXPECT_EQ(m->vStart, 7);
  EXPECT_EQ(m->factor, 0);
  m->worldChanged(0, 1000, 0, 250);
  m->scrollerChanged(200);
  EXPECT_EQ(m->tDim, 50);
}

TEST(ScrollMetrics, MovingTheThumbStaysOnTheTrack) {
  auto m = make<scrollMetrics>();
  m->sDim = 100;
  m->worldChanged(0, 1000, 0, 250);
  EXPECT_DOUBLE_EQ(m->moveThumbBy(10), 100);
  EXPECT_EQ(m->tStart, 10);
  // Against the start, towards it: nothing moves.
  m->worldChanged(0, 1000, 0, 250);
  EXPECT_DOUBLE_EQ(m->moveThumbBy(-5), 0);
  // Far forwards: stops where the thumb touches the end (75 pixels, 750 units).
  EXPECT_DOUBLE_EQ(m->moveThumbBy(500), 750);
  EXPECT_EQ(m->tStart, 75);
  EXPECT_DOUBLE_EQ(m->moveThumbBy(1), 750);
  // Nothing to scroll (factor 0): the view start stays and stays finite.
  auto empty = make<scrollMetrics>();
  empty->vStart = 12;
  EXPECT_DOUBLE_EQ(empty->moveThumbBy(10), 12);
}

namespace {
// A page of 0..1000 seen 250 at a time, that records the bar's calls and scrolls itself.
class ScrolledPage : public uiLayer, public scrollABLE {
 public:
  double vStart = 0;
  double vDim = 250;
  Integer lines = 0, pages = 0, directs = 0;
  Integer lastDirection = 0;
  void scrollDirectThumb(const Ref<uiEvent>&, double v, Integer) override {
    ++directs;
    vStart = v;
  }
  void getScrollData(const Ref<scrollMetrics>& m, Integer) override {
    m->worldChanged(0, 1000, vStart, vDim);
  }
  void scrollDeltaLine(const Ref<uiEvent>&, const Ref<scrollMetrics>&, Integer d, Integer) override {
    ++lines;
    lastDirection = d;
    vStart = std::max(0.0, std::min(750.0, vStart + 10 * d));
  }
  void scrollDeltaPage(const Ref<uiEvent>&, const Ref<scrollMetrics>&, Integer d, Integer) override {
    ++pages;
    lastDirection = d;
    vStart = std::max(0.0, std::min(750.0, vStart + 200 * d));
  }
};

// A 200 x 150 canvas whose page is the world root and whose chrome holds a horizontal bar along y 100 to
// 115, without a responder, with 16-pixel arrow ends: track 168 pixels, thumb 42.
struct BarStage : public Stage {
  explicit BarStage(Ref<uiScroller> b = nullptr, Integer w = 200) : Stage(w, 150) {
    page = make<ScrolledPage>();
    canvas->theWorld = page;
    bar = b ? b : make<uiScroller>(nullptr, 16, 16, 0);
    bar->setBounds(0, 100, w, 16);
    chrome = make<Root>("interface", &log);
    auto list = make<uiList>();
    list->add(bar);
    chrome->setSpriteVisible(list);
    canvas->theInterface = chrome;
    redraw();
  }
  Log log;
  Ref<ScrolledPage> page;
  Ref<uiScroller> bar;
  Ref<Root> chrome;
};
}  // namespace

TEST(ScrollBar, HitZonesFollowTheThumbOfTheLastDrawing) {
  BarStage s;
  s.page->vStart = 500;  // thumb start 84: drawn from x 99 to 142
  s.redraw();
  ASSERT_EQ(s.bar->helper->sDim, 168);
  ASSERT_EQ(s.bar->helper->tDim, 42);
  ASSERT_EQ(s.bar->helper->tStart, 84);
  struct Case {
    Integer x, zone;
  };
  // a = 101, b = 141, middle 121.
  const Case cases[] = {{0, 1},   {14, 1},  {15, 4},  {16, 4},  {101, 4}, {102, 3}, {140, 3},
                        {141, 5}, {121, 3}, {184, 5}, {185, 5}, {186, 2}, {199, 2}, {60, 4}};
  for (const Case& c : cases) {
    auto ev = make<uiEvent>(s.canvas);
    ev->mousex = c.x;
    s.bar->locateMouse(ev);
    s.bar->locate(ev);
    EXPECT_EQ(s.bar->zone, c.zone) << c.x;
  }
  // A thumb shorter than 4 pixels cannot be grabbed.
  s.page->vDim = 10;
  s.redraw();
  auto ev = make<uiEvent>(s.canvas);
  for (Integer x = 90; x < 110; ++x) {
    ev->mousex = x;
    s.bar->locateMouse(ev);
    s.bar->locate(ev);
    EXPECT_NE(s.bar->zone, 3) << x;
  }
}

TEST(ScrollBar, AnArrowHeldDownRepeatsEveryTenthOfASecondWhileOverTheBar) {
  BarStage s;
  double t = 50e6;
  testSupport::ManualClock clock(t);
  auto tickAt = [&](double ms) {
    t = 50e6 + ms * 1000;
    clock.set(t);
    s.canvas->dragRepeatTick();
  };
  s.page->vStart = 500;
  s.redraw();
  ASSERT_TRUE(s.canvas->deliverMouseDown(5, 108));
  EXPECT_EQ(s.page->lines, 1);  // at once
  EXPECT_EQ(s.page->lastDirection, -1);
  // The mouse at rest: the canvas repeats the drag, the bar steps once per 0.1 s.
  for (int ms = 20; ms < 100; ms += 20) tickAt(ms);
  EXPECT_EQ(s.page->lines, 1);
  tickAt(100);
  EXPECT_EQ(s.page->lines, 2);
  for (int ms = 120; ms <= 300; ms += 20) tickAt(ms);
  EXPECT_EQ(s.page->lines, 4);
  // Off the bar the steps pause, and they come back with the mouse.
  s.canvas->deliverMouseMove(5, 50);
  for (int ms = 320; ms <= 600; ms += 20) tickAt(ms);
  EXPECT_EQ(s.page->lines, 4);
  s.canvas->deliverMouseMove(6, 108);
  EXPECT_EQ(s.page->lines, 5);
  s.canvas->deliverMouseUp(6, 108);
  tickAt(900);
  EXPECT_EQ(s.page->lines, 5);
  EXPECT_EQ(s.page->pages, 0);
  // The more arrow goes forwards.
  s.redraw();
  s.canvas->deliverMouseDown(195, 108);
  EXPECT_EQ(s.page->lastDirection, 1);
  s.canvas->deliverMouseUp(195, 108);
}

TEST(ScrollBar, APagePressKeepsItsDirectionForTheWholePress) {
  BarStage s;
  testSupport::ManualClock clock(1e6);
  s.page->vStart = 0;  // thumb at the start: a press at x 190 pages forwards
  s.redraw();
  s.canvas->deliverMouseDown(180, 108);
  EXPECT_EQ(s.page->pages, 1);
  for (int step = 1; step <= 5; ++step) {
    clock.set(1e6 + step * 100000);
    s.redraw();  // the thumb moves past the mouse
    s.canvas->dragRepeatTick();
  }
  EXPECT_EQ(s.page->pages, 6);  // 200, 400, 600, 750, then asked again at the end
  EXPECT_EQ(s.page->lastDirection, 1);
  EXPECT_EQ(s.page->vStart, 750);
  s.canvas->deliverMouseUp(180, 108);
}

TEST(ScrollBar, AThumbDragIsClampedToTheTrack) {
  BarStage s;
  s.page->vStart = 0;
  s.redraw();
  ASSERT_TRUE(s.canvas->deliverMouseDown(30, 108));
  EXPECT_EQ(s.bar->zone, 3);
  EXPECT_EQ(s.page->lines + s.page->pages + s.page->directs, 0);  // a press on the thumb does not scroll
  s.canvas->deliverMouseMove(60, 108);
  EXPECT_EQ(s.bar->helper->tStart, 30);
  EXPECT_NEAR(s.page->vStart, 30 / 0.168, 1e-9);
  // Far past the end: the thumb stops against it.
  s.canvas->deliverMouseMove(199, 108);
  EXPECT_EQ(s.bar->helper->tStart, 126);
  EXPECT_NEAR(s.page->vStart, 750, 1e-9);
  // The reference followed the mouse: moving back moves the thumb at once.
  s.canvas->deliverMouseMove(190, 108);
  EXPECT_EQ(s.bar->helper->tStart, 117);
  s.canvas->deliverMouseUp(190, 108);
}

TEST(ScrollBar, HidesWhenFullAndDrawsThePlainLook) {
  BarStage s;
  s.bar->hideWhenFull = true;
  s.page->vDim = 1000;
  s.redraw();
  EXPECT_TRUE(s.bar->currentlyHidden());
  EXPECT_FALSE(s.canvas->locateInFinder(100, 108));
  s.bar->hideWhenFull = false;
  s.redraw();
  EXPECT_FALSE(s.bar->currentlyHidden());
  EXPECT_EQ(s.canvas->locateInFinder(100, 108).get(), s.bar.get());
  EXPECT_EQ(s.bar->helper->tDim, s.bar->helper->sDim);
  // The plain look at the default colours, with a short thumb.
  s.page->vDim = 250;
  s.page->vStart = 500;
  s.redraw();
  EXPECT_EQ(s.viewPixel(60, 105), Color(0x000000));   // track face
  EXPECT_EQ(s.viewPixel(60, 114), Color(0xBBBBBB));   // light line inside the bottom edge
  EXPECT_EQ(s.viewPixel(60, 115), Color(0x000000));   // outline
  EXPECT_EQ(s.viewPixel(99, 108), Color(0x000000));   // the thumb's outline
  EXPECT_EQ(s.viewPixel(100, 108), Color(0x444444));  // its shade line
  EXPECT_EQ(s.viewPixel(110, 108), Color(0xBBBBBB));  // its face
  EXPECT_EQ(s.viewPixel(8, 108), Color(0xBBBBBB));    // an arrow end looks the same
  // No scrollable world root: nothing drawn, no step.
  s.canvas->theWorld = make<uiLayer>();
  s.redraw();
  EXPECT_FALSE(s.canvas->locateInFinder(100, 108));
}

TEST(ScrollBar, AWindowBarScrollsTheWorldRootOfTheMoment) {
  BarStage s;
  auto other = make<ScrolledPage>();
  s.canvas->theWorld = other;
  s.redraw();
  s.canvas->deliverMouseDown(195, 108);
  s.canvas->deliverMouseUp(195, 108);
  EXPECT_EQ(other->lines, 1);
  EXPECT_EQ(s.page->lines, 0);
}

TEST(PictureScrollBar, LooksUpItsPicturesAndDrawsThem) {
  TraceCapture traces;
  PictureLibrary lib;
  lib.add("fond scrollerH v", 16, 16, Color(0xA0A0A0));
  lib.add("creux scrollerH v", 16, 16, Color(0x303030));
  lib.add("ico scrollergripH v", 12, 12, Color(0xFF00FF));
  lib.add("ico arrowleft", 15, 16, Color(0x00FF00));
  auto right = lib.add("ico arrowright", 15, 16, Color(0x0000FF));
  auto bar = make<btnScroller>(nullptr, 480, 16, 0, "v");
  EXPECT_EQ(bar->picIcon[1], right);
  EXPECT_TRUE(bar->picFond && bar->picCreux && bar->picIconThumb && bar->picIcon[0]);
  auto vertical = make<btnScroller>(nullptr, 16, 16, 1, "v");
  EXPECT_FALSE(vertical->picFond);  // "fond scrollerV v" is not in this library
  BarStage s(make<btnScroller>(nullptr, 16, 16, 0, "v"));
  s.page->vStart = 500;
  s.redraw();
  EXPECT_EQ(s.viewPixel(2, 108), Color(0x00FF00));    // the less arrow, right-aligned in its end
  EXPECT_EQ(s.viewPixel(190, 108), Color(0x0000FF));  // the more arrow
  EXPECT_EQ(s.viewPixel(60, 108), Color(0x303030));   // the groove
  EXPECT_EQ(s.viewPixel(102, 103), Color(0xA0A0A0));  // the thumb
  EXPECT_EQ(s.viewPixel(120, 108), Color(0xFF00FF));  // its grip
  EXPECT_EQ(s.canvas->locateInFinder(60, 108).get(), s.bar.get());
  // Disabled: only the stretched background, and no hit area.
  cast<btnScroller>(s.bar)->disabled = true;
  s.redraw();
  EXPECT_EQ(s.viewPixel(60, 108), Color(0xA0A0A0));
  EXPECT_EQ(s.viewPixel(2, 108), Color(0xA0A0A0));
  EXPECT_FALSE(s.canvas->locateInFinder(60, 108));
}

TEST(PictureScrollBar, ALongLessEndPutsItsArrowNextToTheTrack) {
  TraceCapture traces;
  PictureLibrary lib;
  lib.add("fond scrollerH v", 16, 16, Color(0xA0A0A0));
  lib.add("creux scrollerH v", 16, 16, Color(0x303030));
  lib.add("ico arrowleft", 15, 16, Color(0x00FF00));
  BarStage st(make<btnScroller>(nullptr, 480, 16, 0, "v"), 800);
  EXPECT_EQ(st.viewPixel(464, 108), Color(0x00FF00));
  EXPECT_EQ(st.viewPixel(463, 108), Color(0xA0A0A0));
  EXPECT_EQ(st.viewPixel(100, 108), Color(0xA0A0A0));
}

// The picture bar keeps its track's stretched ground between drawings: wherever the thumb stands and
// whatever size the bar has, it shows what drawing every picture anew shows.
TEST(PictureScrollBar, ItsKeptGroundShowsWhatDrawingItAnewShows) {
  PictureLibrary lib;
  auto fond = lib.add("fond scrollerH v", 16, 16, Color(0xA0A0A0));
  auto creux = lib.add("creux scrollerH v", 16, 16, Color(0x303030));
  lib.add("ico scrollergripH v", 12, 12, Color(0xFF00FF));
  lib.add("ico arrowleft", 15, 16, Color(0x00FF00));
  lib.add("ico arrowright", 15, 16, Color(0x0000FF));
  // Grounds of rows and columns of their own, with an opaque mask, so that a stretch drawn otherwise
  // shows.
  for (const Ref<bBitmap>& b : {fond, creux}) {
    Ref<Graphics> g = b->pic->Graphics();
    for (Integer y = 0; y < 16; ++y)
      for (Integer x = 0; x < 16; ++x) g->setPixel(x, y, Color(uint32_t(0x101010 * (x % 8) + 0x0C0000 * y)));
    ASSERT_TRUE(b->pic->Mask());
  }
  BarStage s(make<btnScroller>(nullptr, 40, 30, 0, "v"), 300);
  struct Case {
    const char* what;
    double start;
    Integer width;
  };
  const Case cases[] = {{"the thumb at the start", 0, 300},
                        {"the thumb further", 500, 300},
                        {"the thumb further again", 900, 300},
                        {"a shorter bar", 900, 220},
                        {"the longer bar again", 200, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.page->vStart = c.start;
    s.bar->setBounds(0, 100, c.width, 16);
    s.redraw();
    s.redraw();
    // The same bar drawn anew, every picture stretched again (a printed bar is never kept).
    Ref<Picture> anew = Picture::create(300, 150, 32);
    auto view = make<bGraphics>();
    view->use(anew, nullptr, nullptr);
    view->forPrinting = true;
    s.bar->draw(make<uiEvent>(s.canvas), view, nullptr);
    Integer differing = 0;
    for (Integer y = 100; y < 116; ++y)
      for (Integer x = 0; x < c.width; ++x)
        if (s.viewPixel(x, y) != anew->Graphics()->Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
  }
}
