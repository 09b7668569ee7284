// The versions compared, the question and the note shown for an answer, the automatic check of the first
// beacon tick and its switch in the Help menu.
#include <gtest/gtest.h>

#include "app/globVersionUp.h"
#include "app/versionChecker.h"
#include "foundation/makerWebHost.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "updateCheckSupport.h"

using testSupport::Restore;

// Follows an update check from the comparison of two version numbers, through the question or note
// shown, to a whole check against a local server. Much of the state is global: the running
// version, the fetched number with its notes, and the checker, so the tests set these before the
// call they examine. Answers to dialogs are queued in dialogs->buttons before the call that asks,
// and what was shown is read back from dialogs->asked. A marker file on disk turns the automatic
// check off, and the tests compare it with the check mark of autoItem.
TEST(VersionComparison, NumbersDecideFromTheMajorOn) {
  struct Case {
    globVersionUp::RunningVersion running;
    String page;
    bool recent;
  };
  // True means there is nothing newer to offer. 1.10.0 beats 1.2.3 because 10 and 2 are compared
  // as numbers, not as text. A page with fewer than three parts, such as "2.0" or an empty one,
  // offers nothing even if its major is higher. An "x" counts as 0, so "1.2.x" equals 1.2.0 but is
  // newer than 1.1.9. A fourth part is ignored, and a major too large for 32 bits still counts as
  // newer.
  const Case cases[] = {
      {{2, 0, 0, ""}, "1.9.9", true},
      {{1, 2, 3, ""}, "1.10.0", false},
      {{1, 2, 3, ""}, "1.2.3", true},
      {{1, 2, 3, ""}, "1.2.4", false},
      {{1, 2, 3, ""}, "2.0", true},
      {{1, 2, 3, ""}, "", true},
      {{1, 2, 0, ""}, "1.2.x", true},
      {{1, 1, 9, ""}, "1.2.x", false},
      {{1, 2, 3, ""}, "1.2.3.9", true},
      {{1, 2, 3, ""}, "1.3.0beta", false},
      {{1, 2, 3, ""}, "99999999999.0.0", false},
  };
  for (const Case& c : cases) {
    Restore<globVersionUp::RunningVersion> running(globVersionUp::running, c.running);
    EXPECT_EQ(globVersionUp::isVersionRecent(c.page), c.recent) << c.page;
  }
  // The comparison leaves the numbers it read in globals. The call is repeated here because the
  // loop ended on another page.
  globVersionUp::isVersionRecent("1.2.x");
  EXPECT_EQ(globVersionUp::newMajorVersion, 1);
  EXPECT_EQ(globVersionUp::newMinorVersion, 2);
  EXPECT_EQ(globVersionUp::newBugVersion, 0);
}

TEST_F(UpdateCheckTest, ANewerVersionAsksWithItsNotesAndAnotherTimeDoesNothing) {
  struct Case {
    Integer language;
    DialogButton answer;
  };
  // The action button, Escape and the close button (answered as no button) all mean "Another time".
  for (const Case& c :
       {Case{0, DialogButton::Action}, Case{0, DialogButton::None}, Case{1, DialogButton::Action}}) {
    // Emptied for each case, so that asked[0] below belongs to this one.
    dialogs->asked.clear();
    generalUtils::theApplicationLanguage = c.language;
    globVersionUp::recentVersionNo = "1.3.0";
    globVersionUp::recentVersionDescr = {"fix A", "fix B", ""};
    dialogs->buttons.push_back(c.answer);
    globVersionUp::askForUpgrade(false);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const MessageDialogAsk& ask = dialogs->asked[0].dialog;
    EXPECT_EQ(ask.icon, 1);
    EXPECT_TRUE(ask.cancelVisible);
    // "Yes" sits on the cancel button and "Another time" on the action button, so Escape has to
    // count as the action for it to postpone the update.
    EXPECT_TRUE(ask.escapeIsAction);
    if (c.language == 0) {
      EXPECT_EQ(ask.title, "Software update to 1.3.0");
      EXPECT_EQ(ask.message, "Do you want to download the new version 1.3.0?");
      // Each note is indented by three spaces and ended by a line break. The empty third note
      // still gives a line, of three spaces alone.
      EXPECT_EQ(ask.explanation, "You have currently version 1.2.3" + EndOfLine() +
                                     "The new version offers the following fix & features: " + EndOfLine() +
                                     "   fix A" + EndOfLine() + "   fix B" + EndOfLine() + "   " +
                                     EndOfLine());
      EXPECT_EQ(ask.actionCaption, "Another time");
      EXPECT_EQ(ask.cancelCaption, "Yes");
    } else {
      // The no-break space keeps the question mark on the same line as the number.
      EXPECT_EQ(ask.message, "Voulez vous télécharger la mise à jour 1.3.0\u00A0?");
      EXPECT_EQ(ask.actionCaption, "Pas maintenant");
      EXPECT_EQ(ask.cancelCaption, "Oui");
    }
  }
  EXPECT_TRUE(Opener::recorded().empty());
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(docManagement::duringApplicationQuitting);
}

