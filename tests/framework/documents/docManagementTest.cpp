// The registry of open documents: untitled numbers, creating and opening by kind, a file already open,
// the list and its look-ups, renaming after a save as, the open dialog for any file and version numbers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/documents/docManagement.h"
#include "framework/documents/docManagementSupport.h"
#include "platform/Beep.h"
#include "platform/BinaryStream.h"

using namespace registryTest;

namespace {
// Records the folder each open dialog starts in.
class FolderResponder : public ScriptedResponder {
 public:
  std::vector<String> folders;
  Ref<FolderItem> openFileIn(const Ref<FolderItem>& folder, const String& title,
                             const String& filter) override {
    folders.push_back(folder ? folder->AbsolutePath() : String("nil"));
    return openFile(title, filter);
  }
};

class DocRegistry : public Registry {};
}  // namespace

TEST(DocManagementNumbers, VersionTextsBecomeComparableNumbers) {
  struct Case {
    const char* text;
    Integer expected;
  };
  for (const Case& c :
       {Case{"1.2.3", 10203}, Case{"2.1", 20100}, Case{"", 0}, Case{"1.2.3.4", 10203}, Case{"1.100.0", 20000},
        Case{"2.0.0", 20000}, Case{"3", 30000}, Case{"x.5.2", 502}, Case{"4b.7", 40700}}) {
    EXPECT_EQ(docManagement::calcVersion2Integer(String(c.text)), c.expected) << c.text;
  }
  EXPECT_EQ(docManagement::calcVersion2Integer(1, 2, 3), 10203);
  // Absurd parts saturate instead of overflowing.
  EXPECT_EQ(docManagement::calcVersion2Integer("999999.0.0"), std::numeric_limits<Integer>::max());
  EXPECT_EQ(docManagement::calcVersion2Integer(-999999, 0, 0), std::numeric_limits<Integer>::min());
}

TEST_F(DocRegistry, NamesGetTheTypesExtensionWhateverTheyEndWith) {
  EXPECT_EQ(docManagement::withExtension("Plan", documentPreferredType[0]), "Plan.vyx");
  EXPECT_EQ(docManagement::withExtension("Plan.vyx", documentPreferredType[0]), "Plan.vyx.vyx");
  EXPECT_EQ(docManagement::withExtension("Plan", documentPreferredType[1]), "Plan.agda");
  EXPECT_EQ(docManagement::withExtension("Plan", nullptr), "Plan");
}

TEST_F(DocRegistry, UntitledNumbersStartAtOneAndACancelledDocumentUsesItsNumber) {
  auto planner = docManagement::docGetNew(1);
  auto study = docManagement::docGetNew(0);
  ASSERT_TRUE(planner && study);
  EXPECT_EQ(planner->theTitle(), "Untitled-1");
  EXPECT_EQ(study->theTitle(), "Untitled-2");
  cancelNew = true;
  EXPECT_EQ(docManagement::docGetNew(0), nullptr);
  cancelNew = false;
  docManagement::documentNew(0);
  EXPECT_EQ(names(), (std::vector<String>{"Untitled-1", "Untitled-2", "Untitled-4"}));
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[2].number, 3);
  EXPECT_EQ(asked[2].kind, 0);
  EXPECT_EQ(asked[2].path, "");
  // A kind the shell cannot make registers nothing and still uses a number.
  EXPECT_EQ(docManagement::docGetNew(2), nullptr);
  EXPECT_EQ(docManagement::untitledNumber(), 6);
  // New documents are not recent files.
  EXPECT_TRUE(docManagement::recentList.empty());
}

