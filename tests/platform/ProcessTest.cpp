#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FolderItem.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

namespace {
// When the process started, read here on its own from /proc/<pid>/stat (the 20th field after the
// command's closing parenthesis); "" when it is gone.
String startedAt(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const String stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == String::npos) return String();
  std::istringstream rest(stat.substr(close + 2));
  String field;
  for (int i = 0; i < 20 && rest >> field; ++i) {
  }
  return field;
}

// A child that waits to be killed; killed and reaped when the guard goes.
struct Child {
  pid_t pid = ::fork();
  Child() {
    if (pid == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  void end() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~Child() { end(); }
};

// An environment variable set (or unset) for the test, put back after.
struct EnvironmentKept {
  String name;
  std::optional<String> before;
  EnvironmentKept(const char* variable, const char* value) : name(variable) {
    if (const char* now = std::getenv(variable)) before = String(now);
    if (value)
      ::setenv(variable, value, 1);
    else
      ::unsetenv(variable);
  }
  ~EnvironmentKept() {
    if (before)
      ::setenv(name.c_str(), before->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
};
}  // namespace

TEST(ProcessIdentity, NamesThisProgramInFourPartsAndFitsAFileName) {
  const std::vector<String> parts = Split(Process::identity(), "/");
  ASSERT_EQ(parts.size(), 4u) << Process::identity();
  for (const String& part : parts) EXPECT_FALSE(part.empty()) << Process::identity();
  EXPECT_EQ(parts[2], std::to_string(::getpid()));
  EXPECT_EQ(parts[3], startedAt(::getpid()));
  const String name = Process::identityForName();
  EXPECT_EQ(name.size(), Process::identity().size());
  EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-."),
            String::npos)
      << name;
}

TEST(ProcessIdentity, ARunningProgramIsToldFromOneGoneOrANumberReused) {
  const std::vector<String> own = Split(Process::identity(), "/");
  ASSERT_EQ(own.size(), 4u);
  const String here = own[0] + "/" + own[1] + "/";
  Child child;
  ASSERT_GT(child.pid, 0);
  const String childStart = startedAt(child.pid);
  ASSERT_FALSE(childStart.empty());
  const String childIdentity = here + std::to_string(child.pid) + "/" + childStart;
  struct Case {
    String who;
    bool running;
  };
  const std::vector<Case> cases = {
      {Process::identity(), true},
      {childIdentity, true},
      // The same number started at another moment: a later process that took the number.
      {here + std::to_string(child.pid) + "/" + childStart + "1", false},
      {here + own[2] + "/" + own[3] + "0", false},
      // The machine started again since: no program of before runs.
      {own[0] + "/another-boot/" + own[2] + "/" + own[3], false},
      // Another machine sharing the home: it cannot be seen from here, so it is never taken for gone.
      {"another-machine/" + own[1] + "/1/1", true},
      {"", false},
      {here + "12", false},
      {here + "0/1", false},
      {here + "-4/1", false},
      {here + "12x/1", false},
      {Process::identity() + "/more", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Process::isRunning(c.who), c.running) << c.who;
  // Killed and not reaped yet by its parent, its number still answers: it runs nothing all the same.
  ::kill(child.pid, SIGKILL);
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, id_t(child.pid), &info, WEXITED | WNOWAIT), 0);
  EXPECT_FALSE(Process::isRunning(childIdentity)) << "a program killed, not reaped";
  child.end();
  EXPECT_FALSE(Process::isRunning(childIdentity)) << "a program killed and gone";
}

TEST(ProcessIdentity, ATestIdentityStandsForThisProgramUntilPutBack) {
  const String real = Process::identity();
  platformTesting::setProcessIdentity("testhost/boot/100/7");
  EXPECT_EQ(Process::identity(), "testhost/boot/100/7");
  EXPECT_EQ(Process::identityForName(), "testhost-boot-100-7");
  platformTesting::setProcessIdentity("");
  EXPECT_EQ(Process::identity(), real);
}

TEST(StateFolder, FollowsTheStateHomeWhenItIsAnAbsolutePath) {
  EnvironmentKept home("HOME", "/home/pupil");
  struct Case {
    const char* stateHome;  // nullptr: not set
    String expected;
  };
  const std::vector<Case> cases = {
      {"/var/pupil/state", "/var/pupil/state"},
      {nullptr, "/home/pupil/.local/state"},
      {"", "/home/pupil/.local/state"},
      // A relative path is not a state home: the default stands.
      {"state", "/home/pupil/.local/state"},
  };
  for (const Case& c : cases) {
    EnvironmentKept state("XDG_STATE_HOME", c.stateHome);
    EXPECT_EQ(SpecialFolder::State()->AbsolutePath(), c.expected) << (c.stateHome ? c.stateHome : "unset");
  }
  SpecialFolder::setState("/tmp/given");
  EXPECT_EQ(SpecialFolder::State()->AbsolutePath(), "/tmp/given");
  SpecialFolder::setState("");
  EXPECT_EQ(SpecialFolder::State()->AbsolutePath(), String(std::getenv("XDG_STATE_HOME")));
}

TEST(StateFolder, AProgramKeptWithinAFolderFindsEveryFolderOfTheUsersThere) {
  const char* variables[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_STATE_HOME",
                             "XDG_DATA_HOME", "XDG_CACHE_HOME",  "XDG_RUNTIME_DIR"};
  std::vector<std::unique_ptr<EnvironmentKept>> kept;
  for (const char* v : variables) kept.push_back(std::make_unique<EnvironmentKept>(v, nullptr));
  ::setenv("HOME", "/home/pupil", 1);
  // A relative folder would follow wherever the program is started from.
  EXPECT_FALSE(SpecialFolder::keepWithin("kept"));
  EXPECT_EQ(String(std::getenv("HOME")), "/home/pupil");

  const String root = testSupport::makeTempFolder("kept") + "/run/";
  ASSERT_TRUE(SpecialFolder::keepWithin(root));
  const String clean = root.substr(0, root.size() - 1);
  for (const char* v : variables) {
    ASSERT_NE(std::getenv(v), nullptr) << v;
    const String path = std::getenv(v);
    EXPECT_EQ(path.rfind(clean + "/", 0), 0u) << v << " " << path;
    EXPECT_TRUE(std::filesystem::is_directory(path)) << v;
  }
  EXPECT_EQ(SpecialFolder::State()->AbsolutePath(), clean + "/state");
  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), clean + "/config");
  // Qt takes a runtime folder only when no one else may enter it.
  const auto runtime = std::filesystem::status(std::getenv("XDG_RUNTIME_DIR")).permissions();
  EXPECT_EQ(runtime & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}
