// The manuscript's elasticker and style menus: what each opening offers and where, what a choice does,
// and the toolbar list with its two menu buttons and the linking-words button.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/btnTool.h"
#include "canvas/theTools.h"
#include "foundation/mathAndGraphics.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupSection.h"
#include "menus/menuPopupText.h"
#include "platform/Picture.h"
#include "store/ddDepot.h"
#include "store/ddFIleUtils.h"
#include "support/builtFaceLibrary.h"
#include "tools/qelToolUtils.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/draw/globPlan.h"
#include "workshop/draw/rewoDialog.h"
#include "workshop/draw/stylesDialog.h"
#include "workshop/lists/plixElastiPlan.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/manuscript/btnMenuElastickers.h"
#include "workshop/manuscript/btnMenuStyles.h"
#include "workshop/manuscript/btnRewo.h"
#include "workshop/manuscript/editSupport.h"

namespace {

// Gives the edit view a plan page, an interface and three registered tools. The tools are bare
// uiSprites, since the tests compare them by identity alone. The helpers build up a menu state in
// steps: plan items first, then placed elastickers tied to them, then an opening, whose offer is
// read back from menuList.
class ElasMenu : public editTest::Edit {
 protected:
  Ref<uiSprite> elasTool = make<uiSprite>();
  Ref<uiSprite> typing = make<uiSprite>();
  Ref<uiSprite> noteTool = make<uiSprite>();
  Ref<plixPlanView> plan;
  Ref<qelInterface> chrome;

