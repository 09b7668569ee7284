// A planner as a pupil makes it: a new planner, a work from the new-work command, its empty title clicked
// where its placeholder shows and typed, the work dragged down and up, double-clicked for its dates, its
// step ticked; then saved, closed, reopened, and the same again.
#include <gtest/gtest.h>

#include "canvas/btnFantom.h"
#include "canvas/btnHandOverToTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/objects/qelTextObjectPart.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovSchoolwork.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class PlannerWorks : public ::testing::TestWithParam<Edition> {};

using e2e::frontPlanner;
using e2e::worksOf;

size_t undoSteps(const Ref<trovAgendaDocument>& p) {
  return p && p->undoMem ? p->undoMem->undoHistory.size() : 0;
}

template <class T>
uiDriver::Found spriteOf(uiDriver::Driver& d, const Ref<T>& sprite, const String& what) {
  const uiSprite* wanted = sprite.get();
  return d.find([&](const Ref<uiSprite>& s) { return s.get() == wanted; }, what);
}

// What a pupil checks on a work that stands on the planner: a drag of its bar moves it down as one undo
// step and never above the top line, a double click on its bar opens its dates (and makes no work), a
// click on its step's box ticks it as one undo step.
void workByMouse(Session& s, const Ref<trovAgendaDocument>& p, const Ref<trovSchoolwork>& w) {
  auto& d = s.driver();
  s.runUntilIdle();
  uiDriver::Found bar = spriteOf(d, w->funkyHeader, "the work's bar");
  ASSERT_TRUE(bar);
  const double y0 = w->loc->y;
  size_t steps = undoSteps(p);
  const auto [bx, by] = d.clickPoint(bar);
  d.drag(bx, by, bx, by + 120, 10);
  s.runUntilIdle();
  EXPECT_NEAR(w->loc->y, y0 + 120, 1);
  EXPECT_EQ(undoSteps(p), steps + 1) << "one step";
  // Far up, it stops at the top line.
  bar = spriteOf(d, w->funkyHeader, "the work's bar");
  const auto [ux, uy] = d.clickPoint(bar);
  d.drag(ux, uy, ux, uy - 600, 10);
  s.runUntilIdle();
  EXPECT_EQ(w->loc->y, 100);
  EXPECT_EQ(undoSteps(p), steps + 2);

  // The double click opens the dates; the dialog is answered and no second work is made.
  const size_t works = worksOf(p).size();
  const Integer played = s.dialogsPlayed();
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  bar = spriteOf(d, w->funkyHeader, "the work's bar");
  d.doubleClick(bar);
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), played + 1);
  EXPECT_EQ(s.dialogsQueued(), 0u);
  EXPECT_EQ(worksOf(p).size(), works);

  // The step's box: one tick, one step.
  steps = undoSteps(p);
  uiDriver::Found box = spriteOf(d, w->funkyCheck[1], "the step's box");
  ASSERT_TRUE(box);
  const bool ticked = w->userCheckedStep[1];
  d.click(box);
  s.runUntilIdle();
  EXPECT_NE(w->userCheckedStep[1], ticked);
  EXPECT_EQ(undoSteps(p), steps + 1);
}
}  // namespace

TEST_P(PlannerWorks, Session) {
  Session s(GetParam());
  const String edition = e2e::editionName(GetParam());
  const String file = s.say("File", "Fichier");

  // A new planner: its settings accepted as proposed.
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  s.choose({file, s.say("New Planner", "Nouvel agenda")});
  Ref<trovAgendaDocument> planner = frontPlanner(s);
  ASSERT_TRUE(planner);
  // A work from the new-work command, with no template.
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byCommand("OK")); });
  s.choose({file, s.say("New Document", "Nouveau document")});
  auto works = worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  Ref<trovSchoolwork> w = works[0];
  s.runUntilIdle();
  s.look("planner-new-work-" + edition);

  // The empty title, clicked anywhere on its placeholder, takes the caret.
  auto& d = s.driver();
  ASSERT_EQ(w->theTitle->text(), "");
  uiDriver::Found title = spriteOf(d, w->theTitle, "the work's title");
  ASSERT_TRUE(title);
  const uiDriver::Box seen = d.seenBox(title);
  ASSERT_GT(seen.w, 20) << "the placeholder shows";
  for (Integer x : {seen.x + 2, seen.centreX(), seen.right() - 3}) {
    SCOPED_TRACE(x);
    d.click(seen.x, seen.bottom() + 260);
    s.runUntilIdle();
    EXPECT_FALSE(s.canvas()->theEditor);
    d.click(x, seen.centreY());
    EXPECT_EQ(s.canvas()->theEditor, Ref<focusABLE>(w->theTitle));
  }
  d.type(s.say("Essay on volcanoes", "Exposé sur les volcans"));
  s.runUntilIdle();
  s.look("planner-titled-" + edition);
  EXPECT_EQ(w->theTitle->text(), s.say("Essay on volcanoes", "Exposé sur les volcans"));
  d.click(seen.x, seen.bottom() + 260);
  s.runUntilIdle();

  workByMouse(s, planner, w);
  s.look("planner-worked-" + edition);

  // Saved, closed and reopened: the same work answers the same way.
  s.dialogs().files.push_back(s.inHome("year.agda"));
  s.choose({file, s.say("Save as...", "Enregistrer sous...")});
  ASSERT_TRUE(s.inHome("year.agda")->Exists());
  s.choose({file, s.say("Close", "Fermer")});
  s.dialogs().files.push_back(s.inHome("year.agda"));
  s.choose({file, s.say("Open Planner", "Ouvrir un agenda")});
  planner = frontPlanner(s);
  ASSERT_TRUE(planner);
  works = worksOf(planner);
  ASSERT_EQ(works.size(), 1u);
  EXPECT_EQ(works[0]->theTitle->text(), s.say("Essay on volcanoes", "Exposé sur les volcans"));
  workByMouse(s, planner, works[0]);
  s.look("planner-reopened-" + edition);
}

INSTANTIATE_TEST_SUITE_P(Pupil, PlannerWorks, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
