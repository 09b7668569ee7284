/*
 * Exercises folder listings against a real directory tree, checking that a listing is never stale
 * and that reading it stays cheap. The fixture builds a folder of three files plus a second folder
 * beside it, and the tests list, change something on disk, then list again. The first listing
 * matters in each such test, since it gives the item something it could wrongly keep. The last
 * test checks the opposite risk, that the folder is read again for each item.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "support/testSupport.h"

namespace {
// Items are numbered from 1, and their order is kept, so comparisons check sorting as well as
// content.
std::vector<String> names(const Ref<FolderItem>& folder) {
  std::vector<String> out;
  for (Integer i = 1; i <= folder->Count(); ++i) out.push_back(folder->Item(i)->Name());
  return out;
}

// The temporary stream is destroyed at the end of the statement, so the file is written and closed
// before the caller lists the folder.
void touch(const String& path) {
  std::ofstream(path) << "x";
}
}  // namespace

class FolderListing : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    dir = rootItem()->Child("list");
    ASSERT_TRUE(dir->CreateAsFolder());
    // Created out of order on purpose: the listing must come back as A, b, c, whatever the case of
    // the letters.
    for (const char* n : {"b", "A", "c"}) touch(dir->AbsolutePath() + "/" + n);
    ASSERT_TRUE(rootItem()->Child("elsewhere")->CreateAsFolder());
    touch(root + "/elsewhere/moved in");
  }
  String at(const char* name) const { return dir->AbsolutePath() + "/" + name; }
  Ref<FolderItem> dir;
};

TEST_F(FolderListing, SeesEveryChangeMadeBehindItsBackAtOnce) {
  // Each change follows a listing at once, within the same tick of the file system's clock.
  struct Case {
    const char* what;
    // Paths are worked out when the change runs, not when the table is built, so they follow the
    // dir and root set by the latest SetUp.
    std::function<void()> change;
    std::vector<String> after;
  };
  const std::vector<Case> cases = {
      {"a file created", [this] { touch(at("d")); }, {"A", "b", "c", "d"}},
      {"a file removed", [this] { ::unlink(at("b").c_str()); }, {"A", "c"}},
      {"a file renamed", [this] { ::rename(at("b").c_str(), at("z").c_str()); }, {"A", "c", "z"}},
      {"a file moved out",
       [this] { ::rename(at("c").c_str(), (root + "/elsewhere/c").c_str()); },
       {"A", "b"}},
      {"a file moved in",
       [this] { ::rename((root + "/elsewhere/moved in").c_str(), at("m").c_str()); },
       {"A", "b", "c", "m"}},
      {"a folder made", [this] { ::mkdir(at("B2").c_str(), 0755); }, {"A", "b", "B2", "c"}},
      {"a hidden file made", [this] { touch(at(".hidden")); }, {"A", "b", "c"}},
      {"a file written by a stream",
       [this] {
         auto s = BinaryStream::Create(make<FolderItem>(at("saved")));
         ASSERT_TRUE(s);
         s->WriteInt32(1);
         ASSERT_TRUE(s->Close());
       },
       {"A", "b", "c", "saved"}},
  };
  for (const auto& c : cases) {
    // Run again for each case because the changes are destructive; the assertion below confirms
    // the folder is back to its three files.
    SetUp();
    ASSERT_EQ(names(dir), (std::vector<String>{"A", "b", "c"})) << c.what;
    c.change();
    EXPECT_EQ(names(dir), c.after) << c.what;
    // Another item for the same folder sees the same.
    EXPECT_EQ(names(make<FolderItem>(dir->AbsolutePath())), c.after) << c.what;
  }
}

TEST_F(FolderListing, SeesWhatFolderItemChangesAndAFolderMadeAnew) {
  ASSERT_EQ(dir->Count(), 3);
  ASSERT_TRUE(dir->Child("new folder")->CreateAsFolder());
  EXPECT_EQ(names(dir), (std::vector<String>{"A", "b", "c", "new folder"}));
  // Item 2 is "b" here, as the list is A, b, c, new folder.
  ASSERT_TRUE(dir->Item(2)->Delete());
  EXPECT_EQ(names(dir), (std::vector<String>{"A", "c", "new folder"}));
  // The folder removed and made again under the same name holds other things.
  for (const String& n : names(dir)) ASSERT_TRUE(dir->Child(n)->Delete());
  ASSERT_TRUE(dir->Delete());
  // A missing folder also counts 0, so only the error code tells it from an empty one.
  EXPECT_EQ(dir->Count(), 0);
  EXPECT_NE(dir->LastErrorCode(), 0);
  ASSERT_TRUE(dir->CreateAsFolder());
  EXPECT_EQ(dir->Count(), 0);
  EXPECT_EQ(dir->LastErrorCode(), 0);
  touch(at("x"));
  EXPECT_EQ(names(dir), (std::vector<String>{"x"}));
}

TEST_F(FolderListing, ALinkedFolderSeesChangesMadeThroughEitherPath) {
  const String link = root + "/link";
  ASSERT_EQ(::symlink(dir->AbsolutePath().c_str(), link.c_str()), 0);
  auto linked = make<FolderItem>(link);
  ASSERT_EQ(names(linked), (std::vector<String>{"A", "b", "c"}));
  // Both items list before the change, so each has a listing that the deletion must make out of
  // date.
  ASSERT_EQ(names(dir), (std::vector<String>{"A", "b", "c"}));
  ASSERT_TRUE(dir->Child("b")->Delete());
  EXPECT_EQ(names(linked), (std::vector<String>{"A", "c"}));
  EXPECT_EQ(names(dir), (std::vector<String>{"A", "c"}));
  touch(link + "/d");
  EXPECT_EQ(names(dir), (std::vector<String>{"A", "c", "d"}));
  EXPECT_EQ(names(linked), (std::vector<String>{"A", "c", "d"}));
}

TEST_F(FolderListing, EveryItemOfAFolderCostsOneListing) {
  // Counted, not timed: Count and Item(i) for every i read the folder once, whatever its size.
  for (int n : {300, 1200}) {
    SCOPED_TRACE(n);
    auto folder = rootItem()->Child("many" + std::to_string(n));
    ASSERT_TRUE(folder->CreateAsFolder());
    for (int i = 0; i < n; ++i) touch(folder->AbsolutePath() + "/file " + std::to_string(i));
    // Older than the coarsest file-system clock, so that the listing is kept also where no watch can be set.
    const struct timespec past[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    // Must follow the creation of the files, since adding an entry renews the folder's
    // modification time.
    ASSERT_EQ(::utimensat(AT_FDCWD, folder->AbsolutePath().c_str(), past, 0), 0);
    // The counter is shared by all items and keeps growing, so only the difference counts.
    const uint64_t before = FolderItem::listingsRead();
    const Integer count = folder->Count();
    ASSERT_EQ(count, n);
    for (Integer i = 1; i <= count; ++i) ASSERT_FALSE(folder->Item(i).isNil());
    EXPECT_EQ(FolderItem::listingsRead() - before, 1u);
  }
}
