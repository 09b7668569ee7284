/*
 * Checks a bag of name and value pairs through building, lookups, defaults, boolean readings and
 * merging. Names match whatever their case, so "Font" and "font" share one entry. itHas, def and
 * thisAsBoolean also leave the value they found in itis, or nil when there was none, so a check on
 * itis belongs to the lookup just before it.
 */
#include <gtest/gtest.h>

#include "foundation/someParams.h"

TEST(someParams, BuiltFromPairs) {
  someParams empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_FALSE(empty.itHas("font"));
  EXPECT_TRUE(empty.itis.isNil());

  someParams bag{"font", "Verdana", "size", 12};
  EXPECT_EQ(bag.Count(), 2);
  EXPECT_TRUE(bag.itHas("SIZE"));
  // itis still holds the 12 found by itHas("SIZE") on the line above.
  EXPECT_EQ(bag.itis, Variant(12));

  someParams cased{"Font", "Geneva", "font", "Verdana"};
  EXPECT_EQ(cased.Count(), 1);
  EXPECT_EQ(cased.Value("font").stringValue(), "Verdana");

  // A last name without a value is left out.
  someParams odd{"a", 1, "b"};
  EXPECT_EQ(odd.Count(), 1);
  EXPECT_FALSE(odd.HasKey("b"));

  auto made = make<someParams>(std::vector<Variant>{"OK", true});
  EXPECT_TRUE(made->OK());
}

TEST(someParams, DefaultsAreStoredOnlyWhenMissingAndNotNil) {
  someParams bag;
  EXPECT_TRUE(bag.def("w", Variant()).isNil());
  EXPECT_FALSE(bag.HasKey("w"));
  EXPECT_TRUE(bag.itis.isNil());

  EXPECT_EQ(bag.def("w", 5), Variant(5));
  EXPECT_EQ(bag.Value("w"), Variant(5));
  EXPECT_EQ(bag.def("w", 7), Variant(5));
  EXPECT_EQ(bag.Value("w"), Variant(5));
  // The second def found 5 and dropped its default of 7, so itis reports the stored value.
  EXPECT_EQ(bag.itis, Variant(5));

  // Values that are not nil count as present, even when they read as false.
  bag.setValue("zero", 0);
  EXPECT_EQ(bag.def("zero", 3), Variant(0));
}

TEST(someParams, ItisHoldsTheLastLookup) {
  someParams bag{"a", 1, "b", "two"};
  EXPECT_TRUE(bag.itHas("a"));
  EXPECT_TRUE(bag.itHas("b"));
  EXPECT_EQ(bag.itis, Variant("two"));
  EXPECT_FALSE(bag.itHas("missing"));
  EXPECT_TRUE(bag.itis.isNil());
  bag.def("c", 3.5);
  EXPECT_EQ(bag.itis, Variant(3.5));
  EXPECT_TRUE(bag.thisAsBoolean("a"));
  // The reading was true, yet itis keeps the raw 1 and not the converted boolean.
  EXPECT_EQ(bag.itis, Variant(1));
  EXPECT_FALSE(bag.thisAsBoolean("nothing"));
  EXPECT_TRUE(bag.itis.isNil());
}

TEST(someParams, BooleanReadingsAndOK) {
  someParams bag;
  EXPECT_FALSE(bag.OK());
  bag.setValue("OK", false);
  EXPECT_FALSE(bag.OK());
  // Replaces the entry made as "OK" instead of adding a second one beside it.
  bag.setValue("ok", true);
  EXPECT_TRUE(bag.OK());
  EXPECT_EQ(bag.itis, Variant(true));
  bag.setValue("n", 0);
  bag.setValue("t", "1");
  EXPECT_FALSE(bag.thisAsBoolean("n"));
  EXPECT_TRUE(bag.thisAsBoolean("t"));
}

TEST(someParams, MergeTakesTheOtherBagsValues) {
  auto target = make<someParams>(std::vector<Variant>{"size", 9, "font", "Geneva"});
  auto source = make<someParams>(std::vector<Variant>{"SIZE", 12, "bold", true});
  target->merge(source);
  EXPECT_EQ(target->Count(), 3);
  EXPECT_EQ(target->Value("size"), Variant(12));
  EXPECT_EQ(target->Value("font"), Variant("Geneva"));
  EXPECT_EQ(target->Value("bold"), Variant(true));

  // Source and target are one bag here, so it is read and written in the same call and must come
  // out unchanged.
  target->merge(target);
  EXPECT_EQ(target->Count(), 3);
  EXPECT_EQ(target->Value("size"), Variant(12));

  EXPECT_THROW(target->merge(Ref<someParams>()), NilObjectException);
}
