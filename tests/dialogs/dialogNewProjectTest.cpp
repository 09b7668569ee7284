// The new-document dialog: a template or a blank document, the answers of each, the choice kept from one
// showing to the next, the list that follows the window while the date fields keep their width.

#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogNewProject.h"
#include "dialogs/viewTemplateChoices.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "menus/resultListBox.h"
#include "platform/FolderItem.h"
#include "study/document/globTROV.h"
#include "support/testSupport.h"

namespace {

// Each test gets a new dialog and two template files in a temporary folder, then plays the open
// window through ask(). A test that wants templates calls fill() before asking. The dialog object
// outlives a request, so two requests in one test share its choice.
class NewProjectDialog : public dialogTest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    d = dialogNewProject::create();
    // The recorder of the pressed look reads the buttons of the watched dialog, so this has to be
    // set again whenever d is replaced.
    watched = d;
    Ref<FolderItem> folder = GetFolderItem(testSupport::makeTempFolder("newproj"));
    review = folder->Child("02-Book review.vyx");
    report = folder->Child("Report-2008.vyx");
    // The tests compare the files by identity and by name and never read them, so one byte is
    // content enough.
    testSupport::writeBytes(review, "x");
    testSupport::writeBytes(report, "x");
  }
  void fill() {
    // The rows carry the file objects themselves, so an answer can be compared with review or
    // report directly. Book review is added first and is therefore row 0, the one chosen when
    // nothing is clicked.
    d->initChoices()->clearItems();
    d->initChoices()->addItem(Variant(Ref<Object>(review)), "Book review");
    d->initChoices()->addItem(Variant(Ref<Object>(report)), "Report-2008");
  }
  Ref<someParams> bag() {
    auto b = make<someParams>();
    // bDate takes day, month, year: (30, 6, 2009) is written 2009/6/30 by compactDate("/").
    b->setValue("DATEBEGIN", Ref<Object>(make<bDate>(1, 9, 2008)));
    b->setValue("DATEEND", Ref<Object>(make<bDate>(30, 6, 2009)));
    return b;
  }
  static void clickOn(uiDriver::Driver& drive, const Ref<uiSprite>& sprite) {
    // The search works on the last frame drawn, so a sprite that has just become active needs a
    // new frame before it can be found.
    drive.redraw();
    uiDriver::Found f = drive.find([&](const Ref<uiSprite>& s) { return s == sprite; }, "the sprite");
    // A failed ASSERT leaves this helper only: the caller's steps go on without the click.
    ASSERT_TRUE(f);
    drive.click(f);
  }
  Ref<dialogNewProject> d;
  Ref<FolderItem> review, report;
};

}  // namespace

TEST_F(NewProjectDialog, ConfirmingATemplateAnswersItsFile) {
  fill();
  bool templateSelected = false;
  // totalItems answers the index of the last row, so two templates give 1 and a list without rows
  // gives -1. The start value -2 is neither, and shows that the steps never ran.
  Integer rows = -2;
  Ref<someParams> answer = ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    drive.redraw();
    templateSelected = d->choicePrincipal[1]->state == 1 && !d->choicePrincipal[1]->inactif;
    rows = d->totalItems(d->choicePrecise);
    drive.key("Return");
  });
  EXPECT_TRUE(templateSelected);
  EXPECT_EQ(rows, 1);
  ASSERT_TRUE(answer->OK());
  EXPECT_EQ(answer->Lookup("type", Variant()).objectAs<FolderItem>(), review);
  EXPECT_EQ(answer->Lookup("templateFile", Variant()).objectAs<FolderItem>(), review);
  // The description answered is the name of the file, not the text "Book review" shown in the
  // list.
  EXPECT_EQ(answer->Lookup("desc", "").stringValue(), "02-Book review.vyx");
  EXPECT_EQ(answer->Lookup("projectName", "").stringValue(), "02-Book review.vyx");
  EXPECT_EQ(answer->Lookup("DATEEND", Variant()).objectAs<bDate>()->compactDate("/"), "2009/6/30");

  // A click on the second row chooses it; a click below the last row changes nothing.
  answer = ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    drive.redraw();
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    // Rows are 28 high: 28 + 14 = 42 is the middle of row 1, and 28 * 5 + 14 = 154 falls where row
    // 5 would be, well below the two rows present.
    drive.click(list.x + 20, list.y + 28 + 14);
    drive.pause();
    drive.click(list.x + 20, list.y + 28 * 5 + 14);
    drive.key("Return");
  });
  EXPECT_EQ(answer->Lookup("templateFile", Variant()).objectAs<FolderItem>(), report);
  EXPECT_EQ(d->choicesOfProject->chosen(), 1);
}