TEST_F(DocRegistry, ADocumentIsListedOnceByObjectAndByFile) {
  auto a = writeDocument("A.vyx");
  auto doc = docManagement::docGetOpen(a, 0);
  ASSERT_TRUE(doc);
  docManagement::documentRegister(doc);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"A"}));
  // A second object of the same file is not listed.
  auto twin = qelDocument::createWindowless<kindDocument>(a);
  docManagement::documentRegister(twin);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(windowMenu()->Count(), 1);
  EXPECT_EQ(docManagement::documentIsRegistered(item("A.vyx")), doc);
  EXPECT_EQ(docManagement::documentListIndexOf(twin.get()), 0);
  // Unregistering one that is not listed changes nothing.
  auto stranger = qelDocument::createWindowless<kindDocument>(Integer(9));
  docManagement::documentUnregister(stranger.get());
  EXPECT_EQ(docManagement::documentList.size(), 1u);
}

TEST_F(DocRegistry, AnUntitledDocumentMatchesOnlyItself) {
  docManagement::docGetNew(0);
  docManagement::docGetNew(0);
  auto loose = qelDocument::createWindowless<kindDocument>(Integer(7));
  EXPECT_EQ(docManagement::documentListIndexOf(loose.get()), -1);
  EXPECT_EQ(docManagement::documentListIndexOf(docManagement::documentList[1].get()), 1);
  EXPECT_EQ(docManagement::documentListIndexOf(nullptr), -1);
  EXPECT_EQ(docManagement::documentIsRegistered(nullptr), nullptr);
}

TEST_F(DocRegistry, PathsThatDifferOnlyInCaseAreTwoFiles) {
  writeDocument("Notes.vyx");
  writeDocument("notes.vyx");
  docManagement::documentOpen(item("Notes.vyx"), 0);
  docManagement::documentOpen(item("notes.vyx"), 0);
  // No revert question: the second is another file.
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(names(), (std::vector<String>{"Notes", "notes"}));
}

TEST_F(DocRegistry, AFileThatCannotBeReadShowsTheReadErrorAndRegistersNothing) {
  item("folder.vyx")->CreateAsFolder();
  ASSERT_EQ(::mkfifo(path("pipe.vyx").c_str(), 0644), 0);
  // A device or a pipe is never read: the first would be read without end, opening the second waits for
  // a writer. /dev/null comes first, as it would open at once.
  // The box names the cause the program knows.
  const String notADocument = " is not a study document or planner.";
  const std::vector<std::pair<Ref<FolderItem>, String>> files = {
      {item("missing.vyx"), "The file no longer exists."},
      {item("folder.vyx"), "\"folder.vyx\" is a folder."},
      {make<FolderItem>("/dev/null"), "\"null\"" + notADocument},
      {item("pipe.vyx"), "\"pipe.vyx\"" + notADocument},
      {make<FolderItem>("/dev/zero"), "\"zero\"" + notADocument},
      {make<FolderItem>("/dev/urandom"), "\"urandom\"" + notADocument}};
  for (const auto& [file, cause] : files) {
    SCOPED_TRACE(file->AbsolutePath());
    dialogs->asked.clear();
    EXPECT_EQ(docManagement::docGetOpen(file, 0), nullptr);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].message.find(cause), String::npos) << dialogs->asked[0].message;
    EXPECT_NE(dialogs->asked[0].message.find(file->Name()), String::npos);
    ASSERT_TRUE(asked.empty()) << "no document was made for it";
  }
  // Where the cause is access, the box says so as it did (root reads every file: nothing to see then).
  testSupport::writeBytes(item("locked.vyx"), "");
  ::chmod(path("locked.vyx").c_str(), 0);
  if (::access(path("locked.vyx").c_str(), R_OK) != 0) {
    dialogs->asked.clear();
    EXPECT_EQ(docManagement::docGetOpen(item("locked.vyx"), 0), nullptr);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].message.find("access restrictions"), String::npos);
    EXPECT_NE(dialogs->asked[0].message.find("ZQLA-101"), String::npos);
  }
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_TRUE(docManagement::recentList.empty());
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"(none)"}));
  EXPECT_EQ(docManagement::docGetOpen(nullptr, 0), nullptr);
}

