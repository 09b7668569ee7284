// Help: the assistant opens from the zone bar on the page's advice, the Help menu brings its index, which
// follows a link of its advice, goes back and closes; the Help menu opens the user guide.
#include <gtest/gtest.h>

#include "e2e/e2eSupport.h"
#include "framework/documents/qelDocWindow.h"
#include "help/btnHelperBoy.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"
#include "platform/Opener.h"
#include "support/testSupport.h"

using appSession::Edition;
using appSession::Session;

namespace {
class Help : public ::testing::TestWithParam<Edition> {};
}  // namespace

TEST_P(Help, Session) {
  Session s(GetParam());
  // The bubble tells its page by the code it shows at its top.
  uiDriver::Describer pages([](const Ref<uiSprite>& sprite, uiDriver::SpriteTexts& t) {
    if (auto b = cast<bulleBoy>(sprite)) t.help = b->helpPage;
  });
  auto& d = s.driver();
  ASSERT_TRUE(e2e::noneOfKind<bulleBoy>(d));
  d.click(d.byKind<btnHelperBoy>());
  s.runUntilIdle();
  s.look("help-index-" + e2e::editionName(GetParam()));
  uiDriver::Found bubble = d.byKind<bulleBoy>();
  ASSERT_TRUE(bubble);
  // The assistant first gives the advice of the page shown; the Help menu then brings its index.
  EXPECT_EQ(uiDriver::textsOf(bubble.sprite).help, globBulle::workHelpCode);
  ASSERT_TRUE(
      s.choose({s.say("Help", "Aide"), s.say("Consult Tips Index", "Consulter l'index des conseils")}));
  s.runUntilIdle();
  bubble = d.byKind<bulleBoy>();
  ASSERT_TRUE(bubble);
  const String index = uiDriver::textsOf(bubble.sprite).help;
  EXPECT_EQ(index, globBulle::indexHelpCode);
  // The index lists its topics as links, one a line.
  const auto links = e2e::bandsOf(d, bubble.bounds, e2e::kHelpLink);
  ASSERT_GE(links.size(), 6u);
  const uiDriver::Box heading{bubble.bounds.x + 10, bubble.bounds.y + 25, bubble.bounds.w - 20, 25};
  const auto before = d.probe(heading).colours;

  // The sixth topic: its page replaces the index, with a heading of its own.
  d.click(links[5].centreX(), links[5].centreY());
  s.runUntilIdle();
  s.look("help-topic-" + e2e::editionName(GetParam()));
  bubble = d.byKind<bulleBoy>();
  ASSERT_TRUE(bubble);
  const String topic = uiDriver::textsOf(bubble.sprite).help;
  EXPECT_NE(topic, index);
  EXPECT_NE(d.probe(heading).colours, before);

  // Back: the index again.
  auto buttons = d.sprites();
  uiDriver::Found back;
  for (const auto& f : buttons)
    if (f.sprite == cast<bulleBoy>(bubble.sprite)->btnIndex[0]) back = f;
  ASSERT_TRUE(back);
  d.click(back);
  s.runUntilIdle();
  bubble = d.byKind<bulleBoy>();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(uiDriver::textsOf(bubble.sprite).help, index);
  EXPECT_EQ(d.probe(heading).colours, before);

  // A click beside the bubble closes it.
  d.click(40, 300);
  s.runUntilIdle();
  EXPECT_TRUE(e2e::noneOfKind<bulleBoy>(d));

  // The user guide.
  testSupport::RecordedOpener opener;
  s.dialogs().asked.clear();
  s.choose({s.say("Help", "Aide"), s.say("Open User Manual (PDF)", "Ouvrir le guide d'utilisation (PDF)")});
  const String guide = s.say("ZibQuarn Guide.pdf", "Guide ZibVorra.pdf");
  if (s.appFolder()->Child(guide)->Exists() || s.appFolder()->Child("pdf")->Child(guide)->Exists()) {
    // The shipped guide opens in the system's reader.
    EXPECT_TRUE(s.dialogs().asked.empty());
    ASSERT_EQ(Opener::recorded().size(), 1u);
    EXPECT_EQ(Opener::recorded()[0].kind, "file");
    EXPECT_NE(Opener::recorded()[0].target.find(guide), String::npos);
  } else {
    // Without it, the box that says it is missing, with its file's name.
    ASSERT_EQ(s.dialogs().asked.size(), 1u);
    EXPECT_EQ(s.dialogs().asked[0].message,
              s.say("Requested document not found.\n", "Le document demandé est introuvable.\n") + "[" +
                  guide + "]");
    EXPECT_TRUE(Opener::recorded().empty());
  }
  EXPECT_EQ(s.windowCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pupil, Help, ::testing::Values(Edition::English, Edition::French),
                         e2e::editionParamName);