TEST_F(NewProjectDialog, WithoutTemplatesTheBlankDocumentIsTheOnlyChoice) {
  for (Integer language : {0, 1}) {
    testSupport::Restore<Integer> lang{generalUtils::theApplicationLanguage, language};
    // Each pass builds its own dialog without fill(), so no choice or list is carried over from
    // the other language.
    d = dialogNewProject::create();
    watched = d;
    bool faded = false, blankOn = false;
    Ref<someParams> answer = ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
      faded = d->choicePrincipal[1]->inactif;
      blankOn = d->choicePrincipal[2]->state == 1;
      // The faded button cannot be clicked.
      drive.redraw();
      const uiDriver::Box b = drive.boundsOf(d->choicePrincipal[1]);
      drive.click(b.centreX(), b.centreY());
      drive.key("Return");
    });
    EXPECT_TRUE(faded);
    EXPECT_TRUE(blankOn);
    EXPECT_EQ(d->currentPrincipalChoice, 2);
    ASSERT_TRUE(answer->OK());
    // The blank choice answers its number, 2, under "type", where a template answers its file. The
    // default 0 makes a missing key fail the test.
    EXPECT_EQ(answer->Lookup("type", 0).integerValue(), 2);
    // The key is there but holds no object, so a reader has to test the value and not the presence
    // of the key.
    EXPECT_TRUE(answer->HasKey("templateFile"));
    EXPECT_FALSE(answer->Lookup("templateFile", Variant()).isObject());
    const String name = language == 0 ? "School assignment" : "Travail scolaire";
    EXPECT_EQ(answer->Lookup("desc", "").stringValue(), name);
    EXPECT_EQ(answer->Lookup("projectName", "").stringValue(), name);
  }
}

TEST_F(NewProjectDialog, TheChoiceStaysAfterACancelAndTheListShowsOnlyWithTemplates) {
  fill();
  Integer rowsOnBlank = -2, rowsBack = -2;
  Ref<someParams> answer = ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    clickOn(drive, d->choicePrincipal[2]);
    rowsOnBlank = d->totalItems(d->choicePrecise);
    clickOn(drive, d->choicePrincipal[1]);
    rowsBack = d->totalItems(d->choicePrecise);
    // Escape follows with the blank choice on: the answer carries no "type", yet the next showing
    // opens on that choice, because it is kept in the dialog and not in the answer.
    clickOn(drive, d->choicePrincipal[2]);
    drive.key("Escape");
  });
  EXPECT_EQ(rowsOnBlank, -1);
  EXPECT_EQ(rowsBack, 1);
  EXPECT_FALSE(answer->OK());
  EXPECT_FALSE(answer->HasKey("type"));
  bool startsOnBlank = false;
  answer = ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    startsOnBlank = d->choicePrincipal[2]->state == 1 && d->choicePrincipal[1]->state == 0;
    drive.key("Return");
  });
  EXPECT_TRUE(startsOnBlank);
  EXPECT_EQ(answer->Lookup("type", 0).integerValue(), 2);
}

TEST_F(NewProjectDialog, AGrownWindowWidensTheListButNotTheDateFields) {
  fill();
  // frameBefore starts at 0 and frameAfter at -1, so their equality cannot hold by accident if the
  // steps never run.
  Integer fieldsBefore = 0, fieldsAfter = 0, frameBefore = 0, frameAfter = -1, listBefore = 0, listAfter = 0,
          winH = 0;
  ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    drive.redraw();
    winH = lastWindow->Height();
    fieldsBefore = d->fldStart->fieldMaximumWidth;
    frameBefore = d->fldStart->fldWidth();
    listBefore = drive.boundsOf(d->choicePrecise).w;
    lastWindow->setSize(800, 500);
    drive.redraw();
    // The width is read from the start field before the change and from the end field after it, so
    // the one value 176 covers both.
    fieldsAfter = d->fldEnd->fieldMaximumWidth;
    frameAfter = d->fldStart->fldWidth();
    listAfter = drive.boundsOf(d->choicePrecise).w;
    drive.key("Escape");
  });
  EXPECT_EQ(winH, 414);
  EXPECT_EQ(fieldsBefore, 176);
  EXPECT_EQ(fieldsAfter, 176);
  EXPECT_EQ(frameAfter, frameBefore);
  EXPECT_GT(listAfter, listBefore + 200);
  // The centre takes the height that the fixed parts leave: 500 - 10 - 20 - 64 = 406.
  EXPECT_EQ(d->centreHeight, 500 - 10 - 20 - 64);
}

// The chosen template is drawn on the highlight colour; on the blank choice the list shows no row. The
// picture is saved as dialog_new_project.png.
TEST_F(NewProjectDialog, TheChosenTemplateIsHighlightedAndTheBlankChoiceShowsNoRow) {
  fill();
  uiDriver::Probe onTemplate, onBlank;
  ask(d, nullptr, bag(), [&](uiDriver::Driver& drive) {
    drive.redraw();
    const uiDriver::Box list = drive.boundsOf(d->choicePrecise);
    // From y + 2 to y + 26, the box stays inside the first row, 28 high, and so takes in nothing
    // of the second.
    const uiDriver::Box firstRow{list.x + 2, list.y + 2, list.w - 24, 24};
    onTemplate = drive.probe(firstRow);
    testSupport::saveLook(drive.canvas()->bufferView, "dialog_new_project.png");
    clickOn(drive, d->choicePrincipal[2]);
    drive.redraw();
    onBlank = drive.probe(firstRow);
    drive.key("Escape");
  });
  // The row's text covers part of the ground, so more than half is asked for, not all of it.
  EXPECT_GT(onTemplate.share(globTROV::HilitePanelColor), 0.5);
  EXPECT_EQ(onBlank.count(globTROV::HilitePanelColor), 0);
}
