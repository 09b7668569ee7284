/*
 * Tests the developer trace and the messages for file errors against a console made of one list
 * and two status lines. put adds rows to the list while tracing is on, pyt sets a status line by
 * number, clear empties the list, and saveTrace writes it to trace.out and opens the folder. The
 * later tests follow a failed read or write into its message, where the cause and the state of the
 * file and its folder choose the sentence and the code. Dialogs and folder openings are recorded,
 * so that the tests can read them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <limits>

#include "foundation/trace.h"
#include "platform/Beep.h"
#include "platform/ListBox.h"
#include "platform/Opener.h"
#include "platform/StaticText.h"
#include "platform/Strings.h"
#include "platform/TextStream.h"
#include "platform/testing/platformTesting.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

// A console as the debug window registers it: the trace list and two status lines.
class Trace : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    Opener::startRecording();
    list = make<ListBox>();
    // The scroll test depends on this height, which decides how many rows are in view.
    list->setSize(472, 604);
    trace::putplace = list;
    trace::caption = {make<StaticText>("Label:"), make<StaticText>("Label:")};
    trace::PUTTRACEOFF = false;
  }
  void TearDown() override {
    // The list, the captions and the switch are globals. They are reset here so that a test ending
    // with tracing off, or with a nil caption, does not affect the next one.
    trace::putplace = nullptr;
    trace::caption.clear();
    trace::PUTTRACEOFF = false;
    FolderTest::TearDown();
  }
  String traceOut() {
    auto in = TextInputStream::Open(appFolder()->Child("trace.out"));
    // The marker tells a file that could not be opened from an empty one, which is a valid result
    // below.
    return in ? in->ReadAll() : String("<missing>");
  }
  Ref<ListBox> list;
};

// The switch is negative: true silences put. A line sent meanwhile is dropped and not kept for
// later, so "trois" lands in row 1.
TEST_F(Trace, PutAddsRowsOnlyWhileTracingIsOn) {
  trace::put("un");
  trace::PUTTRACEOFF = true;
  trace::put("deux");
  trace::PUTTRACEOFF = false;
  trace::put("trois");
  ASSERT_EQ(list->RowCount(), 2);
  EXPECT_EQ(list->List(0), "un");
  EXPECT_EQ(list->List(1), "trois");
}

// With no list and no captions the four calls return quietly, and saveTrace neither writes
// trace.out nor opens the folder.
TEST_F(Trace, WithoutConsoleNothingHappens) {
  trace::putplace = nullptr;
  trace::caption.clear();
  trace::put("lost");
  trace::pyt(1, "lost");
  trace::clear();
  trace::saveTrace();
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_FALSE(appFolder()->Child("trace.out")->Exists());
  EXPECT_TRUE(Opener::recorded().empty());
}

TEST_F(Trace, ScrollKeepsTheLastRowsInView) {
  // 604 pixels show 30 rows.
  for (int i = 0; i < 25; ++i) trace::put("row " + std::to_string(i));
  EXPECT_EQ(list->ScrollPosition(), 0);
  for (int i = 25; i < 40; ++i) trace::put("row " + std::to_string(i));
  // 40 rows less the 30 in view puts row 10 at the top and row 39 at the bottom.
  EXPECT_EQ(list->ScrollPosition(), 10);
}

// Unlike put, pyt ignores PUTTRACEOFF. Numbers of 1 and below go to the first line, 2 goes to the
// second, and a number past the last line is dropped.
TEST_F(Trace, StatusLinesFollowTheirNumberWhateverTracing) {
  trace::PUTTRACEOFF = true;
  trace::pyt(1, "first");
  EXPECT_EQ(trace::caption[0]->Text(), "first");
  trace::pyt(0, "zero");
  EXPECT_EQ(trace::caption[0]->Text(), "zero");
  // Subtracting one from the lowest Integer to get an index would overflow, so this value tests
  // that the number is brought into range first.
  trace::pyt(std::numeric_limits<Integer>::min(), "lowest");
  EXPECT_EQ(trace::caption[0]->Text(), "lowest");
  trace::pyt(-4, "negative");
  EXPECT_EQ(trace::caption[0]->Text(), "negative");
  // This number has no line. The first line still reads "negative" below, which shows that the
  // text went nowhere.
  trace::pyt(std::numeric_limits<Integer>::max(), "highest");
  trace::pyt(2, "second");
  EXPECT_EQ(trace::caption[1]->Text(), "second");
  trace::pyt(3, "none");
  EXPECT_EQ(trace::caption[0]->Text(), "negative");
  EXPECT_EQ(trace::caption[1]->Text(), "second");
  // An entry that was never set is skipped.
  trace::caption.push_back(nullptr);
  // Number 3 has an entry now, but a nil one, so the entry must be tested before its text is set.
  trace::pyt(3, "nil");
}

// While tracing, clear leaves one row reading EMPTY!; with tracing off it leaves none, in line
// with put adding nothing then.
TEST_F(Trace, ClearLeavesEmptyMarkOnlyWhileTracing) {
  trace::put("a");
  trace::put("b");
  trace::clear();
  ASSERT_EQ(list->RowCount(), 1);
  EXPECT_EQ(list->List(0), "EMPTY!");
  trace::PUTTRACEOFF = true;
  trace::clear();
  EXPECT_EQ(list->RowCount(), 0);
}

TEST_F(Trace, SaveWritesRowsAndOpensTheFolder) {
  trace::put("première ligne");
  trace::put("");
  trace::put("dernière");
  trace::saveTrace();
  // Rows are joined by a line feed, with none after the last one. The empty second row accounts
  // for the two in succession.
  EXPECT_EQ(traceOut(), "première ligne\n\ndernière");
  // A single request is made, for the folder that holds trace.out and not for the file.
  ASSERT_EQ(Opener::recorded().size(), 1u);
  EXPECT_EQ(Opener::recorded()[0].target, appFolder()->AbsolutePath());
  // A second save replaces the file.
  trace::clear();
  trace::saveTrace();
  EXPECT_EQ(traceOut(), "EMPTY!");
}

TEST_F(Trace, SaveOfEmptyListWritesEmptyFile) {
  // Older content is put in place first, so an empty result proves that saving replaces the file
  // even when there is no row to write.
  auto old = TextOutputStream::Create(appFolder()->Child("trace.out"));
  old->Write("old trace");
  ASSERT_TRUE(old->Close());
  trace::saveTrace();
  EXPECT_EQ(traceOut(), "");
}

TEST_F(Trace, SaveFailureKeepsTheFolderClosed) {
  // The folder "missing" was not created, so trace.out cannot be made below it.
  SpecialFolder::setApplicationFolder(root + "/missing/app");
  int beeps = Beep::count();
  trace::put("x");
  trace::saveTrace();
  EXPECT_TRUE(Opener::recorded().empty());
  EXPECT_GT(Beep::count(), beeps);
  // The failure is noted in the trace itself, after the row that could not be saved, so the user
  // of the console sees it there.
  EXPECT_EQ(list->RowCount(), 2);  // the row and the failure note
}

TEST_F(Trace, BeepErrorSoundsAndBeepOKStaysSilent) {
  int before = Beep::count();
  trace::beepOK();
  EXPECT_EQ(Beep::count(), before);
  trace::beepError();
  EXPECT_EQ(Beep::count(), before + 1);
}

// Language 0 gives English, while 1 and 7 both give French. The brackets hold the code that was
// passed in; the first message shows the file's last error in its place.
TEST_F(Trace, FileErrorBoxesCarryTheirLanguageAndCode) {
  ScriptedDialogs dialogs;
  auto file = rootItem()->Child("notes.vyx");
  file->Delete();  // fails: the file does not exist, so its last error is set
  ASSERT_NE(file->LastErrorCode(), 0);
  String lastError = std::to_string(file->LastErrorCode());

  trace::msgReadError(file, 0, "");
  trace::msgWriteError(file, 1, "ZQLA001");
  trace::msgWriteError(file, 0, "ZQLA-101");
  trace::msgReadError(file, 7, "ZQLA001");

  ASSERT_EQ(dialogs->asked.size(), 4u);
  for (auto& q : dialogs->asked) EXPECT_EQ(q.kind, "msgBox");
  EXPECT_EQ(dialogs->asked[0].message,
            "Impossible to read file [notes.vyx]\n\nPossibly caused by access restrictions or because the "
            "file is owned by another user. (" +
                lastError + ")\nPlease choose another file...");
  EXPECT_EQ(dialogs->asked[1].message,
            "Impossible d'écrire dans le fichier [notes.vyx]\n\nPossiblement causé par des restrictions "
            "d'accès ou parce que le fichier appartient à un autre usager. (ZQLA001)\nVeuillez plutôt "
            "l'enregistrer sous un autre nom ou à un autre endroit...");
  EXPECT_EQ(dialogs->asked[2].message,
            "Impossible to write file [notes.vyx]\n\nPossibly caused by access restrictions or because the "
            "file is owned by another user. (ZQLA-101)\nPlease try saving it under another name or "
            "location...");
  EXPECT_EQ(dialogs->asked[3].message,
            "Impossible de lire le fichier [notes.vyx]\n\nPossiblement causé par des restrictions d'accès "
            "ou parce que le fichier appartient à un autre usager. (ZQLA001)\nVeuillez choisir un autre "
            "fichier...");
}

// Goes through the sentence on the cause in a write error's message. The cause is read from the
// code when that is a system error number, or from the fourth argument when the code is the
// program's own. The file's state then refines it: ENOENT speaks of the file if its folder exists
// and of the folder otherwise, and EACCES tells a read-only file from other access trouble.
TEST_F(Trace, AWriteErrorNamesAFullOrReadOnlyDiskAReadOnlyFileOrAFileOrFolderThatIsGone) {
  ScriptedDialogs dialogs;
  auto here = rootItem()->Child("notes.vyx");
  // The pupil's own file, made read-only.
  auto locked = rootItem()->Child("locked.vyx");
  testSupport::writeBytes(locked, "kept");
  ASSERT_EQ(::chmod(locked->AbsolutePath().c_str(), 0444), 0);
  // The folder "gone" is not created, so here the folder is absent and not just the file.
  auto nowhere = rootItem()->Child("gone")->Child("notes.vyx");
  auto linked = rootItem()->Child("linked.vyx");
  // The link lies in a folder that exists but points into "moved", which does not. The message can
  // speak of the folder only if the link is followed.
  ASSERT_EQ(::symlink((root + "/moved/notes.vyx").c_str(), linked->AbsolutePath().c_str()), 0);
  const String access =
      "Possibly caused by access restrictions or because the file is owned by another user.";
  const String accessFR =
      "Possiblement causé par des restrictions d'accès ou parce que le fichier appartient à un autre usager.";
  struct Case {
    // The calls differ in file, code and number of arguments, so each case wraps its own and
    // leaves only the language to the loop.
    std::function<void(Integer language)> show;
    String english, french;
  };
  const std::vector<Case> cases = {
      // The system's error as the code.
      {[&](Integer l) { trace::msgWriteError(here, l, Str(ENOSPC)); },
       "The disk is full: there is no room left on it for the file. (" + Str(ENOSPC) + ")",
       "Le disque est plein\u00A0: il n'y reste plus de place pour le fichier. (" + Str(ENOSPC) + ")"},
      {[&](Integer l) { trace::msgWriteError(here, l, Str(EDQUOT)); },
       "The disk is full: there is no room left on it for the file. (" + Str(EDQUOT) + ")",
       "Le disque est plein\u00A0: il n'y reste plus de place pour le fichier. (" + Str(EDQUOT) + ")"},
      {[&](Integer l) { trace::msgWriteError(here, l, Str(ENOENT)); },
       "The file no longer exists: it may have been moved, renamed or deleted. (" + Str(ENOENT) + ")",
       "Le fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé. (" + Str(ENOENT) + ")"},
      {[&](Integer l) { trace::msgWriteError(nowhere, l, Str(ENOENT)); },
       "The folder of the file no longer exists: it may have been moved, renamed or deleted. (" +
           Str(ENOENT) + ")",
       "Le dossier du fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé. (" + Str(ENOENT) +
           ")"},
      // A link left behind when the folder it points into went.
      {[&](Integer l) { trace::msgWriteError(linked, l, Str(ENOENT)); },
       "The folder of the file no longer exists: it may have been moved, renamed or deleted. (" +
           Str(ENOENT) + ")",
       "Le dossier du fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé. (" + Str(ENOENT) +
           ")"},
      // Past the size the process, the disk or the folder takes.
      {[&](Integer l) { trace::msgWriteError(here, l, Str(EFBIG)); },
       "The file is too big for this disk or folder. (" + Str(EFBIG) + ")",
       "Le fichier est trop gros pour ce disque ou ce dossier. (" + Str(EFBIG) + ")"},
      // The program's own code, with the cause beside it.
      {[&](Integer l) { trace::msgWriteError(here, l, "ZQLA001", ENOENT); },
       "The file no longer exists: it may have been moved, renamed or deleted. (ZQLA001)",
       "Le fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé. (ZQLA001)"},
      // A disk that is read-only, and a file of the pupil's own made read-only, each its own sentence.
      {[&](Integer l) { trace::msgWriteError(here, l, Str(EROFS)); },
       "The disk is read-only: nothing can be written on it. (" + Str(EROFS) + ")",
       "Le disque est en lecture seule\u00A0: rien ne peut y être écrit. (" + Str(EROFS) + ")"},
      {[&](Integer l) { trace::msgWriteError(here, l, "ZQLA003", EROFS); },
       "The disk is read-only: nothing can be written on it. (ZQLA003)",
       "Le disque est en lecture seule\u00A0: rien ne peut y être écrit. (ZQLA003)"},
      {[&](Integer l) { trace::msgWriteError(locked, l, "ZQLA004", EACCES); },
       "The file is read-only: you can allow changes to it in its properties. (ZQLA004)",
       "Le fichier est en lecture seule\u00A0: vous pouvez en permettre la modification dans ses "
       "propriétés. (ZQLA004)"},
      {[&](Integer l) { trace::msgWriteError(locked, l, Str(EACCES)); },
       "The file is read-only: you can allow changes to it in its properties. (" + Str(EACCES) + ")",
       "Le fichier est en lecture seule\u00A0: vous pouvez en permettre la modification dans ses "
       "propriétés. (" +
           Str(EACCES) + ")"},
      // Where the cause is access, or unknown, the sentence on access stays.
      {[&](Integer l) { trace::msgWriteError(here, l, Str(EACCES)); }, access + " (" + Str(EACCES) + ")",
       accessFR + " (" + Str(EACCES) + ")"},
      {[&](Integer l) { trace::msgWriteError(here, l, "ZQLA002", EACCES); }, access + " (ZQLA002)",
       accessFR + " (ZQLA002)"},
      {[&](Integer l) { trace::msgWriteError(here, l, "ZQLA001"); }, access + " (ZQLA001)",
       accessFR + " (ZQLA001)"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    for (Integer language : {0, 1}) {
      // Emptied for each language, so that entry 0 is the message just shown.
      dialogs->asked.clear();
      cases[i].show(language);
      ASSERT_EQ(dialogs->asked.size(), 1u);
      const String& expected = language == 0 ? cases[i].english : cases[i].french;
      // The marks around the sentence pin it down: it must start right after the bracketed name
      // and a blank line, and end where the advice begins.
      EXPECT_NE(dialogs->asked[0].message.find("]\n\n" + expected + "\n"), String::npos)
          << dialogs->asked[0].message;
    }
  }
}

// EROFS gives ZQLA003 whatever the file, and EACCES or EPERM on a read-only file gives ZQLA004. In
// the other cases here the caller's own code, ZQLA001, comes back, also for a nil file. A
// read-only file with ENOENT keeps ZQLA001, since access was not the cause.
TEST_F(Trace, ARefusedWriteIsCodedByItsCause) {
  auto here = rootItem()->Child("notes.vyx");
  auto locked = rootItem()->Child("locked.vyx");
  testSupport::writeBytes(here, "open");
  testSupport::writeBytes(locked, "kept");
  ASSERT_EQ(::chmod(locked->AbsolutePath().c_str(), 0444), 0);
  struct Case {
    Ref<FolderItem> file;
    Integer cause;
    const char* code;
  };
  const Case cases[] = {{here, EROFS, "ZQLA003"},    {locked, EROFS, "ZQLA003"}, {locked, EACCES, "ZQLA004"},
                        {locked, EPERM, "ZQLA004"},  {here, EACCES, "ZQLA001"},  {locked, ENOENT, "ZQLA001"},
                        {nullptr, EACCES, "ZQLA001"}};
  for (const Case& c : cases)
    EXPECT_EQ(trace::writeRefusalCode(c.file, c.cause, "ZQLA001"), c.code)
        << (c.file ? c.file->Name() : "none") << " " << c.cause;
}

namespace {
// A folder the pupil may not write in (0555), holding a file they may write and one of their own made
// read-only, for the guard's life. Permissions do not hold for root: there a refusal of the folder stands
// for them.
struct ShutFolderOfTrace {
  String folder;
  Ref<FolderItem> open, locked;
  // The order matters: the files are written while the folder is still 0755, because no entry can
  // be added to it once it is 0555.
  explicit ShutFolderOfTrace(const Ref<FolderItem>& parent) {
    Ref<FolderItem> shut = parent->Child("shut");
    folder = shut->AbsolutePath();
    ::mkdir(folder.c_str(), 0755);
    open = shut->Child("open.vyx");
    locked = shut->Child("locked.vyx");
    testSupport::writeBytes(open, "open");
    testSupport::writeBytes(locked, "kept");
    ::chmod(locked->AbsolutePath().c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    // EACCES is also what an ordinary user gets from the 0555 folder, so the same expectations
    // hold for both.
    if (::geteuid() == 0) platformTesting::refuseWrites(folder, EACCES);
  }
  // The refusal is set by a static call and would outlast this object, so it is lifted here. The
  // folder gets its write permission back, without which the files in it could not be deleted.
  ~ShutFolderOfTrace() {
    platformTesting::refuseWrites("", 0);
    ::chmod(folder.c_str(), 0755);
  }
};
}  // namespace

TEST_F(Trace, AWriteRefusedByTheFilesFolderNamesTheFolderWithItsOwnCode) {
  ShutFolderOfTrace shut(rootItem());
  auto here = rootItem()->Child("notes.vyx");
  testSupport::writeBytes(here, "open");
  // The cases show what takes precedence: EROFS gives ZQLA003 and a read-only file ZQLA004 even
  // inside the shut folder, and only then does the folder give ZQLA005. new.vyx does not exist
  // yet, so for it the folder alone can be the reason. notes.vyx lies in a writable folder and
  // keeps the caller's code.
  struct Case {
    Ref<FolderItem> file;
    Integer cause;
    const char* code;
  };
  // The file's own read-only state and a read-only disk come first; a folder that is gone is no refusal.
  const Case cases[] = {{shut.open, EACCES, "ZQLA005"},
                        {shut.open, EPERM, "ZQLA005"},
                        {shut.locked, EACCES, "ZQLA004"},
                        {shut.open, EROFS, "ZQLA003"},
                        {shut.open, ENOENT, "ZQLA001"},
                        {here, EACCES, "ZQLA001"},
                        {shut.open->Parent()->Child("new.vyx"), EACCES, "ZQLA005"}};
  for (const Case& c : cases)
    EXPECT_EQ(trace::writeRefusalCode(c.file, c.cause, "ZQLA001"), c.code)
        << c.file->Name() << " " << c.cause;

  ScriptedDialogs dialogs;
  const String english =
      "The folder of the file cannot be written in: you can save the file in another folder.";
  const String french =
      "Le dossier du fichier est protégé contre l'écriture\u00A0: vous pouvez enregistrer le fichier dans un "
      "autre dossier.";
  for (Integer language : {0, 1}) {
    SCOPED_TRACE(language);
    dialogs->asked.clear();
    trace::msgWriteError(shut.open, language, trace::readOnlyFolderCode, EACCES);
    // The system's error alone, from a write that found the folder shut.
    trace::msgWriteError(shut.open, language, Str(EACCES));
    ASSERT_EQ(dialogs->asked.size(), 2u);
    // The text is cut around the code: first ends where the cause begins, and advice opens with
    // the bracket that closes the code.
    const String first = language == 0 ? "Impossible to write file [open.vyx]\n\n"
                                       : "Impossible d'écrire dans le fichier [open.vyx]\n\n";
    const String advice = language == 0
                              ? ")\nPlease try saving it under another name or location..."
                              : ")\nVeuillez plutôt l'enregistrer sous un autre nom ou à un autre endroit...";
    const String& cause = language == 0 ? english : french;
    EXPECT_EQ(dialogs->asked[0].message, first + cause + " (ZQLA005" + advice);
    // Same sentence and advice as above; only the code differs, being the number of EACCES instead
    // of ZQLA005.
    EXPECT_EQ(dialogs->asked[1].message, first + cause + " (" + Str(EACCES) + advice);
  }
}

// This form of msgReadError takes a cause in place of a code. The sentence changes with the cause,
// while the code shown stays ZQLA-101 in all six cases.
TEST_F(Trace, AReadErrorNamesItsCauseBesideTheReadErrorsCode) {
  ScriptedDialogs dialogs;
  // This test does not create the file, yet it gets the sentences for a folder and for a damaged
  // file too: the cause passed in decides, not the disk.
  auto file = rootItem()->Child("notes.vyx");
  struct Case {
    trace::ReadCause cause;
    String english, french;
  };
  const Case cases[] = {
      {trace::ReadCause::notADocument, "\"notes.vyx\" is not a study document or planner.",
       "\"notes.vyx\" n'est ni un document d'étude ni un agenda."},
      {trace::ReadCause::folder, "\"notes.vyx\" is a folder.", "\"notes.vyx\" est un dossier."},
      {trace::ReadCause::missing, "The file no longer exists.", "Le fichier n'existe plus."},
      {trace::ReadCause::folderMissing,
       "The folder of the file no longer exists: it may have been moved, renamed or deleted.",
       "Le dossier du fichier n'existe plus\u00A0: il a pu être déplacé, renommé ou effacé."},
      {trace::ReadCause::damaged,
       "The file is damaged: it was cut short, or some of its records do not read.",
       "Le fichier est endommagé\u00A0: il a été tronqué, ou certains de ses enregistrements ne se lisent "
       "pas."},
      {trace::ReadCause::otherVersion,
       "\"notes.vyx\" was made by another version of the program, whose files this one does not read.",
       "\"notes.vyx\" a été fait par une autre version du programme, dont celle-ci ne lit pas les fichiers."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    for (Integer language : {0, 1}) {
      dialogs->asked.clear();
      trace::msgReadError(file, language, c.cause);
      ASSERT_EQ(dialogs->asked.size(), 1u);
      // The whole message is compared, heading and advice included, so a change of wording in
      // either language shows up here.
      EXPECT_EQ(dialogs->asked[0].message, language == 0
                                               ? "Impossible to read file [notes.vyx]\n\n" + c.english +
                                                     " (ZQLA-101)\nPlease choose another file..."
                                               : "Impossible de lire le fichier [notes.vyx]\n\n" + c.french +
                                                     " (ZQLA-101)\nVeuillez choisir un autre fichier...");
    }
  }
}
