// What the start finds in the folder of recovery copies, read from records as other programs (or a damaged
// disk) leave them, and the copies' preferences as the file holds them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "foundation/generalUtils.h"
#include "foundation/traceCapture.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/docRecovery.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/Process.h"
#include "platform/Screen.h"
#include "platform/testing/platformTesting.h"
#include "store/pPlainString.h"
#include "support/scriptedResponder.h"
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
      platformTesting::processIsRunning, [](const String& who) { return who == "h/b/1/running"; }};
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
      // Values past what this program writes: a time no clock converts, a path with a step up, a copy of
      // another record's name, a kind that is more than its digit.
      {"farTime", record("farTime", {"kind=0", gone, "time=1e19"}), true, false},
      {"hugeTime", record("hugeTime", {"kind=0", gone, "time=10000000000000000000"}), true, false},
      {"upPath", record("upPath", {"kind=0", "file=/home/pupil/../../etc/notes.vyx", gone, secondsAgo(60)}),
       true, false},
      {"dotPath", record("dotPath", {"kind=0", "file=/home/./notes.vyx", gone, secondsAgo(60)}), true, false},
      {"otherCopy", "zib recovery copy 1\ncopy=fine.vyx\nkind=0\n" + gone + "\n" + secondsAgo(60), true,
       false},
      {"kindNoise", record("kindNoise", {"kind=0x", gone, secondsAgo(60)}), true, false},
      {"longTitle", record("longTitle", {"kind=0", "title=" + String(2000, 't'), gone, secondsAgo(60)}), true,
       false},
      // A record past its bound is not read at all.
      {"huge", record("huge", {"kind=0", gone, secondsAgo(60), "noise=" + String(70 * 1024, 'n')}), true,
       false},
  };
  for (const Case& c : cases) leave(c.base, c.text);
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const docRecovery::Found* f = named(found, String(c.base) + ".record");
    ASSERT_EQ(f != nullptr, c.listed);
    if (!f) continue;
    EXPECT_FALSE(f->readable);
    // A record that does not read names nothing: the copy is the one of its own name, never a path it names.
    if (f->title.empty()) {
      EXPECT_EQ(f->copyName, String(c.base) + ".vyx");
      EXPECT_TRUE(f->file.empty());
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
  // The time of an unreadable record is none: the offer's line tells no time it cannot convert.
  docRecovery::Found far;
  far.time = 1e19;
  const String line = docRecovery::describe(far);
  ASSERT_FALSE(line.empty());
  EXPECT_FALSE(line.back() >= '0' && line.back() <= '9') << line;
}

TEST_F(RecoveryFolder, OnlyPlainFilesOfTheFolderAreReadAndNoLinkIsFollowed) {
  const String gone = "process=h/b/1/gone";
  const String outside = root + "/outside";
  fs::create_directories(outside);
  std::ofstream(outside + "/elsewhere.record", std::ios::binary)
      << record("linked", {"kind=0", "title=Linked", gone, secondsAgo(60)});
  std::ofstream(outside + "/linked.vyx", std::ios::binary) << "not a store";
  fs::create_directories(copies);
  // A record that is a link, and a record whose copy is a link.
  fs::create_symlink(outside + "/elsewhere.record", copies + "/linked.record");
  leave("copyLink", record("copyLink", {"kind=0", "title=Link", gone, secondsAgo(60)}));
  fs::remove(copies + "/copyLink.vyx");
  fs::create_symlink(outside + "/linked.vyx", copies + "/copyLink.vyx");
  // A record that is a folder.
  fs::create_directories(copies + "/folder.record");
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  EXPECT_FALSE(named(found, "linked.record"));
  EXPECT_FALSE(named(found, "folder.record"));
  const docRecovery::Found* copyLink = named(found, "copyLink.record");
  ASSERT_TRUE(copyLink);
  EXPECT_FALSE(copyLink->readable);
}

TEST_F(RecoveryFolder, ManyRecordsNamingOneCopyAreNotOfferedAndTheCopyIsReadForItsOwnRecordOnly) {
  TraceCapture trace;
  const String gone = "process=h/b/1/gone";
  leave("one", record("one", {"kind=0", "title=One", gone, secondsAgo(60)}));
  const String other = "zib recovery copy 1\ncopy=one.vyx\nkind=0\n" + gone + "\n" + secondsAgo(60) + "\n";
  for (int i = 0; i < 3000; ++i)
    std::ofstream(copies + "/r" + std::to_string(i) + ".record", std::ios::binary) << other;
  // A record of 2 GiB that costs nothing on the disk, and one of a title longer than any.
  fs::resize_file(copies + "/r0.record", int64_t(1) << 31);
  std::ofstream(copies + "/long.record", std::ios::binary)
      << record("long", {"title=" + String(1 << 20, 't')});
  const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].recordName, "one.record");
  EXPECT_EQ(found[0].title, "One");
  size_t reads = 0;
  for (const String& line : trace.lines()) reads += line.rfind("[R] file read()", 0) == 0;
  EXPECT_LE(reads, 1u);
}