  ElasMenu() {
    // gtest builds a new fixture for each test, so these global pointers are replaced before SetUp
    // runs and lead to the very sprites that SetUp then registers.
    qelToolUtils::theToolElasticker = elasTool;
    theTools::theToolEditing = typing;
    qelToolUtils::theToolNotetaking = noteTool;
  }
  void SetUp() override {
    // The base set-up comes first, since the lines below use its depot, canvas and edit view. The
    // tools and the interface must be in place before createMyButtons: buttons carry the
    // registration of their tool, and the interface keeps the finished list under "manuscrit".
    Edit::SetUp();
    globPlan::initGlobPlan();
    theTools::registerTool(typing, "");
    theTools::registerTool(elasTool, "e");
    theTools::registerTool(noteTool, "n");
    plan = plixPlanView::create(workshop->depot->asIDsystem());
    workshop->planView = plan;
    view = edit;
    canvas->theWorld = edit;
    chrome = make<qelInterface>();
    canvas->theInterface = chrome;
    ASSERT_TRUE(edit->createMyButtons(ev));
  }
  void TearDown() override {
    canvas->theInterface = nullptr;
    Edit::TearDown();
  }
  // The plan items in content order, quiet ones first.
  std::vector<Ref<plixElastiPlan>> planItems() const {
    // Other sprites in the content are passed over, so an index into the result counts plan items
    // and need not match the index in spList.
    std::vector<Ref<plixElastiPlan>> out;
    for (const Ref<uiSprite>& sp : plan->content().objects()->spList)
      if (Ref<plixElastiPlan> it = cast<plixElastiPlan>(sp)) out.push_back(it);
    return out;
  }
  // Keeps only the first n quiet items of the plan page.
  void keepQuiet(size_t n) {
    // The loop walks a copied list, so removals from the plan cannot shift its indices. Items made
    // by addItem count as well, which is why the tests call this first. keepQuiet(0) leaves no
    // plan item, and an n beyond the size removes nothing.
    std::vector<Ref<plixElastiPlan>> items = planItems();
    for (size_t i = n; i < items.size(); ++i) plan->contentObjectRemove(items[i]);
  }
  Ref<plixElastiPlan> addItem(double x) {
    Ref<plixElastiPlan> it = plan->newElasPlanObject(ev, x, -60);
    plan->contentObjectInsert(it, -1);
    return it;
  }
  bool openElasMenu() {
    // popupShow opens a menu when ev->sp is one of the two menu buttons, so the event has to name
    // the button before the press.
    ev->sp = edit->btnMenu;
    return edit->btnMenu->mouseDown(ev);
  }
  std::vector<Ref<plixElasticker>> offered() const {
    std::vector<Ref<plixElasticker>> out;
    // The cast drops the gap, so positions shift behind it: menuList holds the gap at index 2, and
    // offered()[2] is therefore menuList entry 3, the first plan item.
    for (const Ref<uiSprite>& sp : edit->menuList->spList)
      if (Ref<plixElasticker> e = cast<plixElasticker>(sp)) out.push_back(e);
    return out;
  }
  // A placed elasticker at the character, tied to the plan item when one is given.
  Ref<plixElasticker> placed(Integer ch, const Ref<plixElastiPlan>& item = nullptr) {
    Ref<plixElasticker> e = stick(ch);
    // The tie is made by identifier: elastiPlanID takes the item's privID. Without an item the
    // elasticker stays free.
    if (item) e->elastiPlanID->becomes(item->privID);
    return e;
  }
  void choose(const Ref<menuPopupable>& item) { edit->popupSelect(ev, nullptr, item); }
};

TEST_F(ElasMenu, TheFirstOpeningOffersTwoFreeOnesTheGapAndTheUntiedPlanItemsInPlace) {
  write("Il était une fois un loup.");
  keepQuiet(5);
  std::vector<Ref<plixElastiPlan>> items = planItems();
  ASSERT_EQ(items.size(), 5u);
  // Two quiet items are tied to placed elastickers: the three others are offered.
  Ref<plixElasticker> tied = placed(3, items[1]);
  placed(8, items[3]);
  // A colour of no zone, so the check at the end of the test can pass only if the opening itself
  // recoloured the tied elasticker.
  tied->setMyColor(Color(0x123456));
  // Asks the opening to prepare the menu afresh, now that two items are tied. The test on choosing
  // expects the same flag to be true after a choice.
  edit->prepMenuNeeded = true;
  EXPECT_TRUE(openElasMenu());
  ASSERT_EQ(edit->menuList->uBound(), 5);
  EXPECT_EQ(edit->menuList->getBlindly(2), Ref<uiSprite>(edit->sectionList));
  std::vector<Ref<plixElasticker>> menu = offered();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_FALSE(menu[0]->isTied());
  EXPECT_FALSE(menu[1]->isTied());
  EXPECT_EQ(menu[0]->myColor(), mathAndGraphics::HSB(210, 70, 70));
  const Integer offeredItems[3] = {0, 2, 4};
  // Entries are 18 high and stand 20 apart, so the free ones are at 0 and 20. The next would come
  // at 40, but the gap adds 11: the plan items start at 51 and go on at 71 and 91.
  const double tops[5] = {0, 20, 51, 71, 91};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Ref<bRect> r = menu[i]->getBounds();
    EXPECT_DOUBLE_EQ(r->x(), 0);
    EXPECT_DOUBLE_EQ(r->y(), tops[i]);
    EXPECT_NEAR(r->w(), 163.8, 1e-9);
    EXPECT_DOUBLE_EQ(r->h(), 18);
    if (i >= 2) {
      // Menu positions 2, 3 and 4 map to plan items 0, 2 and 4, because items 1 and 3 are tied to
      // placed elastickers.
      const Ref<plixElastiPlan>& item = items[size_t(offeredItems[i - 2])];
      EXPECT_EQ(menu[i]->elastiPlanID->no, item->privID->no);
      EXPECT_EQ(menu[i]->myColor(), globPlan::sectionColor[size_t(item->zone)]);
    }
  }
  EXPECT_DOUBLE_EQ(edit->sectionList->y, 44.5);
  // The tied placed elasticker took its item's zone colour.
  EXPECT_EQ(tied->myColor(), globPlan::sectionColor[size_t(items[1]->zone)]);
  EXPECT_EQ(theTools::curToolIndex(), 0);
}

TEST_F(ElasMenu, PlanItemsComeLeftToRightAndInContentOrderAtOneX) {
  keepQuiet(0);
  // The item at -150 is inserted last yet must be offered first. The two at 100 have equal x, so
  // their content order decides: positions 2, 3 and 4 hold left, first and second.
  Ref<plixElastiPlan> first = addItem(100), second = addItem(100), left = addItem(-150);
  edit->prepMenuNeeded = true;
  openElasMenu();
  std::vector<Ref<plixElasticker>> menu = offered();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[2]->elastiPlanID->no, left->privID->no);
  EXPECT_EQ(menu[3]->elastiPlanID->no, first->privID->no);
  EXPECT_EQ(menu[4]->elastiPlanID->no, second->privID->no);
}

