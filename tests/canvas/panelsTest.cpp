// Button groups lay their members out at add time and find their origin at draw time; toolbar panels paint
// their strip, catch the pointer and give their groups the content area; text buttons stretch a picture
// cut in three; clickable pictures; and a look at a toolbar in both looks.
#include <gtest/gtest.h>

#include "builtLibrary.h"
#include "buttonSupport.h"
#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnText.h"
#include "canvas/btnTool.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiClickPicture.h"
#include "foundation/bVeil.h"
#include "foundation/traceCapture.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Picture.h"

using namespace canvasTest;

namespace {
// A button of a given size that draws nothing.
Ref<uiButton> sizedButton(Integer w, Integer h) {
  auto b = make<uiButton>();
  b->loc = make<bPoint>(0, 0);
  b->width = w;
  b->height = h;
  return b;
}

// Records the surface it is drawn on: its reported size and its pixel offsets.
class Probe : public uiSprite {
 public:
  Integer w = -1, h = -1, sx = 0, sy = 0;
  bool sawFinder = false;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
    w = view->width();
    h = view->height();
    sx = Integer(view->sx());
    sy = Integer(view->sy());
    sawFinder = finder && finder->graphics();
  }
};

// A view picture and a finder picture of one size, with the surfaces over them.
struct Surfaces {
  // The view at the density of a screen (the finder stays in logical pixels).
  Surfaces(Integer w, Integer h, double ratio = 1.0) {
    viewPic = Picture::create(w, h, 32, ratio);
    finderPic = Picture::create(w, h, 32);
    view = make<bGraphics>(viewPic->Graphics());
    finder = make<bGraphics>(finderPic->Graphics());
    finder->initIDALL();
    finder->clearAll();
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(0, 0, w, h, 0, false);
  }
  // The table holds the sprites that drew, and they hold surfaces sharing it: a canvas empties it at
  // every redraw, these surfaces at the end.
  ~Surfaces() { finder->clearAll(); }
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;
  Ref<CLKIDactivable> hit(Integer x, Integer y) const {
    return finder->findColor(finderPic->Graphics()->Pixel(x, y));
  }
  Color pixel(Integer x, Integer y) const { return viewPic->Graphics()->Pixel(x, y); }
  Ref<Picture> viewPic, finderPic;
  Ref<bGraphics> view, finder;
};
}  // namespace

TEST(ButtonGroup, PlacesMembersAtTheCursorRowByRow) {
  auto g = make<btnGroup>(2, 4, 1, 1);
  auto a = sizedButton(20, 20), b = sizedButton(30, 24);
  g->addButton(a, true);
  g->addButton(b, true);
  EXPECT_EQ(a->loc->xi(), 10);
  EXPECT_EQ(a->loc->yi(), 10);
  EXPECT_EQ(b->loc->xi(), 37);
  EXPECT_EQ(b->loc->yi(), 12);
  EXPECT_EQ(g->renduX, 54);
  EXPECT_EQ(g->width(), 52);
  // Without the closing line the last row's gap is taken off.
  EXPECT_EQ(g->height(), 20);
  g->newLine(0);
  EXPECT_EQ(g->renduX, 0);
  EXPECT_EQ(g->renduY, 28);
  EXPECT_EQ(g->height(), 24);
  // A least height, and an odd width placing its centre by the integer half.
  g->addButton(sizedButton(21, 10), true);
  g->newLine(30);
  EXPECT_EQ(cast<uiButton>(g->get(2))->loc->xi(), 10);
  EXPECT_EQ(g->height(), 28 + 30);
  // Spaces move the cursor but not the width.
  g->addSpace(100);
  EXPECT_EQ(g->renduX, 102);
  EXPECT_EQ(g->width(), 52);
}

TEST(ButtonGroup, NegativeGapsOverlapNeighbours) {
  auto g = make<btnGroup>(-2, 0, 1, 1);
  auto a = sizedButton(24, 24), b = sizedButton(24, 24);
  g->addButton(a, true);
  g->addButton(b, true);
  EXPECT_EQ(a->loc->xi() - 12, 0);
  EXPECT_EQ(b->loc->xi() - 12, 22);
  EXPECT_EQ(g->width(), 46);
}

