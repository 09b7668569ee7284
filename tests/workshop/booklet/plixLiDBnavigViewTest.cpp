// The tabs of a group of list pages: one set shared by every page of the group, the raised tab of the
// page shown on its index, and the switch to another page's index through the document.

#include <gtest/gtest.h>

#include "framework/view/bVContext.h"
#include "workshop/booklet/plixLiDBnavigView.h"
#include "workshop/lists/listsSupport.h"
#include "workshop/lists/plixCharView.h"
#include "workshop/lists/plixHintView.h"
#include "workshop/lists/plixPlaceView.h"
#include "workshop/lists/plixPropView.h"
#include "workshop/lists/plixVocaView.h"

namespace {

using listsTest::ListPages;

// Three list pages joined in one tab group. The order given to addGroupTabs fixes the tab numbers:
// 0 is character, 1 is prop and 2 is place. SetUp ends by showing character, so a test starts on
// that page's index with tab 0 raised.
class GroupTabs : public ListPages {
 protected:
  Ref<plixCharView> character, prop, place;

  void SetUp() override {
    ListPages::SetUp();
    character = desk->page<plixCharView>("zon3a");
    prop = desk->page<plixPropView>("zon3c");
    place = desk->page<plixPlaceView>("zon3b");
    plixLiDBnavigView::addGroupTabs({character, prop, place}, {"zon3a", "zon3c", "zon3b"});
    desk->show(character);
  }
  // Tabs are read from character alone. That is enough because the pages of the group hold the
  // same tab objects, which the first test checks.
  Ref<plixLiDBnavigView> tab(Integer i) const {
    return cast<plixLiDBnavigView>(character->navigators->getBlindly(i));
  }
  // Each tab's inactive flag as it is drawn now.
  std::vector<bool> inactive() const {
    std::vector<bool> out;
    for (Integer i = 0; i < 3; ++i) {
      // inactif keeps the value of the last checkInactive, so it is refreshed before it is read. A
      // call to inactive() therefore also sets the flags that a later click meets.
      tab(i)->checkInactive(desk->ev);
      out.push_back(tab(i)->inactif);
    }
    return out;
  }
  void click(Integer i) {
    // The release is sent only when the tab accepts the press, so a refused press ends the click
    // there.
    if (tab(i)->mouseDown(desk->ev)) tab(i)->mouseUp(desk->ev, desk->ev);
  }
};

TEST_F(GroupTabs, EveryPageOfTheGroupHoldsTheSameTabsInGroupOrder) {
  const char* labels[] = {"zon3a", "zon3c", "zon3b"};
  const Ref<plixCharView> targets[] = {character, prop, place};
  for (const Ref<plixCharView>& page : {character, prop, place}) {
    ASSERT_EQ(page->navigators->uBound(), 2);
    // Compares references, not contents: equal looking copies of a tab would fail here.
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(page->navigators->getBlindly(i), Ref<uiSprite>(tab(i)));
  }
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(tab(i)->name, generalUtils::MU(labels[i]));
    EXPECT_EQ(tab(i)->navigator, -1);
    // The cast takes the address of the page as a plixLiDBViewABLE, which may differ from the
    // address of the page object itself; resp holds the former.
    EXPECT_EQ(tab(i)->resp.lock().get(), static_cast<plixLiDBViewABLE*>(targets[i].get()));
    ASSERT_TRUE(tab(i)->swapView);
    EXPECT_EQ(tab(i)->swapView->viewID, targets[i]->pID());
    // With -1 as pageID the target is the page's index, not one of its records; after a click
    // currentRecIndex is -1 too.
    EXPECT_EQ(tab(i)->swapView->pageID, -1);
    EXPECT_EQ(tab(i)->bounds->h(), globLiDB::navigHeight);
  }
}

TEST_F(GroupTabs, OnlyThePageShownOnItsIndexHasItsTabRaised) {
  EXPECT_EQ(inactive(), (std::vector<bool>{true, false, false}));
  character->showRecord(0);
  // Character is still the page shown, but with a record open no tab is raised, so its own tab can
  // lead back to the index.
  EXPECT_EQ(inactive(), (std::vector<bool>{false, false, false}));
  // Its own tab brings back its index.
  click(0);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(character));
  EXPECT_EQ(character->currentRecIndex(), -1);
  EXPECT_EQ(character->decorator, character->stkDecorator);
  EXPECT_EQ(inactive(), (std::vector<bool>{true, false, false}));
  // A click on the raised tab does nothing.
  character->showRecord(0);
  // Refreshes the flags while the record is open; tab 0 was thus last read as not raised when the
  // index returns.
  inactive();
  character->showIndex();
  click(0);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(character));
}

TEST_F(GroupTabs, ATabMakesItsPageTheWindowsPageOnItsIndex) {
  // Opens a record on a page that is not the one shown. The raised tab stays that of character,
  // and the click on tab 2 has to bring place back to its index as well as show it.
  place->showRecord(0);
  ASSERT_EQ(inactive(), (std::vector<bool>{true, false, false}));
  click(2);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(place));
  EXPECT_EQ(desk->doc->currentView, Ref<qelView>(place));
  EXPECT_EQ(place->currentRecIndex(), -1);
  EXPECT_EQ(place->decorator, place->stkDecorator);
  EXPECT_EQ(inactive(), (std::vector<bool>{false, false, true}));
  // A tab pressed while it was raised does nothing when released.
  tab(2)->mouseUp(desk->ev, desk->ev);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(place));
  click(1);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(prop));
}

TEST_F(GroupTabs, TheVocabularyGroupSwitchesBetweenItsTwoPages) {
  Ref<plixVocaView> words = desk->page<plixVocaView>("zon4a");
  Ref<plixHintView> hints = desk->page<plixHintView>("zon4b");
  plixLiDBnavigView::addGroupTabs({words, hints}, {"zon4a", "zon4b"});
  desk->show(words);
  // uBound is the last index, so 1 means two tabs: this group is separate from the three pages
  // made in SetUp.
  ASSERT_EQ(hints->navigators->uBound(), 1);
  auto toHints = cast<plixLiDBnavigView>(words->navigators->getBlindly(1));
  EXPECT_EQ(toHints, cast<plixLiDBnavigView>(hints->navigators->getBlindly(1)));
  EXPECT_EQ(toHints->name, generalUtils::MU("zon4b"));
  // The flag has to be current before the release, which does nothing on a raised tab. Words is
  // shown, so the tab to hints is free.
  toHints->checkInactive(desk->ev);
  ASSERT_FALSE(toHints->inactif);
  toHints->mouseUp(desk->ev, desk->ev);
  EXPECT_EQ(desk->canvas->theWorld, Ref<uiSprite>(hints));
  toHints->checkInactive(desk->ev);
  EXPECT_TRUE(toHints->inactif);
}

}  // namespace