TEST_F(DocRegistry, ALoadingRefusedRegistersNothing) {
  writeDocument("Old.vyx");
  docManagement::newApplicationDocument = [](Integer, const Ref<FolderItem>& file, Integer) {
    auto d = qelDocument::createWindowless<kindDocument>(file);
    d->errorReadingDoc = true;
    return Ref<qelDocument>(d);
  };
  EXPECT_EQ(docManagement::docGetOpen(item("Old.vyx"), 0), nullptr);
  EXPECT_EQ(docManagement::docGetNew(0), nullptr);
  EXPECT_TRUE(docManagement::documentList.empty());
  EXPECT_TRUE(docManagement::recentList.empty());
}

TEST_F(DocRegistry, OpeningDecidesTheKindAndRegistersTheFileAsRecent) {
  writeDocument("Week.agda");
  writeDocument("Maths.vyx");
  docManagement::documentOpen(item("Week.agda"), -1);
  docManagement::documentOpen(item("Maths.vyx"), -1);
  ASSERT_EQ(docManagement::documentList.size(), 2u);
  EXPECT_EQ(cast<kindDocument>(docManagement::documentList[0])->kind, 1);
  EXPECT_EQ(cast<kindDocument>(docManagement::documentList[1])->kind, 0);
  EXPECT_EQ(asked[0].path, path("Week.agda"));
  EXPECT_EQ(asked[0].number, 0);
  ASSERT_EQ(docManagement::recentList.size(), 2u);
  EXPECT_EQ(docManagement::recentList[1]->AbsolutePath(), path("Maths.vyx"));
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"Week", "Maths"}));
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"Maths.vyx", "Week.agda"}));
}

TEST_F(DocRegistry, AFileAlreadyOpenOffersToRevertAndCancelChangesNothing) {
  writeDocument("A.vyx");
  writeDocument("B.vyx");
  docManagement::documentOpen(item("A.vyx"), 0);
  docManagement::documentOpen(item("B.vyx"), 0);
  auto first = docManagement::documentList[0];
  dialogs->buttons = {DialogButton::Cancel};
  docManagement::documentOpen(item("A.vyx"), 0);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "\"A.vyx\" is already open. Do you wish to open previous version?");
  EXPECT_EQ(dialogs->asked[0].dialog.actionCaption, "Revert");
  EXPECT_EQ(docManagement::documentList[0], first);
  EXPECT_EQ(asked.size(), 2u);

  // Revert: the window closes and the file opens again at the end of the list and of the menu, while its
  // recent entry keeps its place.
  dialogs->buttons = {DialogButton::Action};
  docManagement::documentOpen(item("A.vyx"), 0);
  EXPECT_EQ(names(), (std::vector<String>{"B", "A"}));
  EXPECT_NE(docManagement::documentList[1], first);
  EXPECT_FALSE(first->theWindow());
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"B", "A"}));
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"B.vyx", "A.vyx"}));
  EXPECT_EQ(docManagement::recentList.size(), 2u);
}

TEST_F(DocRegistry, RevertingAChangedDocumentAsksTheSaveQuestionFirst) {
  writeDocument("A.vyx");
  docManagement::documentOpen(item("A.vyx"), 0);
  auto doc = docManagement::documentList[0];
  doc->setChanged(true);
  // Revert, cancel the save question: the revert question comes back, and is cancelled.
  dialogs->buttons = {DialogButton::Action, DialogButton::Cancel, DialogButton::Cancel};
  docManagement::documentOpen(item("A.vyx"), 0);
  ASSERT_EQ(dialogs->asked.size(), 3u);
  // The save question names the document, not its file.
  EXPECT_EQ(dialogs->asked[1].message.rfind("\"A\"", 0), 0u) << dialogs->asked[1].message;
  EXPECT_EQ(dialogs->asked[1].message.find("already open"), String::npos);
  EXPECT_NE(dialogs->asked[2].message.find("already open"), String::npos);
  EXPECT_EQ(docManagement::documentList[0], doc);
  EXPECT_TRUE(doc->theWindow());
  // Revert and don't save: the saved version comes back.
  dialogs->asked.clear();
  dialogs->buttons = {DialogButton::Action, DialogButton::Alternate};
  docManagement::documentOpen(item("A.vyx"), 0);
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_NE(docManagement::documentList[0], doc);
  EXPECT_FALSE(docManagement::documentList[0]->changed());
}