TEST(ButtonGroup, AlignsItsOriginInTheSurface) {
  struct Case {
    Integer alignX, alignY, outX, outY, surfaceW, surfaceH, sx, sy;
  };
  // The group is 52 wide and 22 high.
  const Case cases[] = {
      {3, 3, 16, 1, 800, 24, 732, 1},  // right and bottom
      {2, 2, 16, 1, 801, 23, 374, 0},  // centred: 400.5 - 26 and 11.5 - 11, integer parts
      {1, 1, 16, 5, 800, 24, 16, 5},   // left and top
      {0, 9, 16, 5, 800, 24, 77, 88},  // other values leave the origin alone
  };
  for (const Case& c : cases) {
    auto g = make<btnGroup>(0, 0, c.alignX, c.alignY);
    g->addButton(sizedButton(52, 22), true);
    g->newLine(0);
    g->setMarges(c.outX, c.outY);
    g->ctxDraw->sx = 77;
    g->ctxDraw->sy = 88;
    g->prepareCtx(c.surfaceW, c.surfaceH);
    EXPECT_EQ(g->ctxDraw->sx, c.sx) << c.alignX;
    EXPECT_EQ(g->ctxDraw->sy, c.sy) << c.alignY;
  }
  // Nothing but nested groups: width 0, so a centred origin is the middle of the surface.
  auto g = make<btnGroup>(0, 0, 2, 1);
  g->addPanel(make<btnGroup>(0, 0, 1, 1));
  g->prepareCtx(300, 10);
  EXPECT_EQ(g->ctxDraw->sx, 150);
}

TEST(ButtonGroup, DrawsItsMembersShiftedToItsOriginAndNestedGroupsAtTheCursor) {
  Surfaces s(800, 40);
  auto g = make<btnGroup>(0, 0, 3, 1);
  g->setMarges(16, 2);
  g->addButton(sizedButton(52, 20), true);
  auto inner = make<btnGroup>(0, 0, 1, 1);
  inner->addButton(sizedButton(10, 10), true);
  auto probe = make<Probe>();
  inner->add(probe);
  g->addPanel(inner);
  EXPECT_EQ(inner->outMargeX, 52);
  EXPECT_EQ(g->width(), 52);
  g->newLine(0);
  g->draw(make<uiEvent>(), s.view, s.finder);
  EXPECT_EQ(g->ctxDraw->sx, 800 - 16 - 52);
  EXPECT_EQ(probe->sx, 732 + 52);
  EXPECT_EQ(probe->sy, 2);
  EXPECT_TRUE(probe->sawFinder);
  // Hidden: nothing is drawn and the surfaces stay as they were.
  probe->sx = -1;
  g->dontShowAtAll = true;
  g->ctxDraw->sx = 5;
  g->draw(make<uiEvent>(), s.view, nullptr);
  EXPECT_EQ(probe->sx, -1);
  EXPECT_EQ(g->ctxDraw->sx, 5);
}

TEST(ButtonGroup, TheVariablePartIsReplacedAfterTheFixedOne) {
  PictureLibrary lib;
  lib.add("btn tool 0", 28, 28);
  auto g = make<btnGroup>(-2, 0, 1, 1);
  g->addButton(sizedButton(32, 24), true);
  g->addButton(sizedButton(32, 24), true);
  ASSERT_EQ(g->renduX, 60);
  g->fixedPartHere();
  auto a = make<btnTool>(nullptr, "tool", "ico a", false, true, nullptr);
  auto b = make<btnTool>(nullptr, "tool", "ico b", false, true, nullptr);
  auto list = make<uiList>();
  list->addBlindly(a);
  list->addBlindly(nullptr);
  list->addBlindly(b);
  g->fixedPartAdd(list, 8);
  EXPECT_EQ(a->loc->xi() - a->delta(0), 60);
  EXPECT_EQ(b->loc->xi() - b->delta(0), 60 + a->width + 4);
  EXPECT_EQ(g->uBound(), 3);
  // Again: exactly the two added go, the cursor restarts at the fixed part's end.
  g->fixedPartAdd(list, 8);
  EXPECT_EQ(g->uBound(), 3);
  EXPECT_EQ(a->loc->xi() - a->delta(0), 60);
  g->fixedPartAdd(nullptr, 8);
  EXPECT_EQ(g->uBound(), 1);
  EXPECT_EQ(g->renduX, 60);
}

