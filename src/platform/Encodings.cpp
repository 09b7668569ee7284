/*
 * Converts text between UTF-8, UTF-16 and Mac Roman, and checks or repairs UTF-8. UTF-16 bytes
 * pass through a u16string in both directions, so surrogates are handled in one pair of functions
 * and byte order in another. The Mac Roman conversions share a loop that copies ASCII whole and
 * leaves the other characters to a callback. The functions keep no state; decode and encode pick
 * one by TextEncoding.
 */
#include "platform/Encodings.h"

#include <vector>

#include "platform/Strings.h"

namespace {

// The upper half of Mac Roman, 0x80 to 0xFF.
const char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Whether a whole character starts at byte i, and its length in bytes.
bool isValidAt(std::string_view s, size_t i, size_t& len) {
  size_t j = i;
  char32_t c = decodeUTF8(s, j);
  len = j - i;
  // Beyond ASCII a UTF-8 character takes at least two bytes, so one byte read as 0x80 or more
  // marks a malformed sequence.
  return !(len == 1 && c >= 0x80);
}

}  // namespace

namespace Encodings {

bool isValidUTF8(std::string_view s) {
  size_t i = 0, len = 0;
  while (i < s.size()) {
    if (!isValidAt(s, i, len)) return false;
    i += len;
  }
  return true;
}

String repairUTF8(std::string_view s) {
  String out;
  out.reserve(s.size());
  size_t i = 0, len = 0;
  while (i < s.size()) {
    if (isValidAt(s, i, len)) {
      out.append(s.substr(i, len));
      i += len;
    } else {
      out += Chr(static_cast<unsigned char>(s[i]));
      // Moves on by a single byte, so that a valid character right after the bad byte is still
      // recognised.
      ++i;
    }
  }
  return out;
}

std::u16string utf8ToU16(std::string_view s) {
  std::u16string out;
  for (char32_t c : codePoints(s)) {
    if (c >= 0x10000) {
      // Splits the 20 bits left into two surrogates: U+1F600 leaves 0xF600, which gives 0xD83D and
      // 0xDE00.
      c -= 0x10000;
      out += char16_t(0xD800 + (c >> 10));
      out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      out += char16_t(c);
    }
  }
  return out;
}

String u16ToUTF8(std::u16string_view s) {
  std::vector<char32_t> cps;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // A high surrogate counts only with a low one right after it: 0xD83D 0xDE00 joins to U+1F600,
    // and the extra ++i skips the second unit. A half on its own becomes U+FFFD.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    cps.push_back(c);
  }
  return fromCodePoints(cps);
}

String utf8ToUTF16(std::string_view s, bool littleEndian) {
  String out;
  for (char16_t u : utf8ToU16(s)) {
    char hi = char(u >> 8), lo = char(u & 0xFF);
    if (littleEndian) {
      out += lo, out += hi;
    } else {
      out += hi, out += lo;
    }
  }
  return out;
}

String utf16ToUTF8(std::string_view bytes, bool littleEndian) {
  std::u16string u;
  // An odd byte at the end is dropped. A byte order mark is not interpreted: the caller's
  // littleEndian alone decides.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    u += littleEndian ? char16_t(b << 8 | a) : char16_t(a << 8 | b);
  }
  return u16ToUTF8(u);
}

namespace {

// Copies runs of plain ASCII, most of any text, whole; each other character is handed to `other`, which
// appends what stands for it and moves `i` past it.
template <typename Other>
String copyingPlainRuns(std::string_view s, Other other) {
  String out;
  out.reserve(s.size());
  // The loop has no step of its own: `other` must move i forward, or it would never end.
  for (size_t i = 0; i < s.size();) {
    size_t end = i;
    while (end < s.size() && static_cast<unsigned char>(s[end]) < 0x80) ++end;
    out.append(s.substr(i, end - i));
    i = end;
    if (i < s.size()) other(out, i);
  }
  return out;
}

// The Mac Roman byte of a character of its upper half, 0 when Mac Roman lacks it.
char macRomanByte(char32_t c) {
  for (int k = 0; k < 128; ++k)
    if (kMacRoman[k] == c) return char(0x80 + k);
  // 0 can mean "not found" because the bytes found run from 0x80 to 0xFF.
  return 0;
}

}  // namespace

String utf8ToMacRoman(std::string_view s) {
  // The callback decodes from the same s that copyingPlainRuns walks, so i is valid in both.
  return copyingPlainRuns(s, [&](String& out, size_t& i) {
    const char byte = macRomanByte(decodeUTF8(s, i));
    out += byte ? byte : '?';
  });
}

String limitToMacRoman(std::string_view s) {
  return copyingPlainRuns(s, [&](String& out, size_t& i) {
    const size_t from = i;
    if (macRomanByte(decodeUTF8(s, i)))
      out.append(s.substr(from, i - from));
    else
      out += '?';
  });
}

String macRomanToUTF8(std::string_view bytes) {
  return copyingPlainRuns(bytes, [&](String& out, size_t& i) {
    // Only bytes from 0x80 up reach the callback, which keeps the index within 0 to 127.
    out += Chr(kMacRoman[static_cast<unsigned char>(bytes[i]) - 0x80]);
    ++i;
  });
}

String decode(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::MacRoman:
      return macRomanToUTF8(bytes);
    case TextEncoding::UTF16BE:
      return utf16ToUTF8(bytes, false);
    // UTF8 and Raw end here. A value added to TextEncoding would too, unconverted, until it gets a
    // case here and in encode.
    default:
      return String(bytes);
  }
}

String encode(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::MacRoman:
      return utf8ToMacRoman(text);
    case TextEncoding::UTF16BE:
      return utf8ToUTF16(text, false);
    default:
      return String(text);
  }
}

}  // namespace Encodings
