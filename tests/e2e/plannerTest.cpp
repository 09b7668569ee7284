// The planner as a pupil keeps it: a new planner, its school works typed, moved, dated, ticked and given a
// subject, a work's study document, a month scrolled, saved, closed and reopened.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "editing/uiTextEditor.h"
#include "framework/documents/qelDocWindow.h"
#include "menus/btnPopMenu.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Planner : public ::testing::TestWithParam<Edition> {
  const e2e::TodayIs today_{e2e::sessionDay};
};

// A date as the date fields show it, year first, the month and the day without a leading zero.
QDate shownDate(const String& text) {
  return QDate::fromString(QString::fromStdString(text), "yyyy/M/d");
}

// A date written out with its weekday, as a study document shows its due date.
String longDate(const QDate& date, bool french) {
  if (!french) return QLocale(QLocale::English).toString(date, "dddd, MMMM d, yyyy").toStdString();
  QString text = QLocale(QLocale::French).toString(date, "dddd d MMMM yyyy");
  text[0] = text[0].toUpper();
  return text.toStdString();
}

// The sprites of the kind (only that very kind when exact) that belong to the work of that bar: on its
// bar, on its header row above the bar, or left of it.
template <class T>
std::vector<uiDriver::Found> partsOf(uiDriver::Driver& d, const uiDriver::Found& bar, bool exact = false) {
  std::vector<uiDriver::Found> found;
  for (const auto& f : d.sprites()) {
    if (!cast<T>(f.sprite) || (exact && typeid(*f.sprite) != typeid(T))) continue;
    const uiDriver::Box& b = f.bounds;
    if (b.centreY() >= bar.bounds.y - 30 && b.centreY() < bar.bounds.bottom() && b.x >= bar.bounds.x - 80 &&
        b.right() <= bar.bounds.right() + 2)
      found.push_back(f);
  }
  return found;
}
}  // namespace