TEST(ToolbarPanel, FirstLookTopAndBottomGeometry) {
  PictureLibrary lib;
  lib.add("fond toolbar2", 64, 64, Color(0xCCDDEE));
  lib.add("handle toolbar2", 60, 6, Color(0x335577));
  for (bool bottom : {false, true}) {
    Surfaces s(800, 600);
    auto panel = make<btnPanel>(24);
    panel->bottomAttached = bottom;
    auto probe = make<Probe>();
    panel->add(probe);
    panel->add(probe);  // held once
    EXPECT_EQ(panel->btnList->uBound(), 0);
    EXPECT_EQ(panel->height(), 30);
    panel->draw(make<uiEvent>(), s.view, s.finder);
    EXPECT_EQ(probe->w, 800);
    EXPECT_EQ(probe->h, 24);
    EXPECT_EQ(probe->sy, bottom ? 576 : 0);
    const Integer top = bottom ? 570 : 0;
    // The finder covers the whole strip, handle line included, and nothing else.
    EXPECT_EQ(s.hit(400, top).get(), panel.get()) << bottom;
    EXPECT_EQ(s.hit(799, top + 29).get(), panel.get()) << bottom;
    EXPECT_FALSE(s.hit(400, bottom ? top - 1 : 30)) << bottom;
    // The handle line, centred on y 27 (toolbar) or 573 (zone bar), over the veil.
    const Integer lineY = bottom ? 573 : 27;
    EXPECT_EQ(s.pixel(400, lineY), Color(0x335577)) << bottom;
    EXPECT_EQ(s.pixel(400, bottom ? 590 : 10), Color(0xCCDDEE)) << bottom;
    EXPECT_EQ(s.pixel(400, bottom ? 569 : 31), Color(0xFFFFFF)) << bottom;
  }
}

TEST(ToolbarPanel, FirstLookRebuildsItsBackgroundOnlyWhenTheWidthChanges) {
  PictureLibrary lib;
  lib.add("fond toolbar2", 64, 64);
  lib.add("handle toolbar2", 60, 6);
  auto panel = make<btnPanel>(24);
  Surfaces a(800, 600), taller(800, 700), wider(900, 600);
  panel->draw(make<uiEvent>(), a.view, nullptr);
  Ref<Picture> first = panel->bgPicture;
  ASSERT_TRUE(first);
  panel->draw(make<uiEvent>(), taller.view, nullptr);
  EXPECT_EQ(panel->bgPicture, first);
  panel->draw(make<uiEvent>(), wider.view, nullptr);
  EXPECT_NE(panel->bgPicture, first);
  EXPECT_EQ(panel->bgPicture->Width(), 900);
  // On a view of another density (the window moved to another screen) it is made again at that density,
  // so that its pictures keep their sharpness.
  Surfaces dense(900, 600, 2.0);
  Ref<Picture> plain = panel->bgPicture;
  panel->draw(make<uiEvent>(), dense.view, nullptr);
  EXPECT_NE(panel->bgPicture, plain);
  EXPECT_EQ(panel->bgPicture->DevicePixelRatio(), 2.0);
  EXPECT_EQ(panel->bgPicture->Width(), 900);
  panel->draw(make<uiEvent>(), wider.view, nullptr);
  EXPECT_EQ(panel->bgPicture->DevicePixelRatio(), 1.0);
  // Without its pictures the panel is its content height and still draws.
  PictureLibrary empty;
  auto bare = make<btnPanel>(24);
  EXPECT_EQ(bare->height(), 24);
  bare->draw(make<uiEvent>(), a.view, a.finder);
  EXPECT_EQ(a.hit(10, 23).get(), bare.get());
}

TEST(ToolbarPanel, SecondLookDrawsASliceOfItsPictureAndPlacesItsContent) {
  PictureLibrary lib;
  // The wide picture's left half is red, its right half green.
  auto wide = lib.add("fond topnavig v", 1200, 60, Color(0xFF0000));
  wide->pic->Graphics()->setForeColor(Color(0x00FF00));
  wide->pic->Graphics()->FillRect(600, 0, 600, 60);
  lib.add("fond bottomnavig v", 600, 80, Color(0x0000FF));
  {
    Surfaces s(800, 600);
    auto panel = make<btnPanel>(36, true);
    auto probe = make<Probe>();
    panel->add(probe);
    panel->draw(make<uiEvent>(), s.view, s.finder);
    // Columns 400 to 1199 at their size: red up to x 199, green from 200.
    EXPECT_EQ(s.pixel(150, 20), Color(0xFF0000));
    EXPECT_EQ(s.pixel(250, 20), Color(0x00FF00));
    EXPECT_EQ(s.pixel(250, 52), Color(0xFFFFFF));
    EXPECT_EQ(probe->sy, -9);
    EXPECT_EQ(probe->h, 36);
    EXPECT_EQ(s.hit(10, 35).get(), panel.get());
    EXPECT_FALSE(s.hit(10, 36));
  }
  {
    Surfaces s(800, 600);
    auto panel = make<btnPanel>(40, false);
    auto probe = make<Probe>();
    panel->add(probe);
    panel->draw(make<uiEvent>(), s.view, s.finder);
    EXPECT_EQ(s.pixel(790, 565), Color(0x0000FF));  // the 600-wide picture stretched to 800
    EXPECT_EQ(s.pixel(790, 555), Color(0xFFFFFF));
    EXPECT_EQ(probe->sy, 571);
  }
  // No picture and no fallback: a black outline of the strip.
  PictureLibrary empty;
  Surfaces s(200, 100);
  auto panel = make<btnPanel>(20, true);
  panel->draw(make<uiEvent>(), s.view, nullptr);
  EXPECT_EQ(s.pixel(100, 0), Color(0x000000));
  EXPECT_EQ(s.pixel(100, 10), Color(0xFFFFFF));
}

