#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "support/testSupport.h"

namespace {
// What a stream holds after each operation, told plainly: its bytes, where it stands, whether a read met
// its end. Writes past the end leave zeros in the gap; reads past it give 0 and stand at the end.
struct Expected {
  String bytes;
  int64_t pos = 0;
  bool eof = false;
  bool little = false;
  bool writeable = true;

  void write(const String& b) {
    if (!writeable) return;
    if (size_t(pos) > bytes.size()) bytes.resize(size_t(pos), '\0');
    const size_t keep = std::min(bytes.size(), size_t(pos) + b.size());
    bytes = bytes.substr(0, size_t(pos)) + b + bytes.substr(keep);
    pos += int64_t(b.size());
  }
  void number(uint64_t v, size_t n) {
    String b(n, '\0');
    for (size_t i = 0; i < n; ++i) b[little ? i : n - 1 - i] = char(uint8_t(v >> (8 * i)));
    write(b);
  }
  uint64_t readNumber(size_t n) {
    if (size_t(pos) + n > bytes.size()) {
      pos = int64_t(bytes.size());
      eof = true;
      return 0;
    }
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
      const uint64_t b = uint8_t(bytes[size_t(pos) + (little ? n - 1 - i : i)]);
      v = (v << 8) | b;
    }
    pos += int64_t(n);
    return v;
  }
  String read(int64_t n) {
    if (n <= 0) return String();
    const int64_t left = pos >= int64_t(bytes.size()) ? 0 : int64_t(bytes.size()) - pos;
    if (n > left) {
      n = left;
      eof = true;
    }
    String out = bytes.substr(size_t(std::min<int64_t>(pos, int64_t(bytes.size()))), size_t(n));
    pos += n;
    return out;
  }
  void setLength(int64_t n) {
    if (writeable) bytes.resize(size_t(std::max<int64_t>(n, 0)), '\0');
  }
};

// Runs many writes, patches, cuts, jumps past the end and reads over the stream and over the plain
// account of them, and compares the two after each step.
void playAgainst(const Ref<BinaryStream>& s, Expected& e, uint32_t seed, int steps) {
  std::mt19937 random(seed);
  auto below = [&](uint64_t n) { return n == 0 ? uint64_t(0) : uint64_t(random() % n); };
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const uint64_t v = (uint64_t(random()) << 32) | random();
    const int64_t length = int64_t(e.bytes.size());
    switch (below(15)) {
      case 0:
        s->WriteInt8(int8_t(v));
        e.number(uint8_t(v), 1);
        break;
      case 1:
        s->WriteUInt16(uint16_t(v));
        e.number(uint16_t(v), 2);
        break;
      case 2:
      case 3:
        s->WriteInt32(int32_t(v));
        e.number(uint32_t(v), 4);
        break;
      case 4:
        s->WriteInt64(int64_t(v));
        e.number(v, 8);
        break;
      case 5: {
        double d = double(int64_t(v % 100000)) / 7;
        s->WriteDouble(d);
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        e.number(bits, 8);
        break;
      }
      case 6: {
        // Mostly short texts, now and then one longer than the stream's room.
        String b(size_t(below(5) == 0 ? below(5000) : below(40)), '\0');
        for (char& c : b) c = char('a' + below(26));
        s->Write(b);
        e.write(b);
        break;
      }
      case 7: {
        // Back to patch, or past the end to leave a gap.
        const int64_t to = int64_t(below(uint64_t(length) + 70));
        s->setPosition(to);
        e.pos = to;
        e.eof = false;
        break;
      }
      case 8: {
        const int64_t to = int64_t(below(uint64_t(length) + 70));
        s->setLength(to);
        e.setLength(to);
        break;
      }
      case 9: {
        const int64_t n = int64_t(below(12));
        EXPECT_EQ(s->Read(n), e.read(n));
        break;
      }
      case 10:
        EXPECT_EQ(uint32_t(s->ReadInt32()), uint32_t(e.readNumber(4)));
        break;
      case 11:
        EXPECT_EQ(uint16_t(s->ReadUInt16()), uint16_t(e.readNumber(2)));
        break;
      case 12:
        ASSERT_EQ(s->bytes(), e.bytes);
        break;
      case 13:
        s->LittleEndian = e.little = !e.little;
        break;
      case 14:
        s->WriteBoolean(v % 2 == 1);
        e.number(v % 2, 1);
        break;
    }
    ASSERT_EQ(s->Length(), int64_t(e.bytes.size()));
    ASSERT_EQ(s->Position(), e.pos);
    ASSERT_EQ(s->isEOF(), e.eof || e.pos >= int64_t(e.bytes.size()));
    ASSERT_EQ(s->remaining(), e.pos >= int64_t(e.bytes.size()) ? 0 : int64_t(e.bytes.size()) - e.pos);
  }
  ASSERT_EQ(s->bytes(), e.bytes);
}
}  // namespace

class BinaryStreamWrites : public FolderTest {};

TEST_F(BinaryStreamWrites, HoldExactlyWhatWasWrittenWhateverTheOrderOfWritesCutsAndJumps) {
  struct Case {
    const char* name;
    String start;
    bool writeable;
  };
  const Case cases[] = {
      {"an empty stream", String(), true},
      {"a stream over bytes", String(300, 'q'), true},
      {"a stream over bytes made to be read", String("read only", 9), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      auto s = BinaryStream::fromBytes(c.start, c.writeable);
      Expected e{c.start};
      e.writeable = c.writeable;
      playAgainst(s, e, seed, 4000);
    }
  }
}

TEST_F(BinaryStreamWrites, ACutStreamReadsZerosWhereItIsWrittenPastItsNewEnd) {
  // The cut bytes must not come back in the gap before a later write.
  auto s = BinaryStream::fromBytes(String());
  s->Write("ABCDEFGH");
  s->setLength(2);
  s->setPosition(6);
  s->WriteUInt8('Z');
  EXPECT_EQ(s->bytes(), String("AB\0\0\0\0Z", 7));
  s->setLength(10);
  EXPECT_EQ(s->bytes(), String("AB\0\0\0\0Z\0\0\0", 10));
}

TEST_F(BinaryStreamWrites, AFileGetsExactlyTheStreamsBytesAndNothingOnceClosed) {
  auto f = rootItem()->Child("written.bin");
  auto first = BinaryStream::Create(f);
  first->Write(String(1000, 'o'));
  ASSERT_TRUE(first->Close());

  auto s = BinaryStream::Open(f, true);
  ASSERT_TRUE(s);
  Expected e{String(1000, 'o')};
  playAgainst(s, e, 7, 3000);
  ASSERT_TRUE(s->Close());
  // A closed stream takes no more writes, in its room or beyond.
  s->setPosition(0);
  s->WriteInt32(-1);
  s->Write(String(5000, 'x'));
  EXPECT_EQ(s->bytes(), e.bytes);

  auto back = BinaryStream::Open(f);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Read(back->Length() + 1), e.bytes);
}
