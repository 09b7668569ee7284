// The three zone-bar tabs of a study window: which one is selected for the page shown and while a dialog
// is up, what a click on each shows, and the page counter the content-pages tab has drawn at every draw.
#include "study/pages/trovViewNavigator.h"

#include "framework/view/bVContext.h"
#include "study/pages/navigationSupport.h"

using namespace navigationTest;

namespace {
class Tabs : public Navigation {
 protected:
  Ref<trovViewNavigator> work, content, quiz;

  void SetUp() override {
    Navigation::SetUp();
    work = make<trovViewNavigator>(nav, "DEFINITION", generalUtils::MU("z 01"), nav->project);
    content = make<trovViewNavigator>(nav, "TRAVAIL", generalUtils::MU("z ANY"), nav->top);
    quiz = make<trovViewNavigator>(nav, "PRATIQUE", generalUtils::MU("z 07"), nav->quiz);
  }
  void drawAll() {
    for (const auto& t : {work, content, quiz}) t->draw(ev, nullptr, nullptr);
  }
  // A click as the canvas delivers it: refused by an inactive tab.
  bool click(const Ref<trovViewNavigator>& tab) {
    tab->draw(ev, nullptr, nullptr);
    auto on = make<uiEvent>(canvas);
    on->sp = tab;
    if (!tab->mouseDown(on)) return false;
    tab->mouseUp(on, on);
    return true;
  }
};
}  // namespace

TEST_F(Tabs, EachTabStandsForItsTopPage) {
  EXPECT_EQ(work->viewRepresented->viewID, nav->project->pID());
  EXPECT_EQ(content->viewRepresented->viewID, nav->top->pID());
  EXPECT_EQ(quiz->viewRepresented->viewID, nav->quiz->pID());
  EXPECT_EQ(work->rollOverText, "Work Management");
  EXPECT_EQ(content->rollOverText, "Content Pages");
  EXPECT_EQ(quiz->rollOverText, "Testing");
  EXPECT_TRUE(content->firstShow);
  EXPECT_EQ(content->myDoc.lock(), nav);
  auto none = make<trovViewNavigator>(nav, "X", "Y", "", nullptr);
  EXPECT_FALSE(none->myView);
  EXPECT_EQ(none->viewRepresented->viewID, 0);
}

