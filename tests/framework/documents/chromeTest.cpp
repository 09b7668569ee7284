// The window chrome: what it builds, the free area it leaves the page (with and without side bands), the
// bands' drawing, the named button lists, the debug switch and the panel tabs' way into its bands.
#include "canvas/btnScroller.h"
#include "canvas/btnTool.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "canvas/uiList.h"
#include "framework/documents/chromeSupport.h"
#include "framework/objects/objectSupport.h"
#include "menus/btnToolOfPanel.h"
#include "menus/optionalPanel.h"
#include "support/uiDriver.h"

using namespace chromeTest;

namespace {
struct Box {
  Integer x, y, w, h;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}
Box boxOf(const Ref<uiScroller>& s) {
  return {s->loc->xi(), s->loc->yi(), s->wh->xi(), s->wh->yi()};
}

// A surface that records the pictures laid and the frames drawn on it.
class recordingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<Box> strips;
  std::vector<Box> sources;
  std::vector<Box> frames;
  std::vector<Box> fills;
  void drawBitmap(const Ref<bBitmap>& b, Integer x, Integer y, Integer w, Integer h, Integer srcX,
                  Integer srcY, Integer srcW, Integer srcH) override {
    strips.push_back({x, y, w, h});
    sources.push_back({srcX, srcY, srcW, srcH});
    bGraphics::drawBitmap(b, x, y, w, h, srcX, srcY, srcW, srcH);
  }
  void drawRect(double x, double y, double w, double h, double r, bool oval) override {
    frames.push_back({Integer(x), Integer(y), Integer(w), Integer(h)});
    bGraphics::drawRect(x, y, w, h, r, oval);
  }
  void fillRect(double x, double y, double w, double h, double r, bool oval) override {
    fills.push_back({Integer(x), Integer(y), Integer(w), Integer(h)});
    bGraphics::fillRect(x, y, w, h, r, oval);
  }
};

// A sub-panel that records the rectangle its band gives it.
class hostedPanel : public optionalPanel {
 public:
  hostedPanel() : optionalPanel(0, 0, 1, 1) {}
  std::vector<Box> areas;
  Integer opened = 0;
  void drawIntoBounds(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&,
                      const Ref<bRect>& area) override {
    areas.push_back({Integer(area->x()), Integer(area->y()), Integer(area->w()), Integer(area->h())});
  }
  void justBeenOpened(const Ref<uiEvent>&) override { ++opened; }
};

// A chrome that draws its four bands under the toolbars, as the document kinds' chromes do.
class bandedChrome : public qelInterface {
 public:
  void initInstallAllParts(const Ref<uiList>& list) override {
    for (size_t i : {1, 0, 2, 3}) list->addBlindly(optionalPanels[i]);
  }
};
}  // namespace

