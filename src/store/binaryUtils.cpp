#include "store/binaryUtils.h"

#include "platform/Strings.h"

namespace binaryUtils {

Color readColor(const Ref<BinaryStream>& stream) {
  int r = stream->ReadUInt8();
  int g = stream->ReadUInt8();
  int b = stream->ReadUInt8();
  return RGB(r, g, b);
}

void writeColor(const Ref<BinaryStream>& stream, Color c) {
  stream->WriteUInt8(uint8_t(c.Red()));
  stream->WriteUInt8(uint8_t(c.Green()));
  stream->WriteUInt8(uint8_t(c.Blue()));
}

String readUTF8(const Ref<BinaryStream>& stream) {
  Integer n = stream->ReadInt32();
  // A negative count (only a damaged file holds one) reads as an empty text; Read stops at the end.
  if (n <= 0) return String();
  return stream->Read(n);
}

void writeUTF8(const Ref<BinaryStream>& stream, const String& text) {
  // Texts in memory are UTF-8 already; the bytes are written as they are.
  stream->WriteInt32(Integer(text.size()));
  stream->Write(text);
}

namespace {
int bytesOf(Integer width) {
  return width == 1 || width == 2 || width == 4 ? int(width) : 0;
}
}  // namespace

void readIntegerArray(const Ref<BinaryStream>& stream, std::vector<Integer>& a, Integer width) {
  Integer c = stream->ReadInt32();
  if (c < 0) c = 0;
  // A count larger than the stream could hold comes from a damaged file: it is cut to what remains, so it
  // cannot make a huge allocation.
  int w = bytesOf(width);
  int64_t room = stream->remaining() / std::max(w, 1);
  if (c > room) c = Integer(room);
  a.assign(size_t(c), 0);
  if (w == 0) return;
  for (Integer i = 0; i < c; ++i) {
    if (stream->isEOF()) return;
    if (w == 1) {
      a[size_t(i)] = stream->ReadUInt8();
    } else if (w == 2) {
      a[size_t(i)] = stream->ReadInt16();
    } else {
      a[size_t(i)] = stream->ReadInt32();
    }
  }
}

void writeIntegerArray(const Ref<BinaryStream>& stream, const std::vector<Integer>& a, Integer width) {
  stream->WriteInt32(Integer(a.size()));
  int w = bytesOf(width);
  for (Integer v : a) {
    if (w == 1) {
      stream->WriteUInt8(uint8_t(v & 0xFF));
    } else if (w == 2) {
      stream->WriteInt16(int16_t(v));
    } else if (w == 4) {
      stream->WriteInt32(v);
    }
  }
}

Integer asInteger(const String& code) {
  std::vector<String> chars = characters(code);
  uint32_t n = 0;
  for (size_t i = 0; i < 4; ++i) {
    uint8_t b = i < chars.size() && !chars[i].empty() ? uint8_t(chars[i][0]) : 0;
    n = (n << 8) | b;
  }
  return Integer(n);
}

String fromInteger(Integer n) {
  uint32_t u = uint32_t(n);
  String s(4, '\0');
  for (int i = 3; i >= 0; --i) {
    s[size_t(i)] = char(u % 256);
    u /= 256;
  }
  return s;
}

}  // namespace binaryUtils
