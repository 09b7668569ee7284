/*
 * Checks a list of key and value pairs kept in the order they were added, where a search gives an
 * index and value() turns that index into text.
 */
#include <gtest/gtest.h>

#include "dialogs/ductionary.h"

namespace {

TEST(KeyValueList, StoresTrimmedPairsAndFindsExactKeysBeforeContainingOnes) {
  auto d = make<ductionary>();
  EXPECT_EQ(d->indexOf("abc"), -1);
  // The second "abc" is added as index 2 but stays hidden behind index 0. "ab" finds its exact key
  // at 1 although "abc" before it contains it; "b" has no exact key and takes the first that
  // contains it.
  d->setValue("  abc ", "  first value  ");
  d->setValue("ab", "second");
  d->setValue("abc", "never found");
  d->setValue("xyz", "capitals");
  EXPECT_EQ(d->keys[0], "abc");
  EXPECT_EQ(d->value(0), "first value");
  struct Case {
    const char* text;
    Integer index;
  };
  const Case cases[] = {{"abc", 0}, {"ab", 1}, {"b", 0}, {"XYZ", 3}, {"Yz", 3}, {"q", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(d->indexOf(c.text), c.index) << c.text;
  EXPECT_EQ(d->value(-1), "");
  EXPECT_EQ(d->value(4), "");
}

TEST(KeyValueList, ACacheTextGivesOnePairALineWhateverItsLineEnds) {
  const char* texts[] = {"01 Essay|K|Plan;Write|0\n02 Lab|K|Read|0\n",
                         "01 Essay|K|Plan;Write|0\r02 Lab|K|Read|0",
                         "01 Essay|K|Plan;Write|0\r\n02 Lab|K|Read|0\r\n\r\nno bar here\r\n"};
  for (const char* t : texts) {
    auto d = ductionary::fromCacheText(t);
    ASSERT_EQ(d->keys.size(), 2u) << t;
    EXPECT_EQ(d->keys[0], "01");
    EXPECT_EQ(d->keys[1], "02");
    // The value starts at the first bar, and the title before it is dropped: "02 Lab" finds
    // nothing, and value(-1) is empty.
    EXPECT_EQ(d->value(0), "|K|Plan;Write|0");
    EXPECT_EQ(d->value(d->indexOf("02 Lab")), "");
    EXPECT_EQ(d->value(d->indexOf("02")), "|K|Read|0");
  }
  EXPECT_TRUE(ductionary::fromCacheText("")->keys.empty());
}

}  // namespace
