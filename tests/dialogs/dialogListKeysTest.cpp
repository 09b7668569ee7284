// The arrows, Home, End and the page keys move through the choice lists of the add-page and new-document
// dialogs, as Qt's key events reach the dialog's window: the choice follows, stays inside the list and
// scrolls into view.

#include <gtest/gtest.h>

#include <initializer_list>

#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/dialogNewProject.h"
#include "dialogs/viewTemplateChoices.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "menus/resultListBox.h"
#include "platform/FolderItem.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {
using pageChoices = globTROV::newPageDialogABLE::entries;

// Has no content: the tests tell pages apart by the identity of the object alone.
class standInPage : public Object {};

class DialogListKeys : public dialogTest::DialogFixture {
 protected:
  testSupport::Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};

  // Every entry gets an object of its own, so that the object in an answer leads back to exactly
  // one row.
  static pageChoices pages(Integer n) {
    pageChoices out;
    for (Integer i = 0; i < n; ++i)
      out.emplace_back(Variant(Ref<Object>(make<standInPage>())), "Page " + Str(i));
    return out;
  }
  // The keys, each as Qt's key event to the window's canvas.
  static void press(uiDriver::Driver& drive, std::initializer_list<const char*> keys) {
    // A second driver on the same canvas: only the keys under test take the way through Qt, while
    // the opening redraw and the closing Return stay with the driver of the showing.
    uiDriver::Driver qt(drive.canvas(), uiDriver::Through::Qt);
    for (const char* k : keys) {
      qt.key(k);
      // Each key meets the list as it was drawn after the one before, which matters for the page
      // keys, as they go by the rows shown.
      qt.redraw();
    }
  }
  // The entry that the add-page dialog answers after the keys; -1 for none.
  Integer answerAfter(const Ref<dialogNewPage>& d, const pageChoices& listed,
                      std::initializer_list<const char*> keys) {
    // The answer is a global value. Without this reset, a case that answers nothing could report
    // the entry of the case before.
    globTROV::chosenViewKind = Variant();
    // The steps have to be registered first: askNewPage() opens the window and comes back only
    // after they have closed it.
    playNext([&](uiDriver::Driver& drive) {
      drive.redraw();
      press(drive, keys);
      drive.key("Return");
    });
    d->askNewPage(nullptr);
    checkPlayed();
    const Ref<Object> answer =
        globTROV::chosenViewKind.isObject() ? globTROV::chosenViewKind.objectAs<Object>() : Ref<Object>();
    for (size_t i = 0; i < listed.size(); ++i)
      if (answer && listed[i].first.objectAs<Object>() == answer) return Integer(i);
    // Reached when the answer is empty and also when it is an object that is not in the list.
    return -1;
  }
};
}  // namespace

