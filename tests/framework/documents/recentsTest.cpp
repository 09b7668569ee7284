// The recent files kept in "recents.txt" and offered in Open Recent, and the planner saved last in
// "lastAgenda.txt".

#include <gtest/gtest.h>

#include "framework/documents/docManagementSupport.h"
#include "platform/BinaryStream.h"

using namespace registryTest;

namespace {
// Fixture for both preference files. Its helpers read and write them directly, so a test can lay
// down any content, even malformed, and check the exact text the program leaves.
class Recents : public Registry {
 protected:
  Recents() {
    // The preferences folder is the named program's.
    generalUtils::theApplicationName = "Zib! Quarn";
  }
  // The item is returned whether or not the file exists: putPrefs creates through it, prefsText
  // asks it first.
  Ref<FolderItem> prefsItem(const String& name) const {
    return generalUtils::myPreferencesFolder()->Child(name);
  }
  // A failed ASSERT here returns from this helper only; the calling test runs on.
  void putPrefs(const String& name, const String& text) {
    auto out = BinaryStream::Create(prefsItem(name));
    ASSERT_TRUE(out);
    out->Write(text);
    ASSERT_TRUE(out->Close());
  }
  // "<missing>" tells an absent file from an empty one, which gives "".
  String prefsText(const String& name) const {
    auto f = prefsItem(name);
    if (!f->Exists()) return "<missing>";
    auto in = BinaryStream::Open(f, false);
    String s = in->Read(f->Length());
    in->Close();
    return s;
  }
  // Paths in the list's own order, oldest first, so that one comparison checks both content and
  // order.
  static std::vector<String> recentPaths() {
    std::vector<String> out;
    for (const auto& f : docManagement::recentList) out.push_back(f->AbsolutePath());
    return out;
  }
};
}  // namespace

TEST_F(Recents, WithoutTheFileTheListIsEmptyAndTheFirstOpenedFileTakesThePlaceholder) {
  docManagement::docRecentInit();
  EXPECT_TRUE(docManagement::recentList.empty());
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"(none)"}));
  // Held so that the check after the opening compares the item itself, not just its text: the
  // first file must take over this item instead of adding a second.
  auto placeholder = recentMenu()->Item(0);
  EXPECT_FALSE(placeholder->Action());
  writeDocument("Maths.vyx");
  // Nothing here registers the file by hand; opening it has to do so.
  docManagement::documentOpen(item("Maths.vyx"), 0);
  EXPECT_EQ(recentMenu()->Item(0), placeholder);
  EXPECT_EQ(placeholder->Text, "Maths.vyx");
  EXPECT_EQ(placeholder->Tag.objectAs<FolderItem>()->AbsolutePath(), path("Maths.vyx"));
}

TEST_F(Recents, TheFileIsReadInOrderSkippingEmptyAndUnresolvablePaths) {
  touch("A");
  touch("B");
  touch("C");
  // Six entries, of which four stay: the empty one between the two bars and the relative path are
  // dropped, while "gone" stays because an absolute path need not exist.
  putPrefs("recents.txt", path("A") + "|" + path("B") + "||" + path("C") + "|relative/path|" + path("gone"));
  docManagement::docRecentInit();
  EXPECT_EQ(recentPaths(), (std::vector<String>{path("A"), path("B"), path("C"), path("gone")}));
  // The menu lists the newest first.
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"gone (?)", "C", "B", "A"}));
  // A folder holding "|" splits its path in two on reading.
  docManagement::recentList.clear();
  // Read as root + "/x", kept though no such file exists, and "y/file", dropped as relative.
  putPrefs("recents.txt", root + "/x|y/file");
  docManagement::docRecentInit();
  EXPECT_EQ(recentPaths(), (std::vector<String>{root + "/x"}));
  // A trailing line end written by hand is not part of the last path.
  putPrefs("recents.txt", path("A") + "\n");
  docManagement::docRecentInit();
  EXPECT_EQ(recentPaths(), (std::vector<String>{path("A")}));
}

TEST_F(Recents, ReadingEmptiesTheListOnlyWhenTheFileExists) {
  touch("Start");
  docManagement::docRecentRegister(item("Start"));
  // No recents.txt yet, so a file registered before the reading must survive it.
  docManagement::docRecentInit();
  EXPECT_EQ(recentPaths(), (std::vector<String>{path("Start")}));
  // An empty file still counts as existing: the list is replaced by nothing.
  putPrefs("recents.txt", "");
  docManagement::docRecentInit();
  EXPECT_TRUE(docManagement::recentList.empty());
  // The submenu still shows the start-up file; the next file reuses its item.
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"Start"}));
  touch("Next");
  docManagement::docRecentRegister(item("Next"));
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"Next"}));
}

TEST_F(Recents, AFileIsRegisteredOnceAndTheMenuListsTheNewestFirst) {
  // A repeat is ignored and does not move the file up: the list stays A, B, C, where moving would
  // give A, C, B.
  for (const char* n : {"A", "B", "A", "C", "B"}) docManagement::docRecentRegister(touch(n));
  EXPECT_EQ(recentPaths(), (std::vector<String>{path("A"), path("B"), path("C")}));
  EXPECT_EQ(itemTexts(recentMenu()), (std::vector<String>{"C", "B", "A"}));
  // Null is ignored, leaving the three entries.
  docManagement::docRecentRegister(nullptr);
  EXPECT_EQ(docManagement::recentList.size(), 3u);
}

