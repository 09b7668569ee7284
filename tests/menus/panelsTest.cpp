// Optional panels in a window's side slots and the toolbar tabs that show and hide them.
#include <gtest/gtest.h>

#include <map>

#include "canvas/focusABLE.h"
#include "foundation/generalUtils.h"
#include "menuSupport.h"
#include "menus/btnPanelStyles.h"
#include "menus/menuServices.h"
#include "menus/optionalPanel.h"
#include "support/testSupport.h"

using namespace menusTest;
using testSupport::Restore;

namespace {
// Drives toolbar tabs, a button row and a panel background without a real window. Chrome points
// the menuServices hooks at in-memory slots, so a tab's action looks up its slot by number, sets
// the slot's width, visibility and panel, and the tests read these back with the counters in Panel
// and Chrome. The remaining tests draw a row of recording members to see their order, and press a
// drawn panel to see the active editor lose the focus.
class Slot : public optionalPanelSlot {
 public:
  Integer dimension = 0;
  bool visible = false;
  Ref<optionalPanel> panel;
  Integer slotDimension() const override { return dimension; }
  void setSlotDimension(Integer w) override { dimension = w; }
  bool slotVisible() const override { return visible; }
  void setSlotVisible(bool v) override { visible = v; }
  Ref<optionalPanel> slotPanel() const override { return panel; }
  void setSlotPanel(const Ref<optionalPanel>& p) override { panel = p; }
};

// A panel that counts what the tabs tell it.
class Panel : public optionalPanel, public fontMenuABLE {
 public:
  Panel() : optionalPanel(0, 0, 1, 1) {}
  Integer opened = 0;
  Integer fontMenus = 0;
  void justBeenOpened(const Ref<uiEvent>&) override { ++opened; }
  void initMenuFont() override { ++fontMenus; }
};

// The window chrome's slots and scroll bars, answered through the menus layer's hooks for the test.
struct Chrome {
  // Both slots exist but start hidden, empty and with dimension 0; the tabs below use slot 3.
  std::map<Integer, Ref<Slot>> slots{{2, make<Slot>()}, {3, make<Slot>()}};
  Integer synchronized = 0;
  Ref<Panel> stylePanel = make<Panel>();
  // The hooks capture this, so a Chrome must not be copied or moved. They are declared after the
  // slots and the panel, and so are destroyed before what they reach.
  Restore<decltype(menuServices::getOptionalInternalPanel)> slotHook{
      menuServices::getOptionalInternalPanel,
      [this](const Ref<uiEvent>&, Integer i) -> Ref<optionalPanelSlot> {
        // Looking up with find keeps an unknown number from adding a null slot to the map; it
        // answers null instead.
        auto found = slots.find(i);
        return found == slots.end() ? nullptr : Ref<optionalPanelSlot>(found->second);
      }};
  Restore<decltype(menuServices::synchronizeScrollers)> syncHook{
      menuServices::synchronizeScrollers, [this](const Ref<uiEvent>&) { ++synchronized; }};
  // Each request gets the same panel, so its counters add up and tests can compare it by identity.
  Restore<decltype(menuServices::newStylePanel)> panelHook{
      menuServices::newStylePanel, [this]() -> Ref<optionalPanel> { return stylePanel; }};
};

class Editor : public focusABLE {
 public:
  Integer lost = 0;
  bool focusGetting(const Ref<uiEvent>&) override { return true; }
  void focusLoosing(const Ref<uiEvent>&) override { ++lost; }
  bool keyDown(const Ref<uiEvent>&, const String&) override { return false; }
  void nextBlinking(const Ref<uiEvent>&, bool) override {}
  bool mouseWheel(const Ref<uiEvent>&, Integer, Integer) override { return false; }
  bool isTemporary() override { return false; }
};

// A row member that records when it draws.
class Drawn : public uiSprite, public inFrontAskable {
 public:
  // The order vector is borrowed and shared by several members, so it must outlive them.
  Drawn(String name, std::vector<String>* order) : name(std::move(name)), order(order) {}
  String name;
  std::vector<String>* order;
  bool asking = false;
  void draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) override {
    order->push_back(name);
  }
  bool asksToBeInFront() const override { return asking; }
  void setAskingToBeInFront(bool v) override { asking = v; }
};
}  // namespace