TEST_F(Chrome, BuildsItsToolbarZoneBarBarsAndBandsInTheirSlots) {
  // The toolbar: the chrome's two tool buttons, the fixed part ending after them and the gap.
  ASSERT_TRUE(chrome->toolbarPanel && chrome->toolboxGroup && chrome->zonebarPanel && chrome->funkyGroup);
  EXPECT_EQ(chrome->toolboxGroup->uBound(), 1);
  EXPECT_EQ(chrome->toolboxGroup->fixedPartTot, 1);
  auto text = cast<btnTool>(chrome->toolboxGroup->get(0));
  auto select = cast<btnTool>(chrome->toolboxGroup->get(1));
  ASSERT_TRUE(text && select);
  EXPECT_EQ(text->toolRepresented, theTools::isToolRegistered(theTools::theToolEditing));
  EXPECT_EQ(select->toolRepresented, theTools::isToolRegistered(theTools::theToolSelecting));
  EXPECT_EQ(text->rollOverText, "Edit Text");
  EXPECT_EQ(select->rollOverText, "Select Objects");
  // Overlapping by 2 pixels, then the gap between groups.
  EXPECT_EQ(chrome->toolboxGroup->fixedPartX, 2 * (text->width - 2) + winFactory::spaceBetweenTools - 2);
  EXPECT_EQ(chrome->toolboxGroup->outMargeX, 16);
  // The zone bar: its left group empty, the pan tool on the right, the panel standing on the bottom edge.
  EXPECT_EQ(chrome->zonebarGroup->uBound(), -1);
  EXPECT_EQ(chrome->zonebarGroup->outMargeX, 18);
  ASSERT_EQ(chrome->funkyGroup->uBound(), 0);
  auto pan = cast<btnTool>(chrome->funkyGroup->get(0));
  ASSERT_TRUE(pan);
  EXPECT_EQ(pan->rollOverText, "Browse");
  EXPECT_TRUE(chrome->zonebarPanel->bottomAttached);
  EXPECT_FALSE(chrome->toolbarPanel->bottomAttached);
  // Heights: the tallest tool plus 2 and the handle line on top; the zone height plus 4 and the line below.
  EXPECT_EQ(chrome->topPanelHeight(), text->height + 2 + handleHeight());
  EXPECT_EQ(chrome->botPanelHeight(), 46 + 4 + handleHeight());
  EXPECT_EQ(chrome->botLineHandleHeight(), handleHeight());
  EXPECT_GT(handleHeight(), 0);
  // The bars: their thickness from the library's picture, arrow zones as laid down.
  auto h = cast<btnScroller>(chrome->viewScroller[0]);
  auto v = cast<btnScroller>(chrome->viewScroller[1]);
  ASSERT_TRUE(h && v);
  ASSERT_TRUE(h->picFond && h->picFond->pic);
  EXPECT_EQ(chrome->scrollerDim, h->picFond->pic->Height());
  EXPECT_EQ(h->orientation, 0);
  EXPECT_EQ(v->orientation, 1);
  EXPECT_EQ(h->margeArrows[0]->coord(0), 480);
  EXPECT_EQ(h->margeArrows[1]->coord(0), 100);
  EXPECT_EQ(v->margeArrows[0]->coord(1), 120);
  EXPECT_EQ(v->margeArrows[1]->coord(1), 120);
  // Slot 0 the bars, vertical last; slot 1 the zone bar under the toolbar; slot 2 empty.
  auto bars = cast<uiList>(chrome->spriteVisible(0));
  ASSERT_TRUE(bars);
  ASSERT_EQ(bars->uBound(), 1);
  EXPECT_EQ(bars->get(0), Ref<uiSprite>(h));
  EXPECT_EQ(bars->get(1), Ref<uiSprite>(v));
  EXPECT_EQ(chrome->spriteVisible(1), Ref<uiSprite>(chrome->layerOne));
  ASSERT_EQ(chrome->layerOne->uBound(), 1);
  EXPECT_EQ(chrome->layerOne->get(0), Ref<uiSprite>(chrome->zonebarPanel));
  EXPECT_EQ(chrome->layerOne->get(1), Ref<uiSprite>(chrome->toolbarPanel));
  EXPECT_FALSE(chrome->spriteVisible(2));
  // Four hidden bands of thickness 0, indexed by 2 x direction + side.
  for (Integer i = 0; i < 4; ++i) {
    const auto& p = chrome->optionalPanels[size_t(i)];
    ASSERT_TRUE(p);
    EXPECT_EQ(2 * p->HorizOrVertical + p->LeftUpOrRightBottom, i);
    EXPECT_FALSE(p->visible);
    EXPECT_EQ(p->dimension, 0);
    EXPECT_EQ(p->colorContour, Color(0x345C33));
    EXPECT_EQ(p->colorBack, Color(0x957291));
    EXPECT_EQ(p->width(), 0);
    EXPECT_EQ(p->height(), 0);
  }
}

