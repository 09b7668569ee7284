// The version check against the test's own server: the request's form, the answer's lines, the phases
// of one run, and answers that try to harm or hang the program.
#include <gtest/gtest.h>

#include "app/globVersionUp.h"
#include "app/versionChecker.h"
#include "platform/Beep.h"
#include "platform/Encodings.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "updateCheckSupport.h"

// The query is compared as the server received it, so both the cutting of the version and its
// encoding are covered. The reply is a 404 because the outcome does not matter here, and a failed
// silent check shows no dialog that would need a scripted button.
TEST_F(UpdateCheckTest, TheRequestTellsThePlatformAndTheRunningVersionEncoded) {
  struct Case {
    String shortVersion;
    String target;
  };
  // The letters at the front and the one separator after them, a dash or a space, are dropped, and
  // the rest is percent-encoded: "2.0.1 b&x=1" becomes "2.0.1%20b%26x%3D1". Left unencoded, the
  // "&" would begin a second parameter. With nothing after the letters, V is sent empty.
  const Case cases[] = {
      {"ZQLC-1.2.3", "/en/recentversion.php?P=Linux&V=1.2.3"},
      {"ZQLA 2.0.1 b&x=1", "/en/recentversion.php?P=Linux&V=2.0.1%20b%26x%3D1"},
      {"ZQLB", "/en/recentversion.php?P=Linux&V="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortVersion);
    globVersionUp::running.shortVersion = c.shortVersion;
    // Dropped so that the phase reached in the previous case is not carried into this one.
    globVersionUp::vChecker = nullptr;
    startChecker();
    allowSlowAnswer();
    server.reply = HttpTestServer::answer("", 404);
    globVersionUp::vChecker->readVersionFromSite(false);
    // Phase 1 means the request is under way. The call returns before the answer is in, and
    // waitForOutcome then runs events until the phase changes.
    EXPECT_EQ(phase(), 1);
    waitForOutcome();
    ASSERT_FALSE(server.targets.empty());
    EXPECT_EQ(server.targets.back(), c.target);
  }
}

// startChecker is avoided here, because it would replace the built-in address with that of the
// test's server. Nothing is sent: the address is only put together, with the 1.2.3 of the
// fixture's running version.
TEST_F(UpdateCheckTest, TheBuiltAddressIsTheBuildsVersionPage) {
  globVersionUp::initUpdateCheck();
  EXPECT_EQ(globVersionUp::vChecker->requestAddress(),
            generalUtils::MU("RecentVersionWEB") + "?P=Linux&V=1.2.3");
  EXPECT_EQ(generalUtils::MU("RecentVersionWEB").rfind("https://", 0), 0u);
}