TEST(PanelTabs, TheStyleTabShowsHidesAndYieldsItsSlotToTheSearchTab) {
  MenuStage s;
  Chrome chrome;
  auto row = make<btnGroup>(0, 0, 1, 1);
  auto styles = btnPanelStyles::create(nullptr, nullptr);
  auto searchPanel = make<Panel>();
  auto search = make<btnToolOfPanel>(nullptr, "tool", "ico SEARCHPAN", true, false, nullptr);
  search->stylesPanel = searchPanel;
  // 225 is the dimension the slot takes when this tab opens it, and 3 is the slot it shares with
  // the style tab.
  search->constructorFinish(225, 3, nullptr, "TOPTOOLTAB");
  for (const Ref<btnToolOfPanel>& tab : {Ref<btnToolOfPanel>(styles), search}) {
    row->addButton(tab, true);
    // The tab needs its row to come to the front, because the row also withdraws the request of
    // the other tab.
    tab->myGroup = row;
  }
  Ref<uiEvent> ev = s.canvas->eventClic;
  Ref<Slot> slot = chrome.slots[3];

  styles->action(ev, styles, Variant());
  EXPECT_TRUE(slot->visible);
  EXPECT_EQ(slot->dimension, 179);
  EXPECT_EQ(slot->panel, Ref<optionalPanel>(chrome.stylePanel));
  EXPECT_EQ(chrome.stylePanel->opened, 1);
  EXPECT_EQ(chrome.stylePanel->fontMenus, 1);
  EXPECT_EQ(chrome.synchronized, 1);
  EXPECT_TRUE(styles->isAskingToBeInFront);
  EXPECT_TRUE(styles->panelShown(ev));

  // A second action on the same tab closes the slot and empties it. The font menu and the scroll
  // bars are refreshed on closing too, so both counts go from 1 to 2.
  styles->action(ev, styles, Variant());
  EXPECT_FALSE(slot->visible);
  EXPECT_FALSE(slot->panel);
  EXPECT_EQ(chrome.stylePanel->fontMenus, 2);
  EXPECT_EQ(chrome.synchronized, 2);

  // The style panel is reopened first so that the search tab meets an occupied slot. It must swap
  // the panel and widen the slot from 179 to 225 instead of closing it.
  styles->action(ev, styles, Variant());
  search->action(ev, search, Variant());
  EXPECT_TRUE(slot->visible);
  EXPECT_EQ(slot->dimension, 225);
  EXPECT_EQ(slot->panel, Ref<optionalPanel>(searchPanel));
  // The answer follows the panel now in the slot, so the style tab reports hidden although its own
  // action did not close it.
  EXPECT_FALSE(styles->panelShown(ev));
  EXPECT_TRUE(search->isAskingToBeInFront);
  EXPECT_FALSE(styles->isAskingToBeInFront);
  // The style tab's next drawing reads the slot.
  s.world->setSpriteVisible(row);
  s.redraw();
  // The slot is visible for both tabs, but only the one whose panel is in it gets state 1.
  EXPECT_EQ(styles->state, 0);
  EXPECT_EQ(search->state, 1);
}

TEST(PanelTabs, TheSearchCommandKeepsAShownPanelAndOpensAHiddenOne) {
  MenuStage s;
  Chrome chrome;
  auto panel = make<Panel>();
  auto tab = make<btnToolOfPanel>(nullptr, "tool", "ico SEARCHPAN", true, false, nullptr);
  tab->stylesPanel = panel;
  tab->constructorFinish(225, 3, nullptr, "TOPTOOLTAB");
  Ref<uiEvent> ev = s.canvas->eventClic;
  tab->action(ev, tab, Variant("FOCUStoSEARCHFLD"));
  EXPECT_TRUE(chrome.slots[3]->visible);
  EXPECT_EQ(panel->opened, 1);
  // The command is matched without regard to case. Where a plain action would hide the shown
  // panel, this one leaves it in place and tells it again that it was opened, taking the count
  // from 1 to 2.
  tab->action(ev, tab, Variant("focustosearchfld"));
  EXPECT_TRUE(chrome.slots[3]->visible);
  EXPECT_EQ(chrome.slots[3]->panel, Ref<optionalPanel>(panel));
  EXPECT_EQ(panel->opened, 2);
  // A tab without a row cannot come to the front, and nothing fails.
  EXPECT_FALSE(tab->isAskingToBeInFront);
}

