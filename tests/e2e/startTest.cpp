// The program started as its entry starts it: the start-up document shows on its work-management page,
// the content index answers a click on its tab, and a quick button adds a page to it.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "platform/Color.h"
#include "support/appSession.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Start : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(Start, Session) {
  Session s(GetParam());
  ASSERT_EQ(s.windowCount(), 1u);
  ASSERT_TRUE(s.canvasWidget());
  EXPECT_EQ(s.frontWindow()->Title(), s.say("Untitled-1", "Sans titre 1"));
  auto& d = s.driver();
  // The work-management page has no quick new-page buttons; the index has them.
  EXPECT_TRUE(e2e::none(d, [](const auto& t) { return t.command == "dIRC"; }));
  s.look("start-" + e2e::editionName(GetParam()));

  ASSERT_TRUE(d.click(d.byTip(s.say("Content Pages", "Pages de contenu"))));
  s.runUntilIdle();
  const uiDriver::Found card = d.byCommand("dIRC");
  ASSERT_TRUE(card);
  // The list of the index is empty: its first row shows nothing but the paper.
  const uiDriver::Box firstRow = e2e::firstIndexRow(d);
  EXPECT_EQ(d.probe(firstRow).colours.size(), 1u) << firstRow;

  d.click(card);
  s.runUntilIdle();
  s.look("start-card-" + e2e::editionName(GetParam()));
  // The new card's row shows its name.
  EXPECT_GT(d.probe(firstRow).colours.size(), 1u) << firstRow;
  EXPECT_TRUE(s.frontWindow()->Title() == s.say("Untitled-1", "Sans titre 1"));
}

INSTANTIATE_TEST_SUITE_P(Pupil, Start, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