TEST(ToolbarPanel, APressOnItsBackgroundIsRefusedAndEnteringShowsTheArrow) {
  PictureLibrary lib;
  lib.add("handle toolbar2", 60, 6);
  auto panel = make<btnPanel>(24);
  WidgetStage stage({panel});
  EXPECT_EQ(stage.canvas->locateInFinder(100, 10).get(), panel.get());
  EXPECT_FALSE(stage.canvas->deliverMouseDown(100, 10));
  stage.canvas->deliverMouseUp(100, 10);
  TraceCapture traces;
  panel->action(nullptr, nullptr, Variant());
  EXPECT_TRUE(traces.has("panel is actionned by handleLine"));
}

TEST(HandleLine, WidthFollowsTheSurfaceOrItsLimitAndReachesIntoTheMargin) {
  PictureLibrary lib;
  lib.add("handle subpanel", 60, 8, Color(0x102030));
  struct Case {
    Integer limit, inMargin, firstX, lastX;
  };
  const Case cases[] = {{300, 0, 0, 299}, {0, 13, 0, 779}};
  for (const Case& c : cases) {
    Surfaces s(800, 40);
    auto ctx = make<bGContext>();
    ctx->sx = 20;  // room to see the margin
    auto shifted = make<bGraphics>(s.view, ctx);
    auto line = make<btnHandleline>(nullptr, "x", "handle subpanel");
    line->limitWidth = c.limit;
    line->dansMargeX = c.inMargin;
    EXPECT_EQ(line->height, 8);
    EXPECT_EQ(line->delta(0), 0);
    line->moveTo(400, 20);
    line->draw(make<uiEvent>(), shifted, s.finder);
    EXPECT_EQ(s.pixel(20 - c.inMargin, 20), Color(0x102030)) << c.limit;
    EXPECT_NE(s.pixel(19 - c.inMargin, 20), Color(0x102030)) << c.limit;
    EXPECT_EQ(s.pixel(20 + c.lastX, 20), Color(0x102030)) << c.limit;
    if (c.limit > 0) {
      EXPECT_NE(s.pixel(20 + c.lastX + 1, 20), Color(0x102030));
    }
    EXPECT_EQ(s.pixel(400, 15), Color(0xFFFFFF));
    EXPECT_FALSE(s.hit(400, 20));
  }
  // In a group the line only moves the cursor by the gap.
  auto g = make<btnGroup>(3, 0, 1, 1);
  g->addButton(make<btnHandleline>(nullptr, "x", "handle subpanel"), true);
  EXPECT_EQ(g->renduX, 3);
  // A missing picture: 0 high, draws nothing.
  auto none = make<btnHandleline>(nullptr, "x", "handle none");
  EXPECT_EQ(none->height, 0);
  EXPECT_FALSE(none->theLine);
}