TEST(PanelTabs, TheTabPicturesLieFivePixelsBelowTheButton) {
  Chrome chrome;
  auto tab = btnPanelStyles::create(nullptr, nullptr);
  // Moving the tab after its creation must carry both pictures along: y becomes 12 + 5 = 17, while
  // the button itself stays at 12.
  tab->moveTo(200, 12);
  ASSERT_TRUE(tab->tabIcon[0] && tab->tabIcon[1]);
  EXPECT_EQ(tab->tabIcon[0]->loc()->x, 200);
  EXPECT_EQ(tab->tabIcon[0]->loc()->y, 17);
  EXPECT_EQ(tab->tabIcon[1]->loc()->y, 17);
  EXPECT_EQ(tab->loc->y, 12);
  EXPECT_EQ(tab->doThisPlease, "STYLEPAN");
  EXPECT_EQ(tab->whichOptPanel, 3);
}

TEST(PanelTabs, TheStyleTabsTipIsTranslated) {
  Chrome chrome;
  for (auto [language, tip] : {std::pair<Integer, String>{0, "Style Panel"}, {1, "Tiroir des styles"}}) {
    // The language has to be set before the tab is created, and the guard puts the earlier one
    // back at the end of each pass so that other tests are not affected.
    Restore<Integer> lang(generalUtils::theApplicationLanguage, language);
    EXPECT_EQ(btnPanelStyles::create(nullptr, nullptr)->rollOverText, tip);
  }
}

TEST(ButtonRow, DrawsTheMemberAskingToBeInFrontLast) {
  std::vector<String> order;
  auto row = make<btnGroup>(0, 0, 1, 1);
  auto a = make<Drawn>("a", &order), b = make<Drawn>("b", &order), c = make<Drawn>("c", &order);
  for (const Ref<Drawn>& d : {a, b, c}) row->addBlindly(d);
  row->bringToFront(a);
  EXPECT_TRUE(a->asking);
  row->drawVisible(nullptr, nullptr, nullptr);
  // Members not asking keep the order in which they were added, and the asking one follows them.
  EXPECT_EQ(order, (std::vector<String>{"b", "c", "a"}));
  row->bringToFront(c);
  // One member asks at a time: bringing c forward withdraws the request of a.
  EXPECT_FALSE(a->asking);
  order.clear();
  row->drawVisible(nullptr, nullptr, nullptr);
  // The member a is back in its first place, so coming to the front changes the drawing order and
  // not the row's own order.
  EXPECT_EQ(order, (std::vector<String>{"a", "b", "c"}));
}

TEST(OptionalPanel, ItsBackgroundIsItsHitAreaAndAPressThereTakesTheFocusAway) {
  MenuStage s;
  // The size given here does not matter for the hit area, which comes from the rectangle passed to
  // drawIntoBounds.
  auto panel = make<optionalPanel>(0, 0, 1, 1);
  // A host that draws the panel into a slot's inner rectangle.
  class Host : public uiSprite {
   public:
    Ref<optionalPanel> panel;
    void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override {
      panel->drawIntoBounds(ev, view, finder, make<bRect>(400, 80, 179, 500));
    }
  };
  auto host = make<Host>();
  host->panel = panel;
  s.world->setSpriteVisible(host);
  s.redraw();
  // The far corner is the last pixel inside: 400 + 179 - 1 = 578 and 80 + 500 - 1 = 579. One pixel
  // further left or right, at 399 or 579, the panel is no longer found.
  for (auto [x, y] : {std::pair{400, 80}, std::pair{578, 579}, std::pair{480, 300}})
    EXPECT_EQ(s.canvas->locateInFinder(x, y), Ref<uiSprite>(panel)) << x << "," << y;
  EXPECT_NE(s.canvas->locateInFinder(399, 80), Ref<uiSprite>(panel));
  EXPECT_NE(s.canvas->locateInFinder(579, 300), Ref<uiSprite>(panel));
  EXPECT_FALSE(panel->drawFrame);
  auto editor = std::make_shared<Editor>();
  // An editor must be active before the press, or there would be no focus to take away.
  s.canvas->activateEditor(s.canvas->eventClic, Ref<focusABLE>(editor), false);
  s.log.clear();
  // The press is answered with false, yet the editor is told once that it loses the focus, and the
  // page beneath logs no press.
  EXPECT_FALSE(s.canvas->deliverMouseDown(480, 300));
  EXPECT_EQ(editor->lost, 1);
  EXPECT_FALSE(s.canvas->theEditor);
  EXPECT_TRUE(s.log.presses().empty());
}