TEST_F(Chrome, WithEveryBandHiddenThePageGetsTheBarsMargins) {
  layOut();
  const Integer d = chrome->scrollerDim, top = chrome->topPanelHeight(), bot = chrome->botPanelHeight();
  EXPECT_EQ(view->interfaceTopHeight, top);
  EXPECT_EQ(view->interfaceBotHeight, bot + d);
  EXPECT_EQ(view->interfaceLeftWidth, 0);
  EXPECT_EQ(view->interfaceRightWidth, d);
  EXPECT_EQ(view->width, W);
  EXPECT_EQ(view->height, H);
  EXPECT_EQ(view->viewScrollHelper[0], chrome->viewScroller[0]->helper);
  EXPECT_EQ(view->viewScrollHelper[1], chrome->viewScroller[1]->helper);
  // The bars overlap in the free area's bottom-right corner.
  const Integer freeH = H - top - bot;
  EXPECT_EQ(boxOf(chrome->viewScroller[0]), (Box{0, top + freeH - d + 1, W, d}));
  EXPECT_EQ(boxOf(chrome->viewScroller[1]), (Box{W - d + 1, top, d, freeH}));
  EXPECT_EQ(chrome->worldViewMargins[0]->xi(), 0);
  EXPECT_EQ(chrome->worldViewMargins[0]->yi(), top);
  EXPECT_EQ(chrome->worldViewMargins[1]->xi(), d);
  EXPECT_EQ(chrome->worldViewMargins[1]->yi(), bot + d);
}

TEST_F(Chrome, ShownBandsTakeTheirRoomFromThePageAndTheBars) {
  layOut();
  const Box h0 = boxOf(chrome->viewScroller[0]), v0 = boxOf(chrome->viewScroller[1]);
  const Integer top0 = view->interfaceTopHeight, bot0 = view->interfaceBotHeight;
  const Integer left0 = view->interfaceLeftWidth, right0 = view->interfaceRightWidth;
  struct Case {
    size_t band;
    Integer thickness;
    Box h, v;  // the bars' moves: x, y, width, height
    Integer top, bottom, left, right;
  };
  const Case cases[] = {
      {2, 200, {200, 0, -200, 0}, {0, 0, 0, 0}, 0, 0, 200, 0},
      {3, 150, {0, 0, -150, 0}, {-150, 0, 0, 0}, 0, 0, 0, 150},
      {0, 60, {0, 0, 0, 0}, {0, 60, 0, -60}, 60, 0, 0, 0},
      {1, 40, {0, -40, 0, 0}, {0, 0, 0, -40}, 0, 40, 0, 0},
  };
  for (const Case& c : cases) {
    auto& band = chrome->optionalPanels[c.band];
    band->visible = true;
    band->dimension = c.thickness;
    chrome->synchronizeScrollers(view, false);
    const Box h = boxOf(chrome->viewScroller[0]), v = boxOf(chrome->viewScroller[1]);
    EXPECT_EQ((Box{h.x - h0.x, h.y - h0.y, h.w - h0.w, h.h - h0.h}), c.h) << c.band;
    EXPECT_EQ((Box{v.x - v0.x, v.y - v0.y, v.w - v0.w, v.h - v0.h}), c.v) << c.band;
    EXPECT_EQ(view->interfaceTopHeight - top0, c.top) << c.band;
    EXPECT_EQ(view->interfaceBotHeight - bot0, c.bottom) << c.band;
    EXPECT_EQ(view->interfaceLeftWidth - left0, c.left) << c.band;
    EXPECT_EQ(view->interfaceRightWidth - right0, c.right) << c.band;
    // Hidden again, everything comes back.
    band->visible = false;
    chrome->synchronizeScrollers(view, false);
    EXPECT_EQ(boxOf(chrome->viewScroller[0]), h0);
    EXPECT_EQ(boxOf(chrome->viewScroller[1]), v0);
    EXPECT_EQ(view->interfaceLeftWidth, left0);
    EXPECT_EQ(view->interfaceTopHeight, top0);
  }
}

TEST_F(Chrome, KeepingTheViewMetricsHandsThePageNone) {
  layOut();
  auto own = make<scrollMetrics>();
  view->viewScrollHelper[0] = own;
  chrome->synchronizeScrollers(view, true);
  EXPECT_EQ(view->viewScrollHelper[0], own);
  chrome->synchronizeScrollers(view, false);
  EXPECT_EQ(view->viewScrollHelper[0], chrome->viewScroller[0]->helper);
}

