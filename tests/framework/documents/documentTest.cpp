// Documents: creation and opening with their stamps, saving, save as, the save question and the file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/globVersionUp.h"
#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "foundation/progress.h"
#include "framework/documents/closeDocuments.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/documentPreferredType.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "platform/BinaryStream.h"
#include "platform/Screen.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "store/ddFIleUtils.h"
#include "store/recordStarts.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace {
// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error, so a comparison with the old bytes also fails when the file has vanished,
// as long as those old bytes were not empty.
String fileBytes(const String& path) {
  std::ifstream in(path, std::ios::binary);
  return String(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream truncates the file and is closed at the end of the statement, so the bytes
// are on the disk before the next call looks at them. A failed write goes unreported here.
void putBytes(const String& path, const String& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A document kind of the test: it binds one key of its own.
class testDocument : public qelDocument {
 public:
  // Counts the calls of linkStuffCustom, so the tests can tell that creating a document binds the
  // custom keys exactly once, with a window or without.
  Integer customBindings = 0;
  void linkStuffCustom() override {
    ++customBindings;
    stuff->at("TEST_KEY", Variant(make<pPlainString>("kept")));
  }
};

// The version 1.2.3 in English, the framework's messages, a study type, and the registry, windows and
// marks put back afterwards.
class Documents : public FolderTest {
 protected:
  // 10203 is 1.2.3 as one number: 1 * 10000 + 2 * 100 + 3. It has to agree with the version text
  // set in the constructor, since a test that changes the version sets both.
  testSupport::Restore<Integer> bigVersion{globVersionUp::appVersionBigInt, 10203};
  testSupport::Restore<bool> quitting{docManagement::duringApplicationQuitting, false};
  // Each test starts with an empty registry, so checks such as a size of 1 count only the
  // documents the test itself opened.
  testSupport::Restore<std::vector<Ref<qelDocument>>> registry{docManagement::documentList, {}};
  // Answers are queued in buttons and files before the call that asks, and every question lands in
  // asked in the order it was shown. A null entry in files stands for a cancelled save dialog.
  ScriptedDialogs dialogs;

  Documents() {
    // Language 0 is English and 1 is French throughout these tests. Message texts, button captions
    // and untitled names all follow it.
    generalUtils::theApplicationLanguage = 0;
    generalUtils::theApplicationVersion = "1.2.3";
    // The extension is what the tests expect to see added to proposed names and left out of window
    // titles. The two codes are read back from saved files as MacType and MacCreator.
    documentPreferredType[0] = make<FileType>("document/vyx", ".vyx", "Vyx1", "Wrx3");
  }
  void SetUp() override {
    FolderTest::SetUp();
    // A screen where every window fits as stored.
    platformTesting::setScreens({{0, 0, 1600, 1000}});
  }
  void TearDown() override {
    // Documents are closed first, while the screens and the test's folder they refer to are still
    // there.
    closeEveryDocument();
    platformTesting::setScreens({});
    FolderTest::TearDown();
  }

  String path(const String& name) const { return root + "/" + name; }
  Ref<FolderItem> item(const String& name) const { return make<FolderItem>(path(name)); }

  // What the registry does: a document that failed to open is dropped.
  Ref<testDocument> open(const String& name) {
    // Creation always hands back an object, even when the reading was refused, so the flag is what
    // tells failure. Returning null drops the only reference held here, and the document is not
    // registered, which is why the tests find documentList empty after a refused opening.
    auto d = qelDocument::create<testDocument>(item(name));
    if (d->errorReadingDoc) return nullptr;
    docManagement::documentRegister(d);
    return d;
  }
  // A damaged file opened: the read error alone, then an untitled copy cut off from the file.
  void openAsACopy(const String& name, Ref<testDocument>& copy) {
    // Takes the name without its extension, since the title shows it bare and the message shows it
    // with .vyx. The copy comes back through a reference because ASSERT macros need a function
    // returning void. They leave only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    dialogs->asked.clear();
    copy = open(name + ".vyx");
    ASSERT_TRUE(copy);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].message.find("Impossible to read file [" + name + ".vyx]"), String::npos);
    EXPECT_EQ(copy->privWin->Title(), "(?)" + name);
    // No file is bound to the copy, so a later save has to ask for a place and cannot fall back on
    // the damaged file.
    EXPECT_FALSE(copy->f->vf);
  }
  // The number ends up in the untitled name, so 3 gives "Untitled-3". Like open, this registers
  // the document, which the tests of closing rely on.
  Ref<testDocument> newDocument(Integer number = 1) {
    auto d = qelDocument::create<testDocument>(number);
    docManagement::documentRegister(d);
    return d;
  }

  // A store file whose root record holds the given stamp ("" for none).
  void writeStamped(const String& name, const String& stamp) {
    // Builds the file from the store classes alone, without a document, so that the stamp can be
    // old, newer, malformed or absent. A real document would put in the stamp of the running
    // version.
    auto store = make<ddDepot>();
    auto bag = make<ddStuff>();
    bag->setGather(store->asIDsystem("TROV_DOCUMENT"));
    if (!stamp.empty()) bag->setAt("APP_VERSION", Variant(make<pPlainString>(stamp)));
    bag->setAt("CONTENT", Variant(make<pPlainString>("the pupil's work")));
    auto file = make<ddFile>(store);
    file->linkDirect(item(name), "document/vyx", ".vyx");
    // The result of write is above zero on success. A file object with nothing bound to it answers
    // 0.
    ASSERT_GT(file->write(), 0);
  }

  // Needs the APP_VERSION key to be there and to hold a plain string, as nothing is checked before
  // the dereference. That holds for a bound document, which carries the running version even when
  // its file had no stamp.
  static String stampOf(const Ref<qelDocument>& d) {
    return d->stuff->at("APP_VERSION").objectAs<pPlainString>()->text;
  }
  static std::vector<Integer> permDataOf(const Ref<qelDocument>& d) {
    // A missing array gives an empty vector, because the loop condition tests the pointer first.
    // uBound is the last index and not the count, hence the comparison with <=.
    auto a = d->stuff->at("PERM_DATA").objectAs<ddArray>();
    std::vector<Integer> v;
    for (Integer i = 0; a && i <= a->uBound(); ++i) v.push_back(a->get(i));
    return v;
  }
  // Every live record as object number, property number and value text, in record order.
  static std::vector<String> records(const Ref<ddDepot>& d) {
    // Rows count from 1 up to and including rowCount, and dead ones are left out. As the object
    // and property numbers are part of the text, two equal lists mean that the ids and their order
    // survived the trip through the file, not just the values.
    std::vector<String> rows;
    for (Integer r = 1; r <= d->rowCount(); ++r) {
      if (d->isDead(r)) continue;
      Variant v = d->getV(r);
      // Values that can be serialized are compared by their dump, the rest by their plain string
      // form.
      auto s = asSerializable(v);
      rows.push_back(Str(d->getO(r)->no) + " " + Str(d->getP(r)->no) + " " +
                     (s ? s->serializeDUMP() : v.stringValue()));
    }
    return rows;
  }
};
}  // namespace

