// What the start finds in the folder of recovery copies, read from records as other programs (or a damaged
// disk) leave them, and the copies' preferences as the file holds them.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/generalUtils.h"
#include "foundation/traceCapture.h"
#include "framework/documents/docRecovery.h"
#include "framework/objects/globQEL.h"
#include "platform/FolderItem.h"
#include "platform/Process.h"
#include "support/testSupport.h"

namespace fs = std::filesystem;

namespace {
class RecoveryFolder : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    SpecialFolder::setState(root + "/state");
    copies = root + "/state/zib/recovery";
  }
  void TearDown() override {
    SpecialFolder::setState("");
    FolderTest::TearDown();
  }
  // A record and its copy as a program writes them, the record's lines given whole.
  void leave(const String& base, const String& recordText, const String& copyBytes = "not a store") const {
    fs::create_directories(copies);
    std::ofstream(copies + "/" + base + ".record", std::ios::binary) << recordText;
    std::ofstream(copies + "/" + base + ".vyx", std::ios::binary) << copyBytes;
  }
  static String record(const String& base, const std::vector<String>& lines) {
    String text = "zib recovery copy 1\ncopy=" + base + ".vyx\n";
    for (const String& l : lines) text += l + "\n";
    return text;
  }
  static String secondsAgo(int64_t seconds) {
    return "time=" + std::to_string(int64_t(std::time(nullptr)) - seconds);
  }
  String copies;
  // Every program that wrote a record is gone, unless it is named "running".
  testSupport::Restore<std::function<bool(const String&)>> running{
      Process::testIsRunning, [](const String& who) { return who == "h/b/1/running"; }};
};

const docRecovery::Found* named(const std::vector<docRecovery::Found>& found, const String& recordName) {
  for (const auto& f : found)
    if (f.recordName == recordName) return &f;
  return nullptr;
}
}  // namespace

TEST_F(RecoveryFolder, RecordsThatDoNotReadAreFoundAsUnreadableAndNoneNamesAPathElsewhere) {
  struct Case {
    const char* base;
    String text;
    bool listed, readable;
  };
  const String gone = "process=h/b/1/gone";
  const std::vector<Case> cases = {
      {"fine", record("fine", {"kind=0", "file=/home/pupil/Notes.vyx", "title=Notes", gone, secondsAgo(60)}),
       true, false},
      {"running", record("running", {"kind=0", "title=Open", "process=h/b/1/running", secondsAgo(60)}), false,
       false},
      {"otherversion", "zib recovery copy 2\ncopy=otherversion.vyx\nkind=0\n" + gone + "\n" + secondsAgo(60),
       true, false},
      {"empty", "", true, false},
      {"upward", "zib recovery copy 1\ncopy=../../Notes.vyx\nkind=0\n" + gone + "\n" + secondsAgo(60), true,
       false},
      {"slash", "zib recovery copy 1\ncopy=a/Notes.vyx\nkind=0\n" + gone + "\n" + secondsAgo(60), true,
       false},
      {"relative", record("relative", {"kind=0", "file=Notes.vyx", gone, secondsAgo(60)}), true, false},
      {"kind", record("kind", {"kind=4", gone, secondsAgo(60)}), true, false},
      {"notime", record("notime", {"kind=1", gone}), true, false},
  };
  for (const Case& c : cases) leave(c.base, c.text);
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const docRecovery::Found* f = named(found, String(c.base) + ".record");
    ASSERT_EQ(f != nullptr, c.listed);
    if (!f) continue;
    EXPECT_FALSE(f->readable);
    // A record that does not read is set aside with the copy of its own name, never with a path it names.
    if (f->title == c.base) {
      EXPECT_EQ(f->copyName, String(c.base) + ".vyx");
    }
  }
  const docRecovery::Found* fine = named(found, "fine.record");
  ASSERT_TRUE(fine);
  EXPECT_EQ(fine->title, "Notes");
  EXPECT_EQ(fine->file, "/home/pupil/Notes.vyx");
  EXPECT_EQ(fine->copyName, "fine.vyx");
  // Looking removes nothing and makes nothing.
  EXPECT_TRUE(fs::exists(copies + "/running.record"));
  EXPECT_EQ(std::distance(fs::directory_iterator(copies), fs::directory_iterator()), 2 * long(cases.size()));
}