TEST_F(DialogListKeys, TheKeysMoveTheChoiceOfTheAddPageListAndKeepItInside) {
  struct Case {
    const char* name;
    const char* list;
    // The list only refers to its strings, in an array that lives as long as the table. Use a Case
    // by reference; a copy that outlives the table would point to nothing.
    std::initializer_list<const char*> keys;
    Integer expected;
  };
  // Twenty templates, the first chosen at opening, about ten rows shown; three recent pages, none chosen.
  const Case cases[] = {
      {"no key keeps the first template", "AllTemplates", {}, 0},
      {"Down", "AllTemplates", {"Down"}, 1},
      {"Down twice then Up", "AllTemplates", {"Down", "Down", "Up"}, 1},
      {"Up stops at the first row", "AllTemplates", {"Down", "Up", "Up"}, 0},
      {"End", "AllTemplates", {"End"}, 19},
      {"Down stops at the last row", "AllTemplates", {"End", "Down"}, 19},
      {"Home", "AllTemplates", {"End", "Up", "Home"}, 0},
      {"Page Down moves the rows shown", "AllTemplates", {"PageDown"}, 10},
      {"Page Up stops at the first row", "AllTemplates", {"Down", "PageUp"}, 0},
      {"Page Down stops at the last row", "AllTemplates", {"End", "Up", "PageDown"}, 19},
      {"no recent page is chosen", "RecentPages", {}, -1},
      {"Down from none chooses the first row", "RecentPages", {"Down"}, 0},
      {"Up from none chooses the last row", "RecentPages", {"Up"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new dialog for each case, because a dialog keeps its chosen row from one showing to the
    // next.
    auto d = dialogNewPage::create();
    watched = d;
    const pageChoices entries = pages(sameText(c.list, "RecentPages") ? 3 : 20);
    d->setChoiceEntries(c.list, entries);
    // The row is held at both ends. "End", "Up", "PageDown" goes 19, 18 and then 19 instead of 28,
    // and "Down", "PageUp" goes 1 and then 0.
    EXPECT_EQ(answerAfter(d, entries, c.keys), c.expected);
  }
}

TEST_F(DialogListKeys, TheChosenRowScrollsIntoViewAndLeftAndRightMoveNothing) {
  auto d = dialogNewPage::create();
  watched = d;
  d->setChoiceEntries("AllTemplates", pages(20));
  uiDriver::Probe lastShown, firstShown;
  // Neither a row nor the -1 for no choice, so a showing that never ran its steps fails the check.
  Integer afterSideKeys = -2;
  playNext([&](uiDriver::Driver& drive) {
    drive.redraw();
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    // The list shows about ten of its twenty rows: the last row is below its bottom until End.
    press(drive, {"End"});
    // A strip 12 high near the bottom edge of the list. It has the highlight colour only if the
    // last row was both chosen and scrolled to that place.
    lastShown = drive.probe({list.x + 4, list.bottom() - 20, list.w - 30, 12});
    press(drive, {"Home"});
    firstShown = drive.probe({list.x + 4, list.y + 8, list.w - 30, 12});
    // Home left row 0 chosen, so Down gives row 1, and the two side keys have to leave it at 1.
    press(drive, {"Down", "Left", "Right"});
    afterSideKeys = d->choices[4]->chosen();
    drive.key("Escape");
  });
  d->askNewPage(nullptr);
  checkPlayed();
  // Half is enough, since the letters of the row cover part of the strip.
  EXPECT_GT(lastShown.share(globTROV::HilitePanelColor), 0.5);
  EXPECT_GT(firstShown.share(globTROV::HilitePanelColor), 0.5);
  EXPECT_EQ(afterSideKeys, 1);
}

TEST_F(DialogListKeys, AClickOnTheNewDocumentListTakesTheKeysFromTheDateField) {
  auto d = dialogNewProject::create();
  watched = d;
  Ref<FolderItem> folder = GetFolderItem(testSupport::makeTempFolder("listkeys"));
  std::vector<Ref<FolderItem>> files;
  // Removes whatever the list already offered, so that row numbers and positions in files agree.
  d->initChoices()->clearItems();
  for (const char* name : {"Book review.vyx", "Report.vyx", "Science fair.vyx"}) {
    files.push_back(folder->Child(name));
    testSupport::writeBytes(files.back(), "x");
    d->initChoices()->addItem(Variant(Ref<Object>(files.back())), name);
  }
  auto bag = make<someParams>();
  bag->setValue("DATEBEGIN", Ref<Object>(make<bDate>(1, 9, 2008)));
  bag->setValue("DATEEND", Ref<Object>(make<bDate>(30, 6, 2009)));
  bool dateFieldFirst = false, dateFieldAfter = true;
  Integer beforeClick = -2;
  Ref<someParams> answer = ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    // theEditor points to the focusABLE part of a field. The cast takes the field's pointer to
    // that same part, so that the two addresses can be compared.
    drive.redraw();
    // The due date is being typed in: Down is the field's.
    dateFieldFirst = drive.canvas()->theEditor.get() == static_cast<focusABLE*>(d->fldEnd.get());
    press(drive, {"Down"});
    beforeClick = d->choicesOfProject->chosen();
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    // Rows are 28 high: 28 + 14 is the middle of the second row, so the click chooses row 1. The
    // Down that follows moves to row 2, which is files[2] in the answer.
    drive.click(list.x + 20, list.y + 28 + 14);
    dateFieldAfter = drive.canvas()->theEditor != nullptr;
    press(drive, {"Down"});
    drive.key("Return");
  });
  EXPECT_TRUE(dateFieldFirst);
  // The choice is still on the first row, so the Down before the click was not used by the list.
  EXPECT_EQ(beforeClick, 0);
  EXPECT_FALSE(dateFieldAfter);
  ASSERT_TRUE(answer->OK());
  EXPECT_EQ(answer->Lookup("templateFile", Variant()).objectAs<FolderItem>(), files[2]);
}
