/*
 * Opens the planner settings dialog with dates and a subject catalog in a parameter bag, and reads
 * the outcome from the same bag. The function given to ask acts while the dialog is open and ends
 * it with Return or Escape; what the dialog answered is checked after ask returns. On confirmation
 * the bag holds a separate catalog under "changedKB", while a cancelled dialog leaves that key
 * out. The tests also cover the focus order, reuse of one dialog for another catalog, and the room
 * for subject names.
 */
#include <gtest/gtest.h>

#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "dialogSupport.h"
#include "dialogs/dialogAgendaSettings.h"
#include "editing/uiField.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "graphics/textMetrics.h"
#include "planner/kbCatalog.h"
#include "support/testSupport.h"

namespace {

class PlannerSettingsDialog : public dialogTest::DialogFixture {
 protected:
  // The tests rely on the order of these three subjects: the name field at index i shows the
  // catalog entry at index i.
  void SetUp() override {
    DialogFixture::SetUp();
    d = dialogAgendaSettings::create();
    watched = d;
    catalog->addSubject("MAT", "Maths", Color(0xCC3333));
    catalog->addSubject("FRA", "French", Color(0x33CC33));
    catalog->addSubject("HIS", "History", Color(0x3333CC));
    bag->setValue("forTheAgenda", true);
    bag->setValue("DATEBEGIN", start);
    bag->setValue("DATEEND", end);
    bag->setValue("kbCatalog", catalog);
  }
  Ref<dialogAgendaSettings> d;
  Ref<kbCatalog> catalog = make<kbCatalog>();
  Ref<bDate> start = make<bDate>(1, 9, 2008);
  Ref<bDate> end = make<bDate>(30, 6, 2009);
  Ref<someParams> bag = make<someParams>();
};

TEST_F(PlannerSettingsDialog, ThreeSubjectsShowThreeFieldsWithSwatchesAndSevenInactiveOnes) {
  EXPECT_EQ(d->winWidth, 600);
  EXPECT_EQ(d->winHeight, 390);
  EXPECT_EQ(d->fldStart->fieldMaximumWidth, 184);
  // Two date fields and ten name fields. Inactive ones are counted too; they are passed over only
  // when the focus moves.
  EXPECT_EQ(d->tabNavig.size(), 12u);
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    for (size_t i = 0; i < 10; ++i) {
      const Ref<uiField>& f = d->matterName[i];
      // The catalog fills fields 0 to 2; fields 3 to 9 must be empty, without a swatch and
      // inactive.
      if (i < 3) {
        EXPECT_EQ(f->text(), catalog->kbNAME[i]);
        ASSERT_TRUE(f->infopic);
        EXPECT_EQ(f->infopic->Width(), 21);
        EXPECT_EQ(f->infopic->Height(), 21);
        EXPECT_FALSE(f->inactif);
      } else {
        EXPECT_EQ(f->text(), "");
        EXPECT_FALSE(f->infopic);
        EXPECT_TRUE(f->inactif);
      }
    }
    EXPECT_EQ(d->fldEnd->label->tData, "End Date");
    // Clear the second name, retype the third, then confirm from the field.
    d->matterName[1]->changeSrcData("");
    // Moves the focus from the second name to the third, whose whole text the typing then
    // replaces: "History" becomes "Geography", not a mixture of the two.
    d->actionNextFLD(drive.canvas()->eventDraw, d->matterName[1]);
    drive.type("Geography");
    drive.key("Return");
  });
  ASSERT_TRUE(bag->OK());
  auto changed = bag->Value("changedKB").objectAs<kbCatalog>();
  ASSERT_TRUE(changed);
  ASSERT_EQ(changed->kbNAME.size(), 3u);
  EXPECT_EQ(changed->kbNAME[0], "Maths");
  // A cleared name does not remove or blank the subject: the former name is kept and the count
  // stays at three.
  EXPECT_EQ(changed->kbNAME[1], "French");
  EXPECT_EQ(changed->kbNAME[2], "Geography");
  // The caller's catalog is only read.
  EXPECT_EQ(catalog->kbNAME[2], "History");
}