TEST_F(Chrome, LaysOutOnlyForAPageView) {
  // Another kind of layer in the page's place: the first draw lays nothing out.
  canvas->theWorld = make<uiLayer>();
  layOut();
  EXPECT_EQ(view->interfaceTopHeight, 0);
  EXPECT_EQ(boxOf(chrome->viewScroller[0]), (Box{0, 0, 0, 0}));
  // A resize with the page back: laid out at the next draw of the new size.
  canvas->theWorld = view;
  Surfaces s(W, H + 100);
  draw(s);
  EXPECT_EQ(view->interfaceTopHeight, chrome->topPanelHeight());
  EXPECT_EQ(chrome->viewScroller[1]->wh->yi(), H + 100 - chrome->topPanelHeight() - chrome->botPanelHeight());
}

TEST_F(Chrome, ABandLaysItsPictureInStripsAndFramesItsRectangle) {
  const Integer top = chrome->topPanelHeight(), bot = chrome->botPanelHeight();
  auto pic = Picture::create(40, 30, 32);
  struct Case {
    size_t band;
    Integer thickness;
    Box rect;
    std::vector<Integer> stripHeights;
  };
  const Case cases[] = {
      // 102 pixels: three strips of 30 and one of 12; the picture stretched across the band.
      {0, 100, {-1, top - 1, W, 102}, {30, 30, 30, 12}},
      {1, 28, {-1, H - bot - 28 - 1, W, 30}, {30}},
      // Side bands span the height between the toolbar and the zone bar.
      {2, 200, {-1, top - 1, 202, H - bot - top + 2}, {}},
      {3, 150, {W - 150 - 1, top - 1, 152, H - bot - top + 2}, {}},
  };
  for (const Case& c : cases) {
    auto& band = chrome->optionalPanels[c.band];
    band->visible = true;
    band->dimension = c.thickness;
    band->fond->pic = pic;
    auto panel = make<hostedPanel>();
    band->panelDisplayed = panel;
    Surfaces s(W, H);
    auto g = make<recordingSurface>(s.viewPic->Graphics());
    band->draw(ev, g, nullptr);
    std::vector<Integer> heights;
    Integer y = c.rect.y;
    for (size_t i = 0; i < g->strips.size(); ++i) {
      EXPECT_EQ(g->strips[i].x, c.rect.x) << c.band;
      EXPECT_EQ(g->strips[i].y, y) << c.band;
      EXPECT_EQ(g->strips[i].w, c.rect.w) << c.band;
      EXPECT_EQ(g->sources[i], (Box{0, 0, std::min<Integer>(c.rect.w, 40), g->strips[i].h})) << c.band;
      y += g->strips[i].h;
      heights.push_back(g->strips[i].h);
    }
    const Integer full = c.rect.h / 30;
    std::vector<Integer> expected(size_t(full), 30);
    if (c.rect.h % 30 > 0) expected.push_back(c.rect.h % 30);
    EXPECT_EQ(heights, expected) << c.band;
    if (!c.stripHeights.empty()) {
      EXPECT_EQ(heights, c.stripHeights) << c.band;
    }
    // The frame last, in the frame colour; the hosted panel inside it.
    ASSERT_FALSE(g->frames.empty());
    EXPECT_EQ(g->frames.back(), c.rect) << c.band;
    EXPECT_EQ(Integer(band->bounds->x()), c.rect.x + 1);
    ASSERT_EQ(panel->areas.size(), 1u) << c.band;
    EXPECT_EQ(panel->areas[0], (Box{c.rect.x + 1, c.rect.y + 1, c.rect.w - 2, c.rect.h - 2})) << c.band;
    // The band stays shown: the side bands that follow keep their span while the top and bottom ones show.
  }
}