TEST_F(UpdateCheckTest, YesOpensTheFixedUpdatePageAndQuits) {
  globVersionUp::recentVersionNo = "1.3.0";
  // The notes come with the fetched answer and hold a link of their own; the address opened below
  // must still be the one from the program's messages.
  globVersionUp::recentVersionDescr = {"see https://example.invalid/evil"};
  bool quittingWhenOpened = false;
  // Stands in for the real quit, which would end the test run. It also records the order: by the
  // time of quitting, the flag is set and the page has been opened.
  globVersionUp::quitApplication = [&] {
    quittingWhenOpened = docManagement::duringApplicationQuitting && Opener::recorded().size() == 1;
    ++quits;
  };
  // Cancel is the button captioned "Yes" in this question.
  dialogs->buttons.push_back(DialogButton::Cancel);
  globVersionUp::askForUpgrade(false);
  ASSERT_EQ(Opener::recorded().size(), 1u);
  EXPECT_EQ(Opener::recorded()[0].kind, "url");
  EXPECT_EQ(Opener::recorded()[0].target, generalUtils::MU("RecentAppURL"));
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(quittingWhenOpened);
}

TEST_F(UpdateCheckTest, ACurrentVersionIsShownOnlyWhenAsked) {
  // One equal version and two pages with fewer than three parts: all count as current. For the
  // empty page the expected title simply ends after "to ".
  for (const String& page : {String("1.2.3"), String("2.0"), String("")}) {
    SCOPED_TRACE(page);
    dialogs->asked.clear();
    globVersionUp::recentVersionNo = page;
    // With false, a version that is not newer passes in silence; with true, the same state gives a
    // note with a single button.
    globVersionUp::askForUpgrade(false);
    EXPECT_TRUE(dialogs->asked.empty());
    dialogs->buttons.push_back(DialogButton::Action);
    globVersionUp::askForUpgrade(true);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const MessageDialogAsk& ask = dialogs->asked[0].dialog;
    EXPECT_EQ(ask.icon, 0);
    EXPECT_EQ(ask.title, "Software update to " + page);
    EXPECT_EQ(ask.message, "You have currently version 1.2.3");
    EXPECT_EQ(ask.explanation, "No need to update: you already have the most current version available.");
    EXPECT_EQ(ask.actionCaption, "OK");
    EXPECT_FALSE(ask.cancelVisible);
    EXPECT_FALSE(ask.alternateVisible);
  }
}

TEST_F(UpdateCheckTest, TheAutomaticCheckAsksOnceAndTheMenuShowsItsAnswerAgain) {
  startChecker();
  // The first line of the answer is the version, and the lines after it are the notes.
  server.reply = HttpTestServer::answer("1.3.0\r\nfix A\r\nfix B");
  globVersionUp::initCheckWebUpdate();
  EXPECT_TRUE(autoItem->Checked);
  // The request is under way but no events have run yet; the phase becomes 2 once the answer has
  // been handled.
  EXPECT_EQ(phase(), 1);
  // Queued before the events run, because the question comes up while waiting for the outcome.
  dialogs->buttons.push_back(DialogButton::Action);
  waitForOutcome();
  EXPECT_EQ(phase(), 2);
  ASSERT_EQ(dialogsAsked().size(), 1u);
  EXPECT_EQ(dialogsAsked()[0].dialog.title, "Software update to 1.3.0");
  // From the Help menu: the same question from the stored answer, without a new request.
  dialogs->buttons.push_back(DialogButton::Action);
  globVersionUp::updateNow();
  EXPECT_EQ(server.targets.size(), 1u);
  ASSERT_EQ(dialogsAsked().size(), 2u);
  EXPECT_EQ(dialogsAsked()[1].dialog.explanation, dialogsAsked()[0].dialog.explanation);
}

