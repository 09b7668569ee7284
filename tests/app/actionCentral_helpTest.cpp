// The Help menu's commands: advice, the user guide, the two web pages, the automatic-check switch and the
// update now, each told by its item's name.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/actionCentral.h"
#include "app/globVersionUp.h"
#include "app/versionChecker.h"
#include "foundation/makerWebHost.h"
#include "help/assistantSupport.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "updateCheckSupport.h"

namespace {
// Runs a Help command with no window and an item that has a name but no text, which shows that the
// name alone picks the command.
bool help(const String& name) {
  return actionCentral::actionHelp(nullptr, make<MenuItem>("", name));
}
}  // namespace

TEST_F(UpdateCheckTest, HelpAdviceWithoutAnAssistantAnswersFalse) {
  for (const char* name : {"helpAskTip", "HELPASKINDEX"}) EXPECT_FALSE(help(name)) << name;
  // A name that is not handled here and a missing item both answer false, with no box shown and
  // nothing opened.
  EXPECT_FALSE(help("AppleAboutMe"));
  EXPECT_FALSE(actionCentral::actionHelp(nullptr, nullptr));
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_TRUE(Opener::recorded().empty());
}

TEST_F(UpdateCheckTest, HelpWebItemsOpenTheirAddresses) {
  struct Case {
    const char* name;
    String address;
  };
  const Case cases[] = {
      {"helpGoWeb", makerWebHost::address("/")},
      {"HelpGoWebZib", generalUtils::MU("ZibURL")},
  };
  for (const Case& c : cases) {
    // Starts an empty record for each case, so the count of one below belongs to this item only.
    Opener::startRecording();
    EXPECT_TRUE(help(c.name));
    ASSERT_EQ(Opener::recorded().size(), 1u) << c.name;
    EXPECT_EQ(Opener::recorded()[0].kind, "url");
    EXPECT_EQ(Opener::recorded()[0].target, c.address);
  }
  // `rfind` with position 0 can match only at the very start, so this checks that the address
  // begins with https.
  EXPECT_EQ(generalUtils::MU("ZibURL").rfind("https://", 0), 0u);
}

TEST_F(UpdateCheckTest, HelpUserGuideMissingShowsTheStopBox) {
  for (Integer language : {0, 1}) {
    // Each language must put exactly one box, so the box of the previous pass is forgotten first.
    dialogs->asked.clear();
    generalUtils::theApplicationLanguage = language;
    EXPECT_FALSE(help("HelpOpenPDF"));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].style, 16);
    EXPECT_EQ(dialogs->asked[0].message,
              generalUtils::MU("docNotFound") + EndOfLine() + "[" + generalUtils::MU("UserGuidePDF") + "]");
  }
  // Found in the "pdf" folder: handed to the system.
  generalUtils::theApplicationLanguage = 0;
  ASSERT_TRUE(appFolder()->Child("pdf")->CreateAsFolder());
  testSupport::writeBytes(appFolder()->Child("pdf")->Child("ZibQuarn Guide.pdf"), "%PDF-1.4");
  EXPECT_TRUE(help("helpOpenPDF"));
  // One entry in all: the two passes with a missing guide never reached the opener.
  ASSERT_EQ(Opener::recorded().size(), 1u);
  EXPECT_EQ(Opener::recorded()[0].target,
            appFolder()->Child("pdf")->Child("ZibQuarn Guide.pdf")->AbsolutePath());
}

