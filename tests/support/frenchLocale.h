#pragma once
// Running a test under a French locale, as a French user's session starts the program: LANG=fr_FR.UTF-8,
// which QApplication hands to the C library. The environment is read once at start-up, so the test runs
// again in a child process of this test program. A machine without a compiled French locale gets one
// built with localedef into a temporary folder (LOCPATH).
//
//   TEST(S, N) {
//     if (!testSupport::inFrenchChild()) return testSupport::runUnderFrenchLocale();
//     ... checks, now under the French locale ...
//   }

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <locale.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/testSupport.h"

namespace testSupport {

inline bool inFrenchChild() {
  return std::getenv("ZIB_FRENCH_CHILD") != nullptr;
}

namespace frenchLocaleDetail {
inline bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t from = 0;
  while (from <= dirs.size()) {
    size_t to = dirs.find(':', from);
    if (to == std::string::npos) to = dirs.size();
    if (::access((dirs.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

// Output and exit status of a shell command.
inline int run(const std::string& command, std::string& output) {
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace frenchLocaleDetail

// Runs the current test again in a child process under the French locale and expects it to pass there.
// Skips only when the machine has no French locale and nothing to build one with.
inline void runUnderFrenchLocale() {
  namespace d = frenchLocaleDetail;
  std::string locpath;
  if (locale_t fr = ::newlocale(LC_ALL_MASK, "fr_FR.UTF-8", locale_t(nullptr))) {
    ::freelocale(fr);
  } else {
    const char* sources = "/usr/share/i18n/locales/fr_FR";
    if (!d::onPath("localedef") || !std::filesystem::exists(sources))
      GTEST_SKIP() << "no compiled fr_FR.UTF-8 locale, and no localedef or locale sources (" << sources
                   << ", Debian package 'locales') to build one";
    locpath = makeTempFolder("zibloc");
    ASSERT_FALSE(locpath.empty());
    std::string out;
    d::run("localedef -c -i fr_FR -f UTF-8 '" + locpath + "/fr_FR.UTF-8'", out);
    ASSERT_TRUE(std::filesystem::exists(locpath + "/fr_FR.UTF-8/LC_NUMERIC"))
        << "localedef could not build fr_FR.UTF-8:\n"
        << out;
  }
  std::error_code ec;
  std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  ASSERT_FALSE(ec) << ec.message();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // The child runs this one test, whichever shard of the program the parent is.
  std::string command =
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX ZIB_FRENCH_CHILD=1 LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 "
      "LANGUAGE=fr ";
  if (!locpath.empty()) command += "LOCPATH='" + locpath + "' ";
  command += "'" + self + "' --gtest_filter='" + name + "'";
  std::string output;
  int status = d::run(command, output);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

// In the child: whether the C library really runs under the French locale (its decimal separator is ",").
inline bool cLibraryIsFrench() {
  const char* point = std::localeconv()->decimal_point;
  return point && std::string(point) == ",";
}

}  // namespace testSupport