TEST_F(Tabs, TheTabOfThePageShownIsSelectedAndADialogLaysThemAllFlat) {
  Ref<trovViewObject> page = addPage(firstIndex(), "dIRC");
  auto other = make<uiSprite>();
  nav->quiz->pseudoDialog = make<uiSprite>();
  enum Shown { project, sheet, index, topIndex, quizPage };
  struct Case {
    const char* name;
    Shown shown;
    Ref<uiSprite> dialog;
    bool work, content, quiz;  // selected
    bool flat;                 // every tab inactive and without halo
  };
  const Case cases[] = {
      {"work page", project, nullptr, true, false, false, false},
      {"content page", sheet, nullptr, false, true, false, false},
      {"sub-index", index, nullptr, false, true, false, false},
      {"top index", topIndex, nullptr, false, true, false, false},
      {"quiz", quizPage, nullptr, false, false, true, false},
      {"quiz with its own questions", quizPage, nav->quiz->pseudoDialog, false, false, true, false},
      {"quiz with a dialog", quizPage, other, false, false, false, true},
      {"content page with a dialog", sheet, other, false, false, false, true},
      {"content page with the quiz's sprite up", sheet, nav->quiz->pseudoDialog, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<qelView> pages[] = {nav->project, page->cocoonedView, firstIndex(), nav->top, nav->quiz};
    show(pages[c.shown]);
    canvas->theDialog = c.dialog;
    drawAll();
    const std::pair<Ref<trovViewNavigator>, bool> tabs[] = {
        {work, c.work}, {content, c.content}, {quiz, c.quiz}};
    for (const auto& [tab, selected] : tabs) {
      EXPECT_EQ(tab->inactif, c.flat || selected) << tab->rollOverText;
      EXPECT_EQ(tab->state, selected ? 1 : 0) << tab->rollOverText;
    }
  }
  canvas->theDialog = nullptr;
}

TEST_F(Tabs, ASelectedTabIgnoresClicksAndTheOthersShowTheirPages) {
  EXPECT_FALSE(click(work));
  EXPECT_EQ(shown(), nav->project);
  EXPECT_TRUE(click(quiz));
  EXPECT_EQ(shown(), nav->quiz);
  EXPECT_FALSE(click(quiz));
  // The quiz's own questions leave the other tabs clickable; another dialog none.
  nav->quiz->pseudoDialog = make<uiSprite>();
  canvas->theDialog = nav->quiz->pseudoDialog;
  EXPECT_TRUE(click(work));
  EXPECT_EQ(shown(), nav->project);
  canvas->theDialog = make<uiSprite>();
  EXPECT_FALSE(click(quiz));
  EXPECT_FALSE(click(content));
  EXPECT_EQ(shown(), nav->project);
}

TEST_F(Tabs, TheContentTabShowsTheFirstSubIndexFirstThenWhereThePupilWas) {
  // A new document: the first click shows the empty index "001", not the top index.
  EXPECT_TRUE(click(content));
  EXPECT_EQ(shown(), firstIndex());
  EXPECT_EQ(cast<trovView>(shown())->myBetterTitle(), "Index 001");
  EXPECT_FALSE(content->firstShow);
  // Later clicks: the remembered page of the open index.
  Ref<trovViewObject> a = addPage(firstIndex(), "dIRC");
  addPage(firstIndex(), "dlDG");
  show(a->cocoonedView);
  show(nav->project);
  EXPECT_TRUE(click(content));
  EXPECT_EQ(shown(), a->cocoonedView);
  // The quiz empties the index path: the top index's remembered entry, the index, is shown.
  show(nav->quiz);
  EXPECT_TRUE(click(content));
  EXPECT_EQ(shown(), firstIndex());
  // Without a remembered page, the open index itself.
  show(firstIndex());
  show(nav->project);
  EXPECT_TRUE(click(content));
  EXPECT_EQ(shown(), firstIndex());
}

TEST_F(Tabs, AFirstClickTakesTheRememberedOrLastPageOfTheFirstSubIndex) {
  Ref<trovViewObject> a = addPage(firstIndex(), "dIRC");
  Ref<trovViewObject> b = addPage(firstIndex(), "dIRC");
  EXPECT_TRUE(click(content));
  EXPECT_EQ(shown(), b->cocoonedView);
  auto again = make<trovViewNavigator>(nav, "TRAVAIL", "", nav->top);
  firstIndex()->currentlyViewed = a;
  show(nav->project);
  again->showView(nav);
  EXPECT_EQ(shown(), a->cocoonedView);
}

TEST_F(Tabs, WithoutASubIndexEveryClickShowsTheTopIndexAndTriesAgainNextTime) {
  nav->top->content().objects()->removeAll();
  nav->top->currentlyViewed = nullptr;
  content->showView(nav);
  EXPECT_EQ(shown(), nav->top);
  EXPECT_TRUE(content->firstShow);
  show(nav->project);
  content->showView(nav);
  EXPECT_EQ(shown(), nav->top);
  EXPECT_TRUE(content->firstShow);
  // An index appears: the next click shows it.
  nav->top->loadDefaultFolder(++nav->counters["anyv"], "anyv");
  show(nav->project);
  content->showView(nav);
  EXPECT_EQ(shown(), firstIndex());
  EXPECT_FALSE(content->firstShow);
  // A nil document shows nothing.
  content->showView(nullptr);
  EXPECT_EQ(shown(), firstIndex());
}

TEST_F(Tabs, AClickWithoutItsDocumentGoesToTheDocumentOfTheWindow) {
  auto lone = make<trovViewNavigator>(nullptr, "DEFINITION", "", nav->project);
  show(nav->quiz);
  lone->action(ev, lone, Variant());
  EXPECT_EQ(shown(), nav->project);
}

TEST_F(Tabs, TheContentTabHasTheOpenIndexDrawItsCounterAtEveryDrawWhicheverPageIsShown) {
  Ref<trovViewObject> page = addPage(firstIndex(), "dIRC");
  const Ref<qelView> pages[] = {nav->project, page->cocoonedView, nav->quiz, nav->top};
  const Ref<trovGroupView> deep[] = {nav->top, firstIndex(), nav->top, nav->top};
  for (size_t i = 0; i < 4; ++i) {
    show(pages[i]);
    nav->counterDraws.clear();
    drawAll();
    content->draw(ev, nullptr, nullptr);
    ASSERT_EQ(nav->counterDraws.size(), 2u) << i;
    for (const auto& d : nav->counterDraws) {
      EXPECT_EQ(d.index, deep[i]) << i;
      EXPECT_EQ(d.space, nav->space) << i;
    }
  }
}
