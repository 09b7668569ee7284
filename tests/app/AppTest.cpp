// The application object: the quit and its cancel, the close's files, the unhandled exception, and the
// About item refused while the start-up runs.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/startUpSupport.h"
#include "editing/bClipboard.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "platform/Clock.h"
#include "platform/testing/platformTesting.h"

namespace {
// Runs the event loop's pending work until the condition holds, for at most two seconds.
template <class F>
bool eventsUntil(F done) {
  // The clock counts in microseconds, so 2e6 is the two seconds. Without this limit a condition
  // that never comes true would hang the test run instead of failing it.
  const double end = Microseconds() + 2e6;
  while (!done() && Microseconds() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // The condition is asked once more, so work finished by the last round of events still counts
  // even when the time has run out.
  return done();
}
}  // namespace

// Follows a quit that the user calls off: the changed document raises one question, Cancel answers
// it, and the program must be back in its ordinary state apart from the beacon, which stays gone.
TEST_F(StartUpTest, CancellingASaveQuestionKeepsTheProgramRunningWithoutTheBeacon) {
  int enabling = 0;
  App::enableAllMenuItems = [&] { ++enabling; };
  startUp();
  app->eventNewDocument();
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  ASSERT_TRUE(initCentral::appBeacon);
  // Without a change there would be nothing to ask about and the quit would go through.
  docManagement::documentList[0]->setChanged(true);
  dialogs->buttons = {DialogButton::Cancel};
  app->Quit(0);
  EXPECT_EQ(dialogs->asked.size(), 1u);
  EXPECT_FALSE(app->hasQuit());
  // This flag has to be cleared after the cancel, since menu enabling below depends on it.
  EXPECT_FALSE(docManagement::duringApplicationQuitting);
  EXPECT_FALSE(initCentral::appBeacon);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  // Menus are enabled again; the About item with them.
  app->enableMenuItems();
  EXPECT_EQ(enabling, 1);
  // While quitting they are left alone.
  docManagement::duringApplicationQuitting = true;
  app->enableMenuItems();
  EXPECT_EQ(enabling, 1);
}

// Here the quit ends one step later than with Cancel: the save question is answered with Save, and
// the file dialog that follows gives no file.
TEST_F(StartUpTest, SaveAtTheQuitsQuestionThenCancellingTheFileDialogEndsTheQuit) {
  startUp();
  app->eventNewDocument();
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  docManagement::documentList[0]->setChanged(true);
  // "Save" on an untitled document asks where; no file is chosen.
  dialogs->buttons = {DialogButton::Action};
  // A null file stands for the dialog being cancelled.
  dialogs->files = {nullptr};
  app->Quit(0);
  // Two questions in order: the save question at index 0 and the file dialog at index 1. The size
  // is asserted because the next line reads the second entry.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[1].kind, "saveFile");
  EXPECT_FALSE(app->hasQuit());
  EXPECT_FALSE(docManagement::duringApplicationQuitting);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  // The document is still open and marked as changed; clearing the mark leaves no reason for a
  // save question when it is closed.
  docManagement::documentList[0]->setChanged(false);
}

TEST_F(StartUpTest, QuittingWithTracingOffWritesTheRecentFilesOnly) {
  startUp();
  Ref<FolderItem> file = rootItem()->Child("kept.vyx");
  testSupport::writeBytes(file, "");
  docManagement::docRecentRegister(file);
  // Asks for a message key that does not exist. The last check of the test shows that this leaves
  // no unKnownMU.txt behind when tracing is off.
  generalUtils::MU("noSuchMessageKeyAtAll");
  app->Quit(0);
  EXPECT_TRUE(app->hasQuit());
  Ref<FolderItem> prefs = generalUtils::myPreferencesFolder();
  ASSERT_TRUE(prefs);
  // The recent file is looked for by its absolute path anywhere in the text, so the rest of the
  // format of recents.txt is left open.
  EXPECT_NE(testSupport::readBytes(prefs->Child("recents.txt")).find(file->AbsolutePath()), String::npos);
  EXPECT_FALSE(appFolder()->Child("unKnownMU.txt")->Exists());
}

TEST_F(StartUpTest, AnUnhandledExceptionMarksTheQuitShowsTheStopBoxThenQuits) {
  int enabling = 0;
  App::enableAllMenuItems = [&] { ++enabling; };
  startUp();
  // The handler function is removed after the start-up, so what follows shows what the application
  // does with the report when no such function is set.
  Application::unhandledHandler = nullptr;
  const std::runtime_error error("broken");
  Application::reportUnhandled("test", &error);
  EXPECT_TRUE(docManagement::duringApplicationQuitting);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].style, 16);
  EXPECT_NE(dialogs->asked[0].message.find("broken"), String::npos);
  // With the quit already marked, enabling the menus must do nothing, so the counter stays at 0.
  app->enableMenuItems();
  EXPECT_EQ(enabling, 0);
  // The quit is not finished when the report returns, so the event loop is run until it is.
  EXPECT_TRUE(eventsUntil([&] { return app->hasQuit(); }));
}

