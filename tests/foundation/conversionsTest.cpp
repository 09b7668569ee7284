#include <gtest/gtest.h>

#include "foundation/generalUtils.h"
#include "platform/Encodings.h"
#include "platform/Strings.h"
#include "support/frenchLocale.h"

using namespace generalUtils;

TEST(Conversions, AsBoolTruth) {
  struct Case {
    Variant value;
    bool truth;
  };
  const Case cases[] = {{Variant(), false},          {Variant(Integer(0)), false}, {Variant(0.4), false},
                        {Variant(false), false},     {Variant(""), false},         {Variant(true), true},
                        {Variant(Integer(7)), true}, {Variant(Integer(-1)), true}, {Variant(2.5), true}};
  for (const auto& c : cases) EXPECT_EQ(asBool(c.value), c.truth) << c.value.stringValue();
  EXPECT_EQ(asInt(true), 1);
  EXPECT_EQ(asInt(false), 0);
}

TEST(Conversions, Encodings) {
  EXPECT_EQ(asUTF8("déjà"), "déjà");
  // Bytes that are not UTF-8 are converted, not dropped.
  String latin = "d\xE9j\xE0";
  String fixed = asUTF8(latin);
  EXPECT_TRUE(Encodings::isValidUTF8(fixed));
  EXPECT_EQ(Len(fixed), 4);
  // Plain text files are UTF-8 here: every character is kept, and stray bytes are repaired.
  EXPECT_EQ(convertEncodingAuto("é€"), "é€");
  EXPECT_EQ(convertEncodingAuto("a\u4E2Db"), "a\u4E2Db");
  EXPECT_EQ(convertEncodingAuto(latin), fixed);
}

TEST(Conversions, CodeFourPacksBigEndianAndWraps) {
  EXPECT_EQ(codeFour2int("pntS"), 1886286931);
  EXPECT_EQ(codeFour2int("pHyP"), 1883797840);
  // A first character of code 128 or more gives a negative Integer.
  EXPECT_EQ(codeFour2int("\u00C8AAA"), Integer(0xC8414141u));
  EXPECT_LT(codeFour2int("\u00C8AAA"), 0);
  // Characters count, not bytes.
  EXPECT_EQ(codeFour2int("éabc"), (0xE9 << 24) + ('a' << 16) + ('b' << 8) + 'c');
}

TEST(Conversions, FillWithZeros) {
  EXPECT_EQ(fill0("7", 2), "07");
  EXPECT_EQ(fill0("123", 2), "123");
  EXPECT_EQ(fill0("é", 3), "00é");
  EXPECT_EQ(fill0(Integer(5), 3), "005");
  EXPECT_EQ(fill0(Integer(42), 0), "42");
}

namespace {
// The scale labels of both editions: the English one with a full stop, the French one with a comma.
struct LabelCase {
  double value;
  Integer minDigits;
  Integer decimals;
  const char* english;
  const char* french;
};
const LabelCase labelCases[] = {
    {2.5, 1, 4, "2.5", "2,5"},
    {3, 1, 4, "3", "3"},
    {-1.25, 1, 4, "-1.25", "-1,25"},
    {1.23456, 1, 4, "1.2346", "1,2346"},
    // One digit at least before the separator.
    {0.5, 1, 4, "0.5", "0,5"},
    {-0.5, 1, 4, "-0.5", "-0,5"},
    {0.0625, 1, 4, "0.0625", "0,0625"},
    {0.5, 2, 2, "00.5", "00,5"},
    {0.5, 0, 2, ".5", ",5"},
    {5, 3, 0, "005", "005"},
    {7, 10, 2, "0000007", "0000007"},             // at most six zeros before the digit
    {1.123456789, 1, 9, "1.123457", "1,123457"},  // at most six decimals
    {123456789012345.0, 1, 4, "123456789012345", "123456789012345"},
    {0, 1, 4, "0", "0"},
    {-0.00001, 1, 4, "0", "0"},
};

void expectLabelsOfBothEditions() {
  for (Integer language : {0, 1}) {
    testSupport::Restore<Integer> edition{theApplicationLanguage, language};
    for (const auto& c : labelCases)
      EXPECT_EQ(float2string(c.value, c.minDigits, c.decimals), language == 0 ? c.english : c.french)
          << c.value << " " << c.minDigits << " " << c.decimals << " in edition " << language;
  }
}
}  // namespace