TEST_F(UpdateCheckTest, HelpUserGuideThatNoProgramOpensNamesTheGuidesFile) {
  struct Case {
    Integer language;
    String guide;
    String says;
  };
  const Case cases[] = {
      {0, "ZibQuarn Guide.pdf", "No program on this computer could open the user guide."},
      {1, "Guide ZibVorra.pdf", "Aucun logiciel de cet ordinateur n'a pu ouvrir le guide d'utilisation."},
  };
  ASSERT_TRUE(appFolder()->Child("pdf")->CreateAsFolder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guide);
    generalUtils::theApplicationLanguage = c.language;
    const Ref<FolderItem> guide = appFolder()->Child("pdf")->Child(c.guide);
    testSupport::writeBytes(guide, "%PDF-1.4");
    // The check shared by both failures. An assertion that fails in here leaves only the lambda,
    // and the test goes on with its next line.
    const auto toldWhereItLies = [&] {
      ASSERT_EQ(dialogs->asked.size(), 1u);
      EXPECT_EQ(dialogs->asked[0].kind, "msgBox");
      EXPECT_EQ(dialogs->asked[0].style, 16);
      const String& message = dialogs->asked[0].message;
      EXPECT_EQ(message.rfind(c.says, 0), 0u) << message;
      EXPECT_NE(message.find("[" + guide->AbsolutePath() + "]"), String::npos) << message;
    };
    // No opener at all: refused at once.
    dialogs->asked.clear();
    Opener::startRecording(Opener::Answer::Refuses);
    EXPECT_FALSE(help("helpOpenPDF"));
    ASSERT_EQ(Opener::recorded().size(), 1u);
    EXPECT_EQ(Opener::recorded()[0].target, guide->AbsolutePath());
    toldWhereItLies();
    // The desktop's opener takes the guide, then finds no reader for it.
    dialogs->asked.clear();
    Opener::startRecording(Opener::Answer::FailsLater);
    // The opener accepts the file, so the command answers true and no box is shown yet. The
    // failure is delivered by the event loop, which is why the box appears only after
    // `processEvents`.
    EXPECT_TRUE(help("helpOpenPDF"));
    EXPECT_TRUE(dialogs->asked.empty());
    QCoreApplication::processEvents();
    toldWhereItLies();
    // Opened: nothing to tell.
    Opener::startRecording();
    dialogs->asked.clear();
    EXPECT_TRUE(help("helpOpenPDF"));
    // Gives a late failure the chance to arrive before the test concludes that there was none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs->asked.empty());
  }
  // The language was set directly, with nothing to restore it, so it is put back by hand.
  generalUtils::theApplicationLanguage = 0;
}

TEST_F(UpdateCheckTest, HelpSwitchAndUpdateNowGoToTheUpdateCheck) {
  startChecker();
  EXPECT_TRUE(help("HelpAutoVerifyUpdate"));
  // The marker file means that the automatic check is off, so it exists exactly when the item is
  // unchecked. The second choice, in other letter case, reverses both.
  EXPECT_TRUE(marker()->Exists());
  EXPECT_FALSE(autoItem->Checked);
  EXPECT_TRUE(help("helpAutoVerifyUpdate"));
  EXPECT_FALSE(marker()->Exists());
  EXPECT_TRUE(autoItem->Checked);

  // The reply is set before the command because the request starts at once: phase 1 while it runs,
  // phase 3 when the 404 has come back.
  server.reply = HttpTestServer::answer("not found", 404);
  EXPECT_TRUE(help("HelpUpdateSoftware"));
  EXPECT_EQ(phase(), 1);
  waitForOutcome();
  EXPECT_EQ(phase(), 3);
  EXPECT_TRUE(dialogs->asked.empty());
  // The first choice failed silently; this one tells the user. The server still has one request,
  // so the known failure was reported without asking again.
  EXPECT_TRUE(help("helpupdatesoftware"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("noNetwork"));
  EXPECT_EQ(server.targets.size(), 1u);
}

TEST_F(UpdateCheckTest, HelpUpdateNowBeforeStartUpMadeTheCheckerStillAsks) {
  // Takes away both objects, so the command has to make the checker itself.
  globVersionUp::vChecker = nullptr;
  globVersionUp::dlManager = nullptr;
  platformTesting::setConnected(false);
  EXPECT_TRUE(help("HelpUpdateSoftware"));
  ASSERT_TRUE(globVersionUp::vChecker);
  // Without a connection no check is started: the phase stays 0 and the box comes at once.
  EXPECT_EQ(phase(), 0);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, generalUtils::MU("noNetwork"));
}

namespace {
// Adds nothing to the fixture; the test framework names a suite after its class, so this gives the
// test a suite name of its own.
class HelpMenuAsksTheAssistant : public assistantTest::Assistant {};
}  // namespace

TEST_F(HelpMenuAsksTheAssistant, AdviceOpensTheFittingPageAndTheIndexItemTheIndex) {
  writeHelpFile(assistantTest::threePages);
  auto p = newPlanner();
  struct Case {
    const char* item;
    // The page each item must open: the tip item leads to the page that fits the window, the index
    // item to the index.
    String page;
  } cases[] = {{"HelpAskTip", "I0-0"}, {"helpAskIndex", "I00"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(actionCentral::actionHelp(p->theWindow(), make<MenuItem>("", c.item))) << c.item;
    EXPECT_TRUE(boyOf(p)->talking);
    EXPECT_EQ(bubbleOf(p)->helpPage, c.page) << c.item;
  }
  // A window whose document has no assistant answers as before.
  qelDocument::helperBoyMaker = nullptr;
  auto bare = newDocument();
  EXPECT_FALSE(bare->helperBoy);
  EXPECT_FALSE(actionCentral::actionHelp(bare->theWindow(), make<MenuItem>("", "HelpAskTip")));
}