TEST_F(StartUpTest, AboutIsRefusedWhileTheStartUpRuns) {
  // The start-up is never run here; raising its flag alone must be enough to refuse the item.
  docManagement::duringInitialisation = true;
  EXPECT_FALSE(app->menuHandler("appleaboutme"));
  // Shows that the false above is a refusal and not an unknown name: the handler exists, and is
  // found with capitals as well.
  EXPECT_TRUE(app->hasMenuHandler("AppleAboutMe"));
  EXPECT_TRUE(winFactory::docWindows.empty());
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(StartUpTest, TheForegroundStateDrivesTheClipboardExchange) {
  Keep<Integer> check{generalUtils::OS9clipboardCheck, 0};
  Ref<bClipboard> clip = uiEditUtils::theClipboard();
  // Emptied first, so that the text checked at the end can come from this test alone.
  clip->clean();
  app->eventDeactivate();
  // Reset after the first deactivation, so that the 2 expected below is the work of the
  // activation.
  generalUtils::OS9clipboardCheck = 0;
  clip->open();
  clip->cString = "copied here";
  clip->close();
  app->eventActivate();
  // The system clipboard is read two canvas frames from now.
  EXPECT_EQ(generalUtils::OS9clipboardCheck, 2);
  app->eventDeactivate();
  // Read through Qt and not through the program's own clipboard, which shows that the text has
  // really reached the system.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "copied here");
}

TEST_F(StartUpTest, TermOrInterruptAsksTheSaveQuestionOfAChangedDocumentAndItsCancelKeepsTheProgram) {
  startUp();
  app->eventNewDocument();
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  // Must come before the signals are raised: by default SIGTERM and SIGINT end the process, and
  // the test run with it.
  app->quitOnRequestsFromOutside();
  docManagement::documentList[0]->setChanged(true);
  // Ctrl+C in the terminal that started the program is SIGINT.
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // Cleared for each signal, so that the count of one question below belongs to the present one.
    dialogs->asked.clear();
    dialogs->buttons = {DialogButton::Cancel};
    ::raise(signal);
    // The question is not expected from within raise itself; it appears once the event loop has
    // run.
    EXPECT_TRUE(eventsUntil([&] { return !dialogs->asked.empty(); }));
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_FALSE(app->hasQuit());
    // The window must survive the first signal, as the second round needs the same changed
    // document still open.
    ASSERT_EQ(winFactory::docWindows.size(), 1u);
  }
}