TEST_F(ElasMenu, TheFreeOnesAreKeptUntilPlacedAndThenOneNewOneIsOfferedEachTime) {
  write("Il était une fois un loup.");
  keepQuiet(0);
  openElasMenu();
  // Holding these Refs keeps both elastickers alive, so the identity comparisons below cannot be
  // fooled by a new object at an old address.
  const std::vector<Ref<plixElasticker>> firstTwo = offered();
  ASSERT_EQ(firstTwo.size(), 2u);
  for (int i = 0; i < 3; ++i) {
    openElasMenu();
    EXPECT_EQ(offered(), firstTwo) << i;
  }
  // The one at position 0 placed: position 1 and a new one, replaced at each later opening.
  edit->contentObjectInsert(firstTwo[0], -1);
  Ref<plixElasticker> previous;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    openElasMenu();
    const std::vector<Ref<plixElasticker>> now = offered();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0], firstTwo[1]);
    EXPECT_NE(now[1], firstTwo[0]);
    EXPECT_NE(now[1], previous);
    // uBound is the last index, so the list stays at three entries through the openings: a free
    // one that was offered but not placed is replaced instead of piling up.
    EXPECT_EQ(edit->userList->uBound(), 2);
    previous = now[1];
  }
}

TEST_F(ElasMenu, OpeningsAddNoRecordAndAChoiceGivesTheChosenOneItsRecord) {
  keepQuiet(3);
  const Integer before = workshop->depot->rowCount();
  for (int i = 0; i < 10; ++i) {
    edit->prepMenuNeeded = true;
    openElasMenu();
  }
  EXPECT_EQ(workshop->depot->rowCount(), before);
  // With three quiet items the offer is two free ones and three tied ones, so index 3 is the
  // elasticker for the second plan item. It has no privID until it is chosen.
  Ref<plixElasticker> chosen = offered()[3];
  EXPECT_FALSE(chosen->privID);
  choose(chosen);
  EXPECT_TRUE(chosen->privID);
  EXPECT_GT(workshop->depot->rowCount(), before);
  EXPECT_EQ(edit->floatSticker(), chosen);
  EXPECT_TRUE(edit->prepMenuNeeded);
  EXPECT_EQ(theTools::curTool(), elasTool);
}

TEST_F(ElasMenu, DismissingEitherMenuLeavesTheTextToolAndBothButtonsReleased) {
  for (bool styles : {false, true}) {
    SCOPED_TRACE(styles);
    // The elasticker tool is made current and both buttons are pressed in each round, so
    // dismissing one menu has to restore the text tool and release the other menu's button too.
    // The null item is what marks a dismissal.
    theTools::setTool(elasTool);
    edit->btnMenu->state = 1;
    edit->btnStyles->state = 1;
    edit->popupSelect(ev, styles ? edit->menuStyles->menu : edit->menuElas->menu, nullptr);
    EXPECT_EQ(theTools::curTool(), typing);
    EXPECT_EQ(edit->btnMenu->state, 0);
    EXPECT_EQ(edit->btnStyles->state, 0);
  }
}

TEST_F(ElasMenu, PopupShowOpensOnlyForTheTwoButtons) {
  // Neither a sprite that is not one of the buttons nor a null one may open a menu.
  ev->sp = make<uiSprite>();
  EXPECT_FALSE(edit->popupShow(ev, 10, 10));
  ev->sp = nullptr;
  EXPECT_FALSE(edit->popupShow(ev, 10, 10));
}

TEST_F(ElasMenu, WithoutAPlanPageTheMenuHoldsTheFreeOnesAndTheGap) {
  workshop->planView = nullptr;
  edit->prepMenuNeeded = true;
  openElasMenu();
  EXPECT_EQ(edit->menuList->uBound(), 2);
  // An empty list has uBound -1, so no plan item was gathered; the last index 2 above stands for
  // two free elastickers and the gap.
  EXPECT_EQ(edit->planList->uBound(), -1);
}

class StyleMenu : public ElasMenu {
 protected:
  Ref<menuPopupText> item(const String& key) {
    // Entries that are not menuPopupText are skipped, and an unknown key gives null.
    for (const Ref<uiSprite>& sp : edit->menuStyles->items->spList)
      if (Ref<menuPopupText> t = cast<menuPopupText>(sp); t && t->myKey == key) return t;
    return nullptr;
  }
};

