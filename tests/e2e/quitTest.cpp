// Quitting with a changed document: the save question comes; Cancel keeps the program and the document
// as they were; the document's close answer ("Close", without saving) quits.
#include <gtest/gtest.h>

#include "app/App.h"
#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Quit : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(Quit, Session) {
  Session s(GetParam());
  auto& d = s.driver();
  d.click(d.byTip(s.say("Content Pages", "Pages de contenu")));
  s.runUntilIdle();
  d.click(d.byCommand("dIRC"));
  s.runUntilIdle();
  ASSERT_TRUE(s.frontWindow()->Modified());

  s.dialogs().answer(s.say("Cancel", "Annuler"));
  EXPECT_TRUE(s.choose({s.say("File", "Fichier"), s.say("Quit", "Quitter")}));
  EXPECT_FALSE(s.app().hasQuit());
  ASSERT_EQ(s.dialogs().asked.size(), 1u);
  EXPECT_NE(s.dialogs().asked[0].message.find(s.say("Untitled-1", "Sans titre 1")), String::npos)
      << s.dialogs().asked[0].message;
  EXPECT_EQ(s.windowCount(), 1u);
  EXPECT_TRUE(s.frontWindow()->Modified());
  // The program goes on: its window still answers a click.
  auto& again = s.driver();
  EXPECT_TRUE(again.click(again.byTip(s.say("Work Management", "Gestion du travail"))));
  s.runUntilIdle();
  EXPECT_TRUE(e2e::none(again, [](const auto& t) { return t.command == "dIRC"; }));

  // The quit's keys this time.
  s.dialogs().answer(s.say("Close", "Fermer"));
  s.driver().chord("Cmd+Q");
  s.runUntilIdle();
  EXPECT_TRUE(s.app().hasQuit());
  EXPECT_EQ(s.dialogs().asked.size(), 2u);
  EXPECT_EQ(s.windowCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pupil, Quit, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
