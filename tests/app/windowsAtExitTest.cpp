// The end of the program with every kind of window open: a child process opens them and ends as main
// ends, after which the windows that modules keep at namespace scope go with the program's statics.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/startUpSupport.h"
#include "dialogs/dialogHyperlink.h"
#include "foundation/debugWindow.h"
#include "framework/documents/qelBoxWindow.h"
#include "help/Hyper.h"
#include "help/globBulle.h"
#include "help/hyperEditor.h"

namespace {
const char* const childMark = "ZIB_WINDOWS_AT_EXIT";

// Runs this test program again on the one test, and answers its exit status with what it wrote.
int runChild(const String& filter, String& said) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = 0;
  const String command = String("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX ") + childMark + "=1 '" +
                         self + "' --gtest_filter=" + filter + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, got);
  return pclose(pipe);
}
}  // namespace

// The child: the console (tracing on), a study document, the help-page editor (shown, then hidden), the
// link dialog and the credits box, all still there when the program ends.
TEST_F(StartUpTest, WindowsAtExitChild) {
  if (!std::getenv(childMark)) GTEST_SKIP() << "run by the test below in a process of its own";
  marker("dw.ok");
  startUp();
  ASSERT_TRUE(debugWindow()->Visible());
  app->eventNewDocument();
  ASSERT_FALSE(winFactory::docWindows.empty());
  globBulle::showEditor(true);
  ASSERT_TRUE(globBulle::editorVisible());
  globBulle::showEditor(false);
  Hyper::theHyperlinkDialog = dialogHyperlink::create();
  winFactory::getSplashWindow(true)->Show();
}

TEST(ProgramEnd, EveryKindOfWindowStillOpenAtTheEndLetsTheProgramExitNormally) {
  if (std::getenv(childMark)) GTEST_SKIP();
  String said;
  const int status = runChild("StartUpTest.WindowsAtExitChild", said);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("[  PASSED  ] 1 test"), String::npos) << said;
}
