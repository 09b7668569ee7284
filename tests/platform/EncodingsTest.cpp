/*
 * Checks conversions between UTF-8 and MacRoman or UTF-16, and the validation and repair of UTF-8.
 * The MacRoman table is held against iconv, while most other expectations are literal bytes.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include "platform/Encodings.h"
#include "platform/Strings.h"

TEST(Encodings, MacRomanAgreesWithTheSystemConverterForEveryByte) {
  iconv_t cd = iconv_open("UTF-8", "MACINTOSH");
  ASSERT_NE(cd, (iconv_t)-1);
  // Below 0x80 both encodings are plain ASCII, so the upper half is what can differ.
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in[1] = {char(b)};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), (size_t)-1);
    // iconv moves op past what it wrote, so op - out is the length of the UTF-8 sequence.
    String expected(out, size_t(op - out));
    // Converters differ on three bytes: the euro (once the currency sign), the increment sign and the
    // maker's logo.
    if (b == 0xDB || b == 0xC6 || b == 0xF0) continue;
    EXPECT_EQ(Encodings::macRomanToUTF8(String(1, char(b))), expected) << std::hex << b;
    EXPECT_EQ(Encodings::utf8ToMacRoman(expected), String(1, char(b))) << std::hex << b;
  }
  iconv_close(cd);
}

TEST(Encodings, MacRomanReplacesWhatItLacks) {
  // The euro has a byte of its own, DB; the Chinese character has none and becomes a question
  // mark.
  EXPECT_EQ(Encodings::utf8ToMacRoman("é€\u4e2d"), "\x8E\xDB?");
  EXPECT_EQ(Encodings::macRomanToUTF8("\x8E"), "é");
  // Plain runs around, between and after the converted characters, and a stray byte.
  EXPECT_EQ(Encodings::utf8ToMacRoman("le café, l'été"), "le caf\x8E, l'\x8Et\x8E");
  EXPECT_EQ(Encodings::utf8ToMacRoman("a\x80"
                                      "b"),
            "a?b");
  EXPECT_EQ(Encodings::utf8ToMacRoman(""), "");
  // Kept in UTF-8, the same as there and back.
  for (const char* text : {"le café, l'été", "é€\u4e2d",
                           "a\x80"
                           "b",
                           "", "\U0001F600 x"})
    EXPECT_EQ(Encodings::limitToMacRoman(text), Encodings::macRomanToUTF8(Encodings::utf8ToMacRoman(text)))
        << text;
}

TEST(Encodings, UTF16BothWays) {
  const String s = "aé\U0001F600";
  // The length 8 keeps the zero bytes in the string. U+1F600 lies beyond 16 bits and becomes the
  // surrogate pair D83D DE00, high byte first.
  EXPECT_EQ(Encodings::utf8ToUTF16(s), String("\x00"
                                              "a"
                                              "\x00\xE9"
                                              "\xD8\x3D\xDE\x00",
                                              8));
  EXPECT_EQ(Encodings::utf16ToUTF8(Encodings::utf8ToUTF16(s)), s);
  EXPECT_EQ(Encodings::utf16ToUTF8(Encodings::utf8ToUTF16(s, true), true), s);
}

TEST(Encodings, UTF8ValidityAndRepair) {
  EXPECT_TRUE(Encodings::isValidUTF8("abc é"));
  EXPECT_FALSE(Encodings::isValidUTF8("\xC3"));
  EXPECT_FALSE(Encodings::isValidUTF8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(Encodings::isValidUTF8("\xED\xA0\x80"));  // surrogate
  // A lone E9 is not valid UTF-8; the repair reads it as Latin-1, where it is é.
  EXPECT_EQ(Encodings::repairUTF8("caf\xE9"), "café");
  EXPECT_TRUE(Encodings::isValidUTF8(Encodings::repairUTF8("\xFF\xC3(")));
}
