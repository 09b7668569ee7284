// The add-page dialog: the way selected at opening, the rows chosen by clicks, the answer, the recently
// used templates, and the result list that follows the window.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/viewTemplateChoices.h"
#include "foundation/someParams.h"
#include "menus/resultListBox.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {
using pageChoices = globTROV::newPageDialogABLE::entries;

// Stands for a page to copy: the dialog only hands it back.
class newPageStandIn : public Object {};

class NewPageDialog : public dialogTest::DialogFixture {
 protected:
  testSupport::Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  void SetUp() override {
    DialogFixture::SetUp();
    d = dialogNewPage::create();
    watched = d;
  }
  // The prefix names the list an entry came from, which lets a test recognise it by its
  // description after it was copied into the recent templates.
  static pageChoices pages(const String& prefix, Integer n) {
    pageChoices out;
    for (Integer i = 0; i < n; ++i)
      out.emplace_back(Variant(Ref<Object>(make<newPageStandIn>())), prefix + Str(i));
    return out;
  }
  // These entries carry a string instead of an object, so answers from them are compared with
  // stringValue().
  static pageChoices kinds() {
    return {{Variant(String("dlDG")), "Diagram"}, {Variant(String("dIRC")), "Card"}};
  }
  // The sprite is looked up after a redraw, so the click goes to its present place. If it is not
  // found, ASSERT ends only this helper and the showing goes on to its closing key.
  static void clickOn(uiDriver::Driver& drive, const Ref<uiSprite>& sprite) {
    drive.redraw();
    uiDriver::Found f = drive.find([&](const Ref<uiSprite>& s) { return s == sprite; }, "the sprite");
    ASSERT_TRUE(f);
    drive.click(f);
  }
  // One showing: the steps, then OK (or Escape when cancel); the answer the study layer reads.
  Variant show(const Steps& steps, bool cancel = false) {
    // The dialog reports through this global value, so it is emptied first; after Escape it is
    // then nil and not the answer of an earlier showing.
    globTROV::chosenViewKind = Variant();
    playNext([&](uiDriver::Driver& drive) {
      drive.redraw();
      if (steps) steps(drive);
      // The closing key is sent here and not by the steps, so steps must leave the dialog open.
      drive.key(cancel ? "Escape" : "Return");
    });
    d->askNewPage(nullptr);
    checkPlayed();
    return globTROV::chosenViewKind;
  }
  Ref<dialogNewPage> d;
};
}  // namespace

