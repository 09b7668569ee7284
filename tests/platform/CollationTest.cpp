#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Collation.h"
#include "support/testSupport.h"

// Words in each edition's language: an accented letter sorts with its letter, and case plays no part. The
// collators name their languages, so this holds on a machine whose only locale is C.
TEST(Collation, AccentedLettersGoWithTheirLettersAndCaseIsAside) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const std::vector<Case> cases = {
      {"Échelle", "Ligne", -1},
      {"échelle", "ligne", -1},
      {"Zèbre", "ligne", 1},
      {"abc", "Échelle", -1},
      {"e", "é", -1},
      {"é", "f", -1},
      {"éa", "eb", -1},
      {"Échelle", "échelle", 0},
      {"Ligne", "ligne", 0},
      {"ÉCHELLE", "échelle", 0},
      {"", "a", -1},
      {"Zèbre", "zebre", 1},
      {"Œuvre", "Ordre", -1},
      {"ça", "cb", -1},
      {"ligne", "Ligne", 0},
  };
  for (Integer language : {0, 1})
    for (const Case& c : cases) {
      const CollationKey a = CollationKey::of(c.a, language), b = CollationKey::of(c.b, language);
      EXPECT_EQ(a.compare(b), c.order) << c.a << " / " << c.b << " in language " << language;
      EXPECT_EQ(b.compare(a), -c.order) << c.b << " / " << c.a << " in language " << language;
    }
}

TEST(Collation, TheKeyOfNoTextComesBeforeEveryText) {
  const CollationKey none, other;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.compare(other), 0);
  const CollationKey blank = CollationKey::of("", 1);
  EXPECT_FALSE(blank.empty());
  EXPECT_EQ(none.compare(blank), -1);
  EXPECT_EQ(blank.compare(none), 1);
  // A key moved keeps its text's place.
  CollationKey moved = CollationKey::of("Échelle", 1);
  const CollationKey kept = std::move(moved);
  EXPECT_EQ(kept.compare(CollationKey::of("Ligne", 1)), -1);
}

namespace {
// Hebrew letters, points and cantillation accents.
const String alef = "\u05D0", bet = "\u05D1", shin = "\u05E9", tav = "\u05EA";
const String patah = "\u05B7", qamats = "\u05B8", dagesh = "\u05BC", shinDot = "\u05C1";
const String etnahta = "\u0591", zaqef = "\u0594", tipeha = "\u0596", acute = "\u0301";

// units marks of the accents in turn: each has its own combining class, so the run is out of their order.
String accents(size_t units) {
  const String all[] = {etnahta, "\u0592", "\u0593", zaqef, "\u0595", tipeha, "\u05A3", "\u05A4"};
  String s;
  s.reserve(units * 2);
  for (size_t i = 0; i < units; ++i) s += all[i % 8];
  return s;
}
}  // namespace

