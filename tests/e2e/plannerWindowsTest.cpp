// The planner's window and its works' study documents on a desktop: a new document asked with the planner
// open is a new work of the planner, whose window comes to the front with the new-work dialog and stays
// there; a work's document asked for again is the window already open, brought to the front. Under a
// window manager (E2E_DISPLAY) the window system activates the windows in its own time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/internal/Native.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PlannerWindows : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// The Qt window of a document window.
QWidget* topOf(const Ref<qelDocWindow>& w) {
  return w ? Native::widget(*w) : nullptr;
}
}  // namespace

TEST_P(PlannerWindows, ANewDocumentAskedFromAStudyDocumentIsAWorkOfThePlannerWhichStaysInFront) {
  Session s(GetParam());
  Ref<trovAgendaDocument> planner = e2e::newPlanner(s);
  ASSERT_TRUE(planner);
  const Ref<qelDocWindow> plannerWindow = s.frontWindow();
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), e2e::startUpTitle(s)}));
  ASSERT_EQ(s.frontWindow()->Title(), e2e::startUpTitle(s));

  // The dialog shows with the planner behind it, the study document behind the planner.
  Ref<Window> behindTheDialog;
  s.playDialog([&](uiDriver::Driver& dialog) {
    behindTheDialog = Window::WindowAt(1);
    dialog.click(dialog.byCommand("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  EXPECT_EQ(behindTheDialog, Ref<Window>(plannerWindow));
  EXPECT_EQ(e2e::worksOf(planner).size(), 1u);
  // After it, the planner with its new work is in front and has the keyboard.
  EXPECT_EQ(s.frontWindow(), plannerWindow);
  EXPECT_EQ(QApplication::activeWindow(), topOf(plannerWindow));
  EXPECT_EQ(s.windowCount(), 2u);
  s.look("planner-windows-new-work-" + e2e::editionName(GetParam()));
}

TEST_P(PlannerWindows, AWorksDocumentAskedForAgainIsTheWindowAlreadyOpen) {
  Session s(GetParam());
  Ref<trovAgendaDocument> planner = e2e::newPlanner(s);
  ASSERT_TRUE(planner);
  const Ref<qelDocWindow> plannerWindow = s.frontWindow();
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  const auto works = e2e::worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  const Ref<trovSchoolwork> work = works[0];
  const size_t windows = s.windowCount();

  // The icon left of the work's bar opens its study document, a new one, in front.
  const auto clickIcon = [&] {
    auto& d = s.driver();
    const uiDriver::Found icon = e2e::spriteOf(d, work->btnFileOpener);
    ASSERT_TRUE(icon) << e2e::describe(d);
    d.click(icon);
    s.runUntilIdle();
  };
  clickIcon();
  ASSERT_EQ(s.windowCount(), windows + 1);
  const Ref<qelDocWindow> studyWindow = s.frontWindow();
  ASSERT_NE(studyWindow, plannerWindow);

  // Back to the planner, and the icon again before the document was saved: the same window comes to the
  // front, and no second copy opens.
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), plannerWindow->Title()}));
  ASSERT_EQ(s.frontWindow(), plannerWindow);
  clickIcon();
  EXPECT_EQ(s.windowCount(), windows + 1);
  EXPECT_EQ(s.frontWindow(), studyWindow);
  // Headless, no window system hands the keyboard on.
  if (QGuiApplication::platformName() != "offscreen") {
    EXPECT_EQ(QApplication::activeWindow(), topOf(studyWindow));
  }
}

TEST_P(PlannerWindows, AWorksUnsavedDocumentIsFoundAgainByItsPlannerClosedAndOpenedAgain) {
  Session s(GetParam());
  const String file = s.say("File", "Fichier");
  ASSERT_TRUE(e2e::newPlanner(s));
  const String firstPlanner = s.frontWindow()->Title();
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  ASSERT_TRUE(s.choose({file, s.say("New Document", "Nouveau document")}));
  const auto clickIcon = [&](const Ref<trovSchoolwork>& work) {
    auto& d = s.driver();
    const uiDriver::Found icon = e2e::spriteOf(d, work->btnFileOpener);
    ASSERT_TRUE(icon) << e2e::describe(d);
    d.click(icon);
    s.runUntilIdle();
  };
  auto works = e2e::worksOf(e2e::frontPlanner(s));
  ASSERT_EQ(works.size(), 1u);
  clickIcon(works[0]);
  const Ref<qelDocWindow> studyWindow = s.frontWindow();
  ASSERT_FALSE(e2e::frontPlanner(s));
  const String studyTitle = studyWindow->Title();

  // The planner saved and closed; the work's document, never saved, stays open.
  ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), firstPlanner}));
  ASSERT_TRUE(e2e::frontPlanner(s));
  s.dialogs().files.push_back(s.inHome("year.agda"));
  ASSERT_TRUE(s.choose({file, s.say("Save as...", "Enregistrer sous...")}));
  ASSERT_TRUE(s.choose({file, s.say("Close", "Fermer")}));
  const size_t windows = s.windowCount();

  // Opened again, its work's icon brings that document to the front; no second copy opens, and once
  // found it is found again.
  s.dialogs().files.push_back(s.inHome("year.agda"));
  ASSERT_TRUE(s.choose({file, s.say("Open Planner", "Ouvrir un agenda")}));
  const Ref<qelDocWindow> plannerWindow = s.frontWindow();
  works = e2e::worksOf(e2e::frontPlanner(s));
  ASSERT_EQ(works.size(), 1u);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (s.frontWindow() != plannerWindow) {
      ASSERT_TRUE(s.choose({s.say("Window", "Fenêtre"), plannerWindow->Title()}));
    }
    clickIcon(works[0]);
    EXPECT_EQ(s.windowCount(), windows + 1);
    EXPECT_EQ(s.frontWindow(), studyWindow);
    EXPECT_EQ(s.frontWindow()->Title(), studyTitle);
  }
}

// On a month's 1st a new planner starts that very day: a work made then stands on its first day, at the
// strip's left edge, and the pupil scrolls left to its icon, which opens the work's document.
TEST_P(PlannerWindows, OnThePlannersFirstDayAWorksIconIsReachedByScrollingLeft) {
  const e2e::TodayIs firstDay({2027, 1, 1});
  Session s(GetParam());
  Ref<trovAgendaDocument> planner = e2e::newPlanner(s);
  ASSERT_TRUE(planner);
  const Ref<qelDocWindow> plannerWindow = s.frontWindow();
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Document", "Nouveau document")}));
  const auto works = e2e::worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0]->dateBeginIndex, 1);
  const size_t windows = s.windowCount();

  auto& d = s.driver();
  const uiDriver::Found bar = e2e::spriteOf(d, works[0]->funkyHeader);
  ASSERT_TRUE(bar) << e2e::describe(d);
  for (int i = 0; i < 5; ++i) d.wheel(bar.bounds.centreX(), bar.bounds.centreY(), -3, 0);
  s.runUntilIdle();
  const uiDriver::Found icon = e2e::spriteOf(d, works[0]->btnFileOpener);
  ASSERT_TRUE(icon) << e2e::describe(d);
  // Clear of the side panel.
  EXPECT_GE(icon.bounds.x, planner->agendaView->interfaceLeftWidth);
  d.click(icon);
  s.runUntilIdle();
  EXPECT_EQ(s.windowCount(), windows + 1);
  EXPECT_NE(s.frontWindow(), plannerWindow);
}

INSTANTIATE_TEST_SUITE_P(Pupil, PlannerWindows, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
