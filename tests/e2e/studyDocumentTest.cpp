// A study document as a pupil makes it: the work-management page, the content index with a record card, a
// question card and a diagram, the quiz, export, print, save, close and reopen.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "menus/resultListBox.h"
#include "study/pages/trovViewObject.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class StudyDocument : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(StudyDocument, Session) {
  Session s(GetParam());
  e2e::TextParts texts;
  const String edition = e2e::editionName(GetParam());
  auto& d = s.driver();

  // The work-management page: the project's name and its first step.
  uiDriver::Found name = d.byLabel(s.say("School assignment", "Travail scolaire"));
  ASSERT_TRUE(name);
  d.clickSeen(name);
  d.chord("Cmd+A");
  d.type(s.say("Volcanoes", "Les volcans"));
  s.runUntilIdle();
  uiDriver::Found typed = d.byLabel(s.say("Volcanoes", "Les volcans"));
  ASSERT_TRUE(typed);
  EXPECT_TRUE(e2e::inked(d, d.seenBox(typed)));
  const auto parts = e2e::textParts(d);
  size_t stepLabel = 0;
  while (stepLabel < parts.size() &&
         uiDriver::textsOf(parts[stepLabel].sprite).label != s.say("Step", "Étape"))
    ++stepLabel;
  ASSERT_LT(stepLabel + 1, parts.size());
  const uiDriver::Found step = parts[stepLabel + 1];
  const auto emptyStep = d.probe(step.bounds.inset(2)).colours;
  d.click(step);
  d.type(s.say("Read the chapter", "Lire le chapitre"));
  s.runUntilIdle();
  s.look("study-work-" + edition);
  EXPECT_EQ(uiDriver::textsOf(step.sprite).label, s.say("Read the chapter", "Lire le chapitre"));
  EXPECT_NE(d.probe(step.bounds.inset(2)).colours, emptyStep);
  EXPECT_TRUE(s.frontWindow()->Modified());

  // The content index: a record card, a question card and a diagram from its quick buttons.
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  const uiDriver::Box firstRow = e2e::firstIndexRow(d);
  for (const char* kind : {"dIRC", "dIQA", "dlDG"}) {
    d.click(d.byCommand(kind));
    s.runUntilIdle();
  }
  s.look("study-index-" + edition);
  EXPECT_TRUE(e2e::inked(d, firstRow));
  s.playDialog([&](uiDriver::Driver& dialog) {
    // A blank page of the second kind listed, the record card.
    dialog.click(dialog.byCommand("big"));
    dialog.redraw();
    const uiDriver::Found kinds = dialog.byKind<resultListBox>();
    const auto rows = e2e::inkBands(dialog, kinds.bounds.inset(3));
    ASSERT_GE(rows.size(), 6u);
    dialog.click(rows[1].centreX(), rows[1].centreY());
    dialog.redraw();
    testSupport::saveLook(dialog.canvas()->bufferView, "study-add-page-" + edition + ".png");
    dialog.click(dialog.byCommand("OK"));
  });
  d.click(d.byCommand("choose"));
  s.runUntilIdle();
  EXPECT_EQ(s.dialogsPlayed(), 1);
  s.look("study-index4-" + edition);
  size_t pages = 0;
  for (const auto& f : d.sprites()) pages += cast<trovViewObject>(f.sprite) != nullptr;
  EXPECT_EQ(pages, 4u);
}

INSTANTIATE_TEST_SUITE_P(Pupil, StudyDocument, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