TEST_F(RecoveryFolder, TitlesAndPathsComeBackWithTheirLineBreaksAndPercentSigns) {
  leave("odd", record("odd", {"kind=1", "file=/home/pupil/100%25 sure.agda",
                              "title=Line%0Aand%0Dmore %25 %41", "process=h/b/1/gone", secondsAgo(5)}));
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].title, "Line\nand\rmore % %41");
  EXPECT_EQ(found[0].file, "/home/pupil/100% sure.agda");
  EXPECT_EQ(found[0].kind, 1);
}

TEST_F(RecoveryFolder, CopiesOlderThanThirtyDaysGoAtTheLookWithATraceLine) {
  TraceCapture trace;
  const String gone = "process=h/b/1/gone";
  leave("old", record("old", {"kind=0", "title=Old notes", gone, secondsAgo(31 * 86400)}));
  leave("recent", record("recent", {"kind=0", "title=Recent", gone, secondsAgo(29 * 86400)}));
  // A program that still runs keeps its copy, however old.
  leave("running",
        record("running", {"kind=0", "title=Open", "process=h/b/1/running", secondsAgo(40 * 86400)}));
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].title, "Recent");
  for (const char* name : {"old.record", "old.vyx"}) EXPECT_FALSE(fs::exists(copies + "/" + name)) << name;
  for (const char* name : {"recent.record", "recent.vyx", "running.record"})
    EXPECT_TRUE(fs::exists(copies + "/" + name)) << name;
  EXPECT_TRUE(trace.has("<docRecovery> recovery copy older than 30 days removed: old.vyx (Old notes)"));
}

TEST_F(RecoveryFolder, TheOfferNamesTheFolderOrSaysTheDocumentWasNeverSaved) {
  testSupport::Restore<Ref<someParams>> query{globQEL::globStyleQuery};
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  globQEL::init();
  struct Case {
    String file;
    Integer language;
    String folder;
  };
  const std::vector<Case> cases = {
      {"/home/pupil/a/Notes.vyx", 0, " \xE2\x80\x94 /home/pupil/a \xE2\x80\x94 copy of "},
      {"/Notes.vyx", 0, " \xE2\x80\x94 / \xE2\x80\x94 copy of "},
      {"", 0, " \xE2\x80\x94 never saved \xE2\x80\x94 copy of "},
      {"", 1, " \xE2\x80\x94 jamais enregistré \xE2\x80\x94 copie du "},
  };
  for (const Case& c : cases) {
    generalUtils::theApplicationLanguage = c.language;
    docRecovery::Found f;
    f.file = c.file;
    f.title = "Notes";
    f.time = 1767000000;
    const String line = docRecovery::describe(f);
    EXPECT_EQ(line.rfind("\"Notes\"" + c.folder, 0), 0u) << line;
    // The time of the copy follows, to the minute.
    EXPECT_EQ(line.size(), String("\"Notes\"" + c.folder).size() + String("2025-12-29 09:20").size()) << line;
  }
}

TEST_F(RecoveryFolder, PreferencesKeepTheirDefaultsAgainstValuesThatMakeNoSense) {
  testSupport::Restore<String> name{generalUtils::theApplicationName, "Zib! Quarn"};
  testSupport::Restore<bool> keep{docRecovery::keepCopies, true};
  testSupport::Restore<double> idle{docRecovery::idleSeconds, 30};
  testSupport::Restore<double> longest{docRecovery::longestSeconds, 120};
  testSupport::Restore<double> pause{docRecovery::pauseSeconds, 2};
  testSupport::Restore<double> wait{docRecovery::waitSeconds, 300};
  const Ref<FolderItem> file = generalUtils::myPreferencesFolder()->Child("recovery.txt");
  testSupport::writeBytes(file, "idle = 5\nlongest=0\npause=-3\nwait=soon\nkeep=0\nnoise\nother=7\n");
  docRecovery::readPreferences();
  EXPECT_FALSE(docRecovery::keepCopies);
  EXPECT_EQ(docRecovery::idleSeconds, 5);
  EXPECT_EQ(docRecovery::longestSeconds, 120);
  EXPECT_EQ(docRecovery::pauseSeconds, 2);
  EXPECT_EQ(docRecovery::waitSeconds, 300);
  // What is written reads back as it stood.
  docRecovery::keepCopies = true;
  docRecovery::waitSeconds = 0.5;
  ASSERT_TRUE(docRecovery::writePreferences());
  docRecovery::keepCopies = false;
  docRecovery::idleSeconds = docRecovery::waitSeconds = 99;
  docRecovery::readPreferences();
  EXPECT_TRUE(docRecovery::keepCopies);
  EXPECT_EQ(docRecovery::idleSeconds, 5);
  EXPECT_EQ(docRecovery::waitSeconds, 0.5);
}