TEST_F(PlannerSettingsDialog, OpensWithoutFocusAndTabGoesThroughTheDatesThenTheActiveSubjects) {
  std::vector<Ref<focusABLE>> focus;
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    // Entry 0 is taken before any key, so it shows the focus at opening; entries 1 to 6 follow one
    // Tab each.
    focus.push_back(drive.canvas()->theEditor);
    for (int i = 0; i < 6; ++i) {
      drive.key("Tab");
      focus.push_back(drive.canvas()->theEditor);
    }
    drive.key("Escape");
  });
  ASSERT_EQ(focus.size(), 7u);
  EXPECT_FALSE(focus[0]);
  EXPECT_EQ(focus[1], d->fldStart);
  EXPECT_EQ(focus[2], d->fldEnd);
  EXPECT_EQ(focus[3], d->matterName[0]);
  EXPECT_EQ(focus[5], d->matterName[2]);
  // Two dates and three active subjects take five Tabs. The sixth skips the seven inactive fields
  // and wraps to the start date.
  EXPECT_EQ(focus[6], d->fldStart);
  EXPECT_FALSE(bag->OK());
  EXPECT_FALSE(bag->HasKey("changedKB"));
}

TEST_F(PlannerSettingsDialog, ALaterOpeningShowsOnlyItsOwnCatalog) {
  // The first opening fills three name fields. The same dialog is then asked with a single
  // subject, so "French" left in the second field would show that old contents had survived.
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) { drive.key("Escape"); });
  auto one = make<kbCatalog>();
  one->addSubject("ART", "Art", Color(0x999900));
  bag->setValue("kbCatalog", one);
  ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
    EXPECT_EQ(d->matterName[0]->text(), "Art");
    EXPECT_EQ(d->matterName[1]->text(), "");
    EXPECT_TRUE(d->matterName[1]->inactif);
    drive.key("Return");
  });
  ASSERT_TRUE(bag->OK());
  EXPECT_EQ(bag->Value("changedKB").objectAs<kbCatalog>()->kbNAME.size(), 1u);
}

// The subject names a new planner lists, in either edition, and a longer one a pupil gives, show whole
// in their fields, and the fields end before the column of the dialog's buttons.
TEST_F(PlannerSettingsDialog, EveryNameOfANewPlannersSubjectsShowsWholeInItsField) {
  const std::vector<String> keys = {"KB01", "KB02", "KB03", "KB04", "KB05", "KB06",
                                    "KB07", "KB08", "KB09", "KB10", "KB11", "KB12"};
  for (Integer language : {0, 1}) {
    SCOPED_TRACE(language);
    testSupport::Restore<Integer> edition{generalUtils::theApplicationLanguage, language};
    // The dialog has ten name fields, so twelve keys need two rounds: KB01 to KB10, then KB11 and
    // KB12 followed by the long name.
    for (size_t first = 0; first < keys.size(); first += 10) {
      auto names = make<kbCatalog>();
      // The names are looked up with MU inside the language loop, so each edition is measured with
      // its own texts.
      for (size_t k = first; k < keys.size() && k < first + 10; ++k)
        names->addSubject(keys[k], generalUtils::MU(keys[k]), Color(0x336699));
      if (first > 0) names->addSubject("MRC", "Moral, Religious and Civic Education", Color(0x996633));
      bag->setValue("kbCatalog", names);
      ask(d, nullptr, bag, [&](uiDriver::Driver& drive) {
        drive.redraw();
        // The left edge of the button column, counted back from the right side of the window. The
        // fields start at column, and their greatest width must not carry them past this edge.
        const Integer buttons = d->winWidth - d->margBorderW - d->margActionW;
        const Integer column = d->margBorderW + d->margInfoW + d->margBorderW / 2;
        for (Integer i = 0; i <= names->uBound(); ++i) {
          const Ref<uiField>& f = d->matterName[size_t(i)];
          SCOPED_TRACE(f->text());
          // Holds for the looked-up names only: in the second round the long name has index 10 + 2
          // = 12, beyond the keys. A name equal to its key would be a missing text, and its width
          // would prove nothing.
          if (size_t(first) + size_t(i) < keys.size()) {
            ASSERT_NE(f->text(), keys[size_t(first) + size_t(i)]) << "the name has a text of its own";
          }
          textMetrics shown;
          shown.set(f->text(), generalUtils::theFontWriting, 16, false, false);
          shown.recalc();
          // The text is measured apart from the field, in the writing font at size 16, and must
          // leave at least 4 of the field's greatest width unused.
          EXPECT_LE(shown.width + 4, f->fieldMaximumWidth);
          EXPECT_LE(column + f->fieldMaximumWidth, buttons);
        }
        drive.key("Escape");
      });
    }
  }
}

}  // namespace
