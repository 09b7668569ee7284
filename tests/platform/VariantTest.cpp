/*
 * Pins down how Variant values compare, convert and count as true, and how Dictionary uses them as
 * keys. Value equality and key matching are separate rules: text ignores case in both and numbers
 * of different kinds meet in both, but objects used as keys match by identity even if they define
 * their own equality. Conversions fall back to a default or a limit instead of throwing, whereas
 * reading a missing key does throw. The small object types here supply a text or an equality for
 * those rules to work on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "platform/Dictionary.h"

namespace {
// Gives a text but no equality of its own, so two of these with the same name are still different
// values.
struct NamedObject : Object {
  explicit NamedObject(String n) : name(std::move(n)) {}
  String name;
  std::optional<String> toText() const override { return name; }
};
}  // namespace

TEST(Variant, OnlyNilIsNil) {
  EXPECT_TRUE(Variant().isNil());
  EXPECT_FALSE(Variant(0).isNil());
  EXPECT_FALSE(Variant("").isNil());
  EXPECT_FALSE(Variant(false).isNil());
  // An empty object reference turns into Nil; it does not become an object value holding nothing.
  EXPECT_TRUE(Variant(Ref<Object>()).isNil());
}

TEST(Variant, EqualityRules) {
  struct Case {
    Variant a, b;
    bool equal;
  };
  auto obj = make<NamedObject>("x");
  // Numbers and Booleans compare by amount, so 1, 1.0 and true are equal. A text does not equal a
  // number even when it spells it, and a colour does not equal the integer with the same digits.
  // Case is ignored beyond ASCII too, as with "École".
  const Case cases[] = {
      {Variant(), Variant(), true},
      {Variant(), Variant(0), false},
      {Variant(), Variant(""), false},
      {Variant(0), Variant("TAB"), false},
      {Variant(0), Variant("0"), false},
      {Variant(0), Variant(false), true},
      {Variant(1), Variant(1.0), true},
      {Variant(1), Variant(true), true},
      {Variant(2.5), Variant(2), false},
      {Variant("MESSshouldsave"), Variant("MESSshouldSave"), true},
      {Variant("École"), Variant("école"), true},
      {Variant("a"), Variant("b"), false},
      {Variant(Color(0x102030)), Variant(Color(0x102030)), true},
      {Variant(Color(0x102030)), Variant(0x102030), false},
      {Variant(obj), Variant(obj), true},
      {Variant(obj), Variant(make<NamedObject>("x")), false},
      {Variant(obj), Variant("x"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.stringValue() << " vs " << c.b.stringValue();
    // Each pair is also compared the other way round, so a rule written for one order of kinds
    // only would show.
    EXPECT_EQ(c.b == c.a, c.equal) << c.b.stringValue() << " vs " << c.a.stringValue();
  }
}

TEST(Variant, ConversionsNeverThrow) {
  EXPECT_EQ(Variant(2.9).integerValue(), 2);
  EXPECT_EQ(Variant(-2.9).integerValue(), -2);
  // A number too large for an Integer stops at the greatest 32-bit value instead of overflowing,
  // which would be undefined in a plain C++ cast.
  EXPECT_EQ(Variant(1e300).integerValue(), 2147483647);
  // Text is read as far as it forms a number, so "12abc" gives 12.
  EXPECT_EQ(Variant("12abc").integerValue(), 12);
  EXPECT_EQ(Variant(true).integerValue(), 1);
  EXPECT_EQ(Variant().integerValue(), 0);
  EXPECT_EQ(Variant(make<NamedObject>("n")).integerValue(), 0);
  EXPECT_EQ(Variant(7).stringValue(), "7");
  EXPECT_EQ(Variant(1.5).stringValue(), "1.5");
  EXPECT_EQ(Variant(1.0).stringValue(), "1");
  EXPECT_EQ(Variant(true).stringValue(), "True");
  EXPECT_EQ(Variant(false).stringValue(), "False");
  EXPECT_EQ(Variant(Color(0xFF8000)).stringValue(), "&h00FF8000");
  EXPECT_EQ(Variant().stringValue(), "");
  EXPECT_EQ(Variant(make<NamedObject>("Bob")).stringValue(), "Bob");
  // A dictionary offers no text of its own, so the general object text stands in for it.
  EXPECT_EQ(Variant(make<Dictionary>()).stringValue(), "<Object>");
}

TEST(Variant, TruthFollowsTheSystemsRule) {
  EXPECT_FALSE(Variant().booleanValue());
  EXPECT_FALSE(Variant(0).booleanValue());
  EXPECT_FALSE(Variant(0.4).booleanValue());
  EXPECT_FALSE(Variant("").booleanValue());
  EXPECT_FALSE(Variant(false).booleanValue());
  EXPECT_TRUE(Variant(true).booleanValue());
  EXPECT_TRUE(Variant(7).booleanValue());
  // The leading 3 is what makes this true; "apples" has no number to read and is false.
  EXPECT_TRUE(Variant("3 apples").booleanValue());
  EXPECT_FALSE(Variant("apples").booleanValue());
}

TEST(Variant, RawBytesStayUntouched) {
  // The length is given because the second byte is zero; built from the pointer alone, the string
  // would end after one byte.
  String bytes("\xff\x00\x80z", 4);
  Variant v = Variant::rawBytes(bytes);
  EXPECT_TRUE(v.isRaw());
  EXPECT_EQ(v.stringValue(), bytes);
  EXPECT_FALSE(Variant("z").isRaw());
}

TEST(Dictionary, TextKeysMatchCaseBlindAndKeepTheFirstSpelling) {
  Dictionary d;
  d.setValue("MESSshouldsave", "first");
  d.setValue("MESSshouldSave", "second");
  EXPECT_EQ(d.Count(), 1);
  // Writing through another spelling replaces the value, but the key keeps the spelling it was
  // first stored with.
  EXPECT_EQ(d.Key(0).stringValue(), "MESSshouldsave");
  EXPECT_EQ(d.Value("messSHOULDsave").stringValue(), "second");
}

TEST(Dictionary, IntegerAndTextKeysDiffer) {
  Dictionary d;
  d.setValue(5, "number");
  d.setValue("5", "text");
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Value(5).stringValue(), "number");
  EXPECT_EQ(d.Value("5").stringValue(), "text");
}

TEST(Dictionary, EnumeratesInInsertionOrderAndSurvivesRemoval) {
  Dictionary d;
  for (const char* k : {"zeta", "alpha", "mid", "beta"}) d.setValue(k, k);
  d.Remove("mid");
  // Removing a key that is not there does nothing and leaves the order alone.
  d.Remove("absent");
  std::vector<String> keys;
  for (auto& k : d.Keys()) keys.push_back(k.stringValue());
  EXPECT_EQ(keys, (std::vector<String>{"zeta", "alpha", "beta"}));
  // A lookup after the removal still finds the entry that stood behind the removed one.
  EXPECT_EQ(d.Value("BETA").stringValue(), "beta");
  EXPECT_THROW(d.Value("mid"), KeyNotFoundException);
  EXPECT_EQ(d.Lookup("mid", 9).integerValue(), 9);
}

TEST(Dictionary, ObjectAndColourKeys) {
  Dictionary d;
  // Same name, two objects: they must take two entries.
  auto a = make<NamedObject>("a"), b = make<NamedObject>("a");
  d.setValue(a, 1);
  d.setValue(b, 2);
  d.setValue(Color(0x010203), 3);
  EXPECT_EQ(d.Count(), 3);
  EXPECT_EQ(d.Value(a).integerValue(), 1);
  EXPECT_EQ(d.Value(b).integerValue(), 2);
  EXPECT_EQ(d.Value(Color(0x010203)).integerValue(), 3);
  // The colour key is not found by the integer with the same digits.
  EXPECT_FALSE(d.HasKey(0x010203));
}

namespace {
// A value object with its own equality, like a point.
struct Spot : Object {
  explicit Spot(int v) : v(v) {}
  int v;
  bool equals(const Object& other) const override {
    // The cast gives null for an object of another type, which then counts as unequal.
    auto o = dynamic_cast<const Spot*>(&other);
    return o && o->v == v;
  }
};
}  // namespace

TEST(Variant, TruthIsTheSystemsAsBool) {
  // Nil, a zero Integer value, an empty text and a false Boolean value are false; the rest is true.
  struct Case {
    Variant v;
    bool truth;
  };
  // Fractions are cut towards zero first, so -0.9 and "0.5" are false, while " 2" is read past its
  // blank. An object is false even when it has a text.
  const Case cases[] = {
      {Variant(Color(0)), false},
      {Variant(Color(0x010203)), true},
      {Variant(make<NamedObject>("x")), false},
      {Variant(1e300), true},
      {Variant(-0.9), false},
      {Variant("0.5"), false},
      {Variant(" 2"), true},
      {Variant(-3), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.booleanValue(), c.truth) << c.v.stringValue();
}

// Numbers outside 0 to 0xFFFFFF are held to the nearer end, so 1e300 gives white and -5 black; a
// NaN gives black.
TEST(Variant, ColourFromOutOfRangeNumbersIsDefined) {
  EXPECT_EQ(Variant("&hFF8000").colorValue(), Color(0xFF8000));
  EXPECT_EQ(Variant(0x102030).colorValue(), Color(0x102030));
  EXPECT_EQ(Variant("1e300").colorValue(), Color(0xFFFFFF));
  EXPECT_EQ(Variant("-5").colorValue(), Color(0));
  EXPECT_EQ(Variant(std::nan("")).colorValue(), Color(0));
  EXPECT_EQ(Variant(-1e300).colorValue(), Color(0));
}

TEST(Dictionary, ObjectKeysMatchByIdentityEvenWithTheirOwnEquality) {
  auto a = make<Spot>(1), b = make<Spot>(1);
  EXPECT_TRUE(Variant(a) == Variant(b));  // as values they are equal
  Dictionary d;
  d.setValue(a, "a");
  d.setValue(b, "b");
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Value(a).stringValue(), "a");
  EXPECT_EQ(d.Value(b).stringValue(), "b");
  // Removing one of two equal objects must leave the other's entry in place.
  d.Remove(a);
  EXPECT_FALSE(d.HasKey(a));
  EXPECT_EQ(d.Value(b).stringValue(), "b");
}

TEST(Dictionary, ManyObjectKeysStayFast) {
  // Object keys are hashed: ten thousand of them would take seconds with a scan per lookup.
  Dictionary d;
  std::vector<Ref<Spot>> spots;
  for (int i = 0; i < 20000; ++i) spots.push_back(make<Spot>(i));
  for (int i = 0; i < 20000; ++i) d.setValue(spots[size_t(i)], i);
  // ASSERT stops at the first wrong value instead of printing up to 20000 failures.
  for (int i = 0; i < 20000; i += 1) ASSERT_EQ(d.Value(spots[size_t(i)]).integerValue(), i);
  EXPECT_EQ(d.Count(), 20000);
  EXPECT_EQ(d.Key(19999), Variant(spots.back()));
  EXPECT_EQ(d.valueAt(5).integerValue(), 5);
}

// The three writes for 1 share one entry and the two for zero another, -0.0 included. The first
// key stays, so its kind is still Integer, while the last value written wins.
TEST(Dictionary, NumbersOfEveryKindAreOneKey) {
  Dictionary d;
  d.setValue(1, "int");
  d.setValue(1.0, "double");
  d.setValue(true, "bool");
  d.setValue(-0.0, "zero");
  d.setValue(0, "zero again");
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Key(0).kind(), Variant::Kind::Integer);
  EXPECT_EQ(d.Value(1).stringValue(), "bool");
  EXPECT_EQ(d.Value(false).stringValue(), "zero again");
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(d.HasKey(1));
}

TEST(Variant, ARawPointerIsNoValue) {
  // Once a pointer silently became True: `Variant v = dict.get();` must not compile.
  static_assert(!std::is_constructible_v<Variant, Dictionary*>);
  static_assert(!std::is_convertible_v<Object*, Variant>);
  static_assert(!std::is_constructible_v<Variant, const int*>);
  static_assert(!std::is_constructible_v<Variant, void*>);
  static_assert(std::is_constructible_v<Variant, const char*>);
  static_assert(std::is_constructible_v<Variant, char*>);
  char text[] = "TAB";
  char* bytes = text;
  EXPECT_EQ(Variant(bytes).kind(), Variant::Kind::String);
  EXPECT_EQ(Variant(bytes).stringValue(), "TAB");
  // A null text pointer still makes a String value, not Nil.
  EXPECT_EQ(Variant(static_cast<const char*>(nullptr)).kind(), Variant::Kind::String);
  EXPECT_EQ(Variant(make<Dictionary>()).kind(), Variant::Kind::Object);
}