// Follows a document from creation with no file at all: the name, the title, the stamps and the
// default keys must be in place at once, and no question may be asked on the way.
TEST_F(Documents, ANewDocumentIsUntitledWithItsStampsAndKeys) {
  auto d = newDocument(3);
  EXPECT_EQ(d->f->docName, "Untitled-3");
  EXPECT_FALSE(d->f->vf);
  ASSERT_TRUE(d->privWin);
  EXPECT_EQ(d->privWin->Title(), "Untitled-3");
  EXPECT_EQ(stampOf(d), "1.2.3");
  // The second number is the language at creation: 0 here, and 1 for the French document further
  // down.
  EXPECT_EQ(permDataOf(d), (std::vector<Integer>{0, 0}));
  EXPECT_EQ(d->customBindings, 1);
  for (const char* key :
       {"DOC_AUTHOR", "DOC_TITLE", "DOC_PRINTUSERSETTINGS", "WINLOC", "WINDIM", "TEST_KEY"}) {
    EXPECT_FALSE(d->stuff->at(key).isNil()) << key;
  }
  EXPECT_EQ(d->savedActive->pageID, -999);
  EXPECT_TRUE(dialogs->asked.empty());
  // Its own undo stack, keeping the 25 newest changes.
  ASSERT_TRUE(d->undoMem);
  EXPECT_EQ(d->undoMem->maxSize, 24);
  EXPECT_TRUE(d->undoMem->undoHistory.empty());

  // Switching the language affects only documents created afterwards. The untitled name changes in
  // form as well as in words: "Untitled-3" has a hyphen, "Sans titre 4" a space.
  generalUtils::theApplicationLanguage = 1;
  auto french = newDocument(4);
  EXPECT_EQ(french->f->docName, "Sans titre 4");
  EXPECT_EQ(permDataOf(french), (std::vector<Integer>{0, 1}));
}

TEST_F(Documents, TheVersionCheckComparesMajorAndMinorOnly) {
  struct Case {
    const char* stamp;  // "" for a file without a stamp
    Integer appBig;
    const char* appVersion;
    DialogButton answer;  // None: no dialog expected
    bool opens;
    bool asCopy;
  };
  // 1.3.0 against 1.2.3 compares 1.3 with 1.2 and asks, while 1.2.7 against 1.2.3 compares 1.2
  // with itself and does not, though its last part is higher. A file without a stamp counts as
  // 1.0.0, so 1.2.3 asks about it and 1.0.5 does not. A stamp that is present but older, or that
  // is no number, opens without a question.
  const std::vector<Case> cases = {
      {"1.3.0", 10203, "1.2.3", DialogButton::Cancel, false, false},
      {"1.3.0", 10203, "1.2.3", DialogButton::Action, true, true},
      {"1.2.7", 10203, "1.2.3", DialogButton::None, true, false},
      {"", 10203, "1.2.3", DialogButton::Action, true, true},
      {"", 10005, "1.0.5", DialogButton::None, true, false},
      {"0.9.5", 10203, "1.2.3", DialogButton::None, true, false},
      {"not a number", 10203, "1.2.3", DialogButton::None, true, false},
      {"1.3.0", 203, "0.2.3", DialogButton::None, true, false},  // an application before 1.0 never asks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.stamp) + " by " + c.appVersion);
    // The version is held twice, as text for the stamp and the messages and as a number for the
    // comparison, so both are set for each case.
    generalUtils::theApplicationVersion = c.appVersion;
    globVersionUp::appVersionBigInt = c.appBig;
    writeStamped("work.vyx", c.stamp);
    dialogs->asked.clear();
    // An answer is queued only where a question is expected. Otherwise it would stay in the queue
    // and be taken by a question of a later case.
    if (c.answer != DialogButton::None) dialogs->buttons.push_back(c.answer);
    // Taken before the opening, so that a refused document can be shown to have left no window
    // behind.
    size_t windowsBefore = winFactory::docWindows.size();
    auto d = open("work.vyx");
    EXPECT_EQ(dialogs->asked.size(), c.answer == DialogButton::None ? 0u : 1u);
    if (!c.opens) {
      EXPECT_FALSE(d);
      EXPECT_TRUE(docManagement::documentList.empty());
      EXPECT_EQ(winFactory::docWindows.size(), windowsBefore);
      ASSERT_EQ(dialogs->asked.size(), 1u);
      EXPECT_EQ(dialogs->asked[0].message, "This document was created by a newer version! (1.3.0)");
      // Expected captions go through the same lookup by French key, so this checks which texts are
      // chosen and not their English wording.
      EXPECT_EQ(dialogs->asked[0].dialog.actionCaption, generalUtils::MU("Continuer"));
      EXPECT_EQ(dialogs->asked[0].dialog.cancelCaption, generalUtils::MU("Annuler"));
      continue;
    }
    ASSERT_TRUE(d);
    // A copy shows "(?)" before its name and has no file bound. A normal opening shows the bare
    // name and keeps its file.
    EXPECT_EQ(d->privWin->Title(), c.asCopy ? "(?)work" : "work");
    EXPECT_EQ(bool(d->f->vf), !c.asCopy);
    // Whatever the file said, the document in memory carries the running version from the moment
    // it is opened, ready for the next save.
    EXPECT_EQ(stampOf(d), c.appVersion);
    if (String(c.stamp).empty() && c.asCopy) {
      EXPECT_EQ(dialogs->asked[0].message, "This document was created by an older version. (1.0.0)");
      EXPECT_EQ(dialogs->asked[0].dialog.explanation,
                "The version of your software is 1.2.3. This document will be opened as a template.");
    }
    d->privWin->CloseForQuit();
  }
}

TEST_F(Documents, TheLanguageStampIsReadAndRewrittenAtTheNextSave) {
  struct Case {
    std::vector<Integer> stored;
    Integer docLang;
    std::vector<Integer> bound;
  };
  // With no entry the language is 0 and both numbers are filled in. With one entry, such as 7, the
  // entry is kept and the missing language becomes -1. With two, as in {5, 1}, the second is the
  // language and nothing changes.
  const std::vector<Case> cases = {
      {{}, 0, {0, 0}},
      {{7}, -1, {7, -1}},
      {{5, 1}, 1, {5, 1}},
  };
  for (const Case& c : cases) {
    auto store = make<ddDepot>();
    auto bag = make<ddStuff>();
    bag->setGather(store->asIDsystem("TROV_DOCUMENT"));
    bag->setAt("APP_VERSION", Variant(make<pPlainString>("1.2.0")));
    auto array = make<ddArray>();
    for (Integer v : c.stored) array->append(v);
    bag->setAt("PERM_DATA", Variant(array));
    auto file = make<ddFile>(store);
    file->linkDirect(item("lang.vyx"), "document/vyx", ".vyx");
    ASSERT_GT(file->write(), 0);

    auto d = open("lang.vyx");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->docLang, c.docLang);
    EXPECT_EQ(permDataOf(d), c.bound);
    // The mark has to be set by hand, since a document with a file that is not marked as changed
    // writes nothing when saved.
    d->setChanged(true);
    ASSERT_TRUE(d->save());
    auto again = open("lang.vyx");
    ASSERT_TRUE(again);
    // All three cases end as {0, 0}: the save writes the stamp anew with the application's
    // language, so {5, 1} does not survive it.
    EXPECT_EQ(permDataOf(again), (std::vector<Integer>{0, 0}));
    d->privWin->CloseForQuit();
    again->privWin->CloseForQuit();
  }
}

