/*
 * Checks a character cursor and the block-wise string functions against simpler routes to the same
 * answer. The lists from characters, the lengths of Left, repeated InStr calls and the slices of
 * Split serve as the reference. A shared table of awkward texts feeds the first two cursor tests,
 * and the third makes random bytes of its own. Several later tests put a growing run of plain
 * letters before the character that matters, so that it falls at every offset of an eight-byte
 * block. The last one compares hashes with fixed constants.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "platform/Strings.h"

namespace {
// Three bytes in UTF-8 against one for "k", and the long s two against one for "s": texts equal
// but for case can differ in byte length, so size alone rules out no match.
const String kelvin = "\u212A";  // folds to "k"
const String longS = "\u017F";   // folds to "s"

// Texts whose characters the cursor must find exactly as Len and Mid count them.
struct Text {
  // Names the text in failure messages, since its bytes may not print.
  const char* what;
  String s;
};
// Built on the first call and shared by reference afterwards. The explicit lengths keep bytes
// after a NUL, as in "a\0b". Literals are split where a hex digit follows an escape, because \xFFa
// would be read as one escape.
const std::vector<Text>& texts() {
  static const std::vector<Text> all = {
      {"empty", ""},
      {"ASCII", "plain text, long enough for a few blocks of eight"},
      {"accents", "élève « ÉLÈVE » ça"},
      {"wide", "a\xF0\x9F\x98\x80z\xF0\x9F\x98\x80"},
      {"stray bytes", String("\xFF"
                             "a\x80\x80z\xC3",
                             6)},
      {"truncated at the end", String("abc\xE2\x82", 5)},
      {"overlong and surrogate", String("\xC0\xAF"
                                        "x\xED\xA0\x80y\xF4\x90\x80\x80",
                                        12)},
      {"continuations after a character", String("\xC3\xA9\x80\x80\x80"
                                                 "e",
                                                 6)},
      {"NUL", String("a\0b", 3)},
      {"mixed runs", String(13, 'a') + "é" + String(31, 'b') + "\xE2\x82\xAC" + String(9, 'c') + "\xFF"},
  };
  return all;
}
}  // namespace

// Each position is checked before next moves on, then the same cursor walks back from the end, so
// both directions are held to one list of characters.
TEST(CharCursor, WalksForwardAndBackOverTheSameCharacters) {
  for (const auto& t : texts()) {
    const std::vector<String> chars = characters(t.s);
    CharCursor c(t.s);
    EXPECT_TRUE(c.atStart()) << t.what;
    size_t byte = 0;
    for (size_t k = 0; k < chars.size(); ++k) {
      ASSERT_EQ(c.index(), Integer(k)) << t.what;
      ASSERT_EQ(c.byte(), byte) << t.what;
      ASSERT_EQ(c.current(), chars[k]) << t.what << " at " << k;
      // peek leaves the cursor in place while next returns the same code and then moves, so this
      // order compares both with the same character.
      ASSERT_EQ(Integer(c.peek()), Asc(chars[k])) << t.what << " at " << k;
      ASSERT_EQ(Integer(c.next()), Asc(chars[k])) << t.what << " at " << k;
      // Summing the sizes proves that the characters cover the text without a gap: after the loop
      // the sum must have reached the text's size.
      byte += chars[k].size();
    }
    EXPECT_TRUE(c.atEnd()) << t.what;
    EXPECT_EQ(c.byte(), t.s.size()) << t.what;
    EXPECT_EQ(c.index(), Len(t.s)) << t.what;
    // At the end next and peek give 0 and the index stays. A NUL in the text has code 0 too, so a
    // loop must ask atEnd rather than wait for 0.
    EXPECT_EQ(c.next(), 0u) << t.what;
    EXPECT_EQ(c.peek(), 0u) << t.what;
    EXPECT_TRUE(c.current().empty()) << t.what;
    EXPECT_EQ(c.index(), Len(t.s)) << t.what;
    // The test comes before the decrement: three characters give k = 2, 1, 0, an empty text gives
    // no round, and the unsigned k is not used after wrapping.
    for (size_t k = chars.size(); k-- > 0;) {
      // previous moves first and returns the character it lands on, which is why current gives the
      // same one afterwards.
      ASSERT_EQ(Integer(c.previous()), Asc(chars[k])) << t.what << " at " << k;
      ASSERT_EQ(c.index(), Integer(k)) << t.what;
      ASSERT_EQ(c.current(), chars[k]) << t.what << " at " << k;
    }
    EXPECT_TRUE(c.atStart()) << t.what;
    EXPECT_EQ(c.previous(), 0u) << t.what;
    EXPECT_EQ(c.index(), 0) << t.what;
  }
}

TEST(CharCursor, SeeksAndAdvancesFromWhereItStands) {
  for (const auto& t : texts()) {
    const Integer n = Len(t.s);
    CharCursor c(t.s);
    // Every index reached from every other one, forward and back, lands where Left counts.
    for (Integer from = 0; from <= n; ++from) {
      for (Integer to = 0; to <= n; ++to) {
        // seek takes an absolute index and advance a signed distance. Setting the start anew for
        // each pair keeps one wrong step from spoiling the next.
        c.seek(from);
        ASSERT_EQ(c.advance(to - from), to - from) << t.what;
        ASSERT_EQ(c.index(), to) << t.what;
        ASSERT_EQ(c.byte(), Left(t.s, to).size()) << t.what << " from " << from << " to " << to;
      }
    }
    // Past either end the cursor stops there and says how far it went.
    c.seek(1);
    // From index 1 only n - 1 characters remain: with n = 5, asking for 10 returns 4. In an empty
    // text seek(1) stays at 0, so max turns -1 into 0.
    EXPECT_EQ(c.advance(n + 5), std::max(n - 1, 0)) << t.what;
    EXPECT_TRUE(c.atEnd()) << t.what;
    EXPECT_EQ(c.advance(-(n + 5)), -n) << t.what;
    EXPECT_TRUE(c.atStart()) << t.what;
    c.seek(n + 10);
    EXPECT_EQ(c.index(), n) << t.what;
    c.seek(-3);
    EXPECT_EQ(c.index(), 0) << t.what;
    // The smallest Integer has no positive counterpart, so a count that is simply negated would
    // overflow here.
    EXPECT_EQ(c.advance(std::numeric_limits<Integer>::min()), 0) << t.what;
  }
}

TEST(CharCursor, BackwardStepsAgreeWithForwardOnesOverAnyBytes) {
  // Random bytes, weighted toward lead and continuation bytes, so that every partial sequence occurs.
  std::mt19937 rng(42);
  // Two-byte leads and continuations come often, as in accented text, with C0 and C1 that never lead.
  const unsigned char alphabet[] = {0xC3, 0xA9, 0xC3, 0x89, 0xC1, 0x81, 'a',  'Z',  ' ',  0x80, 0x8F,
                                    0xBF, 0xC2, 0xC3, 0xC0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF8, 0xFF};
  // The seed is fixed and mt19937 gives the same sequence everywhere, so the round number in a
  // failure message is enough to replay it.
  for (int round = 0; round < 3000; ++round) {
    String s;
    // Lengths run from 0 to 39, which takes in the empty text and texts of several blocks.
    size_t len = rng() % 40;
    for (size_t i = 0; i < len; ++i) s += char(alphabet[rng() % sizeof alphabet]);
    std::vector<size_t> forward;
    for (CharCursor c(s); !c.atEnd(); c.next()) forward.push_back(c.byte());
    std::vector<size_t> backward;
    // This constructor takes a byte offset and the character index belonging to it. The two must
    // agree, so the index comes from the forward count.
    CharCursor c(s, s.size(), Integer(forward.size()));
    while (!c.atStart()) {
      c.previous();
      // Inserting at the front turns the backward order into the ascending one of the forward
      // walk.
      backward.insert(backward.begin(), c.byte());
    }
    ASSERT_EQ(forward, backward) << round;
    // Long walks pass whole blocks at once; they must stop on the same character starts.
    const Integer n = Len(s);
    ASSERT_EQ(n, Integer(forward.size())) << round;
    for (Integer k = 0; k < n; ++k) ASSERT_EQ(Left(s, k).size(), forward[size_t(k)]) << round << " at " << k;
    // The last k characters begin at n - k + 1: with n = 5 and k = 2, at 4. For k = n + 1 that
    // would be 0, so the start is held at 1 and the whole text is expected.
    for (Integer k = 0; k <= n + 1; ++k) ASSERT_EQ(Right(s, k), Mid(s, std::max(n - k + 1, 1))) << round;
  }
}

TEST(CharCursor, FindsEveryHitInTurnAsInStrDoes) {
  const String s =
      "Le chat, le CHAT et le Chat: chats, " + kelvin + "at ÉLÈVE élève " + String(20, 'x') + "chat";
  for (const char* find : {"chat", "CHAT", "le", "élève", "kat", "x", "xx", ", "}) {
    std::vector<Integer> byInStr, byCursor;
    // Resuming at p + 1 rather than after the match lets hits overlap: "xx" is found 19 times in
    // the 20 x's.
    for (Integer p = InStr(s, find); p > 0; p = InStr(p + 1, s, find)) byInStr.push_back(p);
    for (auto hit = findText(CharCursor(s), find); hit; hit = findText(*hit, find)) {
      byCursor.push_back(hit->position());
      // The match is cut by characters, not bytes: "kat" also finds the Kelvin sign followed by
      // "at", which takes five bytes.
      EXPECT_TRUE(sameText(Mid(s, hit->position(), Len(find)), find)) << find;
      EXPECT_EQ(hit->byte(), Left(s, hit->index()).size()) << find;
      // A search includes the character the cursor stands on, so without this step the same hit
      // would come back forever.
      hit->next();
    }
    EXPECT_EQ(byCursor, byInStr) << find;
    // Two empty lists would also be equal, so this makes sure that something was compared.
    EXPECT_FALSE(byInStr.empty()) << find;
  }
  EXPECT_FALSE(findText(CharCursor(s), ""));
  EXPECT_FALSE(findText(CharCursor(s), "absent"));
}

// The fast paths (eight ASCII bytes at a time, ASCII skipped while searching) must give what one
// character at a time gives, wherever a non-ASCII character or the difference falls.
TEST(StringFastPaths, CaseBlindComparisonAcrossBlockEdges) {
  for (size_t run = 0; run < 20; ++run) {
    const String pad(run, 'a'), PAD(run, 'A');
    struct Case {
      String a, b;
      bool same;
    };
    // The lone byte C9 has the value of É's code point but is no letter. "[" comes just after "Z"
    // and "@" just before "A", so they test both edges of the letter range.
    const std::vector<Case> cases = {
        {pad + "k", PAD + kelvin, true},
        {pad + kelvin + "xyz", PAD + "KXYZ", true},
        {pad + "s" + pad, PAD + longS + PAD, true},
        {pad + "é" + pad + "q", PAD + "É" + PAD + "Q", true},
        {pad + "éb", PAD + "ÉC", false},
        {pad + "b" + pad, PAD + "C" + PAD, false},
        {pad + "b", PAD + "B" + "\xFF", false},
        {pad + String("\xC9", 1), PAD + "é", false},
        {pad + "[", PAD + "{", false},  // brackets are no letters, whatever their bit 0x20
        {pad + "@", PAD + "`", false},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(sameText(c.a, c.b), c.same) << run << " " << c.a;
      // Zero means the same bytes, not the same letters: "k" and the Kelvin sign satisfy sameText
      // but still compare as different.
      EXPECT_EQ(compareText(c.a, c.b) == 0, c.a == c.b) << run << " " << c.a;
      EXPECT_EQ(compareText(c.a, c.b), -compareText(c.b, c.a)) << run << " " << c.a;
      if (c.same) {
        // Texts that count as equal must share a hash, or a case-blind lookup would miss its key.
        // The reverse is not asked, as different texts may collide.
        EXPECT_EQ(hashText(c.a), hashText(c.b)) << run << " " << c.a;
      }
      // Where the folded texts differ, they order as their folded UTF-8 does (no stray bytes here).
      bool stray = c.a.find('\xFF') != String::npos || c.b.find('\xFF') != String::npos ||
                   c.a.find('\xC9') != String::npos;
      if (!c.same && !stray) {
        // compare promises only a sign, so it is reduced to -1 or 1. For "éb" and "ÉC" the folded
        // texts differ at b and c, which gives -1.
        int folded = foldCase(c.a).compare(foldCase(c.b));
        EXPECT_EQ(compareText(c.a, c.b), folded < 0 ? -1 : 1) << run << " " << c.a;
      }
    }
  }
}

TEST(StringFastPaths, SearchFindsMatchesWhereverTheyFall) {
  for (size_t before = 0; before < 20; ++before) {
    for (const String& word : {String("Needle"), String("éPINGLE"), kelvin + "ey", String("n") + "\xFF"}) {
      const String s = String(before, 'x') + word + String(before % 9, 'y') + Uppercase(word) + "z";
      const Integer first = Integer(before) + 1;
      // With 10 x's and "Needle", the first hit is at 11, one y follows, and the second is at 11 +
      // 6 + 1 = 18.
      const Integer second = first + Len(word) + Integer(before % 9);
      EXPECT_EQ(InStr(s, word), first) << before << " " << word;
      EXPECT_EQ(InStr(first, s, word), first) << before << " " << word;
      EXPECT_EQ(InStr(first + 1, s, Lowercase(word)), second) << before << " " << word;
      EXPECT_EQ(InStr(second + 1, s, word), 0) << before << " " << word;
    }
    const String pad(before, 'a');
    EXPECT_EQ(InStr(pad + kelvin + "b", "KB"), Integer(before) + 1) << before;
    // The searched word is longer in bytes than its match. With no padding it is even longer than
    // the whole text, four bytes against two, and must still be found.
    EXPECT_EQ(InStr(pad + "Kb", kelvin + "B"), Integer(before) + 1) << before;
    EXPECT_EQ(InStr(pad + "É" + pad + "XYZ", "é" + pad + "xYz"), Integer(before) + 1) << before;
    EXPECT_EQ(InStr(pad + "abcdefghij", pad + "abcdefghiJ"), 1) << before;
    // Only the last character differs, after as many as 28 equal ones, so a match may not be
    // declared before the tail is compared.
    EXPECT_EQ(InStr(pad + "abcdefghij", pad + "abcdefghiX"), 0) << before;
    EXPECT_EQ(InStr(pad, pad + "a"), 0) << before;
  }
}

TEST(StringFastPaths, FieldsInOnePassMatchSplit) {
  struct Case {
    String s, sep;
  };
  // Separators that touch each other or end the text, differ from it in case, take several bytes,
  // or are a stray byte.
  const std::vector<Case> cases = {
      {"a;b;c", ";"},
      {";;", ";"},
      {"a;", ";"},
      {"aXbxc", "x"},
      {"un«»deux«»", "«»"},
      {"a" + kelvin + "b" + "kc", "K"},
      {"noseparator", ";"},
      {"é;É;e", "É"},
      {String(30, 'a') + ";" + String(9, 'b') + ";", ";"},
      {"abab"
       "ab",
       "ab"},
      {String("\xFF;\xFF", 3), String("\xFF", 1)},
  };
  for (const auto& c : cases) {
    const std::vector<String> slices = Split(c.s, c.sep);
    ASSERT_EQ(CountFields(c.s, c.sep), Integer(slices.size())) << c.s;
    for (size_t n = 1; n <= slices.size(); ++n)
      EXPECT_EQ(NthField(c.s, c.sep, Integer(n)), slices[n - 1]) << c.s;
    // A field past the last reads as "", just like an empty field; only CountFields tells the two
    // apart.
    EXPECT_EQ(NthField(c.s, c.sep, Integer(slices.size()) + 1), "") << c.s;
    EXPECT_EQ(NthField(c.s, c.sep, 0), "") << c.s;
  }
  std::vector<String> many;
  // Field n holds "f" and n - 1, as fields count from one and the names from zero.
  for (int i = 0; i < 2001; ++i) many.push_back("f" + std::to_string(i));
  const String joined = Join(many, ";");
  EXPECT_EQ(CountFields(joined, ";"), 2001);
  EXPECT_EQ(NthField(joined, ";", 1), "f0");
  EXPECT_EQ(NthField(joined, ";", 2001), "f2000");
}

TEST(StringFastPaths, TrimAndRightWalkBackOverAnyCharacter) {
  const String nbsp = "\u00A0", emsp = "\u2003";
  struct Case {
    String s, right2, rtrimmed;
  };
  // In the third row E2 80 lacks its last byte, so the two count as a character each. The last two
  // characters are then 80 and the em space, and trimming takes only the em space.
  const std::vector<Case> cases = {
      {"abc" + nbsp + emsp, nbsp + emsp, "abc"},
      {String("ab\xC3", 3) + " ", String("\xC3 ", 2), String("ab\xC3", 3)},
      {String("a\xE2\x80", 3) + emsp, String("\x80", 1) + emsp, String("a\xE2\x80", 3)},
      {String(17, 'x') + "é\t\r\n", "\r\n", String(17, 'x') + "é"},
      {String("\xC3\xA9\x80", 3), String("\xC3\xA9\x80", 3), String("\xC3\xA9\x80", 3)},
      {String(" \xA0", 2), String(" \xA0", 2), String(" \xA0", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Right(c.s, 2), c.right2) << c.s;
    EXPECT_EQ(RTrim(c.s), c.rtrimmed) << c.s;
  }
}

TEST(StringFastPaths, HashIsCaseBlind) {
  const std::vector<std::pair<String, String>> same = {{"MESSshouldsave", "messSHOULDsave"},
                                                       {"Élève", "éLÈVE"},
                                                       {"kelvin", kelvin + "ELVIN"},
                                                       {String(40, 'Q') + "é", String(40, 'q') + "É"},
                                                       {"", ""},
                                                       {String("\xFF", 1), String("\xFF", 1)}};
  for (const auto& [a, b] : same) EXPECT_EQ(hashText(a), hashText(b)) << a;
  EXPECT_NE(hashText("ab"), hashText("ba"));
  // Holds for these two values; hashes in general may collide.
  EXPECT_NE(hashText(String("\xC9", 1)), hashText("é"));
}

// Comparing hashes with one another would pass for any consistent function. Fixed values also
// reveal a change of the function itself or of the folding beneath it.
TEST(StringFastPaths, HashKeepsItsValues) {
  // The values that dictionaries built before placed their keys by: plain keys, letters beyond ASCII,
  // a stray byte and an overlong form among ASCII ones.
  const std::vector<std::pair<String, size_t>> known = {
      {"", size_t(0xecba3df2c3383c52ull)},
      {"Size", size_t(0x6b6b52cf15736e17ull)},
      {"dxFirst", size_t(0xe258e8c6bf288a82ull)},
      {"AUTOMATICSHORTDISTMODE", size_t(0x6298ebef0fd9739cull)},
      {"\xC3\x89t\xC3\xA9 Z", size_t(0xbfa9363c81aa9d73ull)},
      {"ab\xE2\x82\xAC"
       "cD",
       size_t(0x45e5e8d390dbb273ull)},
      {"\xF0\x9F\x98\x80X", size_t(0xeffab78e0ad169e0ull)},
      {"x\x80y", size_t(0x852335cb3e8c8ed8ull)},
      {"\xE0\x80\xAF", size_t(0x51eb8a215fbdea8dull)},
  };
  for (const auto& [text, value] : known) EXPECT_EQ(hashText(text), value) << text;
}