TEST_F(DocRegistry, WithoutAFileThePendingFileOrTheOpenDialogIsUsed) {
  writeDocument("Pending.vyx");
  writeDocument("Chosen.agda");
  docManagement::selectedFolderItem = item("Pending.vyx");
  docManagement::documentOpen(nullptr, 0);
  EXPECT_EQ(names(), (std::vector<String>{"Pending"}));
  EXPECT_EQ(docManagement::selectedFolderItem, nullptr);

  dialogs->files = {item("Chosen.agda"), nullptr};
  docManagement::documentOpen(nullptr, 1);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].kind, "openFile");
  EXPECT_EQ(dialogs->asked[0].message, ".agda");  // limited to the planner type
  EXPECT_EQ(names(), (std::vector<String>{"Pending", "Chosen"}));
  EXPECT_EQ(cast<kindDocument>(docManagement::documentList[1])->kind, 1);
  // Cancelled: nothing happens and no file stays pending.
  docManagement::documentOpenSelectFile(0);
  EXPECT_EQ(docManagement::documentList.size(), 2u);
  EXPECT_EQ(docManagement::selectedFolderItem, nullptr);
}

TEST_F(DocRegistry, SaveAsMovesTheMenuItemAndAddsTheNewFileToTheRecentOnes) {
  writeDocument("A.vyx");
  writeDocument("B.vyx");
  docManagement::documentOpen(item("A.vyx"), 0);
  docManagement::documentOpen(item("B.vyx"), 0);
  auto b = docManagement::documentList[1];
  dialogs->files = {item("Notes.vyx")};
  ASSERT_TRUE(b->saveAs());
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"A", "Notes"}));
  EXPECT_EQ(windowMenu()->Item(1)->Tag.objectAs<qelDocument>(), b);
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"Notes.vyx", "B.vyx", "A.vyx"}));
  // A document that is not listed changes nothing, not even the recent files.
  auto loose = qelDocument::createWindowless<kindDocument>(item("A.vyx"));
  loose->f->vf = item("Elsewhere.vyx");
  docManagement::documentChangeName(loose);
  EXPECT_EQ(docManagement::recentList.size(), 3u);
  EXPECT_EQ(itemTexts(windowMenu()), (std::vector<String>{"A", "Notes"}));
}

TEST_F(DocRegistry, TheOpenDialogForAnyFileStartsInTheRightFolder) {
  auto r = std::make_shared<FolderResponder>();
  Modal::setResponder(r);
  touch("linked.txt");
  item("sub")->CreateAsFolder();
  const String desktop = SpecialFolder::Desktop()->AbsolutePath();
  struct Case {
    Ref<FolderItem> start;
    String startPath;
    String folder;
  };
  const std::vector<Case> cases = {
      {item("linked.txt"), "", root},          // a file: its folder
      {item("sub"), "/ignored", path("sub")},  // a folder: itself
      {nullptr, "", desktop},                  // nothing: the desktop
      {nullptr, "not/absolute", desktop},      // a path that does not resolve: the desktop
      {nullptr, path("sub"), path("sub")},     // a typed folder
      {nullptr, path("linked.txt"), root},     // a typed file: its folder
  };
  for (const Case& c : cases) {
    r->files.push_back(nullptr);
    EXPECT_EQ(docManagement::selectAnyFile(c.start, c.startPath, ""), nullptr);
  }
  ASSERT_EQ(r->folders.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(r->folders[i], cases[i].folder) << i;
  EXPECT_EQ(r->asked.back().title, "Choose any file to link to");
  r->files.push_back(item("linked.txt"));
  auto chosen = docManagement::selectAnyFile(nullptr, "", ".txt");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->AbsolutePath(), path("linked.txt"));
  EXPECT_EQ(r->asked.back().message, ".txt");
}