TEST_F(Documents, ANewDocumentSavedAndOpenedAgainHasTheSameRecords) {
  auto d = newDocument();
  d->getMeThisID("FIRST_PAGE");
  d->setChanged(true);
  // An untitled document has no place of its own, so its first save takes this answer from the
  // save dialog.
  dialogs->files.push_back(item("saved.vyx"));
  ASSERT_TRUE(d->save());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
  // For a save dialog the recorded message is the proposed file name: the untitled name with the
  // preferred extension added.
  EXPECT_EQ(dialogs->asked[0].message, "Untitled-1.vyx");
  EXPECT_FALSE(d->changed());
  EXPECT_EQ(d->privWin->Title(), "saved");
  EXPECT_EQ(d->f->vf->MacType(), "Vyx1");
  EXPECT_EQ(d->f->vf->MacCreator(), "Wrx3");
  // The title and author are refreshed from the live document as they are written.
  EXPECT_EQ(d->savedTitle->text, "saved");
  EXPECT_EQ(d->theAuthor(), "");

  // Closed first: a copy opened beside its original opens a title bar off it, and records that place.
  const std::vector<String> written = records(d->depot);
  // The id's number is noted before the window closes. After reopening, the same name must lead to
  // the same number, or references stored by number would point elsewhere.
  const Integer firstPage = d->getMeThisID("FIRST_PAGE")->no;
  d->privWin->CloseForQuit();
  auto again = open("saved.vyx");
  ASSERT_TRUE(again);
  EXPECT_EQ(records(again->depot), written);
  EXPECT_EQ(again->getMeThisID("FIRST_PAGE")->no, firstPage);
  EXPECT_TRUE(dialogs->asked.size() == 1u);
}

TEST_F(Documents, AFailedSaveKeepsTheOldFileAndTheChangedMark) {
  writeStamped("work.vyx", "1.2.0");
  const String old = fileBytes(path("work.vyx"));
  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  // Adds an id to the store, so a save that did go through would leave other bytes than the old
  // ones and the comparison below would notice.
  d->getMeThisID("MORE");
  d->setChanged(true);

  // A full disk during the write.
  bool saved = true;
  // The limit holds only while the callback runs, so the write breaks off after it has begun and
  // not at the opening of the file. The old bytes must come through whole.
  testSupport::withFileSizeLimit(20, [&] { saved = d->save(); });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(d->changed());
  // The changed mark is kept twice, in the document and in its window, and a failed save must
  // leave both set.
  EXPECT_TRUE(d->privWin->Modified());
  EXPECT_EQ(fileBytes(path("work.vyx")), old);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].message.find("Impossible to write file [work.vyx]"), String::npos);

  // A file that is read-only (permissions do not hold for root); one that is gone is saved as.
  struct Case {
    const char* what;
    std::function<void()> lock, unlock;
    const char* code;
  };
  const std::vector<Case> cases = {
      {"read-only", [&] { ::chmod(path("work.vyx").c_str(), 0444); },
       [&] { ::chmod(path("work.vyx").c_str(), 0644); }, "(ZQLA004)"},
  };
  for (const Case& c : cases) {
    // Root may write to a file of mode 0444, so the save would succeed and the case would prove
    // nothing.
    if (String(c.what) == "read-only" && ::geteuid() == 0) continue;
    SCOPED_TRACE(c.what);
    dialogs->asked.clear();
    c.lock();
    EXPECT_FALSE(d->save());
    c.unlock();
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(fileBytes(path("work.vyx")), old);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].message.find(c.code), String::npos);

    // A failed save in the save question keeps the window open.
    dialogs->asked.clear();
    // The Action button of the save question is Save. The save fails, so two entries are recorded:
    // the question, then the error box. The window has to survive, as the unsaved work is still in
    // it.
    dialogs->buttons.push_back(DialogButton::Action);
    c.lock();
    d->privWin->Close();
    c.unlock();
    ASSERT_TRUE(d->privWin);
    EXPECT_TRUE(d->privWin->Visible());
    EXPECT_EQ(docManagement::documentList.size(), 1u);
    EXPECT_EQ(dialogs->asked.size(), 2u);
  }
}

namespace {
// Writes refused under the path as the guard lives.
struct RefusedWrites {
  // The refusal is global to the test platform. The destructor lifts it, so it ends with the scope
  // even if a failed ASSERT leaves the test early.
  RefusedWrites(const String& path, Integer error) { platformTesting::refuseWrites(path, error); }
  ~RefusedWrites() { platformTesting::refuseWrites("", 0); }
};
}  // namespace

TEST_F(Documents, ASaveRefusedByAReadOnlyDiskOrTheOwnersReadOnlyFileTellsThatCauseWithItsCode) {
  writeStamped("work.vyx", "1.2.0");
  const String old = fileBytes(path("work.vyx"));
  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  d->getMeThisID("MORE");
  struct Case {
    const char* what;
    // Returns the guard in a pointer, so that a case which needs no simulated refusal can return
    // null.
    std::function<std::unique_ptr<RefusedWrites>()> lock;
    const char* code;
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"read-only disk", [&] { return std::make_unique<RefusedWrites>(root, EROFS); }, "(ZQLA003)",
       "The disk is read-only: nothing can be written on it."},
      // The pupil's own file, made read-only; permissions do not hold for root, so there the refusal stands
      // for what they do.
      {"read-only file",
       [&]() -> std::unique_ptr<RefusedWrites> {
         ::chmod(path("work.vyx").c_str(), 0444);
         // For an ordinary user the file mode alone makes the save fail. Only for root is the
         // refusal simulated, with the error that permissions would have given.
         if (::geteuid() != 0) return nullptr;
         return std::make_unique<RefusedWrites>(path("work.vyx"), EACCES);
       },
       "(ZQLA004)", "The file is read-only: you can allow changes to it in its properties."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d->setChanged(true);
    dialogs->asked.clear();
    {
      // The guard lives to the end of this block, so both the save and the save as meet the
      // refusal. The mode is put back after it, before the bytes are compared.
      auto locked = c.lock();
      EXPECT_FALSE(d->save());
      // Save As onto the same place is refused alike.
      dialogs->files.push_back(item("work.vyx"));
      EXPECT_FALSE(d->saveAs());
    }
    ::chmod(path("work.vyx").c_str(), 0644);
    EXPECT_TRUE(d->changed());
    EXPECT_EQ(fileBytes(path("work.vyx")), old);
    // Three entries: the error box of the save, the save dialog of the save as, and its error box.
    // The loop below therefore looks at 0 and 2 and passes over the dialog.
    ASSERT_EQ(dialogs->asked.size(), 3u);
    for (size_t k : {size_t(0), size_t(2)}) {
      const String& box = dialogs->asked[k].message;
      EXPECT_NE(box.find("Impossible to write file [work.vyx]"), String::npos) << box;
      EXPECT_NE(box.find(String(c.cause) + " " + c.code), String::npos) << box;
      // The vague cause about access restrictions must not appear when the exact one is known.
      EXPECT_EQ(box.find("access restrictions"), String::npos) << box;
    }
  }
  // Once writable again, the save goes through.
  EXPECT_TRUE(d->save());
  EXPECT_FALSE(d->changed());
}

