// The zone-bar tabs that stand for the document's views: where their pictures go, how a dialog makes them
// inactive, their hit area, the press and the release that shows their view.
#include "canvas/rollOverDisplayAble.h"
#include "framework/documents/btnViewNavigator.h"
#include "framework/documents/chromeSupport.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "framework/view/bVContext.h"
#include "platform/FileType.h"

using namespace chromeTest;

namespace {
class tabDocument : public qelDocument {
 public:
  std::vector<Integer> shown;
  using qelDocument::viewActivate;
  void viewActivate(Integer viewID, const Ref<bGContext>& ctx, const Ref<qelList>& sel,
                    const Ref<bEContext>& editCtx) override {
    shown.push_back(viewID);
    EXPECT_FALSE(ctx || sel || editCtx);
  }
};

class recordingTips : public rollOverDisplayAble {
 public:
  std::vector<String> calls;
  void leaveSprite(const Ref<uiEvent>&, bool now) override { calls.push_back(now ? "leave now" : "leave"); }
  Integer enterSprite(const Ref<uiEvent>&, const String& text, Integer, Integer, Integer count) override {
    calls.push_back("enter " + text);
    return count + 1;
  }
  void prepareRoll(const Ref<uiEvent>&) override {}
};

Ref<bBitmap> plain(Integer w, Integer h, Color c) {
  auto b = make<bBitmap>();
  b->pic = Picture::create(w, h, 32);
  b->pic->Graphics()->setForeColor(c);
  b->pic->Graphics()->FillRect(0, 0, w, h);
  return b;
}

constexpr Color zoneColour{0xCC2222}, haloColour{0x22AA22}, shadowColour{0x2222CC};

class ViewTabs : public Chrome {
 protected:
  testSupport::Restore<Ref<FileType>> type{documentPreferredType[0],
                                           make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3")};
  Ref<tabDocument> doc;
  Ref<btnViewNavigator> tab;

  void SetUp() override {
    Chrome::SetUp();
    generalUtils::appLibrary->setValue("zone T", Variant(plain(60, 50, zoneColour)));
    generalUtils::appLibrary->setValue("halo T", Variant(plain(60, 50, haloColour)));
    generalUtils::appLibrary->setValue("shadow S", Variant(plain(60, 50, shadowColour)));
    doc = qelDocument::createWindowless<tabDocument>(Integer(1));
    window->theDocument = doc;
    tab = make<btnViewNavigator>(chrome, "T", "S", "Go to the index");
    tab->moveTo(100, 80);
  }
  void TearDown() override {
    canvas->theDialog = nullptr;
    Chrome::TearDown();
  }
  Ref<uiEvent> pointerOn(const Ref<uiSprite>& s) {
    auto e = make<uiEvent>(canvas);
    e->sp = s;
    return e;
  }
};
}  // namespace

TEST_F(ViewTabs, ABuiltTabHasItsPicturesSizeAndNoViewYet) {
  EXPECT_EQ(tab->width, 60);
  EXPECT_EQ(tab->height, 50);
  EXPECT_FALSE(tab->viewInfo());
  ASSERT_TRUE(tab->viewRepresented);
  EXPECT_EQ(tab->viewRepresented->viewID, 0);
  EXPECT_EQ(tab->viewRepresented->pageID, -999);
  EXPECT_TRUE(tab->canBeToggled);
  EXPECT_TRUE(tab->normalyHidden);
  EXPECT_EQ(tab->toolRepresented, 0);
  EXPECT_FALSE(tab->fastResponse);
  EXPECT_FALSE(tab->resp.lock());
  EXPECT_EQ(tab->rollOverText, "Go to the index");
  EXPECT_EQ(tab->myInterface.lock(), chrome);
  // The pictures by their registration points: the zone's point 46 below its top at its middle.
  EXPECT_EQ(tab->icon[0]->left(), 70);
  EXPECT_EQ(tab->icon[0]->top(), 34);
  EXPECT_EQ(tab->icon[1]->left(), 62);
  EXPECT_EQ(tab->icon[1]->top(), 26);
  EXPECT_EQ(tab->shadow->left(), 70);
  EXPECT_EQ(tab->shadow->top(), 36);
  EXPECT_EQ(tab->regPoint->xi(), 38);
  EXPECT_EQ(tab->regPoint->yi(), 54);
  tab->viewRepresented->viewID = 7;
  EXPECT_EQ(tab->viewInfo(), tab->viewRepresented);
  // Missing pictures: a tab of no size that draws nothing and takes no click.
  auto bare = make<btnViewNavigator>(chrome, "none", "none", "");
  EXPECT_EQ(bare->width, 0);
  EXPECT_EQ(bare->height, 0);
  Surfaces s(200, 120);
  bare->moveTo(100, 80);
  bare->draw(ev, s.view, s.finder);
  EXPECT_EQ(s.pixel(100, 60), Color(0xFFFFFF));
  EXPECT_FALSE(s.hit(100, 60));
}

TEST_F(ViewTabs, ADialogMakesTheTabInactiveWithItsHaloAndWithoutItsShadow) {
  struct Case {
    bool dialog;
    Color belowZone, haloCorner;
    Integer state;
  };
  for (const Case& c :
       {Case{false, shadowColour, Color(0xFFFFFF), 0}, Case{true, Color(0xFFFFFF), haloColour, 1},
        Case{false, shadowColour, Color(0xFFFFFF), 0}}) {
    canvas->theDialog = c.dialog ? make<uiSprite>() : nullptr;
    Surfaces s(300, 200);
    tab->draw(ev, s.view, s.finder);
    EXPECT_EQ(tab->inactif, c.dialog);
    EXPECT_EQ(tab->state, c.state);
    EXPECT_EQ(s.pixel(100, 60), c.dialog ? haloColour : zoneColour) << c.dialog;
    EXPECT_EQ(s.pixel(125, 60), zoneColour) << c.dialog;
    EXPECT_EQ(s.pixel(100, 85), c.belowZone) << c.dialog;
    EXPECT_EQ(s.pixel(63, 27), c.haloCorner) << c.dialog;
    // The hit area is the zone without its top 16 rows, also while inactive.
    EXPECT_EQ(s.hit(100, 55), Ref<CLKIDactivable>(tab)) << c.dialog;
    EXPECT_EQ(s.hit(71, 50), Ref<CLKIDactivable>(tab)) << c.dialog;
    EXPECT_FALSE(s.hit(100, 49)) << c.dialog;
    EXPECT_FALSE(s.hit(100, 84)) << c.dialog;
    EXPECT_EQ(tab->rollOverX, 100);
    EXPECT_EQ(tab->mouseDown(ev), !c.dialog) << c.dialog;
    tab->pressed = false;
    tab->moveTo(100, 80);
  }
}

TEST_F(ViewTabs, APressMovesOnlyTheZoneAndAReleaseOverTheTabShowsItsView) {
  auto tips = make<recordingTips>();
  tab->rollover = tips;
  tab->viewRepresented->viewID = 12;
  tab->mouseEnter(ev);
  EXPECT_TRUE(tab->mouseDown(ev));
  EXPECT_EQ(tips->calls, (std::vector<String>{"enter Go to the index", "leave now"}));
  EXPECT_EQ(tab->icon[0]->top(), 35);
  EXPECT_EQ(tab->icon[1]->top(), 26);
  EXPECT_EQ(tab->shadow->top(), 36);
  // No tool is parked by a tab.
  EXPECT_EQ(theTools::currentTool, 0);
  // Released elsewhere: nothing shown, the zone back in place.
  tab->mouseUp(ev, pointerOn(nullptr));
  EXPECT_TRUE(doc->shown.empty());
  EXPECT_EQ(tab->icon[0]->top(), 34);
  // Released over it: the document shows the tab's view, with nothing else to restore.
  EXPECT_TRUE(tab->mouseDown(ev));
  tab->mouseUp(ev, pointerOn(tab));
  EXPECT_EQ(doc->shown, (std::vector<Integer>{12}));
  EXPECT_EQ(tab->icon[0]->top(), 34);
  // A canvas in no document window: the release shows nothing and breaks nothing.
  window->theDocument = Ref<qelDocument>();
  tab->action(ev, tab, Variant());
  EXPECT_EQ(doc->shown.size(), 1u);
}
