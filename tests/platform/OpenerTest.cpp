// The desktop's opener is heard: a file it finds no program for is reported back to the caller, once,
// without holding the program meanwhile. A stand-in for the desktop's opener answers as it does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Opener.h"
#include "support/testSupport.h"

namespace {
class DesktopOpener : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    // The stand-in reads the answer kept beside it, notes the file it was given and ends with the answer.
    const Ref<FolderItem> opener = rootItem()->Child("xdg-open");
    testSupport::writeBytes(opener,
                            "#!/bin/sh\n"
                            "here=$(dirname \"$0\")\n"
                            "answer=$(cat \"$here/answer\")\n"
                            "printf '%s' \"$1\" > \"$here/given\"\n"
                            "exit \"$answer\"\n");
    ::chmod(opener->AbsolutePath().c_str(), 0755);
    ::setenv("PATH", (root + ":" + savedPath_).c_str(), 1);
    Opener::stopRecording();
  }
  void TearDown() override {
    Opener::startRecording();
    ::setenv("PATH", savedPath_.c_str(), 1);
    FolderTest::TearDown();
  }
  template <class F>
  static bool eventsUntil(F done) {
    const double end = Microseconds() + 5e6;
    while (!done() && Microseconds() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
  }

 private:
  String savedPath_;
};
}  // namespace

TEST_F(DesktopOpener, AFileNoProgramReadsIsReportedOnceAndTheCallDoesNotWait) {
  testSupport::writeBytes(rootItem()->Child("answer"), "3");
  const Ref<FolderItem> guide = rootItem()->Child("Guide.pdf");
  testSupport::writeBytes(guide, "%PDF-1.4");
  int failures = 0;
  EXPECT_TRUE(openWithSystem(guide, [&] { ++failures; }));
  EXPECT_EQ(failures, 0);
  ASSERT_TRUE(eventsUntil([&] { return failures > 0; }));
  EXPECT_EQ(testSupport::readBytes(rootItem()->Child("given")), guide->AbsolutePath());
  QCoreApplication::processEvents();
  EXPECT_EQ(failures, 1);
}

TEST_F(DesktopOpener, AFileTheOpenerTakesIsNoFailure) {
  testSupport::writeBytes(rootItem()->Child("answer"), "0");
  const Ref<FolderItem> guide = rootItem()->Child("Guide.pdf");
  testSupport::writeBytes(guide, "%PDF-1.4");
  // Then a file that no program reads: by the time its report comes, the first opener has long ended.
  bool firstFailed = false, secondFailed = false;
  EXPECT_TRUE(openWithSystem(guide, [&] { firstFailed = true; }));
  ASSERT_TRUE(eventsUntil([&] { return rootItem()->Child("given")->Exists(); }));
  testSupport::writeBytes(rootItem()->Child("answer"), "4");
  EXPECT_TRUE(openWithSystem(guide, [&] { secondFailed = true; }));
  ASSERT_TRUE(eventsUntil([&] { return secondFailed; }));
  EXPECT_FALSE(firstFailed);
}
