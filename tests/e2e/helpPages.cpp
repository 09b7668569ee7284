// The assistant's advice as the pupil asks for it: Ctrl+H ("Ask Mirebo for Advice") opens the advice of
// the kind of page in front, and "Consult Tips Index" the index;
// every bubble shows a page of text, titled, never a bare code; and from the index the pupil's clicks reach
// a page of advice for every code the program can ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "e2e/e2ePlanner.h"
#include "e2e/e2eSupport.h"
#include "foundation/mathAndGraphics.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "help/hyperPresenter.h"
#include "platform/Opener.h"
#include "support/testSupport.h"
#include "text/hyperString.h"

using appSession::Edition;
using appSession::Session;

namespace {
class HelpPages : public ::testing::TestWithParam<Edition> {};

// The colour of a page's title.
Color titleColour() {
  return mathAndGraphics::HSB(213, 90, 65);
}

Ref<bulleBoy> shownBubble(uiDriver::Driver& d) {
  return cast<bulleBoy>(d.byKind<bulleBoy>().sprite);
}

// The bubble shows its page as a pupil reads it: a title at the top, some lines of text under it, and
// nothing in the band above the title, where the page's code would stand.
void expectAPageOfText(uiDriver::Driver& d, const String& code) {
  const uiDriver::Found f = d.byKind<bulleBoy>();
  ASSERT_TRUE(f) << "no bubble for " << code;
  auto b = cast<bulleBoy>(f.sprite);
  EXPECT_EQ(b->helpPage, code);
  ASSERT_TRUE(b->helpPresenter) << code;
  const uiDriver::Box& box = f.bounds;
  const uiDriver::Box above{box.x + 10, box.y + 4, box.w - 20, 26};
  const uiDriver::Probe band = d.probe(above);
  EXPECT_EQ(band.countOtherThan(band.dominant()), 0) << code << ": the bubble shows a code";
  const uiDriver::Box title{box.x + 10, box.y + 30, box.w - 20, 24};
  EXPECT_GT(d.probe(title).count(titleColour()), 20) << code << ": no title";
  const uiDriver::Box text{box.x + 18, box.y + 56, box.w - 32, std::max<Integer>(box.h - 56 - 40, 1)};
  EXPECT_GE(e2e::inkBands(d, text).size(), 2u) << code << ": no text under the title";
}

// The centre of each link the bubble shows, in reading order; links side by side on one line apart.
std::vector<std::pair<Integer, Integer>> linksShown(uiDriver::Driver& d) {
  std::vector<std::pair<Integer, Integer>> out;
  const uiDriver::Found f = d.byKind<bulleBoy>();
  if (!f) return out;
  const uiDriver::Box text{f.bounds.x + 14, f.bounds.y + 28, f.bounds.w - 24, f.bounds.h - 28};
  const uiDriver::Pixels shown = d.pixels(text);
  for (const uiDriver::Box& band : e2e::bandsOf(d, text, e2e::kHelpLink)) {
    // The underline is the band's fullest row: its runs of link colour are the links of the line.
    Integer fullest = band.y, most = -1;
    for (Integer y = band.y; y < band.bottom(); ++y) {
      Integer n = 0;
      for (Integer x = band.x; x < band.right(); ++x) n += shown.at(x, y).value == e2e::kHelpLink.value;
      if (n > most) most = n, fullest = y;
    }
    Integer start = -1, last = -100;
    auto close = [&] {
      if (start >= 0) out.push_back({(start + last) / 2, band.y + band.h / 2});
    };
    for (Integer x = band.x; x < band.right(); ++x) {
      if (shown.at(x, fullest).value != e2e::kHelpLink.value) continue;
      if (x - last > 4) {
        close();
        start = x;
      }
      last = x;
    }
    close();
  }
  return out;
}

}  // namespace

TEST_P(HelpPages, AdviceOnTheQuizPageShowsTheQuizPageOfTextAndTheTipsIndexTheIndex) {
  Session s(GetParam());
  auto& d = s.driver();
  ASSERT_TRUE(d.click(d.byTip(s.say("Testing", "Test sur le contenu"))));
  s.runUntilIdle();
  ASSERT_TRUE(d.chord("Cmd+H"));
  s.runUntilIdle();
  s.look("help-quiz-" + e2e::editionName(GetParam()));
  expectAPageOfText(d, globBulle::quizHelpCode);
  ASSERT_TRUE(d.key("Escape"));
  s.runUntilIdle();
  EXPECT_TRUE(e2e::noneOfKind<bulleBoy>(d));

  ASSERT_TRUE(
      s.choose({s.say("Help", "Aide"), s.say("Consult Tips Index", "Consulter l'index des conseils")}));
  s.runUntilIdle();
  expectAPageOfText(d, globBulle::indexHelpCode);
}