TEST_F(Recents, QuittingWritesTheLastTenExistingFilesOldestFirst) {
  struct Case {
    const char* what;
    std::vector<String> files;  // "-" before a name: the file is gone at quit
    String written;             // "<kept>": the previous content stays
  };
  std::vector<String> twelve;
  String lastTen;
  for (int i = 1; i <= 12; ++i) {
    twelve.push_back("f" + Str(i));
    // Skips f1 and f2, so that f3 to f12 remain, joined by "|" with none in front.
    if (i > 2) lastTen += (lastTen.empty() ? "" : "|") + path("f" + Str(i));
  }
  // A path holding "|" is left out of the file, as reading would split it. When no path is left to
  // write, the file is not touched.
  const std::vector<Case> cases = {
      {"twelve", twelve, lastTen},
      {"one gone", {"-A", "B", "C"}, path("B") + "|" + path("C")},
      {"all gone", {"-X", "-Y"}, "<kept>"},
      {"empty list", {}, "<kept>"},
      {"a path with the separator", {"a|b", "C"}, path("C")},
  };
  for (const Case& c : cases) {
    docManagement::recentList.clear();
    // Known content, so that a save that writes nothing differs from one that writes an empty
    // text.
    putPrefs("recents.txt", "previous");
    for (const String& f : c.files) {
      const bool gone = f[0] == '-';
      const String name = gone ? f.substr(1) : f;
      // Pushed straight into the list, past docRecentRegister; item names a file without creating
      // it, touch creates it.
      docManagement::recentList.push_back(gone ? item(name) : touch(name));
    }
    docManagement::docRecentSave();
    EXPECT_EQ(prefsText("recents.txt"), c.written == "<kept>" ? String("previous") : c.written) << c.what;
  }
  // Written, then read back: the same list.
  docManagement::recentList.clear();
  for (const char* n : {"P", "Q"}) docManagement::recentList.push_back(touch(n));
  docManagement::docRecentSave();
  docManagement::recentList.clear();
  // The list was cleared after the save, so what comes back can only be from the file.
  docManagement::docRecentInit();
  EXPECT_EQ(recentPaths(), (std::vector<String>{path("P"), path("Q")}));
}

TEST_F(Recents, ChoosingARecentFileOpensItOrSaysThatItIsGone) {
  writeDocument("Week.agda");
  touch("Old.vyx");
  docManagement::docRecentRegister(item("Week.agda"));
  docManagement::docRecentRegister(item("Old.vyx"));
  // Registered first, the planner is the older of the two and so stands second in the menu.
  EXPECT_EQ(recentMenu()->Item(1)->Text, "Week.agda");
  EXPECT_TRUE(recentMenu()->Item(1)->Action());
  ASSERT_EQ(docManagement::documentList.size(), 1u);
  EXPECT_EQ(cast<kindDocument>(docManagement::documentList[0])->kind, 1);
  EXPECT_EQ(asked.back().kind, -1);
  // Made while the file existed, the item keeps its text once the file is gone.
  item("Old.vyx")->Delete();
  EXPECT_EQ(recentMenu()->Item(0)->Text, "Old.vyx");
  dialogs->buttons = {DialogButton::Action};
  // True although nothing opens: the choice was handled by the message. The entry also stays in
  // the list.
  EXPECT_TRUE(recentMenu()->Item(0)->Action());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].message, "\"Old.vyx\" not found. (May have been moved, renamed or deleted)");
  EXPECT_EQ(dialogs->asked[0].dialog.explanation, path("Old.vyx"));
  EXPECT_EQ(docManagement::recentList.size(), 2u);
  EXPECT_EQ(docManagement::documentList.size(), 1u);
  // A tag that is not a file does nothing.
  auto odd = make<recentsMenuItem>("odd");
  odd->Tag = Variant("not a file");
  EXPECT_FALSE(odd->Action());
}

TEST_F(Recents, TheLastPlannerIsRecordedAfterASuccessfulSaveAndFoundAgain) {
  writeDocument("Week.agda");
  writeDocument("Maths.vyx");
  EXPECT_EQ(docManagement::trackAgendaLoad(), nullptr);
  // False stands for a save that failed, which must not create the file.
  docManagement::trackAgendaSave(item("Week.agda"), false);
  EXPECT_EQ(prefsText("lastAgenda.txt"), "<missing>");
  docManagement::trackAgendaSave(item("Week.agda"), true);
  EXPECT_EQ(prefsText("lastAgenda.txt"), path("Week.agda"));
  auto found = docManagement::trackAgendaLoad();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->AbsolutePath(), path("Week.agda"));

  struct Case {
    String content;
    bool found;
  };
  // A line end after the path is tolerated. Maths.vyx exists but is no planner, and Gone.agda has
  // the right ending but no file, so both give null; unlike the recent list, a missing file is not
  // kept here.
  for (const Case& c : {Case{path("Week.agda") + "\n", true}, Case{path("Week.agda") + "\r\n", true},
                        Case{path("Maths.vyx"), false}, Case{path("Gone.agda"), false}, Case{"", false},
                        Case{"relative.agda", false}}) {
    putPrefs("lastAgenda.txt", c.content);
    EXPECT_EQ(docManagement::trackAgendaLoad() != nullptr, c.found) << c.content;
  }
}