TEST_F(Chrome, ABandWithoutItsPictureIsFilledAndAHiddenOneDrawsNothing) {
  auto& band = chrome->optionalPanels[2];
  band->dimension = 120;
  band->fond = nullptr;
  Surfaces s(W, H);
  auto g = make<recordingSurface>(s.viewPic->Graphics());
  band->draw(ev, g, nullptr);
  EXPECT_TRUE(g->fills.empty());
  EXPECT_TRUE(g->frames.empty());
  band->visible = true;
  band->draw(ev, g, s.finder);
  const Integer top = chrome->topPanelHeight();
  EXPECT_EQ(s.pixel(60, top + 40), Color(0x957291));
  // Framed from x -1 to 120.
  EXPECT_EQ(s.pixel(120, top + 40), Color(0x345C33));
  EXPECT_EQ(s.pixel(121, top + 40), Color(0xFFFFFF));
  // The band itself takes no clicks.
  EXPECT_FALSE(s.hit(60, top + 40));
  // A library without the picture: the band is filled too.
  auto missing = make<optionalInternalPanel>(1, 0, 10, "no such picture");
  EXPECT_TRUE(missing->fond);
  EXPECT_FALSE(missing->fond->pic);
}

TEST_F(Chrome, PlainChromeInstallsNoBandsButABandedOneDrawsThemUnderTheToolbars) {
  chrome->optionalPanels[2]->visible = true;
  chrome->optionalPanels[2]->dimension = 200;
  chrome->optionalPanels[2]->fond = nullptr;
  {
    Surfaces s(W, H);
    draw(s);
    EXPECT_NE(s.pixel(100, 300), Color(0x957291));
  }
  build(make<bandedChrome>());
  chrome->optionalPanels[2]->visible = true;
  chrome->optionalPanels[2]->dimension = 200;
  chrome->optionalPanels[2]->fond = nullptr;
  ASSERT_EQ(chrome->layerOne->uBound(), 5);
  EXPECT_EQ(chrome->layerOne->get(4), Ref<uiSprite>(chrome->zonebarPanel));
  EXPECT_EQ(chrome->layerOne->get(5), Ref<uiSprite>(chrome->toolbarPanel));
  Surfaces s(W, H);
  draw(s);
  EXPECT_EQ(s.pixel(100, 300), Color(0x957291));
  EXPECT_EQ(view->interfaceLeftWidth, 200);
}

TEST_F(Chrome, NamedButtonListsAreFoundWhateverTheLetterCase) {
  EXPECT_FALSE(chrome->getCustomButtonsList("Index"));
  auto list = make<uiList>();
  chrome->setCustomButtonsList("Index", list);
  EXPECT_EQ(chrome->getCustomButtonsList("index"), list);
  EXPECT_EQ(chrome->getCustomButtonsList("INDEX"), list);
  EXPECT_FALSE(chrome->getCustomButtonsList("recordView"));
  auto other = make<uiList>();
  chrome->setCustomButtonsList("INDEX", other);
  EXPECT_EQ(chrome->getCustomButtonsList("Index"), other);
  EXPECT_EQ(chrome->customBtnDict->Count(), 1);
}

TEST_F(Chrome, DebugHidesTheToolbarsAndPanelsButNotTheBars) {
  Ref<uiSprite> bars = chrome->spriteVisible(0);
  chrome->debug(true);
  EXPECT_FALSE(chrome->spriteVisible(1));
  EXPECT_EQ(chrome->spriteVisible(0), bars);
  chrome->debug(false);
  EXPECT_EQ(chrome->spriteVisible(1), Ref<uiSprite>(chrome->layerOne));
  EXPECT_EQ(chrome->spriteVisible(0), bars);
}

TEST_F(Chrome, TheToolsLayerMakesTheButtonsWhenItIsThere) {
  std::vector<String> asked;
  chromeButtons::newButton = [&](const String& code, const Ref<rollOverDisplayAble>&) -> Ref<uiButton> {
    asked.push_back(code);
    auto b = make<btnTool>(nullptr, "tool", "ico UNDO", false, true, nullptr);
    b->doThisPlease = code;
    return b;
  };
  std::vector<String> tools;
  chromeButtons::newBtnForTool = [&](const String& picture, const Ref<uiSprite>&,
                                     const Ref<rollOverDisplayAble>&, const String& tip) -> Ref<btnTool> {
    tools.push_back(picture + "/" + tip);
    return make<btnTool>(nullptr, "tool", picture, true, false, nullptr);
  };
  build(make<qelInterface>());
  EXPECT_EQ(tools,
            (std::vector<String>{"mode TEXT/Edit Text", "mode SELECT/Select Objects", "mode PAN/Browse"}));
  EXPECT_EQ(asked, (std::vector<String>{"BIU", "UNDO", "REDO", "CUT", "COPY", "PASTE", "CLEAR", "PRINT",
                                        "CENTER", "ZOOM"}));
  ASSERT_TRUE(chrome->btnBIU);
  EXPECT_EQ(chrome->btnBIU->doThisPlease, "BIU");
  EXPECT_EQ(chrome->funkyGroup->uBound(), 2);
  // The right toolbar group: BIU, undo, redo, the four clipboard buttons and print, with gaps between.
  auto right = cast<btnGroup>(chrome->toolbarPanel->btnList->get(1));
  ASSERT_TRUE(right);
  EXPECT_EQ(right->uBound(), 7);
  EXPECT_EQ(right->alignX, 3);
  EXPECT_EQ(right->outMargeX, 16);
}

