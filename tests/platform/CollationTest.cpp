#include <gtest/gtest.h>

#include <vector>

#include "platform/Collation.h"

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
