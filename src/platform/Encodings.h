#pragma once
// Text encodings. Text in memory is UTF-8; plain-text exports are Mac Roman.

#include <string_view>

#include "platform/Object.h"

// The encodings of text files and of bytes read as text. Raw bytes are kept as they are.
enum class TextEncoding { UTF8, MacRoman, UTF16BE, Raw };

namespace Encodings {
bool isValidUTF8(std::string_view s);
// Every invalid byte is read as Latin-1 (so old 8-bit texts keep their accents).
String repairUTF8(std::string_view s);
// UTF-16 in the platform's byte order of choice: big-endian unless littleEndian.
String utf8ToUTF16(std::string_view s, bool littleEndian = false);
String utf16ToUTF8(std::string_view bytes, bool littleEndian = false);
std::u16string utf8ToU16(std::string_view s);
String u16ToUTF8(std::u16string_view s);
// Characters that Mac Roman lacks become "?".
String utf8ToMacRoman(std::string_view s);
String macRomanToUTF8(std::string_view bytes);
// The text kept in UTF-8 with what Mac Roman lacks replaced by "?": the same as a conversion there and
// back, in one pass.
String limitToMacRoman(std::string_view s);
// Bytes in the encoding to text in memory (UTF-8 and raw bytes are kept as they are, unvalidated).
String decode(std::string_view bytes, TextEncoding encoding);
// Text in memory to bytes in the encoding.
String encode(std::string_view text, TextEncoding encoding);
}  // namespace Encodings