// Save and Save As onto the file, each refused for its cause, in both editions: the box names the cause
// with its own code. A folder the pupil may not write in holds a file they may: the save writes a new file
// beside the old one and renames it, so the folder is what refuses. Permissions do not hold for root: there
// refusals of the same paths stand for them.
TEST_F(Documents, ARefusedSaveOrSaveAsNamesItsCauseWithItsCodeInBothEditions) {
  ASSERT_EQ(::mkdir(path("class").c_str(), 0755), 0);
  writeStamped("class/work.vyx", "1.2.0");
  const String old = fileBytes(path("class/work.vyx"));
  auto d = open("class/work.vyx");
  ASSERT_TRUE(d);
  d->getMeThisID("MORE");
  // Read once and captured by the locks below, which run the real permission change in either case
  // and add the simulated refusal only for root.
  const bool asRoot = ::geteuid() == 0;
  const auto refuse = [](const String& where, Integer error) { platformTesting::refuseWrites(where, error); };
  struct Case {
    const char* what;
    std::function<void()> lock;
    String saveCode, saveAsCode;
    String english, french;
  };
  // The first four causes carry the same code whether saving or saving as. The last one does not:
  // the file's mode still allows writing, so the refusal has no recognised cause, and the code
  // tells only which command failed, ZQLA001 for save and ZQLA002 for save as.
  const std::vector<Case> cases = {
      {"folder the pupil may not write in",
       [&] {
         ::chmod(path("class").c_str(), 0555);
         if (asRoot) refuse(path("class"), EACCES);
       },
       "ZQLA005", "ZQLA005",
       "The folder of the file cannot be written in: you can save the file in another folder.",
       "Le dossier du fichier est protégé contre l'écriture\u00A0: vous pouvez enregistrer le fichier dans "
       "un autre "
       "dossier."},
      {"own read-only file",
       [&] {
         ::chmod(path("class/work.vyx").c_str(), 0444);
         if (asRoot) refuse(path("class/work.vyx"), EACCES);
       },
       "ZQLA004", "ZQLA004", "The file is read-only: you can allow changes to it in its properties.",
       "Le fichier est en lecture seule\u00A0: vous pouvez en permettre la modification dans ses "
       "propriétés."},
      {"read-only disk", [&] { refuse(root, EROFS); }, "ZQLA003", "ZQLA003",
       "The disk is read-only: nothing can be written on it.",
       "Le disque est en lecture seule\u00A0: rien ne peut y être écrit."},
      // Found only while the bytes go: the system's error is the code.
      {"full disk", [] { platformTesting::writeRefusal = [](const String&) { return Integer(ENOSPC); }; },
       Str(ENOSPC), Str(ENOSPC), "The disk is full: there is no room left on it for the file.",
       "Le disque est plein\u00A0: il n'y reste plus de place pour le fichier."},
      // Another user's file, say.
      {"other", [&] { refuse(path("class/work.vyx"), EACCES); }, "ZQLA001", "ZQLA002",
       "Possibly caused by access restrictions or because the file is owned by another user.",
       "Possiblement causé par des restrictions d'accès ou parce que le fichier appartient à un autre "
       "usager."},
  };
  // Undoes every kind of lock at once, whichever case set it, so a case needs no undo of its own.
  const auto unlock = [&] {
    ::chmod(path("class").c_str(), 0755);
    ::chmod(path("class/work.vyx").c_str(), 0644);
    platformTesting::refuseWrites("", 0);
    platformTesting::writeRefusal = nullptr;
  };
  // Runs the undo when the scope ends, however it is left, so one case's lock cannot leak into the
  // next or into the removal of the test's folder.
  struct Unlocked {
    std::function<void()> unlock;
    ~Unlocked() { unlock(); }
  };
  for (const Case& c : cases) {
    for (Integer lang : {0, 1}) {
      SCOPED_TRACE(String(c.what) + (lang == 1 ? ", French" : ", English"));
      // The language applies to this pass of the loop only and is put back at its end.
      testSupport::Restore<Integer> inLanguage{generalUtils::theApplicationLanguage, lang};
      // The expected text is put together whole and not searched for in parts. For the full disk
      // in English it is the heading, a blank line, the cause, the system's error number in
      // brackets, then the advice on a new line.
      const String box = (lang == 1 ? "Impossible d'écrire dans le fichier [work.vyx]\n\n"
                                    : "Impossible to write file [work.vyx]\n\n") +
                         (lang == 1 ? c.french : c.english) + " (";
      const String advice =
          lang == 1 ? ")\nVeuillez plutôt l'enregistrer sous un autre nom ou à un autre endroit..."
                    : ")\nPlease try saving it under another name or location...";
      d->setChanged(true);
      dialogs->asked.clear();
      bool saved = true, savedAs = true;
      {
        // The guard is declared before the lock is applied, so there is no moment when the lock
        // holds without something to undo it.
        Unlocked guard{unlock};
        c.lock();
        saved = d->save();
        dialogs->files.push_back(item("class/work.vyx"));
        savedAs = d->saveAs();
      }
      EXPECT_FALSE(saved);
      EXPECT_FALSE(savedAs);
      // The save dialog of the save as is recorded too, so only message boxes are kept. Comparing
      // the whole list also checks that each command showed exactly one box.
      std::vector<String> boxes;
      for (const AskedQuestion& q : dialogs->asked)
        if (q.kind == "msgBox") boxes.push_back(q.message);
      EXPECT_EQ(boxes, (std::vector<String>{box + c.saveCode + advice, box + c.saveAsCode + advice}));
      EXPECT_TRUE(d->changed());
      EXPECT_EQ(fileBytes(path("class/work.vyx")), old);
      // A refused save as must not move the document: it is still bound to the file it was opened
      // from.
      EXPECT_EQ(d->f->vf->AbsolutePath(), path("class/work.vyx"));
    }
  }
  // Once writable again, the save goes through.
  dialogs->asked.clear();
  // The document is still marked as changed, so this really writes, and it does so without a
  // question since the file is the one it knows.
  EXPECT_TRUE(d->save());
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_FALSE(d->changed());
}