TEST(VersionReplyLines, SplitAtTheFirstKindOfLineEndFound) {
  struct Case {
    String reply;
    std::vector<String> lines;
  };
  // A line end at the close of the reply leaves an empty last line, and an empty reply gives one
  // empty line, not an empty list, so a first line is there to read in these cases too.
  const Case cases[] = {
      {"1.3.0\r\nfix A\r\nfix B", {"1.3.0", "fix A", "fix B"}},
      {"1.3.0\r\nfix A\r\nfix B\r\n", {"1.3.0", "fix A", "fix B", ""}},
      {"1.3.0\nfix A\nfix B", {"1.3.0", "fix A", "fix B"}},
      {"1.3.0\rfix A\rfix B", {"1.3.0", "fix A", "fix B"}},
      // A CR LF anywhere decides: a lone LF then stays inside its line.
      {"1.3.0\nx\r\nfix", {"1.3.0\nx", "fix"}},
      {"1.3.0", {"1.3.0"}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(versionChecker::replyLines(c.reply), c.lines) << c.reply;
}

TEST_F(UpdateCheckTest, AFailedCheckIsSilentAndTheMenuShowsTheNetworkMessageAfter) {
  struct Case {
    const char* what;
    bool closedPort;
    String reply;
  };
  // A redirect counts as a failure like the 404, and its target is not followed.
  const Case cases[] = {
      {"404", false, HttpTestServer::answer("not here", 404)},
      {"redirect elsewhere", false,
       HttpTestServer::answer("", 302, "Location: http://example.invalid/x\r\n")},
      {"closed port", true, String()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->asked.clear();
    globVersionUp::vChecker = nullptr;
    startChecker();
    // Must come after startChecker, which sets the address to the test's server.
    if (c.closedPort)
      globVersionUp::vChecker->versionPageAddress =
          "http://127.0.0.1:" + std::to_string(HttpTestServer::closedPort()) + "/v";
    server.reply = c.reply;
    globVersionUp::vChecker->readVersionFromSite(false);
    waitForOutcome();
    EXPECT_EQ(phase(), 3);
    EXPECT_TRUE(dialogs->asked.empty());
    const size_t asked = server.targets.size();
    globVersionUp::updateNow();
    // After a failed check the menu command shows the message without sending a new request, so
    // the number of requests stays as it was.
    EXPECT_EQ(server.targets.size(), asked);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("noNetwork"));
  }
  EXPECT_TRUE(Opener::recorded().empty());
}

TEST_F(UpdateCheckTest, UpdateNowTwiceQuicklyAsksOnceAndBeeps) {
  startChecker();
  allowSlowAnswer();
  server.reply = HttpTestServer::answer("1.2.3");
  globVersionUp::updateNow();
  EXPECT_EQ(phase(), 1);
  // The first request is still in phase 1, so the second call beeps and sends nothing.
  globVersionUp::updateNow();
  EXPECT_EQ(Beep::count(), 1);
  // The dialog opens while waitForOutcome runs the events, so its answer has to be queued
  // beforehand.
  dialogs->buttons.push_back(DialogButton::Action);
  waitForOutcome();
  EXPECT_EQ(phase(), 2);
  EXPECT_EQ(server.targets.size(), 1u);
  // Asked by the user: the "no need" note.
  ASSERT_EQ(dialogsAsked().size(), 1u);
  EXPECT_EQ(dialogsAsked()[0].message, "You have currently version 1.2.3");
}

TEST_F(UpdateCheckTest, WithoutNetworkTheMenuSaysSoAndAsksAgainLater) {
  startChecker();
  allowSlowAnswer();
  platformTesting::setConnected(false);
  globVersionUp::updateNow();
  // Without a network the phase stays 0, not 3, and that is why the later call below may still
  // send a request.
  EXPECT_EQ(phase(), 0);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("noNetwork"));
  platformTesting::setConnected(true);
  server.reply = HttpTestServer::answer("1.0.0");
  dialogs->buttons.push_back(DialogButton::Action);
  globVersionUp::updateNow();
  waitForOutcome();
  EXPECT_EQ(phase(), 2);
  EXPECT_EQ(server.targets.size(), 1u);
}

TEST_F(UpdateCheckTest, HostileAnswersNeitherHangNorOpenAnything) {
  // The first line is newer than the running 1.2.3, so the notes after it reach the dialog. Each
  // of the 10,000 notes carries a file link that must not be opened.
  const String manyLines = [] {
    String s = "9.0.0";
    for (int i = 0; i < 10000; ++i) s += "\nnote <a href=\"file:///etc\">x</a> " + std::to_string(i);
    return s;
  }();
  struct Case {
    const char* what;
    String reply;
    bool hold;
    Integer phase;
  };
  // Phase 3 is a failed check and phase 2 a finished one. The "never ends" reply announces 5000
  // bytes and delivers 7, so the transfer deadline has to end it. The 10 MB reply is refused as a
  // whole, while the 100,000-digit version line is accepted and cut.
  const Case cases[] = {
      {"10 MB", HttpTestServer::answer("9.0.0\r\n" + String(10 * 1024 * 1024, 'a')), false, 3},
      {"never ends", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n9.0.0\r\n", true, 3},
      {"10,000 lines", HttpTestServer::answer(manyLines), false, 2},
      {"not UTF-8", HttpTestServer::answer("9.0.0\r\n\xff\xfe\xc3(bad\x80\r\n" + String(2000, '\xe9')), false,
       2},
      {"long version line", HttpTestServer::answer("9.0.0" + String(100000, '9') + "\nfix"), false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->asked.clear();
    globVersionUp::vChecker = nullptr;
    startChecker();
    // Only the held answer needs the short deadline.
    if (!c.hold) allowSlowAnswer();
    server.reply = c.reply;
    server.hold = c.hold;
    // Queued only where a dialog will come; otherwise the unused answer would be left for a later
    // case.
    if (c.phase == 2) dialogs->buttons.push_back(DialogButton::Action);
    globVersionUp::vChecker->readVersionFromSite(false);
    waitForOutcome();
    EXPECT_EQ(phase(), c.phase);
    if (c.phase == 3) {
      EXPECT_TRUE(dialogs->asked.empty());
      continue;
    }
    ASSERT_EQ(dialogsAsked().size(), 1u);
    const MessageDialogAsk ask = dialogsAsked()[0].dialog;
    // The version of the title is cut like a note; the notes stop at 100, each at 500 characters.
    EXPECT_LE(Len(ask.title), Len(generalUtils::MU("wantToUpApp1")) + globVersionUp::maxNoteLength);
    const std::vector<String> shown = Split(ask.explanation, EndOfLine());
    // Room for three lines besides the notes, so at most 103 with the limit of 100.
    EXPECT_LE(shown.size(), size_t(2 + globVersionUp::maxNotesShown + 1));
    // Three characters are allowed for what precedes a note on its line, 503 in all at a limit of
    // 500.
    for (const String& line : shown) EXPECT_LE(Len(line), 3 + globVersionUp::maxNoteLength);
    // Neither the stray bytes in the reply nor the cutting of long notes may leave a broken
    // character in the text.
    EXPECT_TRUE(Encodings::isValidUTF8(ask.explanation));
  }
  EXPECT_TRUE(Opener::recorded().empty());
  // The dialogs were answered with the action button, and still nothing was opened and the program
  // was not asked to quit.
  EXPECT_EQ(quits, 0);
}
