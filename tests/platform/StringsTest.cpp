/*
 * Calls the string and number functions with small literal inputs and compares the results with
 * written-out answers; the tests share no state and can run in any order. Together they fix the
 * conventions callers rely on: positions count characters from 1, a stray byte is one character,
 * searches ignore case, and a number written by Str is read back unchanged by Val. The last two
 * Strings tests turn to scale, with long mixed texts and then one of more than 2^31 characters.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cmath>
#include <cstring>

#include "platform/Strings.h"

TEST(Strings, PositionsCountCharactersNotBytes) {
  // Ten characters in twelve bytes, as each guillemet takes two: counted in bytes, "mot" would
  // begin at 7 instead of 6.
  const String s = "le « mot »";
  EXPECT_EQ(Len(s), 10);
  EXPECT_EQ(Mid(s, 4, 1), "«");
  EXPECT_EQ(Mid(s, 6), "mot »");
  // A start below 1 is taken as 1 and does not shorten the count: the result is "le", not "l".
  EXPECT_EQ(Mid(s, 0, 2), "le");
  EXPECT_EQ(Left(s, 4), "le «");
  EXPECT_EQ(Right(s, 1), "»");
  EXPECT_EQ(Right(s, 50), s);
  EXPECT_EQ(Asc("é"), 233);
  EXPECT_EQ(Chr(233), "é");
  EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Asc(""), 0);
}

TEST(Strings, InvalidBytesCountAsOneCharacterAndAreKept) {
  // FF begins no UTF-8 character and C3 lacks the byte that should follow it, so each stands alone
  // and Uppercase copies it unchanged.
  const String s("a\xffz\xc3", 4);
  EXPECT_EQ(Len(s), 4);
  EXPECT_EQ(Mid(s, 2, 1), String("\xff", 1));
  EXPECT_EQ(Mid(s, 4, 1), String("\xc3", 1));
  EXPECT_EQ(Uppercase(s), String("A\xffZ\xc3", 4));
}

TEST(Strings, CaseBlindSearchKeepsPositions) {
  EXPECT_EQ(InStr("Élève ÉLÈVE", "élève"), 1);
  // The search starts at the second character, so the hit at 1 is passed over; five letters and a
  // space put the next at 7.
  EXPECT_EQ(InStr(2, "Élève ÉLÈVE", "élève"), 7);
  EXPECT_EQ(InStr("abc", ""), 0);
  EXPECT_EQ(InStr("abc", "d"), 0);
  EXPECT_EQ(ReplaceAll("Chat chat CHAT", "chat", "x"), "x x x");
  EXPECT_EQ(Replace("Chat chat", "CHAT", "x"), "x chat");
  EXPECT_TRUE(sameText("MESSshouldsave", "MESSshouldSave"));
  EXPECT_FALSE(sameText("abc", "abcd"));
  // By plain bytes "B" (42 hex) would come before "a" (61 hex); the order follows the folded
  // letters.
  EXPECT_LT(compareText("apple", "Banana"), 0);
  EXPECT_EQ(compareText("abc", "ABC") != 0, true);  // same folded text, different bytes
}

TEST(Strings, SplitKeepsEmptySlicesAndFieldsCountFromOne) {
  EXPECT_EQ(Split("a,,b", ","), (std::vector<String>{"a", "", "b"}));
  // An empty text gives no slice at all, not one empty slice; an empty separator, below, cuts
  // between characters.
  EXPECT_TRUE(Split("", ",").empty());
  EXPECT_EQ(Split("éa", ""), (std::vector<String>{"é", "a"}));
  EXPECT_EQ(Split("aXbxc", "x"), (std::vector<String>{"a", "b", "c"}));
  EXPECT_EQ(Join({"a", "b"}, "--"), "a--b");
  EXPECT_EQ(CountFields("a;b;c", ";"), 3);
  EXPECT_EQ(NthField("a;b;c", ";", 2), "b");
  EXPECT_EQ(NthField("a;b;c", ";", 4), "");
}

TEST(Strings, CaseMappingAndTrimming) {
  EXPECT_EQ(Titlecase("histoire DE france"), "Histoire De France");
  EXPECT_EQ(Uppercase("élève"), "ÉLÈVE");
  EXPECT_EQ(Lowercase("ÉLÈVE"), "élève");
  // The no-break space and the em space count as blanks too, not only the ASCII ones.
  EXPECT_EQ(Trim(" \t\r\n\u00A0mot\u2003 "), "mot");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  // CR LF is one line ending: replaced byte by byte, it would leave two.
  EXPECT_EQ(ReplaceLineEndings("a\r\nb\rc\nd", "\r"), "a\rb\rc\rd");
}

TEST(Numbers, StrGivesTheShortestRoundTripForm) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{1, "1"},     {1.5, "1.5"}, {-0.0, "0"},
                        {0.1, "0.1"}, {-42, "-42"}, {1234567, "1234567"}};
  for (auto c : cases) EXPECT_EQ(Str(c.v), c.text);
  EXPECT_EQ(Str(Integer(-7)), "-7");
  // The sum is not exactly 0.3, so Str must write enough digits for Val to find the same double
  // again.
  EXPECT_EQ(Val(Str(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(Numbers, ValReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double v;
  };
  // Reading stops at the first character that cannot continue the number: "-57#2" gives -57, and
  // "2e" gives 2 because no digit follows the e. A text with no number gives 0.
  const Case cases[] = {
      {"12", 12}, {"  -57#2", -57}, {"3.25kg", 3.25}, {"1e3", 1000}, {"abc", 0},
      {"", 0},    {"+4", 4},        {"-.5", -0.5},    {"&hFF", 255}, {"&h00FF8000", 0xFF8000},
      {"2e", 2},  {".", 0}};
  for (auto c : cases) EXPECT_EQ(Val(c.text), c.v) << c.text;
}

TEST(Numbers, IsNumeric) {
  for (const char* yes : {"007", "-3", "+2.5", " 4 ", ".5", "5."}) EXPECT_TRUE(IsNumeric(yes)) << yes;
  // Stricter than Val: the whole text must be a number, and exponents are refused although Val
  // reads "1e3" as 1000.
  for (const char* no : {"", "-", ".", "1a", "a1", "1e", "1.2.3", "1e5", "2E-3", "+-1", "1 2"})
    EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(Numbers, FormatPatterns) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  };
  // "0" forces a digit and "#" shows one only if needed, so 5 under "-00#." is "005.". The point
  // stays even with no decimals after it, and a value that rounds to nothing loses its minus sign.
  const Case cases[] = {{2.5, "-#.####", "2.5"},  {3, "-#.####", "3."}, {-1.25, "-#.####", "-1.25"},
                        {5, "-00#.", "005."},     {0.5, "#.##", ".5"},  {1234.5, "#,##0.00", "1,234.50"},
                        {-0.00001, "-#.##", "."}, {0.25, "0%", "25%"},  {7, "00", "07"}};
  for (auto c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Numbers, ToIntegerTruncatesAndSaturates) {
  EXPECT_EQ(toInteger(2.9), 2);
  EXPECT_EQ(toInteger(-2.9), -2);
  EXPECT_EQ(toInteger(std::nan("")), 0);
  EXPECT_EQ(toInteger(1e20), 2147483647);
  // Written as a difference because 2147483648 does not fit an int literal.
  EXPECT_EQ(toInteger(-1e20), -2147483647 - 1);
  // Halves round away from zero on both sides.
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  // Whether the conversion keeps the value: its truncation must be an Integer.
  for (double v : {2147483647.9, -2147483648.9, 0.0, -0.5}) EXPECT_TRUE(fitsInteger(v)) << v;
  for (double v : {2147483648.0, -2147483649.0, 1e300, std::nan(""), HUGE_VAL, -HUGE_VAL})
    EXPECT_FALSE(fitsInteger(v)) << v;
}

TEST(Strings, InvalidBytesAreNeitherBlanksNorLetters) {
  // A stray byte is no character: it has no case and is no blank, whatever code point shares its value.
  const String nbsp("\xA0", 1), nel("\x85", 1), eAcute("\xE9", 1), capitalEAcute("\xC9", 1);
  EXPECT_EQ(Trim(nbsp + "a" + nel), nbsp + "a" + nel);
  EXPECT_EQ(LTrim(nel + "a"), nel + "a");
  EXPECT_EQ(RTrim("a" + nbsp), "a" + nbsp);
  // The stray byte does not end a word, so the "y" after it stays small.
  EXPECT_EQ(Titlecase("x" + nbsp + "yz"), "X" + nbsp + "yz");
  EXPECT_FALSE(sameText(capitalEAcute, "é"));
  EXPECT_FALSE(sameText(capitalEAcute, eAcute));
  EXPECT_FALSE(sameText(eAcute, "é"));
  EXPECT_EQ(InStr("caf" + eAcute, "é"), 0);
  // A stray byte matches only itself, while the "s" beside it is still compared without regard to
  // case.
  EXPECT_EQ(InStr("caf" + eAcute + "s", eAcute + "S"), 4);
  EXPECT_EQ(ReplaceAll("a" + capitalEAcute + "é", "É", "E"), "a" + capitalEAcute + "E");
  EXPECT_NE(compareText(capitalEAcute, "é"), 0);
  // Equal texts fold to equal keys.
  EXPECT_EQ(foldCase("X" + capitalEAcute), "x" + capitalEAcute);
}

TEST(Numbers, StrWritesEveryDayNumbersWithoutAnExponent) {
  struct Case {
    double v;
    const char* text;
  };
  // The change of form lies between 1e20 and 1e21 for large numbers, and between 0.000001 and
  // 1.5e-7 for small ones.
  const Case cases[] = {{100000, "100000"},
                        {1e6, "1000000"},
                        {-2.5e7, "-25000000"},
                        {3.8e9, "3800000000"},
                        {1e20, "100000000000000000000"},
                        {1e21, "1e+21"},
                        {0.000001, "0.000001"},
                        {1.5e-7, "1.5e-07"},
                        {123.456, "123.456"},
                        {0.1 + 0.2, "0.30000000000000004"},
                        {-1e-300, "-1e-300"}};
  for (auto c : cases) {
    EXPECT_EQ(Str(c.v), c.text) << c.text;
    EXPECT_EQ(CStr(c.v), c.text) << c.text;
    EXPECT_EQ(Val(Str(c.v)), c.v) << c.text;
  }
}

TEST(Numbers, ValOfATinyNumberIsZeroAndOfAHugeOneInfinite) {
  EXPECT_EQ(Val("1e-400"), 0);
  EXPECT_EQ(Val("-1e-400"), 0);
  EXPECT_EQ(Val("0.0000e-999"), 0);
  EXPECT_EQ(Val("1e400"), HUGE_VAL);
  EXPECT_EQ(Val("-1e400"), -HUGE_VAL);
  // Four hundred nines exceed the largest double, about 1.8e308, without any exponent being
  // written.
  EXPECT_EQ(Val(String(400, '9')), HUGE_VAL);
  EXPECT_EQ(Val("0." + String(400, '0') + "1"), 0);
}

TEST(Strings, PositionsHoldAcrossLongMixedTexts) {
  // Long runs of plain letters are counted in blocks: positions must stay exact wherever accents, wide
  // characters and stray bytes fall among them.
  const std::vector<String> slices = {"é", "\xF0\x9F\x98\x80", String("\xFF", 1), "«", String("\xE2\x82", 2)};
  for (size_t run = 0; run < 20; ++run) {
    for (const String& odd : slices) {
      String s = String(run, 'a') + odd + String(17, 'b') + odd + "c";
      std::vector<String> chars = characters(s);
      ASSERT_EQ(Len(s), Integer(chars.size())) << run;
      for (Integer p = 1; p <= Integer(chars.size()); ++p) {
        ASSERT_EQ(Mid(s, p, 1), chars[size_t(p - 1)]) << run << " at " << p;
        ASSERT_EQ(Left(s, p), Join(std::vector<String>(chars.begin(), chars.begin() + p), "")) << run;
      }
      ASSERT_EQ(Right(s, 1), "c");
      // With five a's and "é" the b's begin at 5 + 1 + 1 = 7. Len(odd) is used because the
      // truncated sequence need not count as one character.
      ASSERT_EQ(Mid(s, Integer(run) + Len(odd) + 1, 17), String(17, 'b'));
    }
  }
  const String longText(100000, 'x');
  Integer count = 0;
  // The positions go up to 2000 * 50 = 100000, the last character. Each call must give exactly
  // one, so a position that drifted past the end would lower the count.
  for (Integer p = 1; p <= 2000; ++p) count += Len(Mid(longText, p * 50, 1));
  EXPECT_EQ(count, 2000);
}

// Past 2^31 characters the fields and replacements still find their separators: the walk counts in 64 bits.
// The text lies in pages the system lends as zeros (each NUL one character), so it costs no memory.
TEST(Strings, FieldsAndSearchesGoPastTwoGigabytesOfCharacters) {
  // 2^31 is one more than the largest Integer, and the separator lies beyond it.
  const size_t size = (size_t(1) << 31) + 4096;
  void* pages =
      ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  // mmap reports failure by MAP_FAILED, not by null; the test must stop here, before it writes to
  // the pages.
  ASSERT_NE(pages, MAP_FAILED);
  char* bytes = static_cast<char*>(pages);
  // Four bytes leave out the literal's closing NUL, so the text ends with "end".
  std::memcpy(bytes + size - 4, "\nend", 4);
  const std::string_view text(bytes, size);
  // The view borrows the pages, so they are unmapped only after this call. EXPECT rather than
  // ASSERT lets the test go on to unmap them when the comparison fails.
  EXPECT_EQ(NthField(text, "\n", 2), "end");
  ::munmap(pages, size);
}