TEST_F(Documents, ASaveOfAFileDeletedSinceIsASaveAsOfferingItsNameAndFolder) {
  // The file gone, its folder gone too, and then no folder above it to write in (one closed to the
  // pupil, where permissions hold, which they do not for root; or a file where the folder was): the
  // dialog offers the name alone, in its own start folder.
  struct Case {
    const char* what;
    std::function<void()> remove;
    // proposed is the text the dialog must offer, and savedAt is the place later given as the
    // answer. They differ where no folder can be offered and the answer lies in another one.
    String proposed, savedAt;
  };
  const String work = path("class/work.vyx");
  // The offer moves up to the nearest folder that can be used. With the file gone it is the full
  // old path, with its folder gone the same name in the parent, and with nothing usable above it
  // the bare "work.vyx".
  const std::vector<Case> cases = {
      {"file gone", [&] { ::unlink(work.c_str()); }, work, work},
      {"folder gone", [&] { std::filesystem::remove_all(path("class")); }, path("work.vyx"),
       path("work.vyx")},
      {"no folder to write in",
       [&] {
         // The folder is removed before the root is closed, since nothing can be removed from a
         // folder of mode 0555.
         std::filesystem::remove_all(path("class"));
         ::chmod(root.c_str(), 0555);
       },
       "work.vyx", path("elsewhere/work.vyx")},
      {"a file where the folder was",
       [&] {
         std::filesystem::remove_all(path("class"));
         // Something still exists at the folder's path, so testing for existence alone would take
         // it for a usable folder.
         putBytes(path("class"), "not a folder");
       },
       "work.vyx", path("elsewhere/work.vyx")},
  };
  for (const Case& c : cases) {
    if (String(c.what) == "no folder to write in" && ::geteuid() == 0) continue;
    SCOPED_TRACE(c.what);
    // Rebuilds the starting point, because each case leaves something else behind. remove_all
    // accepts a missing path, a folder or the plain file that the last case puts there.
    std::filesystem::remove_all(path("class"));
    std::filesystem::remove_all(path("elsewhere"));
    std::filesystem::remove(path("work.vyx"));
    ASSERT_EQ(::mkdir(path("class").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(path("elsewhere").c_str(), 0755), 0);
    writeStamped("class/work.vyx", "1.2.0");
    docManagement::documentList.clear();
    auto d = open("class/work.vyx");
    ASSERT_TRUE(d);
    c.remove();

    // Changed or not, the save asks where; cancelled, nothing is written and the mark stays.
    for (bool changed : {true, false}) {
      SCOPED_TRACE(changed);
      d->setChanged(changed);
      dialogs->asked.clear();
      // The null answer cancels the dialog.
      dialogs->files.push_back(nullptr);
      EXPECT_FALSE(d->save());
      ASSERT_EQ(dialogs->asked.size(), 1u);
      EXPECT_EQ(dialogs->asked[0].kind, "saveFile");
      EXPECT_EQ(dialogs->asked[0].message, c.proposed);
      EXPECT_FALSE(item("class/work.vyx")->Exists());
      EXPECT_EQ(d->changed(), changed);
      EXPECT_EQ(d->privWin->Modified(), changed);
    }

    // The save question's Save asks the same; cancelled, the window stays open.
    d->setChanged(true);
    dialogs->asked.clear();
    dialogs->buttons.push_back(DialogButton::Action);
    dialogs->files.push_back(nullptr);
    d->privWin->Close();
    ASSERT_TRUE(d->privWin);
    EXPECT_TRUE(d->privWin->Visible());
    // The save question comes first and the save dialog second, so cancelling the second has to
    // count as cancelling the close.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "saveFile");

    // Answered, the document is written there and takes the place as its file.
    ::chmod(root.c_str(), 0755);
    dialogs->asked.clear();
    // The root is writable again by now, so this answer can be written to in each case.
    dialogs->files.push_back(make<FolderItem>(c.savedAt));
    EXPECT_TRUE(d->save());
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_TRUE(make<FolderItem>(c.savedAt)->Exists());
    EXPECT_FALSE(d->changed());
    EXPECT_EQ(d->privWin->Title(), "work");
    // The document is bound to the answered place, not to the vanished one, so the next save goes
    // there without asking.
    EXPECT_EQ(d->f->vf->AbsolutePath(), c.savedAt);
    d->privWin->CloseForQuit();
  }
}

// Both leftovers are put there after the opening, so it is the save that clears them away. Which
// of them goes is decided by the document's file name between the leading dot and ".saving-": the
// one for notes.vyx has to stay.
TEST_F(Documents, ASaveRemovesWhatEarlierSavesOfTheDocumentLeftHalfWay) {
  writeStamped("work.vyx", "1.2.0");
  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  // Left by a save that a crash stopped, beside another document's.
  putBytes(path(".work.vyx.saving-k3Xq9Z"), "half");
  putBytes(path(".notes.vyx.saving-k3Xq9Z"), "another's");
  d->getMeThisID("MORE");
  d->setChanged(true);
  ASSERT_TRUE(d->save());
  EXPECT_FALSE(item(".work.vyx.saving-k3Xq9Z")->Exists());
  EXPECT_TRUE(item(".notes.vyx.saving-k3Xq9Z")->Exists());
  EXPECT_FALSE(d->changed());
}

TEST_F(Documents, SaveAsCancelledOrRefusedKeepsTheDocumentAsItWas) {
  // Starts without a file, so the first save goes through the save dialog and its cancelling must
  // leave the document untitled and changed.
  auto d = newDocument();
  d->setChanged(true);
  dialogs->files.push_back(nullptr);
  EXPECT_FALSE(d->save());
  EXPECT_TRUE(d->changed());
  EXPECT_FALSE(d->f->vf);

  // A place that cannot be written: its folder is missing.
  dialogs->asked.clear();
  dialogs->files.push_back(make<FolderItem>(path("missing/new.vyx")));
  EXPECT_FALSE(d->saveAs());
  // The first entry is the save dialog and the second the error box. The name and the title
  // checked next must still be the untitled ones: they may change only once the bytes are written.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_NE(dialogs->asked[1].message.find("(ZQLA002)"), String::npos);
  EXPECT_EQ(d->f->docName, "Untitled-1");
  EXPECT_EQ(d->privWin->Title(), "Untitled-1");
  EXPECT_TRUE(d->changed());

  // An unchanged titled document writes nothing.
  dialogs->files.push_back(item("kept.vyx"));
  ASSERT_TRUE(d->saveAs());
  const String written = fileBytes(path("kept.vyx"));
  dialogs->asked.clear();
  // Making an id changes the store but does not set the changed mark. The save therefore answers
  // true without writing, and the bytes stay as they were.
  d->getMeThisID("NOT_WRITTEN");
  EXPECT_TRUE(d->save());
  EXPECT_EQ(fileBytes(path("kept.vyx")), written);
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(Documents, TheSaveQuestionOffersSaveCloseAndCancelInBothLanguages) {
  struct Case {
    Integer language;
    const char *message, *save, *close, *cancel;
  };
  const std::vector<Case> cases = {
      {0, "\"Untitled-1\" has been modified. Do you want to save?", "Save", "Close", "Cancel"},
      {1, "\"Sans titre 1\" a été modifié. Voulez-vous l'enregistrer\u00A0?", "Enregistrer", "Fermer",
       "Annuler"},
  };
  for (const Case& c : cases) {
    generalUtils::theApplicationLanguage = c.language;
    auto d = newDocument();
    d->setChanged(true);
    // Cancel during a quit: the window stays and the quit stops.
    docManagement::duringApplicationQuitting = true;
    dialogs->asked.clear();
    dialogs->buttons.push_back(DialogButton::Cancel);
    // A false answer means that the window refused to close. Cancelling also clears the quitting
    // flag, so that the quit does not go on to the next window.
    EXPECT_FALSE(d->privWin->CloseForQuit());
    EXPECT_FALSE(docManagement::duringApplicationQuitting);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    // This refers to an entry inside asked, so it is read here, before the next question can be
    // added to that list.
    const MessageDialogAsk& ask = dialogs->asked[0].dialog;
    EXPECT_EQ(ask.message, c.message);
    EXPECT_EQ(ask.actionCaption, c.save);
    EXPECT_EQ(ask.alternateCaption, c.close);
    EXPECT_EQ(ask.cancelCaption, c.cancel);
    ASSERT_TRUE(d->privWin);

    // Close without saving: nothing written, the document leaves the registry.
    WeakRef<qelDocWindow> window = d->privWin;
    // The Alternate button is Close, which gives up the changes. The document drops its mark and
    // its window, and leaves the registry empty for the next language.
    dialogs->buttons.push_back(DialogButton::Alternate);
    d->privWin->Close();
    EXPECT_FALSE(d->changed());
    EXPECT_FALSE(d->privWin);
    EXPECT_TRUE(docManagement::documentList.empty());
    EXPECT_TRUE(dialogs->files.empty());
  }
}

TEST_F(Documents, AnUnreadableFileOpensNothingAndADamagedOneOpensAsACopy) {
  // Nothing in these bytes can be read as a store, so there is no content to make a copy from and
  // the opening fails outright. The damaged file below still starts as a store and is cut only at
  // its end.
  putBytes(path("text.vyx"), "just some text, not a store file");
  EXPECT_FALSE(open("text.vyx"));
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].message.find("Impossible to read file [text.vyx]"), String::npos);
  EXPECT_TRUE(docManagement::documentList.empty());

  writeStamped("damaged.vyx", "1.2.0");
  String bytes = fileBytes(path("damaged.vyx"));
  // Three bytes less cut into the end of the file and leave what comes before as it was.
  bytes.resize(bytes.size() - 3);
  putBytes(path("damaged.vyx"), bytes);
  Ref<testDocument> d;
  ASSERT_NO_FATAL_FAILURE(openAsACopy("damaged", d));
  // Whatever is written later cannot reach the original.
  EXPECT_EQ(d->f->write(), 0);
  d->setChanged(true);
  dialogs->files.push_back(nullptr);
  EXPECT_FALSE(d->save());
  EXPECT_EQ(fileBytes(path("damaged.vyx")), bytes);
}

