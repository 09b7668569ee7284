// Every test program runs with one QApplication made before anything else, headless (or on E2E_DISPLAY),
// with the special folders pointed away from the user's home, and with fonts of their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "framework/objects/globQEL.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Opener.h"
#include "platform/testing/platformTesting.h"
#include "store/bSerialFactory.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"
#include "support/wiring.h"

// On a desktop the toolkit talks to the session bus, whose library keeps a buffer for the life of the
// process; the leak checker is told to leave it alone.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

// The address checker's hook on dynamic thread-local storage can take a heap block for a header of an old C
// library when it happens to lie at one offset in its page, and the leak checker then reads a range that
// does not exist and dies at exit after every test passed. The tests load no library whose thread-local
// storage alone holds memory, so the hook is left off. The tests' own undefined-behaviour checks trap
// (tests/CMakeLists.txt): the checker's handler tells where.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0:handle_sigill=1";
}

namespace {
// Puts the wiring back as the program's entry left it after each test, and what the platform keeps for
// the run besides (the file dialogs' memory), so that the tests pass in any order.
class WiringPutBack : public ::testing::EmptyTestEventListener {
 public:
  explicit WiringPutBack(const testSupport::WiredKept& kept) : kept_(kept) {}
  void OnTestEnd(const ::testing::TestInfo&) override {
    kept_.putBack();
    Modal::setFileDialogMemory(dialogs_);
  }

 private:
  const testSupport::WiredKept& kept_;
  const Modal::FileDialogMemory dialogs_ = Modal::fileDialogMemory();
};

// Tells whether the program ran its tests, rather than listing them or printing its help.
class RunStarted : public ::testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const ::testing::UnitTest&) override { started = true; }
  bool started = false;
};

// A run that selects no test passes while it checks nothing: a filter or a shard that matches no name is a
// failure, said as such. GoogleTest leaves a shard empty only when the program has fewer tests than shards.
bool ranNoTest(const RunStarted& run) {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  if (!run.started || unit.test_to_run_count() > 0) return false;
  const std::string filter = GTEST_FLAG_GET(filter);
  std::fprintf(stderr, "\nNo test ran: the filter \"%s\" selects none of the program's %d tests",
               filter.c_str(), unit.total_test_count());
  const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
  const char* index = std::getenv("GTEST_SHARD_INDEX");
  if (shards && index)
    std::fprintf(stderr, " in its shard %s of %s (a shard is empty when it has fewer tests than shards)",
                 index, shards);
  std::fprintf(stderr, ".\n");
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  // A developer watches the program's sessions on the X display E2E_DISPLAY names.
  if (const char* display = std::getenv("E2E_DISPLAY"); display && *display) {
    setenv("DISPLAY", display, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The tests' own fonts and fontconfig settings (tests/CMakeLists.txt), whatever the machine has, unless
  // the run is to see the machine's fonts.
  if (const char* desktop = std::getenv("ZIB_DESKTOP_FONTS"); !desktop || !*desktop)
    setenv("FONTCONFIG_FILE", ZIB_TEST_FONTS, 1);
  if (!SpecialFolder::keepWithin(testSupport::makeTempFolder("zibhome"))) return 2;
  Application app(argc, argv);
  // The edition follows the build, whatever language the machine running the tests has.
  platformTesting::desktopLocale = String();
  // No test ever opens a real dialog.
  Modal::setResponder(std::make_shared<ScriptedResponder>());
  // Nor opens a file browser or a web page.
  Opener::startRecording();
  // The floors' wiring that every test shares (a test wires more for itself); what it leaves is put back
  // after each test, whatever the test wired or set.
  testSupport::wireFloors({"ui", "uiEditUtils", "winFactory", "globTROV", "dialogServices", "trovInterface"});
  // And the start-up's steps that every test shares: the messages of both editions and the makers of the
  // store's values.
  globQEL::init();
  bSerialFactory::create();
  testSupport::WiredKept wired;
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WiringPutBack(wired));
  auto* run = new RunStarted;
  ::testing::UnitTest::GetInstance()->listeners().Append(run);
  const int failed = RUN_ALL_TESTS();
  return ranNoTest(*run) ? 1 : failed;
}