TEST_F(NewPageDialog, FirstUseWithTemplatesOnlySelectsTheTemplateListAndAnswersItsFirstTemplate) {
  pageChoices all = pages("Template ", 3);
  d->setChoiceEntries("RecentPages", {});
  d->setChoiceEntries("AllTemplates", all);
  d->setChoiceEntries("EmptyTemplates", kinds());
  std::vector<bool> inactive;
  Integer selected = 0;
  uiDriver::Probe firstRow;
  Variant answer = show([&](uiDriver::Driver& drive) {
    for (Integer k = 1; k <= 5; ++k) inactive.push_back(d->choicePrincipal[size_t(k)]->inactif);
    // The numbers of all selected ways are strung together as digits: way 4 alone gives 4, while
    // ways 1 and 4 together would give 14. One comparison so proves that 4 is on and the others
    // are off.
    for (Integer k = 1; k <= 5; ++k)
      if (d->choicePrincipal[size_t(k)]->state == 1) selected = selected * 10 + k;
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    firstRow = drive.probe({list.x + 2, list.y + 2, list.w - 24, 24});
    testSupport::saveLook(drive.canvas()->bufferView, "dialog_new_page.png");
  });
  // The ways in order are recent pages, recent templates, project templates, all templates and
  // blank pages. The first three have no entries here and are therefore inactive.
  EXPECT_EQ(inactive, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(selected, 4);
  EXPECT_GT(firstRow.share(globTROV::HilitePanelColor), 0.5);
  EXPECT_EQ(answer.objectAs<Object>(), all[0].first.objectAs<Object>());
  // The template became the first recently used one.
  ASSERT_EQ(d->choices[2]->uBound(), 0);
  EXPECT_EQ(d->choices[2]->thisDesc(0), "Template 0");
}

TEST_F(NewPageDialog, TheWayOnOpeningFollowsTheListsThatHaveEntries) {
  struct Case {
    const char* name;
    Integer last;  // the way selected before (0: a new dialog)
    bool recent, project;
    Integer expected;
  };
  // A way selected before is kept as long as its list has entries. If it has become empty, project
  // templates come before recent pages, whereas a new dialog takes recent pages first even when
  // project templates exist.
  const Case cases[] = {
      {"a new dialog with recent pages", 0, true, true, 1},
      {"the last way still has pageChoices", 4, true, true, 4},
      {"the last way became empty, project templates win", 2, true, true, 3},
      {"the last way became empty, no project templates", 2, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d = dialogNewPage::create();
    watched = d;
    // A 0 is the state of a new dialog anyway, so that case goes without the assignment.
    if (c.last) d->currentPrincipalChoice = c.last;
    d->setChoiceEntries("RecentPages", c.recent ? pages("Page ", 2) : pageChoices{});
    d->setChoiceEntries("PrivilegedTemplates", c.project ? pages("Project ", 1) : pageChoices{});
    d->setChoiceEntries("AllTemplates", pages("Template ", 2));
    d->setChoiceEntries("EmptyTemplates", kinds());
    std::vector<Integer> states;
    show(
        [&](uiDriver::Driver&) {
          for (Integer k = 1; k <= 5; ++k) states.push_back(d->choicePrincipal[size_t(k)]->state);
        },
        true);
    EXPECT_EQ(d->currentPrincipalChoice, c.expected);
    std::vector<Integer> expected(5, 0);
    // Ways count from 1 and the vector from 0: expected way 3 gives 0, 0, 1, 0, 0, so a second
    // selected button would fail as well.
    expected[size_t(c.expected - 1)] = 1;
    EXPECT_EQ(states, expected);
  }
}

TEST_F(NewPageDialog, RecentPagesStartWithNoRowChosenAndAClickChoosesOne) {
  pageChoices recent = pages("Page ", 3);
  d->setChoiceEntries("RecentPages", recent);
  d->setChoiceEntries("EmptyTemplates", kinds());
  // Return with no row chosen closes the dialog and answers nothing. The dialog is then shown
  // again to test the click.
  EXPECT_TRUE(show(nullptr).isNil());
  Variant answer = show([&](uiDriver::Driver& drive) {
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    // The middle of the second row at a row height of 28, which is entry 1.
    drive.click(list.x + 20, list.y + 28 + 14);
    drive.pause();
    // Below the last row: the chosen row stays.
    drive.click(list.x + 20, list.y + 28 * 6 + 14);
  });
  EXPECT_EQ(answer.objectAs<Object>(), recent[1].first.objectAs<Object>());
  EXPECT_EQ(d->choices[1]->chosen(), 1);
  // Choices of recent pages leave the recent templates alone.
  EXPECT_TRUE(d->choices[2]->empty());
}

TEST_F(NewPageDialog, RecentTemplatesHoldEachOnceMostRecentFirstAndTheTenLatest) {
  // One more than the recent list holds, so that the last step of the loop below has to push one
  // out.
  pageChoices all = pages("Template ", 11);
  d->setChoiceEntries("AllTemplates", all);
  // The same template twice, then another: the other first, the first once.
  show(nullptr);
  // The way stays on all templates although the recent templates now have an entry, because the
  // way used last is kept while its list is not empty.
  show(nullptr);
  show([&](uiDriver::Driver& drive) {
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    drive.click(list.x + 20, list.y + 28 + 14);
  });
  // uBound() is the last index, so 1 means two entries: the repeated template was moved and not
  // added again.
  ASSERT_EQ(d->choices[2]->uBound(), 1);
  EXPECT_EQ(d->choices[2]->thisDesc(0), "Template 1");
  EXPECT_EQ(d->choices[2]->thisDesc(1), "Template 0");
  // Eleven different ones: the ten latest, latest first.
  for (Integer i = 0; i < 11; ++i) {
    // The row is set directly in the list and is still chosen when the dialog opens. After rows 0
    // to 10 the newest is "Template 10", and "Template 0" has dropped out.
    d->choices[4]->choose(i);
    show(nullptr);
  }
  ASSERT_EQ(d->choices[2]->uBound(), 9);
  EXPECT_EQ(d->choices[2]->thisDesc(0), "Template 10");
  EXPECT_EQ(d->choices[2]->thisDesc(9), "Template 1");
  // A kind confirmed from the project's list goes there too, with its description.
  d->setChoiceEntries("PrivilegedTemplates", kinds());
  // Selects the project's list before opening; it has entries, so the dialog keeps it and its
  // first row is chosen without a click.
  d->currentPrincipalChoice = 3;
  EXPECT_EQ(show(nullptr).stringValue(), "dlDG");
  EXPECT_EQ(d->choices[2]->thisDesc(0), "Diagram");
}

TEST_F(NewPageDialog, AListOfOneEntryIsChosenOnSelectingAWayAndTheListsByName) {
  d->setChoiceEntries("RecentPages", pages("Page ", 1));
  d->setChoiceEntries("EmptyTemplates", kinds());
  // Opening on the blank pages makes the click a real change of way, and it is this change that
  // has to choose the single entry.
  d->currentPrincipalChoice = 5;
  Variant answer = show([&](uiDriver::Driver& drive) { clickOn(drive, d->choicePrincipal[1]); });
  EXPECT_EQ(answer.objectAs<Object>(), d->choices[1]->thisType(0).objectAs<Object>());
  // The names of lists are compared without regard to case, and an unknown name gives null instead
  // of a new list.
  EXPECT_EQ(d->initChoices("recentpages"), d->choices[1]);
  EXPECT_EQ(d->initChoices("emptytemplates"), d->choices[5]);
  EXPECT_FALSE(d->initChoices("Other"));
  EXPECT_EQ(d->choiceEntries("EmptyTemplates").size(), 2u);
}

TEST_F(NewPageDialog, AWiderWindowGivesAWiderResultList) {
  d->setChoiceEntries("EmptyTemplates", kinds());
  Integer before = 0, after = 0, winW = 0, winH = 0;
  show(
      [&](uiDriver::Driver& drive) {
        // The window is measured inside the steps, while it is open.
        winW = lastWindow->Width();
        winH = lastWindow->Height();
        before = drive.boundsOf(d->choicePrecise).w;
        lastWindow->setSize(winW + 100, winH);
        // The new bounds of the list are read only after a drawing, which applies the new window
        // size.
        drive.redraw();
        after = drive.boundsOf(d->choicePrecise).w;
      },
      true);
  EXPECT_EQ(winW, 656);
  EXPECT_EQ(winH, 394);
  // The margins and the info column keep their width, so the list receives all of the added 100.
  EXPECT_EQ(after, before + 100);
}

TEST_F(NewPageDialog, WithEveryListEmptyNoWayIsSelectedAndOKAnswersNothing) {
  EXPECT_TRUE(show(nullptr).isNil());
  // 0 stands for no way at all. Return still closes the dialog in this state, and the answer stays
  // nil.
  EXPECT_EQ(d->currentPrincipalChoice, 0);
  for (Integer k = 1; k <= 5; ++k) EXPECT_TRUE(d->choicePrincipal[size_t(k)]->inactif) << k;
}