TEST_F(Documents, ADocumentCutBetweenTwoRecordsOpensAsACopyAndOneWithoutItsCountAsBefore) {
  auto d = newDocument();
  d->getMeThisID("FIRST_PAGE");
  dialogs->files.push_back(item("whole.vyx"));
  ASSERT_TRUE(d->saveAs());
  const std::vector<String> written = records(d->depot);
  d->privWin->CloseForQuit();
  const String whole = fileBytes(path("whole.vyx"));
  // The offsets at which the records begin. Taking the bytes up to starts[k] therefore keeps
  // exactly k records, along with whatever stands before the first one.
  const std::vector<size_t> starts = storeBytes::recordStarts(whole);
  // At least five records are needed for the cuts further down: with five, the kept counts are 2,
  // 2 and 3, each falling between records and before the end.
  ASSERT_GT(starts.size(), 4u);

  // Opened whole, and saved again, it holds one count and the records it had.
  dialogs->asked.clear();
  auto again = open("whole.vyx");
  ASSERT_TRUE(again);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(again->privWin->Title(), "whole");
  EXPECT_EQ(records(again->depot), written);
  again->setChanged(true);
  ASSERT_TRUE(again->save());
  again->privWin->CloseForQuit();
  // The same number of records as before shows that saving again replaced the count and did not
  // add a second one.
  EXPECT_EQ(storeBytes::recordStarts(fileBytes(path("whole.vyx"))).size(), starts.size());

  // Cut right after the names (the count they name is not there) or right after the count: the read
  // error and an untitled copy, empty as a new document is, which saves elsewhere as one; the file stays
  // as it is.
  for (size_t kept : {size_t(0), size_t(1)}) {
    SCOPED_TRACE(kept);
    const String cut = whole.substr(0, starts[kept]);
    putBytes(path("cut.vyx"), cut);
    Ref<testDocument> c;
    ASSERT_NO_FATAL_FAILURE(openAsACopy("cut", c));
    EXPECT_NE(dialogs->asked[0].message.find("The file is damaged"), String::npos)
        << dialogs->asked[0].message;
    // The copy has nothing from the file to show, so drawing it checks that the defaults of a new
    // document are enough to draw with.
    c->theCanvas()->drawRemote();
    c->setChanged(true);
    dialogs->files.push_back(make<FolderItem>(path("saved.vyx")));
    ASSERT_TRUE(c->save());
    c->privWin->CloseForQuit();
    EXPECT_EQ(fileBytes(path("cut.vyx")), cut);
    dialogs->asked.clear();
    auto saved = open("saved.vyx");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(saved->privWin->Title(), "saved");
    saved->privWin->CloseForQuit();
  }
  // Cut between two records: the read error, an untitled copy of what is left, the file untouched.
  for (size_t kept : {size_t(2), starts.size() / 2, starts.size() - 2}) {
    SCOPED_TRACE(kept);
    const String cut = whole.substr(0, starts[kept]);
    putBytes(path("cut.vyx"), cut);
    Ref<testDocument> c;
    ASSERT_NO_FATAL_FAILURE(openAsACopy("cut", c));
    c->setChanged(true);
    dialogs->files.push_back(nullptr);
    EXPECT_FALSE(c->save());
    // The cancelled save left the document changed. Clearing the mark lets the window close
    // without a question that has no answer queued.
    c->setChanged(false);
    c->privWin->CloseForQuit();
    EXPECT_EQ(fileBytes(path("cut.vyx")), cut);
  }

  // Written without the count (before it was written), whole or cut where a record ends: opened as before.
  writeStamped("old.vyx", "1.2.3");
  const String old = fileBytes(path("old.vyx"));
  // Keeps the first two records. Without a count there is nothing to compare with, so the
  // shortened file opens like a whole one, bound to its file and with no message.
  putBytes(path("oldcut.vyx"), old.substr(0, storeBytes::recordStarts(old)[2]));
  for (const char* name : {"old", "oldcut"}) {
    SCOPED_TRACE(name);
    dialogs->asked.clear();
    auto o = open(String(name) + ".vyx");
    ASSERT_TRUE(o);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(o->privWin->Title(), name);
    EXPECT_TRUE(o->f->vf);
    o->privWin->CloseForQuit();
  }
}

TEST_F(Documents, TheFileTakesItsNameFromTheFileAndBindsOnlyAFile) {
  auto file = make<qelFile>(documentPreferredType[0]);
  // A null item is refused and leaves the file object unbound.
  EXPECT_FALSE(file->open(Ref<FolderItem>(), nullptr));
  EXPECT_FALSE(file->vf);
  struct Case {
    const char *fileName, *docName;
  };
  // Only the last extension is taken off, so "a.b.vyx" gives "a.b". A name whose only dot comes
  // first is kept whole, as is one without a dot.
  for (const Case& c : std::vector<Case>{{"a.b.vyx", "a.b"}, {".hidden", ".hidden"}, {"plain", "plain"}}) {
    ASSERT_TRUE(file->open(item(c.fileName), nullptr));
    EXPECT_EQ(file->docName, c.docName);
  }
  // A file in the application's folder that does not exist yet.
  ASSERT_TRUE(file->openPref("faceLib", nullptr));
  EXPECT_EQ(file->vf->Name(), "faceLib.vyx");
  EXPECT_FALSE(file->exists());
  EXPECT_EQ(file->read(), 0);

  // A smaller store over a larger file leaves no old bytes, and the codes are stamped again.
  putBytes(path("big.vyx"), String(5000, 'x'));
  item("big.vyx")->setMacType("OLD!");
  ASSERT_TRUE(file->open(item("big.vyx"), make<ddDepot>()));
  // The empty store takes far fewer than the 5000 bytes already there, so a length below 100 shows
  // that the old content was replaced and not just written over from the start.
  EXPECT_GT(file->write(), 0);
  EXPECT_LT(fileBytes(path("big.vyx")).size(), 100u);
  EXPECT_EQ(item("big.vyx")->MacType(), "Vyx1");
}

TEST(DocumentVersions, ComparableNumbers) {
  struct Case {
    const char* text;
    Integer number;
  };
  for (const Case& c : std::vector<Case>{{"1.2.3", 10203},
                                         {"1.3", 10300},
                                         {"2", 20000},
                                         {"", 0},
                                         {"1.2.3.9", 10203},
                                         {"x.2.1", 201},
                                         {"99999999.1.1", INT_MAX}}) {
    EXPECT_EQ(docManagement::calcVersion2Integer(c.text), c.number) << c.text;
  }
}

