#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>
#include <csignal>

#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/TextStream.h"
#include "platform/Variant.h"
#include "support/testSupport.h"

class Files : public FolderTest {};

TEST_F(Files, PathsNamesAndChildren) {
  auto r = rootItem();
  EXPECT_TRUE(r->IsFolder());
  EXPECT_TRUE(r->Child("").isNil());
  EXPECT_TRUE(r->Child("..").isNil());
  EXPECT_TRUE(r->Child("a/b").isNil());
  auto f = r->Child("Été.txt");
  EXPECT_EQ(f->Name(), "Été.txt");
  EXPECT_EQ(f->Parent()->AbsolutePath(), root);
  EXPECT_FALSE(f->Exists());
  EXPECT_TRUE(f->IsWriteable());
  EXPECT_TRUE(GetFolderItem("relative/path").isNil());
  EXPECT_EQ(GetFolderItem("")->AbsolutePath(), root + "/app");
  EXPECT_TRUE(make<FolderItem>("/")->Parent().isNil());
  EXPECT_TRUE(Variant(make<FolderItem>(root + "/x")) == Variant(make<FolderItem>(root + "/x/")));
  EXPECT_FALSE(Variant(make<FolderItem>(root + "/x")) == Variant(make<FolderItem>(root + "/X")));
}

TEST_F(Files, ItemsCountFromOneSortedCaseBlindWithoutHiddenEntries) {
  auto dir = rootItem()->Child("list");
  ASSERT_TRUE(dir->CreateAsFolder());
  EXPECT_FALSE(dir->CreateAsFolder());
  EXPECT_NE(dir->LastErrorCode(), 0);
  for (const char* n : {"b", "A", ".hidden", "c"}) {
    auto s = BinaryStream::Create(dir->Child(n));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->Close());
  }
  EXPECT_EQ(dir->Count(), 3);
  EXPECT_EQ(dir->Item(1)->Name(), "A");
  EXPECT_EQ(dir->Item(3)->Name(), "c");
  EXPECT_TRUE(dir->Item(0).isNil());
  EXPECT_TRUE(dir->Item(4).isNil());
  EXPECT_TRUE(dir->Item(1)->Delete());
  EXPECT_EQ(dir->Count(), 2);
}

TEST_F(Files, BinaryStreamIsBigEndianAndReadsPastTheEndSafely) {
  auto f = rootItem()->Child("data.bin");
  auto w = BinaryStream::Create(f);
  ASSERT_TRUE(w);
  w->WriteInt32(-2);
  w->WriteInt16(0x1234);
  w->WriteUInt8(0xAB);
  w->WriteDouble(1.5);
  w->WriteBoolean(true);
  w->Write("xyz");
  ASSERT_TRUE(w->Close());
  EXPECT_EQ(f->Length(), 4 + 2 + 1 + 8 + 1 + 3);

  auto r = BinaryStream::Open(f);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Read(4), String("\xFF\xFF\xFF\xFE", 4));
  r->setPosition(0);
  EXPECT_EQ(r->ReadInt32(), -2);
  EXPECT_EQ(r->ReadInt16(), 0x1234);
  EXPECT_EQ(r->ReadUInt8(), 0xAB);
  EXPECT_EQ(r->ReadDouble(), 1.5);
  EXPECT_TRUE(r->ReadBoolean());
  EXPECT_FALSE(r->isEOF());
  EXPECT_EQ(r->Read(10), "xyz");
  EXPECT_TRUE(r->isEOF());
  EXPECT_EQ(r->ReadInt32(), 0);
  EXPECT_TRUE(r->isEOF());
}

TEST_F(Files, ReadWritePatchesAndCutsInPlace) {
  auto f = rootItem()->Child("patch.bin");
  auto w = BinaryStream::Create(f);
  w->Write("0123456789");
  ASSERT_TRUE(w->Close());
  auto rw = BinaryStream::Open(f, true);
  rw->setPosition(2);
  rw->Write("AB");
  rw->setLength(6);
  ASSERT_TRUE(rw->Close());
  auto r = BinaryStream::Open(f);
  EXPECT_EQ(r->Read(100), "01AB45");
}

TEST_F(Files, AFailedSaveLeavesTheOldFileWhole) {
  auto f = rootItem()->Child("doc");
  auto w = BinaryStream::Create(f);
  w->Write("old");
  ASSERT_TRUE(w->Close());

  // A file size limit makes the write fail, even for root.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = old;
  tiny.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  auto w2 = BinaryStream::Open(f, true);
  ASSERT_TRUE(w2);
  w2->Write("a much longer new content");
  bool closed = w2->Close();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(closed);
  EXPECT_EQ(w2->LastErrorCode(), EFBIG);
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "old");
  EXPECT_EQ(rootItem()->Count(), 5);  // app, prefs, desktop, tmp, doc: no temporary file left behind
}

TEST_F(Files, AnOpenFailureIsNilWithAnErrorCode) {
  EXPECT_TRUE(BinaryStream::Open(rootItem()->Child("missing")).isNil());
  EXPECT_EQ(BinaryStream::lastOpenError(), ENOENT);
  EXPECT_TRUE(BinaryStream::Open(rootItem()).isNil());
}

TEST_F(Files, TextStreamsWithEncodingsAndLineEnds) {
  auto f = rootItem()->Child("t.txt");
  auto w = TextOutputStream::Create(f, TextEncoding::MacRoman);
  ASSERT_TRUE(w);
  w->Write("été\r");
  w->WriteLine("b");
  w->Write("c\r\nd");
  ASSERT_TRUE(w->Close());
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "\x8Et\x8E\rb\nc\r\nd");
  auto r = TextInputStream::Open(f, TextEncoding::MacRoman);
  EXPECT_EQ(r->ReadLine(), "été");
  EXPECT_EQ(r->ReadLine(), "b");
  EXPECT_EQ(r->ReadLine(), "c");
  EXPECT_EQ(r->ReadLine(), "d");
  EXPECT_TRUE(r->isEOF());
}

TEST_F(Files, SpecialFoldersPointIntoTheTestFolder) {
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->AbsolutePath(), root + "/app");
  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), root + "/prefs");
  EXPECT_EQ(SpecialFolder::Desktop()->AbsolutePath(), root + "/desktop");
  EXPECT_EQ(SpecialFolder::Temporary()->AbsolutePath(), root + "/tmp");
}