TEST_F(StyleMenu, TheThreeStylesApplyToTheSelectedParagraph) {
  struct Case {
    String key, name;
  };
  const std::vector<Case> cases = {{"1", "chapitre"}, {"2", "extrait"}, {"3", "texte"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    write("One\rTwo");
    // A new paragraph already bears "texte", so another name is set first; otherwise key 3 would
    // pass without applying anything.
    text()->chops[0]->pStyle->name = "other";
    focusText();
    select(1, 2);
    edit->btnStyles->state = 1;
    // A null item would count as a dismissal, which also releases the button and sets the text
    // tool, so a missing entry has to stop the test here.
    ASSERT_TRUE(item(c.key));
    choose(item(c.key));
    EXPECT_EQ(text()->chops[0]->pStyle->name, c.name);
    EXPECT_EQ(edit->btnStyles->state, 0);
    EXPECT_EQ(theTools::curTool(), typing);
  }
}

TEST_F(StyleMenu, FourBreaksThePageFiveOpensTheStylesAndAnyOtherKeyOnlyReleases) {
  write("abcdef");
  focusText();
  // Positions count from 1 and name the place before a character: 4 lies between "c" and "d",
  // hence "abc\r\fdef". The return splits the text into two paragraphs, and the form feed opens
  // the second.
  select(4, 4);
  choose(item("4"));
  ASSERT_EQ(text()->chops.size(), 2u);
  EXPECT_EQ(part()->text(), String("abc\r\fdef"));
  EXPECT_FALSE(canvas->theDialog);

  choose(item("5"));
  EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(edit->stylesBox));
  // Cleared so that the last check of the test can show that key 9 opens no dialog.
  canvas->theDialog = nullptr;

  // choose passes the item alone, so an entry of a menu built here can bring a key that is none of
  // the five tried above.
  auto other = make<menuAnchor>(nullptr);
  other->addStart(nullptr, true);
  Ref<menuPopupText> nine = other->addSimple("nine", String("9"));
  const String before = part()->text();
  edit->btnStyles->state = 1;
  choose(nine);
  EXPECT_EQ(part()->text(), before);
  EXPECT_EQ(edit->btnStyles->state, 0);
  EXPECT_FALSE(canvas->theDialog);
}

class Toolbar : public ElasMenu {};

TEST_F(Toolbar, TheListHoldsSevenEntriesAndASecondViewReusesThem) {
  const Ref<uiList> list = edit->myButtons;
  ASSERT_TRUE(list);
  ASSERT_EQ(list->uBound(), 6);
  EXPECT_TRUE(cast<btnMagicHat>(list->getBlindly(0)));
  EXPECT_EQ(list->getBlindly(1), Ref<uiSprite>(edit->rewoBtn));
  // Null entries are part of the list and hold the places between groups of buttons, so code that
  // walks it must allow for them.
  EXPECT_FALSE(list->getBlindly(2));
  auto note = cast<btnTool>(list->getBlindly(3));
  ASSERT_TRUE(note);
  EXPECT_EQ(note->toolRepresented, theTools::isToolRegistered(noteTool));
  EXPECT_EQ(list->getBlindly(4), Ref<uiSprite>(edit->btnMenu));
  EXPECT_FALSE(list->getBlindly(5));
  EXPECT_EQ(list->getBlindly(6), Ref<uiSprite>(edit->btnStyles));
  EXPECT_EQ(chrome->getCustomButtonsList("manuscrit"), list);
  EXPECT_EQ(edit->btnMenu->toolRepresented, theTools::isToolRegistered(elasTool));
  EXPECT_EQ(edit->rewoBtn->rollOverText, generalUtils::MU("ro morel"));
  // Guards against MU handing back its key untranslated, in which case the comparison above would
  // still hold.
  EXPECT_NE(edit->rewoBtn->rollOverText, "ro morel");

  Ref<plixEditView> first = edit;
  Ref<plixEditView> second = newEdit(workshop->depot->asIDsystem());
  // Both views share one interface. The second finds the list already kept there and takes over
  // its buttons instead of making its own.
  ASSERT_TRUE(second->createMyButtons(ev));
  EXPECT_EQ(second->myButtons, list);
  EXPECT_EQ(second->rewoBtn, first->rewoBtn);
  EXPECT_EQ(second->btnMenu, first->btnMenu);
  EXPECT_EQ(second->btnStyles, first->btnStyles);
}