namespace {
// A progress display that keeps every text it is given.
struct Recorder : progressShowable {
  std::vector<String> texts;
  void setText(const String& text) override { texts.push_back(text); }
};
}  // namespace

TEST_F(Documents, OpeningDuringStartUpReportsToTheSplashAlreadyShown) {
  writeStamped("work.vyx", "1.2.0");
  // Puts the program in its start-up state for this test only, with a progress display already
  // running before the document is opened.
  testSupport::Restore<bool> starting{docManagement::duringInitialisation, true};
  auto recorder = std::make_shared<Recorder>();
  progress::progressInit(Ref<progressShowable>(recorder));
  progress::progressStart("Initializing", -1);
  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  // The opening does not start a display of its own: its steps add dots to the text already shown,
  // then it changes that text to "Rebuilding" and goes on adding dots.
  EXPECT_EQ(recorder->texts, (std::vector<String>{"Initializing", "Initializing.", "Initializing..",
                                                  "Rebuilding", "Rebuilding."}));
  progress::progressStop();
}

TEST_F(Documents, TheWindowlessVariantsBindTheStoreOnly) {
  writeStamped("work.vyx", "1.2.0");
  auto opened = qelDocument::createWindowless<testDocument>(item("work.vyx"));
  EXPECT_FALSE(opened->privWin);
  EXPECT_EQ(opened->customBindings, 1);
  EXPECT_EQ(stampOf(opened), "1.2.3");
  // The explicit Integer picks the variant that makes a new document with a number, as against the
  // one that takes a file.
  auto fresh = qelDocument::createWindowless<testDocument>(Integer(7));
  EXPECT_FALSE(fresh->privWin);
  EXPECT_EQ(fresh->f->docName, "Untitled-7");
  // The saved mark equals the last one in the store, so a fresh document does not start out with
  // anything to save.
  EXPECT_EQ(fresh->savedMrk, fresh->depot->lastMrk());
  EXPECT_TRUE(winFactory::docWindows.empty());
}

TEST_F(Documents, EveryWriteRefreshesTheAuthorTitleAndWindowSize) {
  auto store = make<ddDepot>();
  auto bag = make<ddStuff>();
  bag->setGather(store->asIDsystem("TROV_DOCUMENT"));
  bag->setAt("APP_VERSION", Variant(make<pPlainString>("1.2.0")));
  // As a document writes them: the stamps come before the values refreshed when they are written.
  auto stamps = make<ddArray>();
  stamps->append(0);
  stamps->append(1);
  bag->setAt("PERM_DATA", Variant(stamps));
  bag->setAt("DOC_AUTHOR", Variant(make<pPlainString>("someone")));
  bag->setAt("DOC_TITLE", Variant(make<pPlainString>("old title")));
  auto file = make<ddFile>(store);
  file->linkDirect(item("work.vyx"), "document/vyx", ".vyx");
  ASSERT_GT(file->write(), 0);

  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  // The author comes from the file until the next write, while the title is already the live file
  // name and not the stored "old title".
  EXPECT_EQ(d->theAuthor(), "someone");
  EXPECT_EQ(d->theTitle(), "work");
  // The size fits the 1600 by 1000 screen set for the tests, so reopening has no reason to adjust
  // it and the same numbers must come back.
  d->privWin->setSize(1000, 700);
  d->setChanged(true);
  ASSERT_TRUE(d->save());
  auto again = open("work.vyx");
  ASSERT_TRUE(again);
  // The stored "someone" was replaced when the document was written, as the author is taken from
  // the live document at that moment.
  EXPECT_EQ(again->theAuthor(), "");
  EXPECT_EQ(again->savedTitle->text, "work");
  EXPECT_EQ(again->winDim->x, 1000);
  EXPECT_EQ(again->winDim->y, 700);
}

TEST_F(Documents, TheQuestionWithoutAWindowLeavesTheWindowMarkAndStopsAQuitOnAFailedSave) {
  auto d = newDocument();
  d->setChanged(true);
  dialogs->buttons.push_back(DialogButton::Alternate);
  // A false answer means that the closing may go on. Only the document's own mark is cleared: the
  // window's stays, since the window is not the one asking here.
  EXPECT_FALSE(d->cancelClose());
  EXPECT_FALSE(d->changed());
  EXPECT_TRUE(d->privWin->Modified());

  d->setChanged(true);
  docManagement::duringApplicationQuitting = true;
  dialogs->buttons.push_back(DialogButton::Action);
  // Save is chosen but then has no place to write to, which must count as a cancelled close: the
  // answer is true, the quit stops and the work is still marked as unsaved.
  dialogs->files.push_back(nullptr);  // the save dialog is cancelled
  EXPECT_TRUE(d->cancelClose());
  EXPECT_FALSE(docManagement::duringApplicationQuitting);
  EXPECT_TRUE(d->changed());
}

TEST_F(Documents, OpeningRemovesWhatSavesOfItLeftHalfWayBeforeTheOpening) {
  writeStamped("work.vyx", "1.2.0");
  // Makes a leftover whose access and modification times both lie 3600 seconds back, so that it is
  // clearly older than the opening that follows.
  const auto past = [&](const String& name) {
    putBytes(path(name), "half");
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), times, 0), 0);
  };
  past(".work.vyx.saving-k3Xq9Z");
  past(".work.vyx.saving-000000");
  // Another document's, and what only looks like the program's.
  past(".notes.vyx.saving-k3Xq9Z");
  // Only five characters follow ".saving-" here, against six in the names that are removed, so it
  // does not match and must stay.
  past(".work.vyx.saving-k3Xq9");
  past(".work.vyx.swp");
  // One written after the opening began (a save of another program running now).
  putBytes(path(".work.vyx.saving-Future"), "running");
  // An hour ahead of now, so the file counts as written after the opening began, however coarse
  // the times kept by the disk are.
  struct timespec later[2];
  ::clock_gettime(CLOCK_REALTIME, &later[0]);
  later[0].tv_sec += 3600;
  later[1] = later[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, path(".work.vyx.saving-Future").c_str(), later, 0), 0);
  const String original = fileBytes(path("work.vyx"));

  auto d = open("work.vyx");
  ASSERT_TRUE(d);
  EXPECT_FALSE(item(".work.vyx.saving-k3Xq9Z")->Exists());
  EXPECT_FALSE(item(".work.vyx.saving-000000")->Exists());
  for (const char* name :
       {".notes.vyx.saving-k3Xq9Z", ".work.vyx.saving-k3Xq9", ".work.vyx.swp", ".work.vyx.saving-Future"})
    EXPECT_TRUE(item(name)->Exists()) << name;
  EXPECT_EQ(fileBytes(path("work.vyx")), original);
  EXPECT_FALSE(d->changed());
}