TEST_F(Chrome, ATabShowsItsPanelInItsBandAndTheChromeLaysOutAgain) {
  layOut();
  auto tab = make<btnToolOfPanel>(nullptr, "tool", "ico marqrela", true, false, nullptr);
  tab->constructorFinish(220, 2, nullptr, "TOPTOOLTAB");
  auto panel = make<hostedPanel>();
  tab->stylesPanel = panel;
  tab->action(ev, tab, Variant());
  auto& band = chrome->optionalPanels[2];
  EXPECT_TRUE(band->visible);
  EXPECT_EQ(band->dimension, 220);
  EXPECT_EQ(band->panelDisplayed, Ref<optionalPanel>(panel));
  EXPECT_EQ(panel->opened, 1);
  EXPECT_EQ(view->interfaceLeftWidth, 220);
  EXPECT_EQ(chrome->viewScroller[0]->loc->xi(), 220);
  // Pressed again: hidden and emptied, the page gets its room back.
  tab->action(ev, tab, Variant());
  EXPECT_FALSE(band->visible);
  EXPECT_FALSE(band->panelDisplayed);
  EXPECT_EQ(view->interfaceLeftWidth, 0);
  // No such band: nothing is found.
  EXPECT_FALSE(menuServices::optionalInternalPanel(ev, 4));
  EXPECT_FALSE(menuServices::optionalInternalPanel(ev, -1));
  EXPECT_EQ(menuServices::optionalInternalPanel(ev, 3), Ref<optionalPanelSlot>(chrome->optionalPanels[3]));
}

// The menus layer reaches the chrome through the framework floor's wiring alone, whenever the chrome was
// built: a chrome built before the floor is wired again answers the same.
TEST_F(Chrome, ATabReachesItsBandAndTheLayoutThroughTheFrameworksWiring) {
  layOut();
  menuServices::getOptionalInternalPanel = nullptr;
  menuServices::synchronizeScrollers = nullptr;
  winFactory::wire();
  auto tab = make<btnToolOfPanel>(nullptr, "tool", "ico marqrela", true, false, nullptr);
  tab->constructorFinish(180, 2, nullptr, "TOPTOOLTAB");
  auto panel = make<hostedPanel>();
  tab->stylesPanel = panel;
  tab->action(ev, tab, Variant());
  auto& band = chrome->optionalPanels[2];
  EXPECT_TRUE(band->visible);
  EXPECT_EQ(band->panelDisplayed, Ref<optionalPanel>(panel));
  EXPECT_EQ(view->interfaceLeftWidth, 180);
}

TEST_F(Chrome, ZoneButtonsGoIntoTheZoneBarsLeftGroup) {
  auto a = make<btnTool>(nullptr, "tool", "mode TEXT", true, false, nullptr);
  auto b = make<btnTool>(nullptr, "tool", "mode PAN", true, false, nullptr);
  chrome->installBtnAccess(a);
  chrome->installBtnAccess(b);
  ASSERT_EQ(chrome->zonebarGroup->uBound(), 1);
  EXPECT_EQ(chrome->zonebarGroup->get(1), Ref<uiSprite>(b));
  // Six pixels between zone buttons.
  EXPECT_EQ(b->loc->xi() - a->loc->xi(), a->width + 6);
}