TEST_F(RecoveryFolder, TheStartRemovesWritesStoppedHalfWayAndCopiesWithoutRecordsAfterThirtyDays) {
  TraceCapture trace;
  fs::create_directories(copies);
  const auto put = [&](const String& name, const String& bytes, int64_t daysAgo) {
    std::ofstream(copies + "/" + name, std::ios::binary) << bytes;
    fs::last_write_time(copies + "/" + name,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo + 1));
  };
  put(".a-1.vyx.saving-Ab12Cd", "", 0);
  put(".a-1.record.saving-Zz9900", "", 0);
  put("old-2.vyx", "an old copy", 31);
  put("recent-3.vyx", "a recent copy", 2);
  put("notes.txt", "not ours", 40);
  docRecovery::lookForCopies();
  for (const char* gone : {".a-1.vyx.saving-Ab12Cd", ".a-1.record.saving-Zz9900", "old-2.vyx"})
    EXPECT_FALSE(fs::exists(copies + "/" + gone)) << gone;
  for (const char* kept : {"recent-3.vyx", "notes.txt"}) EXPECT_TRUE(fs::exists(copies + "/" + kept)) << kept;
  EXPECT_TRUE(
      trace.has("<docRecovery> recovery copy without a record older than 30 days removed: old-2.vyx"));
}