TEST(Conversions, ScaleLabelsHaveADigitBeforeTheEditionsSeparator) {
  expectLabelsOfBothEditions();
  // From 16 digits on, the plain conversion takes over.
  EXPECT_EQ(float2string(1234567890123456.0, 1, 4), CStr(1234567890123456.0));
  EXPECT_EQ(float2string(1e20, 1, 0), CStr(1e20));
}

// Under a French session the C library writes "3,0000"; the scale's labels still read as their edition's.
TEST(Conversions, Float2stringUnderFrenchLocale) {
  if (!testSupport::inFrenchChild()) return testSupport::runUnderFrenchLocale();
  ASSERT_TRUE(testSupport::cLibraryIsFrench()) << "the French locale did not take";
  expectLabelsOfBothEditions();
}

TEST(Conversions, MaxIntIsTwoToThe32) {
  privMaxInt = 0;
  EXPECT_EQ(maxInt(), 4294967296.0);
  EXPECT_EQ(privMaxInt, 4294967296.0);
  EXPECT_EQ(maxInt(), 4294967296.0);
}

TEST(Conversions, ShortCodes) {
  EXPECT_EQ(intoShortCode("histoire de france"), "HistDeFran");
  EXPECT_EQ(intoShortCode("  ÉCOLE   primaire "), "ÉcolPrim");
  EXPECT_EQ(intoShortCode(""), "");
}

TEST(Conversions, WordLimits) {
  struct Case {
    const char* text;
    Integer position;
    Integer backward;
    Integer forward;
  };
  const Case cases[] = {
      {"ab cd", 4, 4, 5},  {"ab cd", 3, 4, 2},   {"x(ab)", 3, 3, 4},
      {"abc", 2, 1, 3},    {"« été »", 4, 3, 5},  // characters, not bytes
      {"a\tb", 3, 1, 3},                          // a tab is no delimiter
      {"f(x)=y", 6, 6, 6}, {"mot.", 2, 1, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findWordLimit(c.text, c.position, -1), c.backward) << c.text << " @" << c.position;
    EXPECT_EQ(findWordLimit(c.text, c.position, 1), c.forward) << c.text << " @" << c.position;
  }
  EXPECT_EQ(findWordLimit("", 1, -1), 1);
  EXPECT_EQ(findWordLimit("", 1, 1), 0);
}

TEST(Conversions, WrapPlaces) {
  struct Case {
    const char* text;
    Integer position;
  };
  const Case cases[] = {{"un mot", 3}, {"le « mot »", 3}, {"quoi ?", 0},    {"a-b", 2},
                        {"abc", 0},    {"un mot ", 7},    {"oui : non", 6}, {"a/b c", 4},
                        {"x=y", 2},    {"", 0},           {"ça ! là", 5}};
  for (const auto& c : cases) EXPECT_EQ(findWrapChar(c.text), c.position) << c.text;
}

TEST(Conversions, ArrayCopies) {
  std::vector<Integer> dest{9, 9, 9};
  copyIntegerArray(dest, {});
  EXPECT_TRUE(dest.empty());
  copyIntegerArray(dest, {0, 4, 5});
  EXPECT_EQ(dest, (std::vector<Integer>{0, 4, 5}));
}

TEST(Conversions, PolygonArrays) {
  std::vector<double> pts;
  fastPolygon(pts, 1, 10, 20);
  EXPECT_EQ(pts, (std::vector<double>{0, 10, 20}));
  fastPolygon(pts, 3, 30, 40);
  EXPECT_EQ(pts, (std::vector<double>{0, 10, 20, 0, 0, 30, 40}));
  fastPolygon(pts, 2, 5, 6);
  EXPECT_EQ(pts, (std::vector<double>{0, 10, 20, 5, 6, 30, 40}));
  fastPolygon(pts, 0, 1, 1);
  EXPECT_EQ(pts[0], 0);
}