TEST_P(Planner, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  // A new planner with the settings it proposes.
  s.playDialog([&](uiDriver::Driver& dialog) {
    EXPECT_TRUE(dialog.byField(s.say("Start Date", "Date de début")));
    EXPECT_TRUE(dialog.byField(s.say("End Date", "Date de fin")));
    testSupport::saveLook(dialog.canvas()->bufferView, "planner-settings-" + edition + ".png");
    dialog.click(dialog.byLabel("OK"));
  });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  EXPECT_EQ(s.dialogsPlayed(), 1);
  ASSERT_EQ(s.windowCount(), 2u);
  const String planner = s.say("Untitled-2", "Sans titre 2");
  EXPECT_EQ(s.frontWindow()->Title(), planner);
  auto& d = s.driver();
  const auto works = [&] {
    std::vector<uiDriver::Found> found;
    for (const auto& f : d.sprites())
      if (cast<btnHandOverToTool>(f.sprite)) found.push_back(f);
    return found;
  };
  EXPECT_TRUE(works().empty());

  // Two works from the New Project tool, each from the new-document dialog.
  for (int i = 0; i < 2; ++i) {
    s.playDialog([&](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
    d.click(d.byTip(s.say("New Project", "Nouveau projet")));
    s.runUntilIdle();
  }
  EXPECT_EQ(s.dialogsPlayed(), 3);
  s.look("planner-works-" + edition);
  ASSERT_EQ(works().size(), 2u);
  EXPECT_TRUE(s.frontWindow()->Modified());

  // The first work's title: its placeholder is clicked where it shows, right of the subject.
  std::vector<uiDriver::Found> titles;
  for (const auto& f : d.sprites())
    if (cast<uiTextEditor>(f.sprite) && f.bounds.y < works()[0].bounds.y) titles.push_back(f);
  ASSERT_FALSE(titles.empty());
  const uiDriver::Found title = titles.back();
  const uiDriver::Box placeholder = d.inkIn({title.bounds.x, title.bounds.y, 80, title.bounds.h});
  ASSERT_FALSE(placeholder.empty());
  d.click(placeholder.centreX(), placeholder.centreY());
  d.type(s.say("Essay", "Dissertation"));
  s.runUntilIdle();
  s.look("planner-title-" + edition);
  EXPECT_EQ(uiDriver::textsOf(title.sprite).text, s.say("Essay", "Dissertation"));

  // The second work dragged down by its bar.
  const uiDriver::Found second = works()[1];
  const auto [grabX, grabY] = d.clickPoint(second);
  d.drag(grabX, grabY, grabX, grabY + 120, 10);
  s.runUntilIdle();
  s.look("planner-dragged-" + edition);
  ASSERT_EQ(works().size(), 2u);
  const Integer movedTop = works()[1].bounds.y;
  EXPECT_GT(movedTop, second.bounds.y + 60);

  // The first work's dates, from a double click on its bar: the due date three days later. Its bar runs
  // three days further, each day as wide as the days it ran before.
  const uiDriver::Found bar = works()[0];
  ASSERT_FALSE(partsOf<btnFantom>(d, bar).empty());
  Integer daysBefore = -1;
  QDate dueDate;
  String dueTyped;
  s.playDialog([&](uiDriver::Driver& dialog) {
    const uiDriver::Found start = dialog.byField(s.say("Start Date", "Date de début"));
    const uiDriver::Found due = dialog.byField(s.say("Due Date", "Date d'échéance"));
    ASSERT_TRUE(start && due);
    const QDate from = shownDate(uiDriver::textsOf(start.sprite).text);
    const QDate to = shownDate(uiDriver::textsOf(due.sprite).text);
    ASSERT_TRUE(from.isValid() && to.isValid()) << uiDriver::textsOf(due.sprite).text;
    daysBefore = Integer(from.daysTo(to));
    dueDate = to.addDays(3);
    dueTyped = dueDate.toString("yyyy/M/d").toStdString();
    // The date rubbed out from its end, and the new one typed.
    const uiDriver::Box shown = dialog.inkIn(due.bounds.inset(3));
    dialog.click(shown.right() + 3, shown.centreY());
    const String before = uiDriver::textsOf(due.sprite).text;
    for (CharCursor c(before); !c.atEnd(); c.next()) dialog.key("Backspace");
    dialog.type(dueTyped);
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "planner-due-date-" + edition + ".png");
    EXPECT_EQ(uiDriver::textsOf(due.sprite).text, dueTyped);
    dialog.click(dialog.byLabel("OK"));
  });
  d.doubleClick(bar);
  s.runUntilIdle();
  s.look("planner-due-" + edition);
  EXPECT_EQ(s.dialogsPlayed(), 4);
  ASSERT_GE(daysBefore, 1);
  const uiDriver::Found longer = works()[0];
  // A work of n days runs over n + 2 day columns, from the left of its first step's box.
  const Integer barLeft = partsOf<btnFantom>(d, bar).front().bounds.x;
  const double dayWidth = double(bar.bounds.right() - barLeft) / double(daysBefore + 2);
  EXPECT_EQ(partsOf<btnFantom>(d, longer).front().bounds.x, barLeft);
  EXPECT_NEAR(double(longer.bounds.right()), double(bar.bounds.right()) + 3 * dayWidth, 2.0);

  // Its first step ticked: a tick shows in its box.
  const auto checks = partsOf<btnFantom>(d, longer);
  ASSERT_FALSE(checks.empty()) << e2e::describe(d);
  const uiDriver::Found check = checks.front();
  const Integer unticked = e2e::darkPixels(d, check.bounds);
  d.click(check);
  s.runUntilIdle();
  s.look("planner-ticked-" + edition);
  const Integer ticked = e2e::darkPixels(d, check.bounds);
  EXPECT_GT(ticked, unticked + 5);

  // Its subject, from the menu of its colour box: the box takes the colour of the second subject.
  const auto boxes = partsOf<btnPopMenu>(d, longer);
  ASSERT_EQ(boxes.size(), 1u) << e2e::describe(d);
  const uiDriver::Box colourBox = boxes[0].bounds.inset(2);
  const Color subjectBefore = d.probe(colourBox).dominant();
  d.click(boxes[0]);
  s.runUntilIdle();
  s.look("planner-subjects-" + edition);
  std::vector<uiDriver::Found> subjects;
  for (const auto& f : d.sprites())
    if (cast<menuPopupText>(f.sprite)) subjects.push_back(f);
  ASSERT_GE(subjects.size(), 2u) << e2e::describe(d);
  d.click(subjects[1]);
  s.runUntilIdle();
  s.look("planner-subject-" + edition);
  EXPECT_TRUE(e2e::noneOfKind<menuPopupText>(d));
  const Color subject = d.probe(colourBox).dominant();
  EXPECT_NE(subject.value, subjectBefore.value);

  // Saved as the pupil's planner: no changed mark.
  const String file = s.say("my planner", "mon agenda");
  s.dialogs().files.push_back(s.inHome(file + ".agda"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  EXPECT_TRUE(s.inHome(file + ".agda")->Exists());
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());
  const Ref<qelDocWindow> plannerWindow = s.frontWindow();

  // The work's study document, from the file icon left of its bar: a new document whose work-management
  // page the pupil names and saves. The planner keeps where the document lies, so it marks itself changed.
  const auto icons = partsOf<uiButton>(d, longer, true);
  ASSERT_EQ(icons.size(), 1u) << e2e::describe(d);
  EXPECT_LT(icons[0].bounds.right(), longer.bounds.x + 2);
  d.click(icons[0]);
  s.runUntilIdle();
  ASSERT_EQ(s.windowCount(), 3u);
  ASSERT_NE(s.frontWindow(), plannerWindow);
  auto& study = s.driver();
  const uiDriver::Found name = study.byText(s.say("School assignment", "Travail scolaire"));
  ASSERT_TRUE(name) << e2e::describe(study);
  study.clickSeen(name);
  study.chord("Cmd+A");
  study.type(s.say("Essay on rivers", "Exposé sur les rivières"));
  s.runUntilIdle();
  s.look("planner-study-" + edition);
  EXPECT_TRUE(study.byText(s.say("Essay on rivers", "Exposé sur les rivières")));
  // It is due when the work is.
  EXPECT_TRUE(study.byText(longDate(dueDate, s.french()))) << longDate(dueDate, s.french());
  s.dialogs().files.push_back(s.inHome("essay.vyx"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  EXPECT_TRUE(s.inHome("essay.vyx")->Exists());
  EXPECT_FALSE(s.frontWindow()->Modified());
  EXPECT_TRUE(plannerWindow->Modified());
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 2u);
  ASSERT_EQ(s.frontWindow(), plannerWindow);

  // The strip scrolled on with the wheel into the next month: the days shown move on.
  auto& p = s.driver();
  const auto strip = p.probe({300, 100, 800, 20}).colours;
  for (int i = 0; i < 10; ++i) p.wheel(700, 400, 3, 0);
  s.runUntilIdle();
  s.look("planner-scrolled-" + edition);
  EXPECT_NE(p.probe({300, 100, 800, 20}).colours, strip);

  // Saved, closed, and opened again from Open Recent: the works, the title, the dates, the tick, the
  // subject and the study document are as they were.
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save", "Enregistrer")}));
  EXPECT_FALSE(s.frontWindow()->Modified());
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 1u);
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open Recent", "Ouvrir récent"), file + ".agda"}));
  ASSERT_EQ(s.windowCount(), 2u);
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());
  auto& r = s.driver();
  s.look("planner-reopened-" + edition);
  std::vector<uiDriver::Found> reopened;
  for (const auto& f : r.sprites())
    if (cast<btnHandOverToTool>(f.sprite)) reopened.push_back(f);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_TRUE(r.byText(s.say("Essay", "Dissertation")));
  EXPECT_EQ(reopened[0].bounds.w, longer.bounds.w);
  const auto reopenedChecks = partsOf<btnFantom>(r, reopened[0]);
  ASSERT_FALSE(reopenedChecks.empty());
  EXPECT_EQ(e2e::darkPixels(r, reopenedChecks.front().bounds), ticked);
  const auto reopenedBoxes = partsOf<btnPopMenu>(r, reopened[0]);
  ASSERT_EQ(reopenedBoxes.size(), 1u);
  EXPECT_EQ(r.probe(reopenedBoxes[0].bounds.inset(2)).dominant().value, subject.value);
  const auto reopenedIcons = partsOf<uiButton>(r, reopened[0], true);
  ASSERT_EQ(reopenedIcons.size(), 1u);
  r.click(reopenedIcons[0]);
  s.runUntilIdle();
  ASSERT_EQ(s.windowCount(), 3u);
  EXPECT_EQ(s.frontWindow()->Title(), "essay");
  auto& essay = s.driver();
  s.look("planner-study-reopened-" + edition);
  EXPECT_TRUE(essay.byText(s.say("Essay on rivers", "Exposé sur les rivières")));
  EXPECT_FALSE(s.frontWindow()->Modified());
}

INSTANTIATE_TEST_SUITE_P(Pupil, Planner, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