TEST_F(Documents, ASaveAsksBeforeWritingOverAFileChangedOnTheDiskSinceItWasReadOrWritten) {
  struct Case {
    const char* what;
    std::function<void()> answer;
    bool saved;     // what save() answers
    bool overThem;  // the file holds the document's work
    bool savedAs;   // the document moved to another file
  };
  // Cancel writes nothing and leaves the document changed. Overwrite replaces the other program's
  // work. Save As leaves that work alone and moves the document to mine.vyx. The answers are
  // queued only when the case calls them, after the first save, which must not ask.
  const std::vector<Case> cases = {
      {"cancel", [&] { dialogs->buttons.push_back(DialogButton::Cancel); }, false, false, false},
      {"overwrite", [&] { dialogs->buttons.push_back(DialogButton::Alternate); }, true, true, false},
      {"save as",
       [&] {
         dialogs->buttons.push_back(DialogButton::Action);
         dialogs->files.push_back(item("mine.vyx"));
       },
       true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeStamped("work.vyx", "1.2.0");
    ::unlink(path("mine.vyx").c_str());
    auto d = open("work.vyx");
    ASSERT_TRUE(d);
    // Saved once with nobody in between: no question.
    d->getMeThisID("MINE");
    d->setChanged(true);
    dialogs->asked.clear();
    // The document's own write changes the file too, so it has to take note of the new state.
    // Otherwise its next save would mistake its own work for another program's.
    ASSERT_TRUE(d->save());
    EXPECT_TRUE(dialogs->asked.empty());
    // Another program writes the file.
    auto theirs = make<ddDepot>();
    auto bag = make<ddStuff>();
    bag->setGather(theirs->asIDsystem("TROV_DOCUMENT"));
    bag->setAt("CONTENT", Variant(make<pPlainString>("their work")));
    auto other = make<ddFile>(theirs);
    other->linkDirect(item("work.vyx"), "document/vyx", ".vyx");
    ASSERT_GT(other->write(), 0);
    const String written = fileBytes(path("work.vyx"));

    d->getMeThisID("MORE");
    d->setChanged(true);
    c.answer();
    EXPECT_EQ(d->save(), c.saved);
    ASSERT_GE(dialogs->asked.size(), 1u);
    // A reference into asked, valid only until that list is cleared or grows, so everything read
    // from it comes before the next save.
    const AskedQuestion& q = dialogs->asked[0];
    EXPECT_EQ(q.kind, "messageDialog");
    EXPECT_EQ(q.message,
              "\"work\" has been changed on the disk by another program since you opened or last "
              "saved it.");
    EXPECT_EQ(q.dialog.actionCaption, "Save As...");
    EXPECT_EQ(q.dialog.cancelCaption, "Cancel");
    EXPECT_EQ(q.dialog.alternateCaption, "Overwrite");
    // The bytes equal the other program's exactly when the document did not overwrite them, which
    // holds for Cancel and for Save As.
    EXPECT_EQ(fileBytes(path("work.vyx")) == written, !c.overThem);
    EXPECT_EQ(item("mine.vyx")->Exists(), c.savedAs);
    EXPECT_EQ(d->changed(), !c.saved);
    EXPECT_EQ(d->privWin->Modified(), !c.saved);
    EXPECT_EQ(d->privWin->Title(), c.savedAs ? "mine" : "work");
    // What the document wrote is what it compares with next time.
    if (c.saved) {
      dialogs->asked.clear();
      d->getMeThisID("AGAIN");
      d->setChanged(true);
      EXPECT_TRUE(d->save());
      EXPECT_TRUE(dialogs->asked.empty());
    }
    // After Cancel the document is still changed, and closing it so would raise the save question
    // with no answer queued.
    d->setChanged(false);
    d->privWin->CloseForQuit();
    docManagement::documentList.clear();
  }
}

TEST_F(Documents, AFailedSaveSaysWhyAndTheWindowStaysChangedWhileItSays) {
  ASSERT_EQ(::mkdir(path("class").c_str(), 0755), 0);
  writeStamped("class/work.vyx", "1.2.0");
  const String old = fileBytes(path("class/work.vyx"));
  auto d = open("class/work.vyx");
  ASSERT_TRUE(d);
  d->getMeThisID("MORE");
  d->setChanged(true);
  struct Case {
    const char* what;
    String says;
    std::function<void()> before, after;
  };
  // A full disk and a used-up quota are different system errors, but both are told as a full disk.
  const std::vector<Case> cases = {
      {"full disk", "The disk is full",
       [] { platformTesting::writeRefusal = [](const String&) { return Integer(ENOSPC); }; },
       [] { platformTesting::writeRefusal = nullptr; }},
      {"over quota", "The disk is full",
       [] { platformTesting::writeRefusal = [](const String&) { return Integer(EDQUOT); }; },
       [] { platformTesting::writeRefusal = nullptr; }},
  };
  // A file or folder gone is no failure of the save: the save asks where to save instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->asked.clear();
    std::vector<bool> markWhileShown;
    // Runs while the box is on the screen and notes the window's mark at that moment. The expected
    // list of a single true means one box, shown with the mark still set, so the mark is not
    // cleared ahead of the write's result.
    dialogs->whileShown = [&](const AskedQuestion&) { markWhileShown.push_back(d->privWin->Modified()); };
    c.before();
    EXPECT_FALSE(d->save());
    c.after();
    // The callback refers to a vector that lives only for this pass of the loop, so it is taken
    // away before the vector goes.
    dialogs->whileShown = nullptr;
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].message.find(c.says), String::npos) << dialogs->asked[0].message;
    EXPECT_EQ(dialogs->asked[0].message.find("access restrictions"), String::npos)
        << dialogs->asked[0].message;
    EXPECT_EQ(markWhileShown, std::vector<bool>{true});
    EXPECT_TRUE(d->changed());
    EXPECT_TRUE(d->privWin->Modified());
    EXPECT_EQ(fileBytes(path("class/work.vyx")), old);
  }
  // The disk takes it again.
  dialogs->asked.clear();
  EXPECT_TRUE(d->save());
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_FALSE(d->privWin->Modified());
  EXPECT_NE(fileBytes(path("class/work.vyx")), old);
}

TEST_F(Documents, SaveAsOntoALinkToAFileStillToBeMadeWritesThatFileAndKeepsTheLink) {
  ASSERT_EQ(::mkdir(path("real").c_str(), 0755), 0);
  // The target is relative, so it is resolved from the folder the link is in. real/work.vyx does
  // not exist yet, which leaves the link pointing at nothing when the save as begins.
  ASSERT_EQ(::symlink("real/work.vyx", path("work.vyx").c_str()), 0);
  auto d = newDocument();
  d->getMeThisID("MORE");
  d->setChanged(true);
  dialogs->files.push_back(item("work.vyx"));
  ASSERT_TRUE(d->saveAs());
  const auto isLink = [&] {
    struct stat st;
    // lstat looks at the link itself, where stat would follow it and report the file behind it.
    // This notices a save that replaced the link with a plain file by renaming onto it.
    return ::lstat(path("work.vyx").c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  };
  EXPECT_TRUE(isLink());
  ASSERT_TRUE(item("real/work.vyx")->Exists());
  // The title comes from the name of the link that was chosen.
  EXPECT_EQ(d->privWin->Title(), "work");
  // Saved again through the link, which resolves now; then opened through it.
  d->getMeThisID("AGAIN");
  d->setChanged(true);
  dialogs->asked.clear();
  EXPECT_TRUE(d->save());
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_TRUE(isLink());
  const std::vector<String> written = records(d->depot);
  d->privWin->CloseForQuit();
  docManagement::documentList.clear();
  auto again = open("work.vyx");
  ASSERT_TRUE(again);
  EXPECT_EQ(records(again->depot), written);
}