// Titles as pupils write them, in both editions, keep the order the language gives them: points and accents
// weigh after the letters (cantillation not at all), a title that differs far in still differs, and a letter
// after a pile of marks still counts.
TEST(Collation, OrdinaryAndLongTitlesKeepTheirLanguagesOrder) {
  struct Case {
    String a;
    String b;
    int order;
  };
  const String ladder = testSupport::repeated("\u00E9chelle ", 400);
  const std::vector<Case> cases = {
      {"C\u00F4te", "cote", 1},
      {"c\u00F4te", "C\u00F4t\u00E9", -1},
      {"P\u00E2te", "pates", -1},
      {"na\u00EFve", "Naive", 1},
      {"Stra\u00DFe", "strasse", 1},
      {alef + bet, bet, -1},
      {bet + patah + "\u05D9\u05B4\u05EA", bet + "\u05D9\u05EA", 1},
      {bet + dagesh + patah + "\u05D9\u05EA", bet + "\u05D9\u05EA" + alef, -1},
      {shin + shinDot + qamats + "\u05DC\u05D5\u05B9\u05DD", shin + "\u05DC\u05D5\u05DD", 1},
      {shin + "\u05DC\u05D5\u05DD", tav, -1},
      {bet + etnahta + tav, bet + zaqef + tav, 0},
      {alef + tipeha + bet, alef + bet + tipeha, 0},
      {"abc " + bet, "abd " + alef, -1},
      {ladder + "a", ladder + "b", -1},
      {ladder, "f", -1},
      {testSupport::repeated("a", 9000) + "z", "ab", -1},
      {"a" + testSupport::repeated(acute, 200) + "c", "a" + testSupport::repeated(acute, 200) + "b", 1},
      {"a" + testSupport::repeated(acute, 5000) + "z", "ab", 1},
      {alef + accents(3000) + tav, alef + accents(3000) + bet, 1},
  };
  for (Integer language : {0, 1})
    for (const Case& c : cases) {
      const CollationKey a = CollationKey::of(c.a, language), b = CollationKey::of(c.b, language);
      EXPECT_EQ(a.compare(b), c.order)
          << c.a.substr(0, 40) << " / " << c.b.substr(0, 40) << " in " << language;
      EXPECT_EQ(b.compare(a), -c.order)
          << c.b.substr(0, 40) << " / " << c.a.substr(0, 40) << " in " << language;
    }
}

// The collator puts a run of marks in order in the square of its length: a key weighs a bounded beginning
// of any title, so a title four times as long hands it no more.
TEST(Collation, AKeyWeighsABoundedPartOfALongOrHostileTitle) {
  const String letters = testSupport::repeated(alef + bet, 100);
  const struct {
    const char* what;
    String (*make)(const String& letters, size_t n);
  } shapes[] = {
      {"letters then one run of accents", [](const String& l, size_t n) { return l + accents(n); }},
      {"accents alone", [](const String&, size_t n) { return accents(n); }},
      {"Tibetan vowels that split into two marks",
       [](const String& l, size_t n) { return l + testSupport::repeated("\u0F73", n); }},
      {"letters with 40 accents each",
       [](const String&, size_t n) { return testSupport::repeated(bet + accents(40), n / 40); }},
      {"plain letters", [](const String&, size_t n) { return testSupport::repeated("e", n); }},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.what);
    auto weighed = [&](size_t n) {
      const String title = shape.make(letters, n);
      const uint64_t before = CollationKey::UnitsCollated();
      CollationKey::of(title, 1);
      return CollationKey::UnitsCollated() - before;
    };
    const uint64_t n = weighed(20000), n4 = weighed(80000);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(n4, n);
    EXPECT_LT(n, 10000u);
  }
}

// Marks past the bound on a character weigh nothing, and the bytes on either side of them stay apart: a
// stray byte before and after the marks is not read as the character the two would make.
TEST(Collation, MarksPastTheBoundOnACharacterWeighNothingAndLeaveStrayBytesApart) {
  const String strays = "\xC3" + testSupport::repeated(acute, 40) + "\xA9";
  const String replaced = "\xEF\xBF\xBD" + testSupport::repeated(acute, 30) + "\xEF\xBF\xBD";
  for (Integer language : {0, 1}) {
    EXPECT_EQ(CollationKey::of(strays, language).compare(CollationKey::of(replaced, language)), 0);
    EXPECT_NE(CollationKey::of(strays, language).compare(CollationKey::of("\xC3\xA9", language)), 0);
    EXPECT_EQ(CollationKey::of("e" + testSupport::repeated(acute, 31), language)
                  .compare(CollationKey::of("e" + testSupport::repeated(acute, 3000), language)),
              0);
    EXPECT_EQ(CollationKey::of("e" + testSupport::repeated(acute, 29), language)
                  .compare(CollationKey::of("e" + testSupport::repeated(acute, 30), language)),
              -1);
  }
}