TEST(TextButton, CutsItsPictureInThreeAndStretchesTheMiddleColumn) {
  PictureLibrary lib;
  // Left part red, the column at x 10 green, the rest blue.
  auto face = lib.add("btn wtxt", 21, 22, Color(0xFF0000));
  face->pic->Graphics()->setForeColor(Color(0x00FF00));
  face->pic->Graphics()->FillRect(10, 0, 1, 22);
  face->pic->Graphics()->setForeColor(Color(0x0000FF));
  face->pic->Graphics()->FillRect(11, 0, 10, 22);
  lib.add("hi wtxt", 21, 22, Color(0x777777));
  auto b = make<btnText>(nullptr, "", 64, nullptr, "wtxt");
  EXPECT_EQ(b->ww[0], 21);
  EXPECT_EQ(b->ww[1], 10);
  EXPECT_EQ(b->ww[2], 1);
  EXPECT_EQ(b->ww[3], 11);
  EXPECT_EQ(b->width, 64);
  EXPECT_EQ(b->height, 22);
  EXPECT_FALSE(b->canBeToggled);
  Surfaces s(200, 60);
  b->moveTo(100, 30);  // left 68, top 19
  b->draw(make<uiEvent>(), s.view, s.finder);
  EXPECT_EQ(s.pixel(68, 25), Color(0xFF0000));
  EXPECT_EQ(s.pixel(77, 25), Color(0xFF0000));
  EXPECT_EQ(s.pixel(78, 25), Color(0x00FF00));
  EXPECT_EQ(s.pixel(121, 25), Color(0x00FF00));  // 43 stretched, then the right part's own column
  EXPECT_EQ(s.pixel(122, 25), Color(0x0000FF));
  EXPECT_EQ(s.pixel(131, 25), Color(0x0000FF));
  EXPECT_EQ(s.pixel(132, 25), Color(0xFFFFFF));
  // The hit area reaches 2 pixels beyond the edge.
  EXPECT_EQ(s.hit(66, 17).get(), b.get());
  EXPECT_EQ(s.hit(133, 42).get(), b.get());
  EXPECT_FALSE(s.hit(65, 30));
  // Pressed over it: the highlighted face.
  b->pressed = true;
  b->mOver = 1;
  b->draw(make<uiEvent>(), s.view, nullptr);
  EXPECT_EQ(s.pixel(100, 25), Color(0x777777));
  // Inactive: the normal face again.
  b->inactif = true;
  b->draw(make<uiEvent>(), s.view, nullptr);
  EXPECT_EQ(s.pixel(100, 25), Color(0x00FF00));
}

TEST(TextButton, IsFourPixelsWiderThanItsTitleAndCentresIt) {
  PictureLibrary lib;
  lib.add("btn wtxt", 21, 22, Color(0xFFFFFF));
  lib.add("hi wtxt", 21, 22, Color(0xFFFFFF));
  auto label = uiBitmapLibrary::buttonLabel("Annuler");
  auto b = make<btnText>(nullptr, "Annuler", 0, nullptr, "wtxt");
  EXPECT_EQ(b->width, label->width + 4);
  auto wide = make<btnText>(nullptr, "Annuler", 120, nullptr, "wtxt");
  EXPECT_EQ(wide->width, 120);
  Surfaces s(200, 60);
  wide->moveTo(100, 30);
  wide->draw(make<uiEvent>(), s.view, nullptr);
  // The leftmost and rightmost inked columns sit evenly about the centre (within glyph bearings).
  Integer first = -1, last = -1;
  for (Integer x = 40; x < 160; ++x)
    for (Integer y = 19; y < 41; ++y)
      if (s.pixel(x, y) != Color(0xFFFFFF)) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0);
  const Integer expectedLeft = 40 + (120 - label->width) / 2;
  EXPECT_NEAR(first, expectedLeft, 2);
  EXPECT_NEAR((first + last) / 2.0, 100, 3);
  // A given style is measured in it.
  auto style = make<textStyle>();
  style->tSize = 24;
  auto big = make<btnText>(nullptr, "Annuler", 0, style, "wtxt");
  EXPECT_GT(big->width, b->width);
}