TEST_F(UpdateCheckTest, TheAutomaticCheckStaysSilentWhenCurrent) {
  startChecker();
  // The line break after the number must not make it differ from the running 1.2.3.
  server.reply = HttpTestServer::answer("1.2.3\n");
  globVersionUp::initCheckWebUpdate();
  waitForOutcome();
  EXPECT_EQ(phase(), 2);
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(UpdateCheckTest, NoAutomaticCheckForAVersionZeroOrWithTheMarker) {
  struct Case {
    const char* what;
    Integer major;
    bool marker;
    bool connected;
    bool checked;
  };
  // A version 0 leaves the check mark as the menu bar made it (here: set beforehand).
  const Case cases[] = {
      {"version 0", 0, false, true, true},
      {"marker", 1, true, true, false},
      {"no network", 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the checker of the previous case, so that each phase is read from a new one.
    globVersionUp::vChecker = nullptr;
    startChecker();
    globVersionUp::running.major = c.major;
    platformTesting::setConnected(c.connected);
    // Set beforehand so that a cleared mark can be told from one left alone: of the three cases,
    // only the marker clears it.
    autoItem->Checked = true;
    // The content is arbitrary because the marker's existence alone turns the check off.
    if (c.marker) testSupport::writeBytes(marker(), "anything at all");
    globVersionUp::initCheckWebUpdate();
    EXPECT_EQ(phase(), 0);
    EXPECT_EQ(autoItem->Checked, c.checked);
    // A marker left behind would also clear the mark in the "no network" case that follows.
    if (c.marker) {
      ASSERT_TRUE(marker()->Delete());
    }
  }
  EXPECT_TRUE(server.targets.empty());
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(UpdateCheckTest, TheSwitchTwiceRestoresTheMarkerAndTheCheckMark) {
  globVersionUp::initUpdateCheck();
  ASSERT_FALSE(marker()->Exists());
  // The first switch writes the marker and clears the mark; the second deletes the marker and sets
  // the mark again.
  globVersionUp::switchAutoCheckUpdate();
  EXPECT_TRUE(marker()->Exists());
  EXPECT_EQ(testSupport::readBytes(marker()), "no");
  EXPECT_FALSE(autoItem->Checked);
  globVersionUp::switchAutoCheckUpdate();
  EXPECT_FALSE(marker()->Exists());
  EXPECT_TRUE(autoItem->Checked);
}

TEST_F(UpdateCheckTest, WithoutAHelpMenuTheCheckMarkIsLeftAlone) {
  // This bar is empty, so autoItem is no longer reachable through it. The switch still has to
  // write the marker.
  MenuBar::setApplicationBar(make<MenuBar>());
  globVersionUp::initUpdateCheck();
  globVersionUp::switchAutoCheckUpdate();
  EXPECT_TRUE(marker()->Exists());
  EXPECT_FALSE(autoItem->Checked);
}

TEST_F(UpdateCheckTest, AMarkerThatCannotBeDeletedKeepsTheMarkOff) {
  globVersionUp::initUpdateCheck();
  // A folder of that name with something in it: it exists and cannot be deleted as a file.
  ASSERT_TRUE(marker()->CreateAsFolder());
  testSupport::writeBytes(marker()->Child("inside"), "x");
  // Set by hand, since the marker appeared after initUpdateCheck. The switch tries to turn the
  // check on, but as the marker stays on disk the mark has to go off.
  autoItem->Checked = true;
  globVersionUp::switchAutoCheckUpdate();
  EXPECT_TRUE(marker()->Exists());
  EXPECT_FALSE(autoItem->Checked);
}

TEST_F(UpdateCheckTest, WithTheDefaultHostNothingIsAskedOfTheNetworkAndTheItemsSaySo) {
  EXPECT_EQ(String(makerWebHost::hostName), "example.invalid");
  EXPECT_FALSE(globVersionUp::hostIsSetUp());
  globVersionUp::checkSetUp = false;
  // Added to the Help menu so that the change to its text can be seen alongside that of autoItem.
  auto now = make<MenuItem>("Update Software Now...", "HelpUpdateSoftware");
  bar->Child("HelpMenu")->Append(now);
  startChecker();
  autoItem->Checked = true;
  globVersionUp::initCheckWebUpdate();
  EXPECT_EQ(phase(), 0);
  EXPECT_FALSE(autoItem->Checked);
  EXPECT_EQ(autoItem->Text, "Auto Verify for Update (not set up)");
  EXPECT_EQ(now->Text, "Update Software Now... (not set up)");
  // Asked by hand, each item tells why, and neither writes the marker.
  globVersionUp::updateNow();
  globVersionUp::switchAutoCheckUpdate();
  EXPECT_EQ(phase(), 0);
  EXPECT_FALSE(marker()->Exists());
  // One dialog for each of the two calls by hand, so the automatic check before them showed none.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  for (const auto& q : dialogs->asked) EXPECT_EQ(q.message, generalUtils::MU("updateNotSetUp"));
  // Asking by hand must not append the "(not set up)" ending a second time.
  EXPECT_EQ(now->Text, "Update Software Now... (not set up)");
  EXPECT_TRUE(server.targets.empty());
}
