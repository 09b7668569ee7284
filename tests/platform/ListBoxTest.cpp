/*
 * Checks a list box and a label without any window, then the calls that hand an address or a file
 * to the desktop. The opener tests share a fixture that switches Opener to recording, so each test
 * can compare the returned bool with the kinds and targets noted. A refused call must return false
 * and also leave no record.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/ListBox.h"
#include "platform/Opener.h"
#include "platform/StaticText.h"
#include "platform/TextStream.h"
#include "support/testSupport.h"

TEST(ListBox, RowsWithoutAWindow) {
  auto list = make<ListBox>();
  EXPECT_EQ(list->RowCount(), 0);
  list->AddRow("un");
  list->AddRow("");
  // The byte FF never occurs in valid UTF-8, so reading this row back equal shows that text is
  // kept byte for byte.
  list->AddRow("trois \xFF bytes");
  EXPECT_EQ(list->RowCount(), 3);
  EXPECT_EQ(list->List(0), "un");
  EXPECT_EQ(list->List(1), "");
  EXPECT_EQ(list->List(2), "trois \xFF bytes");
  // An index past either end answers an empty string instead of throwing. Row 1 answers the same,
  // so only RowCount tells an empty row from no row.
  EXPECT_EQ(list->List(3), "");
  EXPECT_EQ(list->List(-1), "");
  list->DeleteAllRows();
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST(ListBox, SizeAndScrollPosition) {
  auto list = make<ListBox>();
  list->setSize(472, 604);
  EXPECT_EQ(list->Width(), 472);
  EXPECT_EQ(list->Height(), 604);
  for (int i = 0; i < 40; ++i) list->AddRow(std::to_string(i));
  list->setScrollPosition(10);
  EXPECT_EQ(list->ScrollPosition(), 10);
  // Forty rows have indexes 0 to 39, so 100 is clamped to the last row and -3 to the first.
  list->setScrollPosition(100);
  EXPECT_EQ(list->ScrollPosition(), 39);
  list->setScrollPosition(-3);
  EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST(StaticText, Text) {
  auto label = make<StaticText>("Label:");
  EXPECT_EQ(label->Text(), "Label:");
  label->setText("<b>not markup</b>");
  EXPECT_EQ(label->Text(), "<b>not markup</b>");
}

class OpenerSeam : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    // The tests count records exactly, so recording has to be on before their first open call.
    Opener::startRecording();
  }
};

TEST_F(OpenerSeam, OnlyWebAndMailAddresses) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {{"https://example.org/aide", true},
                        {"HTTP://example.org", true},
                        {"mailto:someone@example.org", true},
                        {"file:///bin/sh", false},
                        {"javascript:alert(1)", false},
                        {"ftp://example.org", false},
                        {"http://", false},
                        {"", false},
                        {"/etc/passwd", false}};
  for (const auto& c : cases) EXPECT_EQ(ShowURL(c.url), c.opened) << c.url;
  ASSERT_EQ(Opener::recorded().size(), 3u);
  EXPECT_EQ(Opener::recorded()[0].kind, "url");
  EXPECT_EQ(Opener::recorded()[0].target, "https://example.org/aide");
}

TEST_F(OpenerSeam, FilesAndFoldersButNoPrograms) {
  auto doc = rootItem()->Child("notes.txt");
  auto out = TextOutputStream::Create(doc);
  out->Write("x");
  ASSERT_TRUE(out->Close());
  auto script = rootItem()->Child("run.sh");
  out = TextOutputStream::Create(script);
  out->Write("#!/bin/sh\n");
  ASSERT_TRUE(out->Close());
  ASSERT_EQ(::chmod(script->AbsolutePath().c_str(), 0755), 0);
  // This file gets no chmod and its extension has a capital D, yet it must be refused: a launcher
  // needs no execute bit.
  auto launcher = rootItem()->Child("app.Desktop");
  out = TextOutputStream::Create(launcher);
  out->Write("[Desktop Entry]\n");
  ASSERT_TRUE(out->Close());

  EXPECT_TRUE(openWithSystem(rootItem()));
  EXPECT_TRUE(openWithSystem(doc));
  EXPECT_FALSE(openWithSystem(script));
  EXPECT_FALSE(openWithSystem(launcher));
  EXPECT_FALSE(openWithSystem(rootItem()->Child("missing.txt")));
  EXPECT_FALSE(openWithSystem(nullptr));
  ASSERT_EQ(Opener::recorded().size(), 2u);
  EXPECT_EQ(Opener::recorded()[0].kind, "file");
  EXPECT_EQ(Opener::recorded()[0].target, root);
  EXPECT_EQ(Opener::recorded()[1].target, doc->AbsolutePath());
}

TEST_F(OpenerSeam, AProgramIsAnExecutableWhoseContentIsOne) {
  // An execute bit alone (a PDF copied from a USB stick) makes no program; a launcher is one always.
  struct Case {
    const char* name;
    String content;
    mode_t mode;
    bool opens;
  };
  // Name and mode do not decide alone: "tool.pdf" is refused for its ELF bytes. The literal is
  // split after \x7F because E is a hex digit and would join the escape.
  const std::vector<Case> cases = {
      {"guide.pdf", "%PDF-1.4\n", 0755, true},
      {"notes.txt", "plain words\n", 0700, true},
      {"run.sh", "#!/bin/sh\necho hi\n", 0644, true},  // a script nobody may run is a text
      {"run2.sh", "#!/bin/sh\necho hi\n", 0755, false},
      {"tool",
       String("\x7F"
              "ELF\x02\x01\x01",
              7),
       0711, false},
      {"tool.pdf",
       String("\x7F"
              "ELF\x02\x01\x01",
              7),
       0500, false},
      {"launcher", "# made by hand\n\n[Desktop Entry]\nExec=sh\n", 0644, false},
      {"empty", "", 0755, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A recorder for each row makes the count below 0 or 1, not a running total.
    testSupport::RecordedOpener recorder;
    auto f = rootItem()->Child(c.name);
    auto out = BinaryStream::Create(f);
    out->Write(c.content);
    ASSERT_TRUE(out->Close());
    // The mode is set last, since 0500 takes away the owner's right to write.
    ASSERT_EQ(::chmod(f->AbsolutePath().c_str(), c.mode), 0);
    EXPECT_EQ(openWithSystem(f), c.opens);
    EXPECT_EQ(Opener::recorded().size(), c.opens ? 1u : 0u);
  }
}