TEST_F(Toolbar, TheElastickerButtonOpensItsMenuBelowAndLeftWithNoToolCurrent) {
  // A tool is made current first, so index 0 afterwards has to come from the opening.
  theTools::setTool(typing);
  edit->btnMenu->moveTo(100, 50);
  EXPECT_TRUE(openElasMenu());
  EXPECT_EQ(theTools::curToolIndex(), 0);
  EXPECT_EQ(edit->btnMenu->state, 1);
  // The menu is placed from the button's whole-number position: a button at (100, 50) puts it at
  // (96, 60).
  EXPECT_DOUBLE_EQ(edit->menuElas->loc->x, double(edit->btnMenu->loc->xi() - 4));
  EXPECT_DOUBLE_EQ(edit->menuElas->loc->y, double(edit->btnMenu->loc->yi() + 10));
  EXPECT_EQ(canvas->thePopup, Ref<uiSprite>(edit->menuElas->menu));
}

TEST_F(Toolbar, TheLinkingWordsButtonShowsTheDialogUntilItCloses) {
  edit->rewoBtn->action(ev, nullptr, Variant());
  EXPECT_EQ(edit->rewoBtn->state, 1);
  EXPECT_EQ(canvas->theDialog, Ref<uiSprite>(edit->rewoMenu));
  edit->rewoMenu->close(ev);
  EXPECT_EQ(edit->rewoBtn->state, 0);
  EXPECT_FALSE(canvas->theDialog);
}

TEST_F(Toolbar, LookOfTheManuscriptWithItsToolbarAndTheElastickerMenuOpen) {
  generalUtils::appLibrary = testSupport::builtFaceLibrary();
  ASSERT_TRUE(generalUtils::appLibrary);
  keepQuiet(0);
  const char* texts[3] = {"Tom finds a map", "The storm", "Home again"};
  const double xs[3] = {-200, 0, 200};
  for (int i = 0; i < 3; ++i) addItem(xs[i])->myEditor->src->becomesWith(texts[i], nullptr);
  write(
      "Chapter One\rThe fog lay thick over the harbour when Tom first saw the old map.\r"
      "Nobody had opened the chest for a hundred years.");
  focusText();
  select(1, 1);
  page()->styleApplySpecial(ev, 2);
  // "Chapter One" and its return take positions 1 to 12, so 13 is the first character of the
  // second paragraph.
  placed(13);
  canvas->setBounds(0, 0, 760, 460);
  edit->width = 760;
  edit->height = 420;
  // Half of the 760 width, which puts world x 0, the middle of the text column, at the centre of
  // the picture.
  edit->ctx->sx = 380;
  edit->ctx->sy = 60;
  edit->ctx->z = 0.8;
  // A window of its own, whose list is built with the library's pictures.
  chrome = make<qelInterface>();
  // createMyButtons reuses a list that the interface already keeps, and the one from SetUp was
  // made before appLibrary was set. Only a new interface makes it build the buttons again.
  canvas->theInterface = chrome;
  edit->myButtons = nullptr;
  ASSERT_TRUE(edit->createMyButtons(ev));
  Ref<Picture> shown = Picture::create(760, 460, 32);
  mathAndGraphics::fillWithColor(shown, Color(0xFFFFFF));
  auto g = make<bGraphics>(shown->Graphics(), make<bGContext>());
  edit->sortElastickers();
  edit->draw(ev, g, nullptr);
  // The toolbar strip the chrome lays the list into.
  g->setForeColor(Color(0xE9EEF4));
  g->fillRect(0, 0, 760, 40, 0, false);
  // A tool button moves the position on by 32, and an entry that is not a btnTool, such as a null
  // one, by 16.
  Integer x = 24;
  for (const Ref<uiSprite>& sp : edit->myButtons->spList) {
    if (Ref<btnTool> b = cast<btnTool>(sp)) {
      b->moveTo(x, 20);
      b->draw(ev, g, nullptr);
      x += 32;
    } else {
      x += 16;
    }
  }
  edit->prepMenuNeeded = true;
  EXPECT_TRUE(openElasMenu());
  ASSERT_TRUE(canvas->thePopup);
  // Drawn after the page and the strip, so the menu lies on top of both.
  canvas->thePopup->draw(ev, g, nullptr);
  testSupport::saveLook(shown, "manuscript_elasticker_menu.png");
  // The menu shows the plan items' zone colours below the free ones.
  EXPECT_EQ(offered().size(), 5u);
}

}  // namespace
