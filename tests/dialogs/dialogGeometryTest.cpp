// The dialogs' one geometry: the first size around the centre, and the centre that follows a resized
// window, for every dialog that has a centre.

#include <gtest/gtest.h>

#include <functional>

#include "dialogSupport.h"
#include "dialogs/btnBigCHoice.h"
#include "dialogs/dialogAgendaSettings.h"
#include "dialogs/dialogDateRange.h"
#include "dialogs/dialogHyperlink.h"
#include "dialogs/dialogNewPage.h"
#include "dialogs/dialogNewProject.h"
#include "dialogs/dialogPrintPreview.h"
#include "foundation/bRect.h"
#include "menus/resultListBox.h"

namespace {

// A row of the table: make builds a fresh dialog for each use, so no test sees a dialog that
// another one resized.
struct Kind {
  const char* name;
  std::function<Ref<dialogControler>()> make;
  // The first showing's centre and window, as each dialog's grid lines lay them out.
  Integer centreWidth, centreHeight, winWidth, winHeight;
};

class DialogGeometry : public dialogTest::DialogFixture {
 protected:
  testSupport::Restore<Variant> chosen{globTROV::chosenViewKind, Variant()};
  // Each window is 94 higher than its centre, for example 214 - 120 and 414 - 320. In width the
  // difference is 60 for the date range, 250 for the planner settings and 290 for the two dialogs
  // with big choices. A change to a margin or column therefore has to be carried into the window
  // numbers here.
  static std::vector<Kind> aroundCentre() {
    return {
        {"date range", [] { return Ref<dialogControler>(dialogDateRange::create()); }, 380, 120, 440, 214},
        {"planner settings", [] { return Ref<dialogControler>(dialogAgendaSettings::create()); }, 350, 296,
         600, 390},
        {"new page", [] { return Ref<dialogControler>(dialogNewPage::create()); }, 366, 300, 656, 394},
        {"new project", [] { return Ref<dialogControler>(dialogNewProject::create()); }, 290, 320, 580, 414},
    };
  }
};

TEST_F(DialogGeometry, TheFirstSizeIsTheCentreWithItsMarginsAndTheInfoColumn) {
  for (const Kind& k : aroundCentre()) {
    SCOPED_TRACE(k.name);
    Ref<dialogControler> d = k.make();
    EXPECT_EQ(d->centreWidth, k.centreWidth);
    EXPECT_EQ(d->centreHeight, k.centreHeight);
    EXPECT_EQ(d->winWidth, k.winWidth);
    EXPECT_EQ(d->winHeight, k.winHeight);
  }
}

TEST_F(DialogGeometry, AResizedWindowGivesItsCentreWhatTheMarginsAndColumnsLeave) {
  std::vector<Kind> kinds = aroundCentre();
  // The zeros are never compared: this test reads only name and make, and measures against the
  // dialog's own margins.
  kinds.push_back({"hyperlink", [] { return Ref<dialogControler>(dialogHyperlink::create()); }, 0, 0, 0, 0});
  kinds.push_back(
      {"printing", [] { return Ref<dialogControler>(dialogPrintPreview::create()); }, 0, 0, 0, 0});
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Ref<dialogControler> d = k.make();
    // Taken before the null call, so that the four checks after it prove that size and centre both
    // stayed as they were.
    const Integer before[4] = {d->winWidth, d->winHeight, d->centreWidth, d->centreHeight};
    // Without bounds nothing moves.
    d->adaptWindowResized(nullptr);
    EXPECT_EQ(d->winWidth, before[0]);
    EXPECT_EQ(d->winHeight, before[1]);
    EXPECT_EQ(d->centreWidth, before[2]);
    EXPECT_EQ(d->centreHeight, before[3]);
    d->adaptWindowResized(make<bRect>(0, 0, 900, 700));
    EXPECT_EQ(d->winWidth, 900);
    EXPECT_EQ(d->winHeight, 700);
    // The sum uses the margins of the dialog at hand. If the date range keeps the 60 by 94 that
    // its first size leaves around the centre, a window of 900 by 700 gives it a centre of 840 by
    // 606.
    EXPECT_EQ(d->centreWidth, 900 - 3 * d->margBorderW - d->margInfoW - d->margActionW);
    EXPECT_EQ(d->centreHeight, 700 - d->margBorderTop - d->margBorderH - d->margHeaderH);
  }
}

TEST_F(DialogGeometry, TheBigChoiceDialogsListsFillTheResizedCentre) {
  Ref<dialogNewPage> page = dialogNewPage::create();
  Ref<dialogNewProject> project = dialogNewProject::create();
  // The two windows differ in size, so a list that took its measure from the other dialog would be
  // noticed.
  page->adaptWindowResized(make<bRect>(0, 0, 900, 700));
  project->adaptWindowResized(make<bRect>(0, 0, 800, 600));
  ASSERT_TRUE(page->choicePrecise && project->choicePrecise);
  // The list's frame is its inset wider and taller on each side than its rows.
  for (const Ref<resultListBox>& list : {page->choicePrecise, project->choicePrecise}) {
    // The loop runs over the lists alone; comparing the pointer finds the dialog whose centre this
    // list has to fill.
    const Ref<dialogControler> d = list == page->choicePrecise ? Ref<dialogControler>(page) : project;
    // The inset lies on both sides, hence twice: what remains of the frame is the room for the
    // rows, and that is compared with the centre.
    EXPECT_EQ(Integer(list->viewRect->w()) - 2 * list->inset, d->centreWidth);
    EXPECT_EQ(Integer(list->viewRect->h()) - 2 * list->inset, d->centreHeight);
  }
}

}  // namespace

TEST_F(DialogGeometry, TheBigChoicesStandInTheInfoColumnAndTheListBesideThem) {
  Ref<dialogNewPage> page = dialogNewPage::create();
  Ref<dialogNewProject> project = dialogNewProject::create();
  // A failed ASSERT leaves only this lambda, so the second dialog is still checked when the first
  // one fails. It has to return void for ASSERT to compile.
  auto check = [](const Ref<dialogControler>& d, const std::vector<Ref<btnBigCHoice>>& buttons,
                  const Ref<resultListBox>& list, Integer rowHeight) {
    ASSERT_FALSE(buttons.empty());
    for (size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(buttons[i]);
      // The copy starts at choice 1, so position 0 here holds the button with code 1 and position
      // i the one with code i + 1.
      EXPECT_EQ(buttons[i]->code, Integer(i) + 1);
      EXPECT_EQ(buttons[i]->width, d->margInfoW);
      EXPECT_EQ(buttons[i]->height, rowHeight);
    }
    ASSERT_TRUE(list);
    EXPECT_EQ(Integer(list->viewRect->w()) - 2 * list->inset, d->centreWidth);
  };
  // begin() + 1 leaves out slot 0, which holds no button and would stop the check at its first
  // ASSERT.
  check(page, {page->choicePrincipal.begin() + 1, page->choicePrincipal.end()}, page->choicePrecise,
        page->hLinePrinc);
  check(project, {project->choicePrincipal.begin() + 1, project->choicePrincipal.end()},
        project->choicePrecise, project->hLinePrinc);
  // Slot 0 stays null on purpose of the numbering: a button's index in choicePrincipal equals its
  // code, and 0 is free to mean that no way is selected.
  EXPECT_FALSE(page->choicePrincipal[0]);
  EXPECT_FALSE(project->choicePrincipal[0]);
}