TEST(ClickPicture, RectangleTextItemsAndTheFinder) {
  PictureLibrary lib;
  lib.add("box rect", 24, 16, Color(0x204060));
  auto item = make<uiClickPicture>("box rect", 0, 0);
  Ref<bRect> r = item->getBounds();
  EXPECT_EQ(r->w(), 24);
  EXPECT_EQ(r->h(), 16);
  item->moveTo(10, 20);
  EXPECT_EQ(r->x(), 10);
  EXPECT_EQ(r->y(), 20);
  r->setX(30);  // the rectangle is the item's own
  EXPECT_EQ(item->getBounds()->x(), 30);
  Surfaces s(100, 60);
  item->draw(make<uiEvent>(), s.view, s.finder);
  EXPECT_EQ(s.pixel(30, 20), Color(0x204060));
  EXPECT_FALSE(s.hit(35, 25));
  item->clickable = true;
  item->draw(make<uiEvent>(), s.view, s.finder);
  EXPECT_EQ(s.hit(35, 25).get(), item.get());
  EXPECT_EQ(s.hit(53, 35).get(), item.get());
  EXPECT_FALSE(s.hit(54, 36));
  // A text item in dark navy, from its left edge.
  Surfaces t(140, 30);
  auto text = make<uiClickPicture>("Titre", 0, 0, 120, 18);
  EXPECT_EQ(text->txtmarg, 0);
  text->draw(make<uiEvent>(), t.view, nullptr);
  // Inked pixels are the navy blended with white: red and green equal, blue above them.
  Integer inked = 0;
  for (Integer x = 0; x < 140; ++x)
    for (Integer y = 0; y < 30; ++y) {
      const Color c = t.pixel(x, y);
      if (c == Color(0xFFFFFF)) continue;
      ++inked;
      EXPECT_EQ(c.Red(), c.Green());
      EXPECT_GE(c.Blue(), c.Red());
    }
  EXPECT_GT(inked, 20);
  // Without a picture: a 0 x 0 text item with margin 5, which shows nothing.
  item->change(nullptr, 4, 4);
  EXPECT_EQ(item->getBounds()->w(), 0);
  EXPECT_EQ(item->txtmarg, 5);
  item->draw(make<uiEvent>(), t.view, nullptr);
  TraceCapture traces;
  auto missing = make<uiClickPicture>("box none", 0, 0);
  EXPECT_EQ(missing->getBounds()->h(), 0);
  EXPECT_EQ(missing->icoName, "box none");
}

namespace {
// Answers a world of 0..1000 seen 0..250, for the look.
class Page : public uiLayer, public scrollABLE {
 public:
  void scrollDirectThumb(const Ref<uiEvent>&, double, Integer) override {}
  void getScrollData(const Ref<scrollMetrics>& m, Integer) override { m->worldChanged(0, 1000, 300, 250); }
  void scrollDeltaLine(const Ref<uiEvent>&, const Ref<scrollMetrics>&, Integer, Integer) override {}
  void scrollDeltaPage(const Ref<uiEvent>&, const Ref<scrollMetrics>&, Integer, Integer) override {}
};

// A toolbar of one look: tool buttons on the left, a text button on the right.
Ref<btnPanel> toolbar(bool secondLook) {
  auto left = make<btnGroup>(-2, 0, 1, 3);
  left->setMarges(4, 1);
  for (const char* icon : {"ico UNDO", "ico REDO", "ico CUT", "ico Copy", "ico PASTE"})
    left->createButton(nullptr, "tool", false, true, icon);
  left->addSpace(16);
  left->createButton(nullptr, "tool", true, true, "ico PRINT2");
  left->newLine(0);
  auto right = make<btnGroup>(-2, 0, 3, 3);
  right->setMarges(8, 4);
  right->addButton(make<btnText>(nullptr, "Annuler", 80, nullptr, "wtxtred"), true);
  right->newLine(0);
  auto panel = secondLook ? make<btnPanel>(left->height() + 12, true) : make<btnPanel>(left->height() + 2);
  panel->add(left);
  panel->add(right);
  return panel;
}
}  // namespace

TEST_F(BuiltLibrary, AToolbarInBothLooksWithButtonsATextButtonAndAScrollBar) {
  const Integer W = 480, H = 140;
  auto sheet = Picture::create(W, 2 * H + 10, 32);
  sheet->Graphics()->setForeColor(Color(0x808080));
  sheet->Graphics()->FillRect(0, 0, W, 2 * H + 10);
  for (bool second : {false, true}) {
    auto pic = Picture::create(W, H, 32);
    auto view = make<bGraphics>(pic->Graphics());
    view->setForeColor(Color(0xFFFFFF));
    view->fillRect(0, 0, W, H, 0, false);
    auto page = make<Page>();
    auto bar = make<btnScroller>(page, 16, 16, 0, "v");
    bar->setBounds(0, H - 16, W, 16);
    auto vbar = make<btnScroller>(page, 16, 16, 1, "v");
    vbar->setBounds(W - 16, 60, 16, H - 76);
    auto panel = toolbar(second);
    auto ev = make<uiEvent>();
    panel->draw(ev, view, nullptr);
    bar->draw(ev, view, nullptr);
    vbar->draw(ev, view, nullptr);
    EXPECT_EQ(bar->helper->tStart, 134);
    sheet->Graphics()->DrawPicture(pic, 0, second ? H + 10 : 0, W, H, 0, 0, W, H);
  }
  testSupport::saveLook(sheet, "toolbar-panels.png");
}