TEST_F(RecoveryFolder, TheDamagedFolderIsNeverALinkOutOfTheStateFolder) {
  testSupport::Restore<Ref<someParams>> query{globQEL::globStyleQuery};
  globQEL::init();
  ScriptedDialogs dialogs;
  dialogs->buttons.push_back(DialogButton::Action);
  const String outside = root + "/outside";
  fs::create_directories(outside);
  leave("broken", record("broken", {"kind=0", "title=Broken", "process=h/b/1/gone", secondsAgo(60)}));
  fs::create_symlink(outside, copies + "/damaged");
  EXPECT_EQ(docRecovery::offerCopies(), 0);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_FALSE(fs::is_symlink(copies + "/damaged"));
  EXPECT_TRUE(fs::exists(copies + "/damaged/broken.record"));
  EXPECT_TRUE(fs::exists(copies + "/damaged/broken.vyx"));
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

TEST_F(RecoveryFolder, ChangesThatGoOnAreCopiedAtLeastEveryMinuteAndADefaultIsNotWrittenDown) {
  testSupport::Restore<String> name{generalUtils::theApplicationName, "Zib! Quarn"};
  testSupport::Restore<bool> keep{docRecovery::keepCopies, true};
  testSupport::Restore<double> longest{docRecovery::longestSeconds};
  EXPECT_EQ(docRecovery::longestSeconds, 60);
  ASSERT_TRUE(docRecovery::writePreferences());
  const Ref<FolderItem> file = generalUtils::myPreferencesFolder()->Child("recovery.txt");
  std::ifstream in(file->AbsolutePath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "keep=1\n");
  docRecovery::longestSeconds = 45;
  ASSERT_TRUE(docRecovery::writePreferences());
  docRecovery::longestSeconds = 60;
  docRecovery::readPreferences();
  EXPECT_EQ(docRecovery::longestSeconds, 45);
}

TEST_F(RecoveryFolder, PreferencesKeepTheirDefaultsAgainstValuesThatMakeNoSense) {
  testSupport::Restore<String> name{generalUtils::theApplicationName, "Zib! Quarn"};
  testSupport::Restore<bool> keep{docRecovery::keepCopies, true};
  testSupport::Restore<double> idle{docRecovery::idleSeconds, 30};
  testSupport::Restore<double> longest{docRecovery::longestSeconds, 60};
  testSupport::Restore<double> pause{docRecovery::pauseSeconds, 2};
  testSupport::Restore<double> wait{docRecovery::waitSeconds, 300};
  const Ref<FolderItem> file = generalUtils::myPreferencesFolder()->Child("recovery.txt");
  testSupport::writeBytes(file, "idle = 5\nlongest=0\npause=-3\nwait=soon\nkeep=0\nnoise\nother=7\n");
  docRecovery::readPreferences();
  EXPECT_FALSE(docRecovery::keepCopies);
  EXPECT_EQ(docRecovery::idleSeconds, 5);
  EXPECT_EQ(docRecovery::longestSeconds, 60);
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

namespace {
// A document kind of the test, copied as the program copies a study document.
class copiedDocument : public qelDocument {};

// The start opens copies as documents of that kind.
struct CopiesOpenAsCopiedDocuments : testSupport::Restore<docManagement::DocumentMaker> {
  CopiesOpenAsCopiedDocuments()
      : Restore(docManagement::newApplicationDocument, [](Integer, const Ref<FolderItem>& file, Integer) {
          return Ref<qelDocument>(qelDocument::create<copiedDocument>(file));
        }) {}
};

// Documents whose copies are written, in a state home whose parents may be missing.
class RecoveryWriting : public RecoveryFolder {
 protected:
  testSupport::Restore<bool> quitting{docManagement::duringApplicationQuitting, false};
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  testSupport::Restore<bool> keep{docRecovery::keepCopies, true};
  testSupport::Restore<bool> told{docRecovery::toldCannotKeep, false};
  testSupport::Restore<std::function<Integer(const String&)>> refusal{platformTesting::writeRefusal};
  testSupport::Restore<Ref<someParams>> query{globQEL::globStyleQuery};
  ScriptedDialogs dialogs;

  void SetUp() override {
    RecoveryFolder::SetUp();
    generalUtils::theApplicationLanguage = 0;
    globQEL::init();
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
    platformTesting::setScreens({{0, 0, 1600, 1000}});
  }
  void TearDown() override {
    closeEveryDocument();
    platformTesting::setScreens({});
    RecoveryFolder::TearDown();
  }
  Ref<qelDocument> changedDocument() {
    auto d = qelDocument::create<copiedDocument>(1);
    docManagement::documentRegister(d);
    d->setChanged(true);
    return d;
  }
  static mode_t modeOf(const String& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : mode_t(07777);
  }
  // The pupil's work in a study document, copied as the program copies it: the bytes of the copy. The
  // document is closed again, as a killed program's would be gone.
  String copyOfThePupilsWork() {
    Ref<qelDocument> doc = changedDocument();
    doc->stuff->at("TEST_KEY", Variant(make<pPlainString>("the pupil's work")));
    String copyBytes;
    if (docRecovery::writeCopy(*doc))
      for (const auto& [name, bytes] : entries())
        if (name.ends_with(".vyx")) copyBytes = bytes;
    closeEveryDocument();
    docManagement::documentList.clear();
    return copyBytes;
  }
  // The one question the start asked names a copy as unsaved work, then what of it (the edition's words),
  // never by its file's name.
  void expectToldOfUnsavedWork(Integer lang, const String& base, const String& english,
                               const String& french) const {
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const String& line = dialogs->asked[0].dialog.explanation;
    EXPECT_EQ(
        line.rfind(lang ? "une copie de travail non enregistré" + french : "a copy of unsaved work" + english,
                   0),
        0u)
        << line;
    EXPECT_EQ(line.find(base), String::npos) << line;
  }
  void expectOfferedAsUnsavedWork(Integer lang, const String& base) const {
    expectToldOfUnsavedWork(lang, base, " \xE2\x80\x94 never saved", " \xE2\x80\x94 jamais enregistré");
  }
  // Set aside, and told.
  void expectToldUnreadable(Integer lang, const String& base) const {
    expectToldOfUnsavedWork(lang, base, ": this copy could not be read",
                            "\u00a0: cette copie n'a pas pu être lue");
    EXPECT_TRUE(fs::exists(copies + "/damaged/" + base + ".vyx"));
  }
  // The one document open is the pupil's work, back changed with no file bound.
  static void expectThePupilsWorkBackUntitled() {
    ASSERT_EQ(docManagement::documentList.size(), 1u);
    const Ref<qelDocument> back = docManagement::documentList[0];
    ASSERT_TRUE(back->f);
    EXPECT_FALSE(back->f->vf);
    EXPECT_TRUE(back->changed());
    ASSERT_TRUE(back->stuff->at("TEST_KEY").objectAs<pPlainString>());
    EXPECT_EQ(back->stuff->at("TEST_KEY").objectAs<pPlainString>()->text, "the pupil's work");
  }
  // The folder's entries and their bytes.
  std::map<String, String> entries() const {
    std::map<String, String> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(copies, ec)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      out[e.path().filename().string()] = bytes.str();
    }
    return out;
  }
};
}  // namespace

TEST_F(RecoveryWriting, EveryMissingFolderOfTheStateHomeIsMadeAndOnlyThePupilMayReadTheCopies) {
  struct Case {
    const char* name;
    String state;
    std::vector<String> made;  // under root, the folders the copy makes
  };
  const std::vector<Case> cases = {
      // A fresh account: no ~/.local at all.
      {"freshHome",
       root + "/home/.local/state",
       {"/home/.local", "/home/.local/state", "/home/.local/state/zib"}},
      {"stateHomeThere", root + "/there", {"/there/zib"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root + "/home");
    fs::remove_all(root + "/there");
    fs::create_directories(root + "/home");
    if (String(c.name) == "stateHomeThere") fs::create_directories(root + "/there");
    SpecialFolder::setState(c.state);
    copies = c.state + "/zib/recovery";
    Ref<qelDocument> doc = changedDocument();
    ASSERT_TRUE(docRecovery::writeCopy(*doc));
    EXPECT_TRUE(dialogs->asked.empty());
    for (const String& folder : c.made) EXPECT_EQ(modeOf(root + folder), 0700u) << folder;
    EXPECT_EQ(modeOf(copies), 0700u);
    const std::map<String, String> written = entries();
    ASSERT_EQ(written.size(), 2u);
    for (const auto& [name, bytes] : written) EXPECT_EQ(modeOf(copies + "/" + name), 0600u) << name;
    // Written again over its old pair, the modes stay.
    ASSERT_TRUE(docRecovery::writeCopy(*doc));
    for (const auto& [name, bytes] : entries()) EXPECT_EQ(modeOf(copies + "/" + name), 0600u) << name;
    closeEveryDocument();
    docManagement::documentList.clear();
  }
}

TEST_F(RecoveryWriting, FoldersAnEarlierVersionMadeOpenToOthersAreClosedToThem) {
  fs::create_directories(copies);
  for (const String& f : {root + "/state/zib", copies}) fs::permissions(f, fs::perms(0755));
  Ref<qelDocument> doc = changedDocument();
  ASSERT_TRUE(docRecovery::writeCopy(*doc));
  EXPECT_EQ(modeOf(root + "/state/zib"), 0700u);
  EXPECT_EQ(modeOf(copies), 0700u);
  // The state home itself is the pupil's, left as it is.
  EXPECT_EQ(modeOf(root + "/state"), 0755u);
}

TEST_F(RecoveryWriting, CopiesThatCannotBeKeptAreToldOnceWithTheFolderAndTheCauseAndTriedAgainQuietly) {
  struct Case {
    const char* name;
    Integer error;  // refused for every write; 0: the state home is a file
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"full", ENOSPC, ": the disk is full."},
      {"readOnly", EROFS, ": the disk is read-only."},
      {"denied", EACCES, ": you may not write in this folder."},
      {"noFolder", 0, ": the folder cannot be made."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    docRecovery::toldCannotKeep = false;
    dialogs->asked.clear();
    fs::remove_all(root + "/state");
    if (c.error == 0)
      std::ofstream(root + "/state", std::ios::binary) << "a file where the state home should be";
    const Integer error = c.error;
    dialogs->buttons.push_back(DialogButton::Action);
    platformTesting::writeRefusal = [error](const String&) { return error; };
    Ref<qelDocument> doc = changedDocument();
    EXPECT_FALSE(docRecovery::writeCopy(*doc));
    EXPECT_FALSE(docRecovery::writeCopy(*doc));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].dialog.message, "Recovery copies of your unsaved changes cannot be kept.");
    EXPECT_EQ(dialogs->asked[0].dialog.explanation.rfind(copies + c.cause, 0), 0u)
        << dialogs->asked[0].dialog.explanation;
    // No record is left naming a copy that was never written.
    EXPECT_TRUE(entries().empty());
    // Once the disk takes the copy again, it is written without a word.
    platformTesting::writeRefusal = nullptr;
    if (c.error == 0) fs::remove(root + "/state");
    EXPECT_TRUE(docRecovery::writeCopy(*doc));
    EXPECT_EQ(dialogs->asked.size(), 1u);
    closeEveryDocument();
    docManagement::documentList.clear();
  }
}

