#pragma once
// Stream primitives shared by stored values: a colour (3 bytes), a UTF-8 text (4-byte byte count, then the
// bytes), an Integer array (4-byte element count, then the elements of a width the caller fixes), and the
// packing of a four-character code into one Integer.

#include <vector>

#include "platform/BinaryStream.h"
#include "platform/Color.h"

namespace binaryUtils {
Color readColor(const Ref<BinaryStream>& stream);
void writeColor(const Ref<BinaryStream>& stream, Color c);
String readUTF8(const Ref<BinaryStream>& stream);
void writeUTF8(const Ref<BinaryStream>& stream, const String& text);
// Width 1, 2 or 4 bytes per element; any other width reads and writes the count only.
void readIntegerArray(const Ref<BinaryStream>& stream, std::vector<Integer>& a, Integer width);
void writeIntegerArray(const Ref<BinaryStream>& stream, const std::vector<Integer>& a, Integer width);
// The first bytes of the first four characters, first one most significant (0 for a missing character).
Integer asInteger(const String& code);
// The four bytes of a packed code, most significant first.
String fromInteger(Integer n);
}  // namespace binaryUtils