TEST_P(HelpPages, AdviceOnEachKindOfPageShowsTheAdviceOfThatKindAndTheTipsIndexTheIndex) {
  Session s(GetParam());
  e2e::TextParts texts;
  auto& d = s.driver();
  const auto both = [&](const String& where, const String& code) {
    ASSERT_TRUE(d.chord("Cmd+H")) << where;
    s.runUntilIdle();
    expectAPageOfText(d, code);
    ASSERT_TRUE(d.key("Escape"));
    s.runUntilIdle();
    ASSERT_TRUE(
        s.choose({s.say("Help", "Aide"), s.say("Consult Tips Index", "Consulter l'index des conseils")}));
    s.runUntilIdle();
    expectAPageOfText(d, globBulle::indexHelpCode);
    ASSERT_TRUE(d.key("Escape"));
    s.runUntilIdle();
  };
  both("work management", globBulle::workHelpCode);
  ASSERT_TRUE(d.click(d.byTip(s.say("Content Pages", "Pages de contenu"))));
  s.runUntilIdle();
  both("content index", globBulle::indexPagesHelpCode);
  // Already on the index: a card added there and opened.
  ASSERT_TRUE(d.click(d.byCommand("dIRC")));
  s.runUntilIdle();
  ASSERT_TRUE(d.doubleClick(d.byText(s.say("Card 001", "Fiche 001"))));
  s.runUntilIdle();
  // Asked while writing in a field, the advice leaves the field's text as it was.
  const auto parts = e2e::textParts(d);
  ASSERT_GE(parts.size(), 4u);
  d.clickSeen(parts[3]);
  d.type(s.say("Lava", "Lave"));
  s.runUntilIdle();
  both("card", globBulle::cardHelpCode);
  // The question cards, diagrams and scales are told apart the same way (the help tests' table of kinds).
  EXPECT_EQ(uiDriver::textsOf(parts[3].sprite).text, s.say("Lava", "Lave"));
}

TEST_P(HelpPages, AdviceOnThePlannerShowsThePlannersPageAndEachOfItsLinksAPageOfText) {
  Session s(GetParam());
  s.playDialog([](uiDriver::Driver& dialog) { dialog.click(dialog.byLabel("OK")); });
  ASSERT_TRUE(s.choose({s.say("File", "Fichier"), s.say("New Planner", "Nouvel agenda")}));
  ASSERT_TRUE(e2e::frontPlanner(s));
  auto& d = s.driver();
  testSupport::RecordedOpener opener;
  ASSERT_TRUE(d.chord("Cmd+H"));
  s.runUntilIdle();
  s.look("help-planner-" + e2e::editionName(GetParam()));
  expectAPageOfText(d, globBulle::plannerHelpCode);
  const auto links = linksShown(d);
  ASSERT_GE(links.size(), 4u);
  std::set<String> opened;
  for (const auto& [x, y] : links) {
    d.click(x, y);
    s.runUntilIdle();
    Ref<bulleBoy> b = shownBubble(d);
    ASSERT_TRUE(b);
    if (b->helpPage == globBulle::plannerHelpCode) continue;  // the user guide's link
    expectAPageOfText(d, b->helpPage);
    opened.insert(b->helpPage);
    ASSERT_TRUE(d.key("Left"));
    s.runUntilIdle();
    ASSERT_EQ(shownBubble(d)->helpPage, globBulle::plannerHelpCode);
  }
  EXPECT_GE(opened.size(), 4u);
}

TEST_P(HelpPages, FromTheIndexThePupilsClicksReachAPageOfTextForEveryCodeTheProgramAsksFor) {
  Session s(GetParam());
  auto& d = s.driver();
  testSupport::RecordedOpener opener;
  ASSERT_TRUE(
      s.choose({s.say("Help", "Aide"), s.say("Consult Tips Index", "Consulter l'index des conseils")}));
  s.runUntilIdle();
  expectAPageOfText(d, globBulle::indexHelpCode);
  std::set<String> reached{globBulle::indexHelpCode};
  // Each link of the page shown to a page not met yet, followed, walked the same way, then back.
  std::function<void(const String&)> walk = [&](const String& here) {
    const auto links = linksShown(d);
    for (const auto& [x, y] : links) {
      // What the link leads to, as the bubble knows it: a page met already is not opened again.
      Ref<bulleBoy> shown = shownBubble(d);
      ASSERT_TRUE(shown && shown->helpPresenter);
      Ref<hyperString> link = shown->helpPresenter->Loc2Url(x, y);
      ASSERT_TRUE(link) << here << ": no link under " << x << ", " << y;
      if (link->mode != 0 || reached.count(link->dest)) continue;
      d.click(x, y);
      s.runUntilIdle();
      Ref<bulleBoy> b = shownBubble(d);
      ASSERT_TRUE(b);
      const String there = b->helpPage;
      ASSERT_EQ(there, link->dest);
      reached.insert(there);
      expectAPageOfText(d, there);
      walk(there);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(d.key("Left"));
      s.runUntilIdle();
      ASSERT_EQ(shownBubble(d)->helpPage, here);
    }
  };
  walk(globBulle::indexHelpCode);
  for (const String& code : globBulle::everyAskedHelpCode()) EXPECT_TRUE(reached.count(code)) << code;
}

INSTANTIATE_TEST_SUITE_P(Pupil, HelpPages, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