// A disk that fails a copy or its record at any step, for any cause, is told once by the recovery box that
// names the folder and the cause, never by the boxes of a save the pupil did not make; the changes that go
// on are tried again quietly, nothing half written stays, and the copy is written without a word once the
// disk takes it again.
TEST_F(RecoveryWriting, ACopyThatFailsAtAnyStepIsToldOnceByTheRecoveryBoxAndNeverAsASave) {
  using Step = platformTesting::WriteStep;
  testSupport::Restore<std::function<Integer(const String&, Step)>> failing{
      platformTesting::writeStepFailure};
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  struct Where {
    const char* name;
    Step step;
    const char* pathEnd;  // the folder or the file whose step fails
  };
  const std::vector<Where> wheres = {
      {"folderMade", Step::makeFolder, "/zib/recovery"},
      {"recordMade", Step::create, ".record"},
      {"recordWritten", Step::write, ".record"},
      {"recordSynced", Step::sync, ".record"},
      {"recordClosed", Step::close, ".record"},
      {"recordRenamed", Step::rename, ".record"},
      {"copyMade", Step::create, ".vyx"},
      {"copyWritten", Step::write, ".vyx"},
      {"copySynced", Step::sync, ".vyx"},
      {"copyClosed", Step::close, ".vyx"},
      {"copyRenamed", Step::rename, ".vyx"},
  };
  struct Cause {
    Integer error;
    const char* english;
    const char* french;
  };
  const std::vector<Cause> causes = {
      {ENOSPC, ": the disk is full.", "\u00a0: le disque est plein."},
      {EDQUOT, ": the disk is full.", "\u00a0: le disque est plein."},
      {EIO, ": the disk could not write it", "\u00a0: le disque n'a pas pu l'écrire"},
      {EFBIG, ": the copy is too big for this disk.", "\u00a0: la copie est trop grosse pour ce disque."},
      {EROFS, ": the disk is read-only.", "\u00a0: le disque est en lecture seule."},
      {EACCES, ": you may not write in this folder.",
       "\u00a0: vous n'avez pas le droit d'écrire dans ce dossier."},
  };
  for (const Where& w : wheres) {
    for (const Cause& c : causes) {
      // Both editions for each cause, each step once in each.
      const Integer lang = Integer((&w - wheres.data()) + (&c - causes.data())) % 2;
      SCOPED_TRACE(String(w.name) + " " + std::to_string(c.error) + (lang ? " French" : " English"));
      generalUtils::theApplicationLanguage = lang;
      docRecovery::toldCannotKeep = false;
      dialogs->asked.clear();
      dialogs->buttons.push_back(DialogButton::Action);
      fs::remove_all(root + "/state");
      const Step step = w.step;
      const String end = w.pathEnd;
      const Integer error = c.error;
      platformTesting::writeStepFailure = [&](const String& path, Step at) {
        return at == step && path.ends_with(end) ? error : 0;
      };
      Ref<qelDocument> doc = changedDocument();
      for (int change = 1; change <= 10; ++change) {
        doc->stuff->at("TEST_KEY", Variant(make<pPlainString>("change " + std::to_string(change))));
        doc->setChanged(true);
        EXPECT_FALSE(docRecovery::writeCopy(*doc));
      }
      ASSERT_EQ(dialogs->asked.size(), 1u);
      EXPECT_EQ(dialogs->asked[0].kind, "messageDialog");
      EXPECT_EQ(dialogs->asked[0].dialog.message,
                lang ? "Les copies de secours de vos changements non enregistrés ne peuvent pas être gardées."
                     : "Recovery copies of your unsaved changes cannot be kept.");
      EXPECT_EQ(dialogs->asked[0].dialog.explanation.rfind(copies + (lang ? c.french : c.english), 0), 0u)
          << dialogs->asked[0].dialog.explanation;
      // No temporary is left, and no record naming a copy never written.
      EXPECT_TRUE(entries().empty());
      platformTesting::writeStepFailure = nullptr;
      EXPECT_TRUE(docRecovery::writeCopy(*doc));
      EXPECT_EQ(dialogs->asked.size(), 1u);
      EXPECT_EQ(entries().size(), 2u);
      closeEveryDocument();
      docManagement::documentList.clear();
    }
  }
}