TEST(CommandLine, HelpAndVersionAnswerAndEndOtherOptionsAreRefused) {
  testSupport::Restore<std::optional<String>> locale(platformTesting::desktopLocale);
  // One command line with its expected answer. Code -1 goes with silence on both streams, 0 with
  // text on the output stream, and 2 with text on the error stream. Only the beginnings of the
  // texts are given.
  struct Case {
    String desktop;
    std::vector<String> arguments;
    bool optionsLeft;
    int code;
    String outBegins, errBegins;
  };
  const Case cases[] = {
      {"en_GB.UTF-8", {"zib", "--help"}, false, 0, "Usage: zib [FILE...]", ""},
      {"fr_FR.UTF-8", {"zib", "--help"}, false, 0, "Utilisation : zib [FICHIER...]", ""},
      {"", {"zib", "a.vyx", "--version"}, false, 0, "Zib! Quarn 1.", ""},
      {"fr_CA", {"zib", "--version"}, true, 0, "Zib! Vorra 1.", ""},
      // Before Qt took its own options, the others wait.
      {"", {"zib", "-platform", "offscreen"}, false, -1, "", ""},
      {"", {"zib", "-x"}, true, 2, "", "zib: unknown option -x\nUsage: zib"},
      {"fr", {"zib", "a.vyx", "--nope"}, true, 2, "", "zib : option inconnue --nope\nUtilisation"},
      {"", {"zib", "a.vyx", "/tmp/b.agda"}, true, -1, "", ""},
      {"", {"zib"}, true, -1, "", ""},
      // -h is --help; "--" ends the options, so what follows it is a file, whatever it begins with.
      {"", {"zib", "-h"}, false, 0, "Usage: zib [FILE...]", ""},
      {"fr", {"zib", "a.vyx", "-h"}, true, 0, "Utilisation : zib [FICHIER...]", ""},
      {"", {"zib", "--", "-notes.vyx"}, true, -1, "", ""},
      {"", {"zib", "--", "--help"}, false, -1, "", ""},
      {"", {"zib", "--", "--version", "-h"}, true, -1, "", ""},
      {"", {"zib", "-x", "--", "a.vyx"}, true, 2, "", "zib: unknown option -x\nUsage: zib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop + " " + c.arguments.back());
    platformTesting::desktopLocale = c.desktop;
    String out, err;
    // The arguments include the program's name in first place. Both strings are filled by the
    // call, so they are made anew for each case.
    EXPECT_EQ(App::commandLineAnswer(c.arguments, c.optionsLeft, out, err), c.code);
    EXPECT_EQ(out.substr(0, c.outBegins.size()), c.outBegins);
    EXPECT_EQ(err.substr(0, c.errBegins.size()), c.errBegins);
    // The comparisons of beginnings pass for any text when the expected beginning is empty. These
    // two checks close that gap: a stream expected to be silent must be silent.
    EXPECT_EQ(out.empty(), c.outBegins.empty());
    EXPECT_EQ(err.empty(), c.errBegins.empty());
  }
}

TEST_F(StartUpTest, TheStartUpMakesNoPreferenceFolderButTheProgramsOwnInEitherEdition) {
  struct Case {
    String edition, folder;
  };
  const Case cases[] = {{"ZQLB 1.2.3 r123", "Zib! Quarn préférences"},
                        {"ZQLA 1.2.3 r123", "Zib! Vorra préférences"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    // Emptied for each edition, or the folder of the first would still be there when the second is
    // counted.
    std::filesystem::remove_all(root + "/prefs");
    std::filesystem::create_directories(root + "/prefs");
    Application::version().shortVersion = c.edition;
    // The name and the loaded mark are left from the previous round. Both are reset so that the
    // second start-up works from the new version text.
    generalUtils::theApplicationName.clear();
    initCentral::libraryLoaded = false;
    startUp();
    app->eventNewDocument();
    docManagement::docRecentSave();
    std::vector<String> made;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/prefs"))
      made.push_back(entry.path().filename().string());
    // The whole list is compared, so an additional folder fails the test just as a wrong name
    // does.
    EXPECT_EQ(made, std::vector<String>{c.folder});
    // The loop runs over a copy of the window list, because closing a window changes the list
    // itself and would upset the iteration.
    for (auto& w : std::vector(winFactory::docWindows)) w->CloseForQuit();
  }
}

TEST_F(StartUpTest, AFileDroppedOnADocumentWindowOpensAsFileOpenOpensIt) {
  startUp();
  app->eventNewDocument();
  ASSERT_EQ(winFactory::docWindows.size(), 1u);
  Ref<qelDocWindow> window = winFactory::docWindows[0];
  window->Show();
  // A copy in the test's own folder is dropped, which keeps the sample study file out of the
  // program's reach.
  const String copy = root + "/dropped.vyx";
  std::filesystem::copy_file(String(ZIB_TEST_DATA) + "/study.vyx", copy);
  EXPECT_TRUE(platformTesting::dropFiles(*window, {copy}));
  // The drop is accepted at once but the file is opened through the event loop, so the second
  // document has to be waited for.
  EXPECT_TRUE(eventsUntil([&] { return docManagement::documentList.size() == 2; }));
  EXPECT_TRUE(docManagement::documentIsRegistered(make<FolderItem>(copy)));
  // The same gate as File > Open: a folder is no document, and the pupil is told.
  EXPECT_TRUE(platformTesting::dropFiles(*window, {root}));
  EXPECT_TRUE(eventsUntil([&] { return !dialogs->asked.empty(); }));
  // Still two: the folder was accepted as a drop, as the true above shows, yet it made no
  // document.
  EXPECT_EQ(docManagement::documentList.size(), 2u);
}
