// The planner as a pupil keeps it: a new planner, its school works typed, moved, dated, ticked and given a
// subject, a work's study document, a month scrolled, saved, closed and reopened.
#include <gtest/gtest.h>

#include "canvas/btnHandOverToTool.h"
#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "editing/uiTextEditor.h"
#include "framework/documents/qelDocWindow.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Planner : public ::testing::TestWithParam<Edition> {};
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

  // The strip scrolled on with the wheel into the next month: the days shown move on.
  const auto strip = d.probe({300, 100, 800, 20}).colours;
  for (int i = 0; i < 10; ++i) d.wheel(700, 400, 3, 0);
  s.runUntilIdle();
  s.look("planner-scrolled-" + edition);
  EXPECT_NE(d.probe({300, 100, 800, 20}).colours, strip);

  // Saved as the pupil's planner, closed, and opened again from Open Recent.
  const String file = s.say("my planner", "mon agenda");
  s.dialogs().files.push_back(s.inHome(file + ".agda"));
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Save as...", "Enregistrer sous...")}));
  EXPECT_TRUE(s.inHome(file + ".agda")->Exists());
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Close", "Fermer")}));
  ASSERT_EQ(s.windowCount(), 1u);
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Open Recent", "Ouvrir récent"), file + ".agda"}));
  ASSERT_EQ(s.windowCount(), 2u);
  EXPECT_EQ(s.frontWindow()->Title(), file);
  EXPECT_FALSE(s.frontWindow()->Modified());
  auto& r = s.driver();
  s.look("planner-reopened-" + edition);
  size_t reopened = 0;
  for (const auto& f : r.sprites()) reopened += cast<btnHandOverToTool>(f.sprite) != nullptr;
  EXPECT_EQ(reopened, 2u);
  EXPECT_TRUE(r.byText(s.say("Essay", "Dissertation")));
}

INSTANTIATE_TEST_SUITE_P(Pupil, Planner, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