TEST_F(RecoveryWriting, AKillAtEveryStepOfWritingACopyAndItsRecordLosesNoCopyWritten) {
  Ref<qelDocument> doc = changedDocument();
  // The pair as the first copy left it, then as the second.
  ASSERT_TRUE(docRecovery::writeCopy(*doc));
  const std::map<String, String> first = entries();
  doc->stuff->at("TEST_KEY", Variant(make<pPlainString>("a later change")));
  doc->setChanged(true);
  ASSERT_TRUE(docRecovery::writeCopy(*doc));
  const std::map<String, String> second = entries();
  ASSERT_EQ(first.size(), 2u);
  String recordName, copyName;
  for (const auto& [name, bytes] : first) (name.ends_with(".record") ? recordName : copyName) = name;
  ASSERT_NE(first.at(copyName), second.at(copyName));
  closeEveryDocument();
  docManagement::documentList.clear();
  // This program is gone when the next one starts.
  platformTesting::processIsRunning = [](const String&) { return false; };
  const String recordTemp = "." + recordName + ".saving-Ab12Cd", copyTemp = "." + copyName + ".saving-Xy34Zw";
  struct Step {
    const char* name;
    std::map<String, String> left;
    bool offered;
  };
  const auto with = [](std::map<String, String> m, const String& name, const String& bytes) {
    m[name] = bytes;
    return m;
  };
  const std::map<String, String> none;
  const std::vector<Step> steps = {
      // The first copy: record, then copy.
      {"firstRecordWriting", with(none, recordTemp, ""), false},
      {"firstRecordRenamed", with(none, recordName, first.at(recordName)), false},
      {"firstCopyWriting", with(with(none, recordName, first.at(recordName)), copyTemp, ""), false},
      {"firstCopyRenamed", first, true},
      // The next: the first pair stays offered until the second is whole.
      {"nextRecordWriting", with(first, recordTemp, ""), true},
      {"nextRecordRenamed", with(first, recordName, second.at(recordName)), true},
      {"nextCopyWriting", with(with(first, recordName, second.at(recordName)), copyTemp, "half"), true},
      {"nextCopyRenamed", second, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    fs::remove_all(copies);
    fs::create_directories(copies);
    for (const auto& [name, bytes] : step.left) std::ofstream(copies + "/" + name, std::ios::binary) << bytes;
    const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
    ASSERT_EQ(found.size(), step.offered ? 1u : 0u);
    const std::map<String, String> after = entries();
    if (step.offered) {
      EXPECT_TRUE(found[0].readable);
      EXPECT_EQ(found[0].copyName, copyName);
      // The copy offered is the newest whole one.
      EXPECT_EQ(after.at(copyName), step.left.at(copyName));
    }
    // Nothing half written stays, and a record stays only with its copy.
    EXPECT_FALSE(after.count(recordTemp) || after.count(copyTemp));
    EXPECT_EQ(after.count(recordName), after.count(copyName));
  }
}

TEST_F(RecoveryWriting, ACopyWhoseFileIsNowAFolderComesBackUntitled) {
  CopiesOpenAsCopiedDocuments maker;
  Ref<qelDocument> doc = changedDocument();
  ASSERT_TRUE(docRecovery::writeCopy(*doc));
  std::map<String, String> left = entries();
  // The program ends without a word: its pair stays as written.
  closeEveryDocument();
  docManagement::documentList.clear();
  fs::create_directories(root + "/docs/Notes.vyx");
  for (auto& [name, bytes] : left) {
    if (name.ends_with(".record")) bytes.replace(bytes.find("\nfile=") + 6, 0, root + "/docs/Notes.vyx");
    std::ofstream(copies + "/" + name, std::ios::binary) << bytes;
  }
  platformTesting::processIsRunning = [](const String&) { return false; };
  dialogs->answer("Restore");
  ASSERT_EQ(docRecovery::offerCopies(), 1);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  const Ref<qelDocument> back = docManagement::documentList[0];
  ASSERT_TRUE(back->f);
  EXPECT_FALSE(back->f->vf);
}

// A record the start refuses (cut, past its bound, a file or a time it cannot take) beside a copy that reads:
// the work is offered as never saved, named as unsaved work, and comes back with no file bound; one whose
// copy does not read either is set aside under that name too, never under the copy's own.
TEST_F(RecoveryWriting, ACopyThatReadsIsOfferedWhateverBecameOfItsRecord) {
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  CopiesOpenAsCopiedDocuments maker;
  const String copyBytes = copyOfThePupilsWork();
  ASSERT_FALSE(copyBytes.empty());
  platformTesting::processIsRunning = [](const String&) { return false; };
  const String base = "h-b-1-gone-1";
  const String head = "zib recovery copy 1\ncopy=" + base + ".vyx\nkind=0\nprocess=h/b/1/gone\n";
  const String title = "title=Notes\n";
  struct Case {
    const char* name;
    String record;
  };
  const std::vector<Case> cases = {
      {"cut", head.substr(0, head.size() - 12)},
      {"tooLong", head + title + secondsAgo(60) + "\nnoise=" + String(70 * 1024, 'n') + "\n"},
      {"relativeFile", head + title + "file=docs/Notes.vyx\n" + secondsAgo(60) + "\n"},
      {"fileStepsUp", head + title + "file=" + root + "/docs/../../etc/Notes.vyx\n" + secondsAgo(60) + "\n"},
      {"farTime", head + title + "file=" + root + "/docs/Notes.vyx\ntime=99999999999999\n"},
      {"noTime", head + title + "file=" + root + "/docs/Notes.vyx\n"},
  };
  for (const Integer lang : {0, 1}) {
    generalUtils::theApplicationLanguage = lang;
    for (const Case& c : cases) {
      SCOPED_TRACE(String(c.name) + (lang ? " French" : " English"));
      fs::remove_all(copies);
      leave(base, c.record, copyBytes);
      dialogs->asked.clear();
      dialogs->answer(lang ? "Restaurer" : "Restore");
      ASSERT_EQ(docRecovery::offerCopies(), 1);
      expectOfferedAsUnsavedWork(lang, base);
      expectThePupilsWorkBackUntitled();
      EXPECT_FALSE(fs::exists(copies + "/damaged"));
      // The work is this program's copy now; the refused pair is gone.
      EXPECT_FALSE(fs::exists(copies + "/" + base + ".record"));
      closeEveryDocument();
      docManagement::documentList.clear();
    }
    // Neither the record nor the copy reads: set aside, told by the title it does not know.
    fs::remove_all(copies);
    leave(base, cases[0].record, "not a store");
    dialogs->asked.clear();
    dialogs->buttons.push_back(DialogButton::Action);
    EXPECT_EQ(docRecovery::offerCopies(), 0);
    expectToldUnreadable(lang, base);
  }
}

namespace {
// What lies where a copy's record should be.
enum class RecordPlace { missing, link, pipe, emptyFolder, fullFolder };

struct IdentityKept {
  ~IdentityKept() { platformTesting::setProcessIdentity(""); }
};

String bytesAt(const String& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
}  // namespace

// A copy that reads, whose record is missing or is no file: offered as work never saved, whatever a link in
// the record's place points at; what lies there goes with the copy at a restore, a discard or a set aside,
// never followed, opened or entered, and a folder that holds anything stays. A copy that does not read is
// set aside, and one older than 30 days by its own time is removed.
TEST_F(RecoveryWriting, ACopyWhoseRecordIsMissingOrNoFileIsOfferedAndWhatLiesInItsPlaceGoesWithIt) {
  testSupport::Restore<Integer> language{generalUtils::theApplicationLanguage};
  CopiesOpenAsCopiedDocuments maker;
  const String copyBytes = copyOfThePupilsWork();
  ASSERT_FALSE(copyBytes.empty());
  // This program started again; the one that wrote the copy (process 100, started at 8) is gone.
  IdentityKept identityKept;
  platformTesting::setProcessIdentity("testhost/boot/200/9");
  platformTesting::processIsRunning = [](const String& who) { return who == "testhost/boot/200/9"; };
  const String base = "testhost-boot-100-8-1";
  const String place = copies + "/" + base + ".record", copy = copies + "/" + base + ".vyx";
  // A record of that copy elsewhere, that a link in the record's place would lead to.
  const String elsewhere = root + "/elsewhere/notes.record";
  const String elsewhereText = record(base, {"kind=0", "file=" + root + "/docs/Notes.vyx", "title=Elsewhere",
                                             "process=testhost/boot/100/8", secondsAgo(60)});
  fs::create_directories(root + "/elsewhere");
  std::ofstream(elsewhere, std::ios::binary) << elsewhereText;
  const auto lay = [&](RecordPlace where, const String& bytes) {
    fs::remove_all(copies);
    fs::create_directories(copies);
    std::ofstream(copy, std::ios::binary) << bytes;
    switch (where) {
      case RecordPlace::missing:
        break;
      case RecordPlace::link:
        fs::create_symlink(elsewhere, place);
        break;
      case RecordPlace::pipe:
        ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
        break;
      case RecordPlace::emptyFolder:
        fs::create_directory(place);
        break;
      case RecordPlace::fullFolder:
        fs::create_directory(place);
        std::ofstream(place + "/theirs.txt", std::ios::binary) << "not the program's";
        break;
    }
  };
  const auto placeThere = [&] { return fs::symlink_status(place).type() != fs::file_type::not_found; };
  struct Case {
    const char* name;
    RecordPlace where;
    bool stays;  // what lies there is left where it is
  };
  const std::vector<Case> cases = {
      {"missing", RecordPlace::missing, false},
      {"link", RecordPlace::link, false},
      {"pipe", RecordPlace::pipe, false},
      {"emptyFolder", RecordPlace::emptyFolder, false},
      {"fullFolder", RecordPlace::fullFolder, true},
  };
  // Each step from a folder of its own, whatever the step before left.
  const auto fresh = [&](RecordPlace where, const String& bytes) {
    closeEveryDocument();
    docManagement::documentList.clear();
    dialogs->asked.clear();
    dialogs->labels.clear();
    dialogs->buttons.clear();
    lay(where, bytes);
  };
  const auto answered = [&](const Case& c, Integer lang, bool restoring) {
    fresh(c.where, copyBytes);
    dialogs->answer(restoring ? (lang ? "Restaurer" : "Restore") : (lang ? "Abandonner" : "Discard"));
    ASSERT_EQ(docRecovery::offerCopies(), restoring ? 1 : 0);
    expectOfferedAsUnsavedWork(lang, base);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const String& line = dialogs->asked[0].dialog.explanation;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    if (restoring) {
      expectThePupilsWorkBackUntitled();
    } else {
      EXPECT_TRUE(docManagement::documentList.empty());
    }
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(placeThere(), c.stays);
    if (c.stays) {
      EXPECT_EQ(bytesAt(place + "/theirs.txt"), "not the program's");
    }
    EXPECT_FALSE(fs::exists(copies + "/damaged"));
  };
  // The copy does not read: set aside, told as unsaved work; what lay in the record's place is no record
  // to keep.
  const auto unreadable = [&](const Case& c, Integer lang) {
    fresh(c.where, "not a store");
    dialogs->buttons.push_back(DialogButton::Action);
    EXPECT_EQ(docRecovery::offerCopies(), 0);
    expectToldUnreadable(lang, base);
    EXPECT_FALSE(fs::exists(fs::symlink_status(copies + "/damaged/" + base + ".record")));
    EXPECT_EQ(placeThere(), c.stays);
  };
  for (const Integer lang : {0, 1}) {
    generalUtils::theApplicationLanguage = lang;
    for (const Case& c : cases) {
      const String edition = lang ? " French" : " English";
      for (const bool restoring : {true, false}) {
        SCOPED_TRACE(String(c.name) + (restoring ? " restored" : " discarded") + edition);
        answered(c, lang, restoring);
      }
      SCOPED_TRACE(String(c.name) + " unreadable" + edition);
      unreadable(c, lang);
      // The record a link in its place points at is left byte for byte.
      EXPECT_EQ(bytesAt(elsewhere), elsewhereText);
    }
  }
  // Older than 30 days by its own time: removed at the look, with what lies in the record's place.
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.name) + " old");
    fresh(c.where, copyBytes);
    fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(24 * 31));
    EXPECT_EQ(docRecovery::offerCopies(), 0);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(placeThere(), c.stays);
    EXPECT_EQ(bytesAt(elsewhere), elsewhereText);
  }
}

