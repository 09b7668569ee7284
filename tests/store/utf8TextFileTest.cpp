#include <gtest/gtest.h>

#include <fstream>

#include "hexBytes.h"
#include "platform/Encodings.h"
#include "store/utf8textfile.h"
#include "storeTestSupport.h"
#include "support/testSupport.h"

namespace {
class UTF8TextFile : public FolderTest {
 protected:
  storeTest::ResponderGuard dialogs;

  Ref<FolderItem> fileWith(const String& name, const String& bytes) {
    std::ofstream(root + "/" + name, std::ios::binary) << bytes;
    return rootItem()->Child(name);
  }
  String bytesOf(const Ref<FolderItem>& f) {
    std::ifstream in(f->AbsolutePath(), std::ios::binary);
    return String(std::istreambuf_iterator<char>(in), {});
  }
  // Whether this file system keeps the Mac codes (extended attributes).
  bool keepsCodes() {
    auto probe = fileWith("probe", "x");
    probe->setMacType("TEST");
    return probe->MacType() == "TEST";
  }
};
}  // namespace

TEST_F(UTF8TextFile, WritesTheTextAndNothingElse) {
  auto f = fileWith("notes.u8", "a much longer old content");
  auto t = make<utf8textfile>(f);
  t->data = "abc";
  t->writeData();
  EXPECT_EQ(hex(bytesOf(f)), "61 62 63");

  t->data = "line 1\rline 2\r\nline 3\n";
  t->write();
  EXPECT_EQ(bytesOf(f), "line 1\rline 2\r\nline 3\n");
  if (keepsCodes()) {
    EXPECT_EQ(f->MacType(), "utf8");
    EXPECT_EQ(f->MacCreator(), "u8ed");
    // writeData alone keeps the codes of a file that existed, and gives a new one the type of "u8".
    f->setMacType("TEXT");
    f->setMacCreator("ttxt");
    t->writeData();
    EXPECT_EQ(f->MacType(), "TEXT");
    EXPECT_EQ(f->MacCreator(), "ttxt");
    auto fresh = make<utf8textfile>(rootItem()->Child("fresh.u8"));
    fresh->writeData();
    EXPECT_EQ(fresh->file->MacType(), "utf8");
  }
  EXPECT_TRUE(dialogs.responder->asked.empty());
}

TEST_F(UTF8TextFile, AFailedWriteLeavesTheOldFileWhole) {
  auto f = fileWith("recents.txt", "old");
  auto t = make<utf8textfile>(f);
  t->data = String(4096, 'x');
  testSupport::withFileSizeLimit(16, [&] { t->writeData(); });
  EXPECT_EQ(bytesOf(f), "old");
  ASSERT_EQ(dialogs.responder->asked.size(), 1u);
  EXPECT_NE(dialogs.responder->asked[0].message.find("recents.txt"), String::npos);
  EXPECT_EQ(t->data.size(), 4096u);
}

TEST_F(UTF8TextFile, Reading) {
  auto t = make<utf8textfile>();
  EXPECT_FALSE(t->exists());
  t->linkTo(fileWith("empty.u8", ""));
  t->data = "before";
  t->readData(false);
  EXPECT_EQ(t->data, "");
  t->linkTo(fileWith("e.u8", "\xC3\xA9"));
  t->readData(false);
  EXPECT_EQ(t->data, "\xC3\xA9");
  // With a length first; a length past the file reads what is there, a negative one nothing.
  t->linkTo(fileWith("counted.u8", unhex("00 00 00 02 41 42 43")));
  t->readData(true);
  EXPECT_EQ(t->data, "AB");
  t->linkTo(fileWith("long.u8", unhex("7F FF FF FF 41 42")));
  t->readData(true);
  EXPECT_EQ(t->data, "AB");
  t->linkTo(fileWith("negative.u8", unhex("FF FF FF FF 41")));
  t->readData(true);
  EXPECT_EQ(t->data, "");

  // read goes by the file's type: ".utf8" and ".u8" are read, other types and missing files are not.
  t->data = "kept";
  t->linkTo(fileWith("help.utf8", "aide"));
  t->read(false);
  EXPECT_EQ(t->data, "aide");
  t->linkTo(fileWith("picture.png", "png"));
  t->read(false);
  EXPECT_EQ(t->data, "aide");
  t->linkTo(rootItem()->Child("missing.u8"));
  t->read(false);
  EXPECT_EQ(t->data, "aide");
  EXPECT_FALSE(t->exists());
  EXPECT_TRUE(dialogs.responder->asked.empty());
}

TEST_F(UTF8TextFile, APlainTextFileIsReadAsUtf8AndOnlyBytesThatAreNotFallBackToMacRoman) {
  struct Case {
    String bytes, text;
  };
  const Case cases[] = {
      {"\xC3\x89l\xC3\xA8ve \xC5\x93 \xC2\xAB\xC2\xBB \xE4\xB8\xAD", "Élève œ «» 中"},
      {"plain\r\nlines", "plain\r\nlines"},
      // Not UTF-8: an old Mac text.
      {"\x83l\x8Fve \xCF \xC7\xC8", "Élève œ «»"},
      // One stray byte makes the whole file an old Mac text.
      {"caf\xC3\xA9 \x8E", Encodings::macRomanToUTF8("caf\xC3\xA9 \x8E")},
  };
  for (const Case& c : cases) {
    auto t = make<utf8textfile>(fileWith("import.txt", c.bytes));
    t->read(false);
    EXPECT_EQ(t->data, c.text) << c.bytes;
  }
}

TEST_F(UTF8TextFile, ImportsAPlainTextFile) {
  auto t = make<utf8textfile>(fileWith("name.txt", "caf\x8E"));
  t->read(false);
  EXPECT_EQ(t->data, "caf\xC3\xA9");
  EXPECT_EQ(t->file->Name(), "name.utf8");
  EXPECT_EQ(t->file->Parent()->AbsolutePath(), rootItem()->AbsolutePath());
  EXPECT_FALSE(t->file->Exists());
  t->write();
  EXPECT_EQ(bytesOf(rootItem()->Child("name.utf8")), "caf\xC3\xA9");

  // Without a file the user is asked for one; cancelling does nothing.
  auto asked = make<utf8textfile>();
  dialogs.responder->files.push_back(nullptr);
  asked->readFromTextFile(Ref<FolderItem>());
  EXPECT_EQ(asked->data, "");
  ASSERT_EQ(dialogs.responder->asked.size(), 1u);
  EXPECT_EQ(dialogs.responder->asked[0].kind, "openFile");
  EXPECT_EQ(dialogs.responder->asked[0].message, ".txt");
  dialogs.responder->files.push_back(fileWith("other.txt", "x"));
  asked->readFromTextFile(Ref<FolderItem>());
  EXPECT_EQ(asked->data, "x");

  // By name, in the application folder.
  appFolder()->CreateAsFolder();
  std::ofstream(appFolder()->AbsolutePath() + "/readme.txt", std::ios::binary) << "r\x8E";
  auto byName = make<utf8textfile>();
  byName->readFromTextFile("readme.txt");
  EXPECT_EQ(byName->data, "r\xC3\xA9");
  byName->readFromTextFile("none.txt");
  EXPECT_EQ(byName->data, "r\xC3\xA9");
}
