/*
 * Exercises file items, binary and text streams, and saving, on real files below the fixture's
 * root folder. A stream created or opened for writing gathers its bytes and changes the file only
 * when Close succeeds, through a temporary beside the target that is renamed over it; a stream
 * dropped before that leaves the file alone. Tests therefore check Close, read the file back
 * through a new stream and look for leftover temporaries. Failures show as nil references or
 * false, with a system error code kept on the item, on the stream or in lastOpenError.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/StaleTemporaries.h"
#include "platform/TextStream.h"
#include "platform/Variant.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"

// The fixture gives root, the path of a folder that starts with app, prefs, desktop and tmp in it,
// and rootItem(), an item for that folder. Counts of the root's children include those four.
class Files : public FolderTest {};

TEST_F(Files, PathsNamesAndChildren) {
  auto r = rootItem();
  EXPECT_TRUE(r->IsFolder());
  EXPECT_TRUE(r->Child("").isNil());
  // Child takes one name, not a path: a step to the parent or a name with a separator gives nil.
  EXPECT_TRUE(r->Child("..").isNil());
  EXPECT_TRUE(r->Child("a/b").isNil());
  auto f = r->Child("Été.txt");
  EXPECT_EQ(f->Name(), "Été.txt");
  EXPECT_EQ(f->Parent()->AbsolutePath(), root);
  EXPECT_FALSE(f->Exists());
  // A file that does not exist yet counts as writeable when it could be created in its folder.
  EXPECT_TRUE(f->IsWriteable());
  EXPECT_TRUE(GetFolderItem("relative/path").isNil());
  EXPECT_EQ(GetFolderItem("")->AbsolutePath(), root + "/app");
  EXPECT_TRUE(make<FolderItem>("/")->Parent().isNil());
  // Items compare by path: a slash at the end is ignored, but letter case counts, although
  // listings sort without regard to it.
  EXPECT_TRUE(Variant(make<FolderItem>(root + "/x")) == Variant(make<FolderItem>(root + "/x/")));
  EXPECT_FALSE(Variant(make<FolderItem>(root + "/x")) == Variant(make<FolderItem>(root + "/X")));
}

TEST_F(Files, ItemsCountFromOneSortedCaseBlindWithoutHiddenEntries) {
  auto dir = rootItem()->Child("list");
  ASSERT_TRUE(dir->CreateAsFolder());
  // A folder that is already there makes the second call fail with an error code instead of
  // passing for a success.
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
  // Indexes run from 1 to Count, so 0 and 4 fall just outside on either side and give nil, not an
  // exception.
  EXPECT_TRUE(dir->Item(0).isNil());
  EXPECT_TRUE(dir->Item(4).isNil());
  EXPECT_TRUE(dir->Item(1)->Delete());
  // The same folder item sees the deletion: its count is not one remembered from the earlier call.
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
  // -2 is FFFFFFFE in two's complement, so the raw bytes show the order on disk. Reading them back
  // with ReadInt32 alone would also pass if both directions had the order reversed.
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
  // Reading a number at the end gives 0, which looks like a stored 0; isEOF is what tells them
  // apart.
  EXPECT_EQ(r->ReadInt32(), 0);
  EXPECT_TRUE(r->isEOF());
}

TEST_F(Files, AStreamOverOtherBytesReadsAsANewOne) {
  // A stream over a file, read to its end in the other byte order and closed, then over other bytes.
  auto f = rootItem()->Child("first.bin");
  auto w = BinaryStream::Create(f);
  w->Write("abcdefgh");
  ASSERT_TRUE(w->Close());
  auto s = BinaryStream::Open(f, true);
  ASSERT_TRUE(s);
  // The byte order, the position, the end mark and the write access are all moved away from their
  // starting values, so that reuseFor has each of them to put back.
  s->LittleEndian = true;
  s->Read(100);
  ASSERT_TRUE(s->isEOF());
  ASSERT_TRUE(s->Close());
  s->reuseFor(std::string_view("\x00\x00\x01\x02z", 5));
  auto fresh = BinaryStream::fromBytes(String("\x00\x00\x01\x02z", 5), false);
  // The reused stream and a new one pass the same checks. Big-endian, 00 00 01 02 is 0x102; a byte
  // order left over from the file would give 0x02010000.
  for (const Ref<BinaryStream>& r : {s, fresh}) {
    EXPECT_EQ(r->Position(), 0);
    EXPECT_EQ(r->Length(), 5);
    EXPECT_FALSE(r->isEOF());
    EXPECT_EQ(r->ReadInt32(), 0x102) << "big-endian again";
    EXPECT_EQ(r->Read(10), "z");
    EXPECT_TRUE(r->isEOF());
    // Read-only, as a stream over bytes made to be read.
    r->setPosition(0);
    // A write to a read-only stream is dropped without an exception and changes none of the bytes.
    r->Write("Q");
    EXPECT_EQ(r->bytes(), String("\x00\x00\x01\x02z", 5));
  }
  // The file is left as it was.
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "abcdefgh");
}

TEST_F(Files, ReadWritePatchesAndCutsInPlace) {
  auto f = rootItem()->Child("patch.bin");
  auto w = BinaryStream::Create(f);
  w->Write("0123456789");
  ASSERT_TRUE(w->Close());
  auto rw = BinaryStream::Open(f, true);
  // AB at position 2 turns 0123456789 into 01AB456789, and the cut to 6 bytes leaves 01AB45.
  // Opening for writing keeps the old content, unlike Create, which starts empty.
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
  Ref<BinaryStream> w2;
  bool closed = false;
  // The limit of 8 bytes has room for the old 3 bytes but not for the 25 written here. The failure
  // shows in Close, because that is when the content goes to disk.
  testSupport::withFileSizeLimit(8, [&] {
    w2 = BinaryStream::Open(f, true);
    ASSERT_TRUE(w2);
    w2->Write("a much longer new content");
    closed = w2->Close();
  });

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
  // Write keeps the line ends it is given, and WriteLine adds a single LF. Each é is the one byte
  // 8E in the file.
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "\x8Et\x8E\rb\nc\r\nd");
  auto r = TextInputStream::Open(f, TextEncoding::MacRoman);
  // CR, LF and CRLF all end a line, even mixed in one file. CRLF counts as one end; taken as two,
  // it would put an empty line between c and d.
  EXPECT_EQ(r->ReadLine(), "été");
  EXPECT_EQ(r->ReadLine(), "b");
  EXPECT_EQ(r->ReadLine(), "c");
  EXPECT_EQ(r->ReadLine(), "d");
  EXPECT_TRUE(r->isEOF());
}

TEST_F(Files, SpecialFoldersPointIntoTheTestFolder) {
  // These folders are redirected below root, so code that asks for them during a test works there
  // and not in the user's own folders.
  EXPECT_EQ(SpecialFolder::ApplicationFolder()->AbsolutePath(), root + "/app");
  EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), root + "/prefs");
  EXPECT_EQ(SpecialFolder::Desktop()->AbsolutePath(), root + "/desktop");
  EXPECT_EQ(SpecialFolder::Temporary()->AbsolutePath(), root + "/tmp");
}

TEST_F(Files, ReadsFarPastTheEndGiveZeroAndNeverThrow) {
  auto s = BinaryStream::fromBytes("0123456789", false);
  // 11 is just past the end, and the largest int64_t would overflow in a bounds check that adds
  // the count to the position; such a check has to subtract instead.
  for (int64_t p : {int64_t(11), int64_t(1) << 40, std::numeric_limits<int64_t>::max()}) {
    s->setPosition(p);
    EXPECT_NO_THROW(EXPECT_EQ(s->Read(5), "")) << p;
    EXPECT_TRUE(s->isEOF());
    // The position is set again so that the number reads start from p too, wherever the Read
    // before them left the stream.
    s->setPosition(p);
    EXPECT_EQ(s->ReadInt32(), 0) << p;
    EXPECT_EQ(s->ReadInt64(), 0) << p;
    EXPECT_EQ(s->ReadDouble(), 0.0) << p;
    EXPECT_TRUE(s->isEOF());
  }
  s->setPosition(8);
  EXPECT_EQ(s->ReadInt32(), 0);  // two bytes are not enough for an Int32
  EXPECT_TRUE(s->isEOF());
  s->setPosition(7);
  // Read hands over what is left, three bytes here, whereas a number needs all its bytes or gives
  // 0.
  EXPECT_EQ(s->Read(100), "789");
  EXPECT_TRUE(s->isEOF());
}

TEST_F(Files, ReadTakesAnEncoding) {
  auto s = BinaryStream::fromBytes("\x8E\x74\xC3\xA9", false);
  // The count is in bytes of the source, not characters: 8E 74 gives two characters, and C3 A9,
  // read as UTF-8, gives one.
  EXPECT_EQ(s->Read(2, TextEncoding::MacRoman), "ét");
  EXPECT_EQ(s->Read(2, TextEncoding::UTF8), "é");
  s->setPosition(0);
  EXPECT_EQ(s->Read(4, TextEncoding::Raw), "\x8E\x74\xC3\xA9");
}

TEST_F(Files, ASaveWorksForTheLongestNames) {
  // 255 bytes is the usual limit for a file name on Linux, so a temporary named by adding a suffix
  // to this name could not be created.
  auto f = rootItem()->Child(String(255, 'n'));
  auto w = BinaryStream::Create(f);
  ASSERT_TRUE(w);
  w->Write("content");
  EXPECT_TRUE(w->Close()) << w->LastErrorCode();
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "content");
  auto accented = rootItem()->Child(String(120, 'n') + "é");  // 122 characters, 242 bytes
  auto w2 = TextOutputStream::Create(accented);
  w2->Write("x");
  EXPECT_TRUE(w2->Close());
  EXPECT_EQ(rootItem()->Count(), 6);  // the four special folders and the two files, no temporary left
}

TEST_F(Files, StreamFailuresSetTheFilesLastErrorCode) {
  auto missing = rootItem()->Child("missing");
  EXPECT_TRUE(BinaryStream::Open(missing).isNil());
  EXPECT_EQ(missing->LastErrorCode(), ENOENT);
  auto inMissingFolder = missing->Child("x");
  // A missing parent folder is reported by Create itself, before anything is written, and not left
  // for Close to find.
  EXPECT_TRUE(BinaryStream::Create(inMissingFolder).isNil());
  EXPECT_NE(inMissingFolder->LastErrorCode(), 0);
  auto folder = rootItem();
  EXPECT_TRUE(TextOutputStream::Create(folder).isNil());
  // The code is left on the item that was passed in, so a caller holding only the item can tell
  // why it got nil.
  EXPECT_EQ(folder->LastErrorCode(), EISDIR);

  auto f = rootItem()->Child("ok");
  auto w = BinaryStream::Create(f);
  ASSERT_TRUE(w);
  EXPECT_EQ(f->LastErrorCode(), 0);
  w->Write("x");
  ASSERT_TRUE(w->Close());
  EXPECT_TRUE(BinaryStream::Open(f));
  EXPECT_EQ(f->LastErrorCode(), 0);
}

TEST_F(Files, AWriteRefusalTellsItsCauseAndTheOwnersReadOnlyFile) {
  auto open = rootItem()->Child("open.txt");
  auto locked = rootItem()->Child("locked.txt");
  for (const auto& f : {open, locked}) testSupport::writeBytes(f, "x");
  // 0444 takes the write permission away from the owner as well, which is the state that
  // IsOwnReadOnly looks for below.
  ASSERT_EQ(::chmod(locked->AbsolutePath().c_str(), 0444), 0);
  auto inMissingFolder = rootItem()->Child("gone")->Child("new.txt");
  EXPECT_EQ(open->WriteError(), 0);
  EXPECT_EQ(rootItem()->Child("new.txt")->WriteError(), 0);
  EXPECT_EQ(inMissingFolder->WriteError(), ENOENT);
  // WriteError both returns the cause and stores it on the item, so the two must agree.
  EXPECT_EQ(inMissingFolder->LastErrorCode(), ENOENT);
  EXPECT_FALSE(inMissingFolder->IsWriteable());
  // Permissions do not hold for root.
  if (::geteuid() != 0) {
    EXPECT_EQ(locked->WriteError(), EACCES);
  }
  // This is expected for root too, unlike EACCES above, so it cannot rest on an access check: root
  // may write the file despite its mode.
  EXPECT_TRUE(locked->IsOwnReadOnly());
  EXPECT_FALSE(open->IsOwnReadOnly());
  EXPECT_FALSE(rootItem()->IsOwnReadOnly());
  EXPECT_FALSE(inMissingFolder->IsOwnReadOnly());

  // As on a disk that is read-only: every item on it, and a stream's open or creation there, says so.
  struct ReadOnlyDisk {
    // Writes below the given path fail with the error for as long as this object lives. The
    // refusal is global state, so a destructor lifts it: an ASSERT that leaves the test early
    // would otherwise let it leak into later tests.
    explicit ReadOnlyDisk(const String& at) { platformTesting::refuseWrites(at, EROFS); }
    ~ReadOnlyDisk() { platformTesting::refuseWrites("", 0); }
  };
  // Held by a pointer so that reset() can end the refusal before the test does. The path is
  // matched by whole names: root + "x", asked further down, begins with the same characters but
  // lies outside.
  auto disk = std::make_unique<ReadOnlyDisk>(root);
  EXPECT_EQ(open->WriteError(), EROFS);
  EXPECT_FALSE(open->IsWriteable());
  EXPECT_EQ(rootItem()->Child("new.txt")->WriteError(), EROFS);
  EXPECT_TRUE(BinaryStream::Create(open).isNil());
  EXPECT_EQ(open->LastErrorCode(), EROFS);
  EXPECT_TRUE(BinaryStream::Open(open, true).isNil());
  EXPECT_EQ(BinaryStream::lastOpenError(), EROFS);
  // Beside it, and once it ends, the system answers.
  EXPECT_EQ(make<FolderItem>(root + "x")->WriteError(), 0);
  disk.reset();
  EXPECT_EQ(open->WriteError(), 0);
  EXPECT_TRUE(BinaryStream::Open(open, true));
}

TEST_F(Files, ChildRefusesNamesThatAreNoNames) {
  auto r = rootItem();
  // The length 3 keeps the NUL inside the last name. System calls end a path at a NUL, so without
  // a refusal this name would act on the file a.
  for (const String& bad :
       {String(), String("."), String(".."), String("/"), String("a/"), String("a\0b", 3)}) {
    EXPECT_TRUE(r->Child(bad).isNil()) << bad;
  }
  // Only the whole names . and .. are special; a name that merely begins with dots is an ordinary
  // one.
  EXPECT_EQ(r->Child("..x")->Name(), "..x");
  EXPECT_EQ(r->Child(".hidden")->Name(), ".hidden");
  EXPECT_EQ(make<FolderItem>("/")->Child("tmp")->AbsolutePath(), "/tmp");
}

TEST_F(Files, DeletingALinkToAFolderRemovesTheLinkOnly) {
  auto target = rootItem()->Child("target");
  ASSERT_TRUE(target->CreateAsFolder());
  auto link = rootItem()->Child("link");
  ASSERT_EQ(::symlink(target->AbsolutePath().c_str(), link->AbsolutePath().c_str()), 0);
  // IsFolder follows the link, so Delete cannot rely on it alone: removing a link as a folder
  // fails, and emptying it first would reach into the target.
  EXPECT_TRUE(link->IsFolder());
  EXPECT_TRUE(link->Delete()) << link->LastErrorCode();
  EXPECT_FALSE(link->Exists());
  EXPECT_TRUE(target->IsFolder());
}

TEST_F(Files, MovingAFileOrFolderTakesItsNameElsewhereAndSaysWhyItCannot) {
  auto r = rootItem();
  auto aside = r->Child("aside");
  ASSERT_TRUE(aside->CreateAsFolder());
  auto file = r->Child("copy.vyx");
  testSupport::writeBytes(file, "new");
  testSupport::writeBytes(aside->Child("copy.vyx"), "old");
  // A destination already there is replaced, and the file leaves its first place.
  EXPECT_TRUE(file->MoveTo(aside->Child("copy.vyx"))) << file->LastErrorCode();
  EXPECT_FALSE(file->Exists());
  EXPECT_EQ(testSupport::readBytes(aside->Child("copy.vyx")), "new");
  auto folder = r->Child("folder");
  ASSERT_TRUE(folder->CreateAsFolder());
  testSupport::writeBytes(folder->Child("inside"), "kept");
  // A folder moves with its content, so the file inside is found below the new path.
  EXPECT_TRUE(folder->MoveTo(aside->Child("folder")));
  EXPECT_EQ(testSupport::readBytes(aside->Child("folder")->Child("inside")), "kept");
  struct Case {
    Ref<FolderItem> from, to;
    Integer error;
  };
  const std::vector<Case> cases = {
      {r->Child("missing"), aside->Child("missing"), ENOENT},
      {aside->Child("copy.vyx"), nullptr, EINVAL},
      {aside->Child("copy.vyx"), r->Child("no folder")->Child("copy.vyx"), ENOENT},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.from->MoveTo(c.to)) << c.from->AbsolutePath();
    // The cause is stored on the item being moved; the destination may be null and could not hold
    // it.
    EXPECT_EQ(c.from->LastErrorCode(), c.error) << c.from->AbsolutePath();
  }
  EXPECT_EQ(testSupport::readBytes(aside->Child("copy.vyx")), "new") << "a failed move keeps the file";
}

TEST_F(Files, UTF16LinesSplitOnCharactersNotBytes) {
  auto f = rootItem()->Child("u16.txt");
  auto w = TextOutputStream::Create(f, TextEncoding::UTF16BE);
  ASSERT_TRUE(w);
  w->Write("a\u010Ab\u0D0A\rc\r\nd\ne");  // U+010A and U+0D0A hold the bytes of LF and CR
  ASSERT_TRUE(w->Close());
  auto r = TextInputStream::Open(f, TextEncoding::UTF16BE);
  ASSERT_TRUE(r);
  // In UTF-16BE these two characters are the bytes 01 0A and 0D 0A. A search byte by byte would
  // end the line inside each of them, so line ends have to be sought in whole 16-bit units, 000D
  // and 000A.
  EXPECT_EQ(r->ReadLine(), "a\u010Ab\u0D0A");
  EXPECT_EQ(r->ReadLine(), "c");
  EXPECT_EQ(r->ReadLine(), "d");
  EXPECT_EQ(r->ReadLine(), "e");
  EXPECT_TRUE(r->isEOF());
}

TEST_F(Files, ReadAllKeepsUTF8BytesAndTheByteOrderMark) {
  auto f = rootItem()->Child("bom.txt");
  auto w = BinaryStream::Create(f);
  w->Write("\xEF\xBB\xBFl\xE9\r\n");
  ASSERT_TRUE(w->Close());
  // The lone E9 is not valid UTF-8, yet ReadAll neither repairs it nor drops the byte order mark
  // or changes the CRLF, so a caller can still work out the encoding itself.
  EXPECT_EQ(TextInputStream::Open(f)->ReadAll(), "\xEF\xBB\xBFl\xE9\r\n");
  // As MacRoman each byte stands for one character: EF, BB, BF and E9 become Ô, ª, ø and È. The
  // mark gets no special treatment here either.
  EXPECT_EQ(TextInputStream::Open(f)->ReadAll(TextEncoding::MacRoman), "\u00D4\u00AA\u00F8l\u00C8\r\n");
}

TEST_F(Files, SavingThroughALinkSavesTheFileItPointsAt) {
  auto real = rootItem()->Child("real.txt");
  auto w = BinaryStream::Create(real);
  w->Write("old");
  ASSERT_TRUE(w->Close());
  auto link = rootItem()->Child("link.txt");
  ASSERT_EQ(::symlink(real->AbsolutePath().c_str(), link->AbsolutePath().c_str()), 0);
  auto rw = BinaryStream::Open(link, true);
  ASSERT_TRUE(rw);
  // The old content is 3 bytes long, so writing at 3 appends to it.
  rw->setPosition(3);
  rw->Write(" and new");
  ASSERT_TRUE(rw->Close());
  EXPECT_EQ(BinaryStream::Open(real)->Read(100), "old and new");
  struct stat st;
  // lstat describes the link itself, where stat would follow it. A rename over the link's own path
  // would have left a plain file here and the real file with its old content.
  ASSERT_EQ(::lstat(link->AbsolutePath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(Files, AStreamDroppedWithoutCloseLeavesTheOldFileByteForByte) {
  // An export that throws half way drops its stream unclosed: nothing of it reaches the file.
  const String old("old\r\ncontent \x00\xFF", 15);
  struct Case {
    const char* what;
    // Changes the given file through a stream, then lets the stream go without Close.
    std::function<void(const Ref<FolderItem>&)> halfDone;
  };
  const std::vector<Case> cases = {
      {"binary create", [](const Ref<FolderItem>& f) { BinaryStream::Create(f)->Write("first line\n"); }},
      {"binary read-write",
       [](const Ref<FolderItem>& f) {
         auto s = BinaryStream::Open(f, true);
         s->setPosition(0);
         s->Write("new");
         s->setLength(3);
       }},
      {"text create", [](const Ref<FolderItem>& f) { TextOutputStream::Create(f)->WriteLine("first line"); }},
      {"exception unwinding",
       [](const Ref<FolderItem>& f) {
         // The stream is destroyed while the exception unwinds, before the handler runs. A
         // destructor that saved would replace the file with half an export.
         try {
           auto s = TextOutputStream::Create(f, TextEncoding::MacRoman);
           s->WriteLine("first line");
           throw std::runtime_error("export failed");
         } catch (const std::runtime_error&) {
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = rootItem()->Child("kept.txt");
    auto w = BinaryStream::Create(f);
    w->Write(old);
    ASSERT_TRUE(w->Close());
    c.halfDone(f);
    EXPECT_EQ(BinaryStream::Open(f)->Read(100), old);
  }
  // Without a file before, none appears.
  auto fresh = rootItem()->Child("fresh.txt");
  // The stream is a temporary object that ends with this statement, so its one write is never
  // saved.
  TextOutputStream::Create(fresh)->Write("x");
  EXPECT_FALSE(fresh->Exists());
}

TEST_F(Files, AFileIsReadWholeWhateverItsSize) {
  // Around the chunk size of the reading, and large enough to be read into large pages.
  std::mt19937 gen(5);
  for (size_t size :
       {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(65537), size_t(9u << 20) + 3}) {
    SCOPED_TRACE(size);
    String bytes(size, '\0');
    // Random bytes make a chunk that is lost, repeated or out of place show up, which a constant
    // fill would hide; the fixed seed gives the same bytes on each run.
    for (char& c : bytes) c = char(gen() & 0xFF);
    auto f = rootItem()->Child("whole.bin");
    {
      // Written without BinaryStream, so that a mistake in its writing cannot cancel one in its
      // reading. The block closes the file, and so flushes it, before it is opened below.
      std::ofstream out(f->AbsolutePath(), std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    auto r = BinaryStream::Open(f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Length(), int64_t(size));
    EXPECT_TRUE(r->bytes() == bytes);
    // For sizes 0 and 1 this is a negative position, -2 or -1, and the whole content is expected
    // back: such a position counts as the start.
    r->setPosition(int64_t(size) - 2);
    EXPECT_TRUE(r->Read(10) == bytes.substr(size < 2 ? 0 : size - 2));
    // Opened for writing, the same bytes, and a change reaches the file whole.
    auto rw = BinaryStream::Open(f, true);
    ASSERT_TRUE(rw);
    EXPECT_TRUE(rw->bytes() == bytes);
    // The stream opens at the start, so it is moved to the end first; otherwise the three bytes
    // would overwrite the beginning.
    rw->setPosition(rw->Length());
    rw->Write("end");
    ASSERT_TRUE(rw->Close());
    EXPECT_TRUE(BinaryStream::Open(f)->bytes() == bytes + "end");
  }
}

TEST_F(Files, AFileWithoutAKnownSizeIsReadToItsEnd) {
  // The system tells no size for its own files: they are read until the end all the same.
  auto r = BinaryStream::Open(make<FolderItem>("/proc/version"));
  ASSERT_TRUE(r);
  std::ifstream version("/proc/version", std::ios::binary);
  EXPECT_EQ(r->bytes(), String(std::istreambuf_iterator<char>(version), {}));
  // Without this, the comparison above would also hold if both sides had read nothing.
  EXPECT_GT(r->Length(), 0);
}

TEST_F(Files, OnlyAPlainFileIsReadWhole) {
  // /dev/null first, as it would be read at once and give nothing.
  auto null = make<FolderItem>("/dev/null");
  ASSERT_TRUE(BinaryStream::Open(null).isNil());
  EXPECT_EQ(null->LastErrorCode(), EINVAL);

  // A pipe is not even opened: a writer waiting for a reader still waits afterwards.
  const String fifo = root + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a pipe for writing blocks until someone opens it for reading, so this turns true once
  // a reader has come. It is atomic because the writer's thread sets it while this one reads it.
  std::atomic<bool> metAReader{false};
  std::thread writer([&] {
    int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    metAReader = true;
    if (fd >= 0) {
      EXPECT_EQ(::write(fd, "x", 1), 1);
      ::close(fd);
    }
  });
  auto pipe = make<FolderItem>(fifo);
  EXPECT_TRUE(BinaryStream::Open(pipe).isNil());
  EXPECT_FALSE(metAReader);
  EXPECT_EQ(pipe->LastErrorCode(), EINVAL);
  EXPECT_TRUE(TextInputStream::Open(pipe).isNil());
  EXPECT_FALSE(metAReader);
  // The writer goes once a reader comes.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The reader was opened with O_NONBLOCK so as not to wait in turn. It has to stay open until the
  // join: that lets the writer's open return and gives its byte a reader, without which the write
  // would raise SIGPIPE.
  writer.join();
  if (reader >= 0) ::close(reader);

  struct Case {
    Ref<FolderItem> file;
    bool plain;
    Integer openError;
  };
  // A link is judged by what it leads to: this one is refused like /dev/zero, which has no end to
  // read to, while the one to a plain file opens. Its target need not exist when the link is made.
  ASSERT_EQ(::symlink("/dev/zero", (root + "/zero link").c_str()), 0);
  ASSERT_EQ(::symlink((root + "/plain").c_str(), (root + "/plain link").c_str()), 0);
  { std::ofstream(root + "/plain") << "plain"; }
  const Case cases[] = {
      {make<FolderItem>("/dev/zero"), false, EINVAL},
      {make<FolderItem>("/dev/urandom"), false, EINVAL},
      {rootItem()->Child("zero link"), false, EINVAL},
      {null, false, EINVAL},
      {pipe, false, EINVAL},
      {rootItem(), false, EISDIR},
      {rootItem()->Child("missing"), false, ENOENT},
      {rootItem()->Child("plain"), true, 0},
      {rootItem()->Child("plain link"), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file->AbsolutePath());
    EXPECT_EQ(c.file->IsPlainFile(), c.plain);
    auto in = BinaryStream::Open(c.file);
    EXPECT_EQ(bool(in), c.plain);
    // The code tells the cases apart: a folder gives EISDIR, a missing file ENOENT, and devices
    // and pipes EINVAL.
    EXPECT_EQ(c.file->LastErrorCode(), c.openError);
    if (in) {
      EXPECT_EQ(in->Read(10), "plain");
    }
  }
}

TEST_F(Files, ASaveRemovesTheTemporariesThatEarlierSavesOfTheFileLeft) {
  const auto put = [&](const String& name) { std::ofstream(root + "/" + name) << "left"; };
  // A temporary of doc is named with a dot, the file's name, .saving- and exactly six letters or
  // digits. The names kept below each miss this by a little, or match it but are no abandoned
  // plain file.
  const std::vector<String> left = {".doc.saving-AbC123", ".doc.saving-zzzzzz", ".doc.saving-000000"};
  for (const String& name : left) put(name);
  // Everything else stays: other names, other files' temporaries, what is not a plain file, a link (and
  // the file it points at), and the temporary of a save still running, which holds its lock.
  const std::vector<String> kept = {".doc.saving-AbC12",
                                    ".doc.saving-AbC1234",
                                    ".doc.saving-AbC12_",
                                    ".doc.saving-AbC12.",
                                    ".doc.saving-AbC123.x",
                                    "doc.saving-AbC123",
                                    ".doc.saving-AbC123~",
                                    ".docx.saving-AbC123",
                                    ".do.saving-AbC123",
                                    ".other.saving-AbC123",
                                    ".doc.savinG-AbC123",
                                    ".doc.saving-",
                                    ".doc.saving-FOLDER",
                                    ".doc.saving-FIFO00",
                                    ".doc.saving-LINK00",
                                    ".doc.saving-LIVE00",
                                    "target"};
  for (const String& name : kept) put(name);
  // put made each name a plain file; the three that must be something else are removed here and
  // made again as a folder, a pipe and a link.
  ASSERT_EQ(::unlink((root + "/.doc.saving-FOLDER").c_str()), 0);
  ASSERT_EQ(::mkdir((root + "/.doc.saving-FOLDER").c_str(), 0755), 0);
  ASSERT_EQ(::unlink((root + "/.doc.saving-FIFO00").c_str()), 0);
  ASSERT_EQ(::mkfifo((root + "/.doc.saving-FIFO00").c_str(), 0644), 0);
  ASSERT_EQ(::unlink((root + "/.doc.saving-LINK00").c_str()), 0);
  ASSERT_EQ(::symlink((root + "/target").c_str(), (root + "/.doc.saving-LINK00").c_str()), 0);
  int live = ::open((root + "/.doc.saving-LIVE00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  // An flock belongs to the open file, not to the process, so the lock taken here also holds
  // against another open by the save in this same process. That is how the test can play a save
  // still running.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  // A failed save removes nothing.
  auto f = rootItem()->Child("doc");
  auto big = BinaryStream::Create(f);
  big->Write(String(100, 'x'));
  // 100 bytes do not fit under the limit of 8, so this Close fails, and the check after it shows
  // that the old temporaries go only once a save has succeeded.
  testSupport::withFileSizeLimit(8, [&] { EXPECT_FALSE(big->Close()); });
  for (const String& name : left) EXPECT_TRUE(rootItem()->Child(name)->Exists()) << name;

  auto w = BinaryStream::Create(f);
  w->Write("saved");
  ASSERT_TRUE(w->Close());
  EXPECT_EQ(BinaryStream::Open(f)->Read(100), "saved");
  for (const String& name : left) EXPECT_FALSE(rootItem()->Child(name)->Exists()) << name;
  for (const String& name : kept) {
    struct stat st;
    // lstat asks about the entry itself, so the link counts as kept only if the link is still
    // there, whatever its target does.
    EXPECT_EQ(::lstat((root + "/" + name).c_str(), &st), 0) << name;
  }
  EXPECT_EQ(BinaryStream::Open(rootItem()->Child("target"))->Read(100), "left");
  ::close(live);

  // Once that save is over, the next save removes its temporary too.
  auto again = TextOutputStream::Create(f);
  again->Write("again");
  ASSERT_TRUE(again->Close());
  // Closing the descriptor released the lock, so the leftover now counts as abandoned. A text
  // stream's save clears temporaries just as a binary one does.
  EXPECT_FALSE(rootItem()->Child(".doc.saving-LIVE00")->Exists());
}

TEST_F(Files, WritesLandWhereverTheStreamStands) {
  // Inside, across the end, at the end and past it (the gap reads as zeros), on a stream that grows from
  // nothing to several megabytes.
  struct Case {
    const char* what;
    String start;
    int64_t at;
    String bytes;
    String expected;
  };
  const String big(5u << 20, 'b');
  const std::vector<Case> cases = {
      {"inside", "0123456789", 2, "AB", "01AB456789"},
      {"across the end", "0123456789", 8, "ABCD", "01234567ABCD"},
      {"at the end", "0123", 4, "AB", "0123AB"},
      {"past the end", "01", 5, "AB", String("01\0\0\0AB", 7)},
      {"into an empty stream", "", 0, "AB", "AB"},
      {"past the end of an empty stream", "", 3, "A", String("\0\0\0A", 4)},
      {"a large block", "0123", 2, big, "01" + big},
      {"past the end of a large stream", big, int64_t(big.size()) + 1, "A", big + String("\0A", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a second argument the stream over bytes can be written; the tests that only read
    // pass false.
    auto s = BinaryStream::fromBytes(c.start);
    s->setPosition(c.at);
    s->Write(c.bytes);
    // The position ends after the last byte written, counting any gap: two bytes at 5 in a stream
    // of two leave it at 7, with zeros at 2, 3 and 4.
    EXPECT_EQ(s->Position(), c.at + int64_t(c.bytes.size()));
    EXPECT_TRUE(s->bytes() == c.expected);
  }
  // Number by number, as a store file is written.
  auto s = BinaryStream::fromBytes(String());
  String expected;
  // The expected bytes are built by shifts, high byte first, without the stream: 258 gives 00 00
  // 01 02. Many small writes make the buffer grow again and again, to 2.4 million bytes.
  for (int32_t i = 0; i < 600000; ++i) {
    s->WriteInt32(i);
    expected +=
        String{char(uint32_t(i) >> 24), char((i >> 16) & 0xFF), char((i >> 8) & 0xFF), char(i & 0xFF)};
  }
  EXPECT_TRUE(s->bytes() == expected);
}

TEST_F(Files, SavingThroughALinkToAFileStillToBeMadeMakesThatFileAndKeepsTheLink) {
  ASSERT_EQ(::mkdir((root + "/elsewhere").c_str(), 0755), 0);
  struct Case {
    const char* what;
    // A relative target counts from the folder that holds the link, not from the working
    // directory. In the chain, d.vyx leads to elsewhere/d-middle, and ../d-real.vyx taken from
    // elsewhere is d-real.vyx in root.
    std::vector<std::pair<String, String>> links;  // the link, and what it holds
    String target;
  };
  const std::vector<Case> cases = {
      {"absolute", {{"a.vyx", root + "/elsewhere/a-real.vyx"}}, root + "/elsewhere/a-real.vyx"},
      {"relative", {{"b.vyx", "b-real.vyx"}}, root + "/b-real.vyx"},
      {"relative into a folder", {{"c.vyx", "elsewhere/c-real.vyx"}}, root + "/elsewhere/c-real.vyx"},
      {"a chain",
       {{"d.vyx", "elsewhere/d-middle"}, {"elsewhere/d-middle", "../d-real.vyx"}},
       root + "/d-real.vyx"},
  };
  // The folder where the rename took place reaches the disk with the file: the target's, not the link's.
  std::vector<std::pair<String, Integer>> synced;
  // The hook is called with the folder that was synced and the error, 0 for success. It captures a
  // local by reference, so it must not stay installed after the test, hence the scoped guard.
  testSupport::Restore<std::function<void(const String&, Integer)>> heard{
      platformTesting::folderSynced,
      [&](const String& folder, Integer error) { synced.emplace_back(folder, error); }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [link, to] : c.links) ASSERT_EQ(::symlink(to.c_str(), (root + "/" + link).c_str()), 0);
    auto w = BinaryStream::Create(rootItem()->Child(c.links[0].first));
    ASSERT_TRUE(w);
    w->Write("saved");
    // Emptied just before Close, so that the single entry expected next can only come from this
    // save.
    synced.clear();
    ASSERT_TRUE(w->Close());
    ASSERT_EQ(synced.size(), 1u);
    // equivalent compares the folders themselves and not their spelling, so a path that still
    // holds elsewhere/.. matches the root.
    EXPECT_TRUE(std::filesystem::equivalent(synced[0].first, c.target.substr(0, c.target.rfind('/'))))
        << synced[0].first;
    EXPECT_EQ(synced[0].second, 0);
    for (const auto& [link, to] : c.links) {
      struct stat st;
      ASSERT_EQ(::lstat((root + "/" + link).c_str(), &st), 0) << link;
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    EXPECT_EQ(BinaryStream::Open(make<FolderItem>(c.target))->Read(100), "saved");
    // Saved again, through the link that now resolves.
    EXPECT_EQ(writeFileAtomically(root + "/" + c.links[0].first, "again"), 0);
    EXPECT_EQ(BinaryStream::Open(make<FolderItem>(c.target))->Read(100), "again");
  }
  // Links that point at each other lead nowhere: the save fails and both stay.
  ASSERT_EQ(::symlink("loop-b", (root + "/loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", (root + "/loop-b").c_str()), 0);
  synced.clear();
  // The error is returned directly, with 0 for success. ELOOP must come before any rename, since
  // renaming over loop-a would replace the link with a file.
  EXPECT_EQ(writeFileAtomically(root + "/loop-a", "lost"), ELOOP);
  EXPECT_TRUE(synced.empty()) << "nothing was renamed";
  for (const char* link : {"/loop-a", "/loop-b"}) {
    struct stat st;
    ASSERT_EQ(::lstat((root + link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  }
  // No temporary is left anywhere.
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    EXPECT_EQ(e.path().filename().string().find(".saving-"), String::npos) << e.path();
}

TEST_F(Files, AnItemKnowsTheFileAsItsStreamLastReadOrWroteIt) {
  auto f = rootItem()->Child("doc");
  // SeenStamp is the file as this item's own streams last met it, and Stamp is the file as it is
  // now. When they differ, someone else has changed it. With no file and no stream yet, neither is
  // known.
  EXPECT_FALSE(f->SeenStamp().known);
  EXPECT_FALSE(f->Stamp().known);
  auto w = BinaryStream::Create(f);
  w->Write("first");
  ASSERT_TRUE(w->Close());
  ASSERT_TRUE(f->Stamp().known);
  EXPECT_EQ(f->SeenStamp(), f->Stamp());
  // Another writer, with an item of its own: the same size, another file in its place.
  auto other = rootItem()->Child("doc");
  auto o = BinaryStream::Create(other);
  // Five bytes like the content before, so the size cannot give the change away; the stamp has to
  // tell by something else.
  o->Write("other");
  ASSERT_TRUE(o->Close());
  EXPECT_NE(f->SeenStamp(), f->Stamp());
  EXPECT_EQ(other->SeenStamp(), other->Stamp());
  // Read again, it is known as it is now.
  ASSERT_TRUE(BinaryStream::Open(f));
  EXPECT_EQ(f->SeenStamp(), f->Stamp());
  // Written in place by someone else.
  std::ofstream(root + "/doc", std::ios::app) << " more";
  EXPECT_NE(f->SeenStamp(), f->Stamp());
  // A write that fails keeps what was seen.
  const FileStamp seen = f->SeenStamp();
  auto big = BinaryStream::Create(f);
  big->Write(String(100, 'x'));
  testSupport::withFileSizeLimit(8, [&] { EXPECT_FALSE(big->Close()); });
  // The append above has not been read by this item. Had the failed save refreshed the stamp, that
  // change would pass for seen, and a later save could overwrite it without notice.
  EXPECT_EQ(f->SeenStamp(), seen);
}

TEST_F(Files, StaleTemporariesOfAFileGoOnlyWhenChangedBeforeTheMomentGiven) {
  ASSERT_EQ(::mkdir((root + "/sub").c_str(), 0755), 0);
  const auto now = std::chrono::system_clock::now();
  const auto put = [&](const String& name, std::chrono::seconds age) {
    std::ofstream(root + "/" + name) << "left";
    // timespec wants whole seconds and the rest apart, so the moment is turned into nanoseconds,
    // then divided for one field and reduced for the other.
    const auto when = std::chrono::duration_cast<std::chrono::nanoseconds>((now - age).time_since_epoch());
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time_t(when.count() / 1000000000);
    times[0].tv_nsec = times[1].tv_nsec = long(when.count() % 1000000000);
    // Sets the access time and the modification time alike; AT_FDCWD has no effect here, as the
    // path is absolute.
    ASSERT_EQ(::utimensat(AT_FDCWD, (root + "/" + name).c_str(), times, 0), 0);
  };
  const std::vector<String> stale = {".doc.saving-Old001", ".doc.saving-Old002", "sub/.real.saving-Old003"};
  const std::vector<String> kept = {".doc.saving-New001", ".doc.saving-Lck001", ".other.saving-Old001",
                                    "doc.saving-Old001",  ".doc.saving-Old01",  "sub/.doc.saving-Old001"};
  for (const String& name : stale) put(name, std::chrono::hours(1));
  // These are as old as the stale ones, so what spares them is their name, their folder or a lock.
  // New001 is the exception: it is written again below with an age of -5 seconds, which puts its
  // change after the moment given.
  for (const String& name : kept) put(name, std::chrono::hours(1));
  // One changed after the moment, and one whose save still runs.
  put(".doc.saving-New001", std::chrono::seconds(-5));
  int live = ::open((root + "/.doc.saving-Lck001").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  // The target sub/real is never made. The call through this link must still look in sub for
  // temporaries named after real, which removes Old003 there and leaves the one named after doc.
  ASSERT_EQ(::symlink("sub/real", (root + "/link").c_str()), 0);

  removeStaleTemporaries(root + "/doc", now);
  // Through a link, the temporaries are those of the file it points at, which need not exist.
  removeStaleTemporaries(root + "/link", now);
  ::close(live);
  for (const String& name : stale) EXPECT_FALSE(make<FolderItem>(root + "/" + name)->Exists()) << name;
  for (const String& name : kept) EXPECT_TRUE(make<FolderItem>(root + "/" + name)->Exists()) << name;
}