// A copy without a record of its own is its program's while the program its name names runs: never offered,
// set aside or removed, however old or damaged. A name of another machine counts as running.
TEST_F(RecoveryWriting, ACopyWithoutARecordIsLeftToTheRunningProgramItsNameNames) {
  IdentityKept identityKept;
  platformTesting::setProcessIdentity("testhost/boot/200/9");
  platformTesting::processIsRunning = [](const String& who) {
    return who == "testhost/boot/200/9" || who == "testhost/boot/100/7";
  };
  struct Case {
    const char* base;
    bool left;
  };
  const std::vector<Case> cases = {
      {"testhost-boot-100-7-1", true},
      {"testhost-boot-200-9-3", true},
      // The same process number started at another moment, and a machine started again since.
      {"testhost-boot-100-8-1", false},
      {"testhost-toot-100-7-1", false},
      // Another machine sharing the home: it cannot be seen from here.
      {"otherhost-boot-100-7-1", true},
      {"testhosx-boot-100-7-1", true},
      // Names no program of this kind writes.
      {"notes", false},
      {"testhost-boot-x-7-1", false},
  };
  for (const bool old : {false, true}) {
    for (const char* where : {"missing", "pipe"}) {
      SCOPED_TRACE(String(where) + (old ? " old" : ""));
      fs::remove_all(copies);
      fs::create_directories(copies);
      for (const Case& c : cases) {
        const String copy = copies + "/" + c.base + ".vyx";
        std::ofstream(copy, std::ios::binary) << "not a store";
        if (old) fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(24 * 31));
        if (String(where) == "pipe") {
          ASSERT_EQ(::mkfifo((copies + "/" + c.base + ".record").c_str(), 0600), 0);
        }
      }
      const std::vector<docRecovery::Found> found = docRecovery::lookForCopies();
      for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const bool listed = named(found, String(c.base) + ".record") != nullptr;
        EXPECT_EQ(listed, !c.left && !old);
        EXPECT_EQ(fs::exists(copies + "/" + c.base + ".vyx"), c.left || !old);
        if (String(where) == "pipe") {
          EXPECT_EQ(fs::exists(fs::symlink_status(copies + "/" + c.base + ".record")), c.left || !old);
        }
      }
    }
  }
}
