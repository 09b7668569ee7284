#pragma once
// Tests of a high-density screen run in a child process of the same test program at a scale factor of 2:
// Qt reads the factor when the application starts. The parent runs the one test again in the child and
// checks that it passed there.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testSupport {

// Whether this process is the child at a scale factor of 2.
inline bool inScaledChild() {
  return std::getenv("ZIB_SCALED_CHILD") != nullptr;
}

// Runs the current test in a child at a scale factor of 2, whichever shard of the program the parent is.
inline void runScaled() {
  std::error_code ec;
  std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  ASSERT_FALSE(ec);
  const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string cmd =
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX ZIB_SCALED_CHILD=1 QT_SCALE_FACTOR=2 "
      "QT_QPA_PLATFORM=offscreen '" +
      self + "' --gtest_filter=" + t->test_suite_name() + "." + t->name() + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = ::pclose(p);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
}

}  // namespace testSupport