TEST_F(Chrome, AToolThatIsNotRegisteredGetsNoButton) {
  theTools::toolList = {nullptr};
  build(make<qelInterface>());
  EXPECT_EQ(chrome->toolboxGroup->uBound(), -1);
  EXPECT_EQ(chrome->funkyGroup->uBound(), -1);
  // The toolbar is then as high as its empty group allows.
  EXPECT_EQ(chrome->topPanelHeight(), 0 + 2 + handleHeight());
}

namespace {
// The page stands in for the tools' tool changer: a click on a tool button chooses the button's tool. It
// counts the line steps the bars ask of it.
class toolChangingView : public qelView {
 public:
  Integer lineSteps = 0;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) override {
    if (auto b = cast<btnTool>(sender); b && b->toolRepresented > 0)
      theTools::setUnsetTool(b->toolRepresented);
  }
  void scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& metrics, Integer count,
                       Integer orientation) override {
    ++lineSteps;
    qelView::scrollDeltaLine(ev, metrics, count, orientation);
  }
};

// The chrome over a page 3000 units tall, worked through the canvas as a pupil does.
class ChromeOnCanvas : public Chrome {
 protected:
  void SetUp() override {
    Chrome::SetUp();
    view = qelView::createKind<toolChangingView>(depot->asIDsystem());
    auto tall = objectTest::thing("tall");
    tall->bounds = make<bRect>(0, 0, 600, 3000);
    view->contentObjectInsert(tall, -1);
    canvas->theWorld = view;
    driver = std::make_unique<uiDriver::Driver>(canvas);
  }
  void TearDown() override {
    driver.reset();
    Chrome::TearDown();
  }
  std::unique_ptr<uiDriver::Driver> driver;
};
}  // namespace

TEST_F(ChromeOnCanvas, TheSelectButtonFoundByItsCommandAndClickedChoosesTheSelectTool) {
  theTools::setTool(theTools::theToolEditing);
  uiDriver::Found select = driver->byCommand("SELECT");
  ASSERT_TRUE(select);
  EXPECT_EQ(uiDriver::textsOf(select.sprite).tip, "Select Objects");
  // The button lies in the toolbar, inside the chrome's top band.
  EXPECT_LE(select.bounds.bottom(), chrome->topPanelHeight());
  EXPECT_TRUE(driver->click(select));
  EXPECT_EQ(theTools::curTool(), theTools::theToolSelecting);
  // At the next frame the button shows as the current one.
  driver->wait(uiCanvas::framePeriod);
  EXPECT_EQ(cast<btnTool>(select.sprite)->state, 1);
}

TEST_F(ChromeOnCanvas, HoldingTheDownArrowHalfASecondScrollsThePageByTheRepeats) {
  auto bar = cast<btnScroller>(chrome->viewScroller[1]);
  uiDriver::Found found = driver->find([&](const Ref<uiSprite>& s) { return s == Ref<uiSprite>(bar); },
                                       "the vertical scroll bar");
  ASSERT_TRUE(found);
  EXPECT_EQ(found.bounds.x, bar->loc->xi());
  // The down arrow: the end of the bar, a few pixels from its bottom.
  const Integer x = found.bounds.centreX(), y = found.bounds.bottom() - 6;
  auto page = cast<toolChangingView>(view);
  const Integer top = view->ctx->sy;
  // One click scrolls one line.
  driver->click(x, y);
  EXPECT_EQ(page->lineSteps, 1);
  const Integer line = top - view->ctx->sy;
  ASSERT_GT(line, 0);
  // Held: one line at once, then one every tenth of a second while the canvas repeats the drag.
  const Integer before = view->ctx->sy;
  driver->hold(x, y, 500);
  EXPECT_EQ(page->lineSteps, 1 + 6);
  // Six lines down, give or take the rounding of the thumb to whole pixels.
  EXPECT_NEAR(before - view->ctx->sy, 6 * line, 6);
  // Let go, the page stays.
  const Integer after = view->ctx->sy;
  driver->wait(300);
  EXPECT_EQ(page->lineSteps, 7);
  EXPECT_EQ(view->ctx->sy, after);
}
