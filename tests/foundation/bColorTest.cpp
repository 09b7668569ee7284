/*
 * Checks the colour helpers: the bColor holder, colours built from HSB or a percentage of grey,
 * the tone map, and the text forms. color2str pairs with str2color and bColor2string with
 * string2bColor, and each pair must give back the same colour. On text with too few parts the
 * readers differ: str2color falls back to yellow, string2bColor to black, with nil kept for the
 * word NIL. string2bColorInto must agree with string2bColor while reusing the slot's object where
 * it can.
 */
#include <gtest/gtest.h>

#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "platform/Strings.h"

using namespace generalUtils;
using mathAndGraphics::HSB;

namespace {
void expectRGB(Color c, int r, int g, int b, const std::string& what = "") {
  EXPECT_EQ(c.Red(), r) << what;
  EXPECT_EQ(c.Green(), g) << what;
  EXPECT_EQ(c.Blue(), b) << what;
}
}  // namespace

TEST(bColor, HoldsAColourByReference) {
  auto b = make<bColor>();
  EXPECT_EQ(b->c, Color(0));
  *b = RGB(1, 2, 3);
  Color plain = *b;
  EXPECT_EQ(plain, RGB(1, 2, 3));
  auto other = make<bColor>(RGB(9, 9, 9));
  b->becomes(other);
  EXPECT_EQ(b->c, RGB(9, 9, 9));
  // A null source throws instead of leaving the colour as it was.
  EXPECT_THROW(b->becomes(Ref<bColor>()), NilObjectException);
  EXPECT_EQ(Variant(b).colorValue(), RGB(9, 9, 9));
}

TEST(Colours, HueSaturationBrightness) {
  EXPECT_EQ(HSB(0, 0, 100), RGB(255, 255, 255));
  EXPECT_EQ(HSB(120, 100, 100), RGB(0, 255, 0));
  EXPECT_EQ(HSB(240, 100, 100), RGB(0, 0, 255));
  // At brightness 0 neither hue nor saturation matters, and hue 360 is accepted like 0.
  for (Integer hue : {0, 90, 200, 360})
    for (Integer sat : {0, 50, 100}) EXPECT_EQ(HSB(hue, sat, 0), RGB(0, 0, 0));
  // Shifts darken and lighten; sums past the ends still give a valid colour.
  Color base = HSB(200, 50, 50);
  EXPECT_LT(HSB(base, 0, 0, -20).Value(), base.Value());
  EXPECT_GT(HSB(base, 0, 0, 30).Value(), base.Value());
  EXPECT_EQ(HSB(base, 0, 0, 0), base);
  // 10 of 255 is about 4% brightness, so taking away 50 passes the end and must stop at black; the
  // next line does the same at the white end.
  EXPECT_EQ(HSB(RGB(10, 10, 10), 0, 0, -50), RGB(0, 0, 0));
  EXPECT_EQ(HSB(RGB(250, 250, 250), 0, 0, 30), RGB(255, 255, 255));
}

TEST(Colours, GreyByPercentClamps) {
  expectRGB(mathAndGraphics::rgbPCENT(-5), 0, 0, 0);
  expectRGB(mathAndGraphics::rgbPCENT(150), 255, 255, 255);
  // Fractions round to the nearest level: 50% of 255 is 127.5 and gives 128, 1% is 2.55 and gives
  // 3.
  expectRGB(mathAndGraphics::rgbPCENT(50), 128, 128, 128);
  expectRGB(mathAndGraphics::rgbPCENT(1), 3, 3, 3);
}

TEST(Colours, ProjectorToneMap) {
  // Fills the shared map, so it has to run before the map is read.
  mathAndGraphics::calcHiContrastMap();
  const auto& m = mathAndGraphics::hiContrastMap;
  ASSERT_EQ(m.size(), 256u);
  // The points lie around the bends of the curve. It climbs by a half per level up to 85, by two
  // in the middle, as (213 - 47) / (170 - 87) = 2, and by a half again from 170.
  std::vector<std::pair<int, int>> expected = {
      {0, 0},   {1, 1},     {2, 1},     {3, 2},     {4, 2},     {5, 3},     {84, 42},   {85, 43},  {86, 45},
      {87, 47}, {170, 213}, {171, 214}, {172, 214}, {173, 215}, {253, 255}, {254, 255}, {255, 255}};
  for (auto [i, v] : expected) EXPECT_EQ(m[size_t(i)], v) << i;
  // The map may repeat a value but never fall, or a lighter input would come out darker than its
  // neighbour.
  for (size_t i = 1; i < m.size(); ++i) EXPECT_GE(m[i], m[i - 1]) << i;
}

TEST(Colours, TextForms) {
  Color orange = RGB(255, 128, 0);
  EXPECT_EQ(color2str(orange), "RGB:255.128.0");
  EXPECT_EQ(bColor2string(make<bColor>(orange)), "255.128.0");
  EXPECT_EQ(bColor2string(Ref<bColor>()), "NIL");
  // Parts are whole numbers: the hue is 60 * 128 / 255, about 30.1, written as 30.
  EXPECT_EQ(color2strHSB(orange), "HSB(30, 100, 100)");
  EXPECT_EQ(color2strHSB(RGB(255, 255, 255)), "HSB(0, 0, 100)");
  EXPECT_EQ(color2strHSL(RGB(255, 0, 0)), "HSL:0 ; 1 ; 1");
}

TEST(Colours, ParsingFallsBack) {
  struct Case {
    const char* text;
    Color expected;
  };
  const Color yellow(0xFFFF00u);
  // A colon and at least three parts after it are required, whatever stands before the colon.
  // Further parts are ignored, and a part that is no number counts as 0, so a.20.3.5 gives 0, 20,
  // 3.
  std::vector<Case> cases = {
      {"x:10.20.30.40", RGB(10, 20, 30)},
      {"RGB:10.20", yellow},
      {"10.20.30", yellow},
      {"", yellow},
      {"RGB:1.2.3:9", RGB(1, 2, 3)},
      {"RGB:a.20.3.5", RGB(0, 20, 3)},
      {"RGB:9.5.7.9.3", RGB(9, 5, 7)},
  };
  for (auto& c : cases) EXPECT_EQ(str2color(c.text), c.expected) << c.text;

  EXPECT_TRUE(string2bColor("nil").isNil());
  EXPECT_TRUE(string2bColor("NIL").isNil());
  // Too few parts give a real black colour, not nil, so a caller cannot detect bad text by testing
  // for nil.
  auto black = string2bColor("1.2");
  ASSERT_FALSE(black.isNil());
  EXPECT_EQ(black->c, Color(0));
  EXPECT_EQ(string2bColor("12.34.56")->c, RGB(12, 34, 56));
  // Each part reads as Val reads it, plain digits or not.
  const char* const parts[][3] = {{"007", "010", "000"},    {"255", "255", "255"}, {"300", "0", "999999999"},
                                  {"0000000012", "1", "1"}, {"4x", " 5", "+6"},    {"1e2", "-3", "7"}};
  for (const auto& p : parts) {
    const std::string text = std::string(p[0]) + "." + p[1] + "." + p[2];
    // The expected colour is built with Val and RGB themselves, so signs, spaces, exponents and
    // values above 255 must be treated just as those two treat them.
    const Color expected = RGB(toInteger(Val(p[0])), toInteger(Val(p[1])), toInteger(Val(p[2])));
    EXPECT_EQ(string2bColor(text)->c, expected) << text;
    EXPECT_EQ(str2color("RGB:" + text), expected) << text;
  }
}

TEST(Colours, StoredFormsReadBack) {
  for (Color c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 128, 0), RGB(1, 2, 3), RGB(17, 200, 99)}) {
    EXPECT_EQ(str2color(color2str(c)), c);
    EXPECT_EQ(string2bColor(bColor2string(make<bColor>(c)))->c, c);
  }
  EXPECT_TRUE(string2bColor(bColor2string(Ref<bColor>())).isNil());
  EXPECT_FALSE(usedWithAProjector);
}

// Reading into a slot gives what string2bColor gives; a colour only the slot holds is changed in place,
// one held elsewhere too is left as it was.
TEST(Colours, ReadIntoASlotAsIntoANewColour) {
  struct Case {
    const char* text;
    int holders;  // 0: empty slot, 1: the slot's own colour, 2: a colour shared with another holder
  };
  const Case cases[] = {{"12.34.56", 0}, {"12.34.56", 1}, {"12.34.56", 2}, {"NIL", 1},     {"nil", 2},
                        {"1.2", 1},      {"1.2", 2},      {"", 0},         {"9.8.7.6", 1}, {"x.y.z", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.holders));
    Ref<bColor> slot = c.holders ? make<bColor>(RGB(200, 100, 50)) : Ref<bColor>();
    // For two holders this second reference stops the slot from being the colour's only owner;
    // otherwise it stays nil.
    const Ref<bColor> other = c.holders == 2 ? slot : Ref<bColor>();
    // A plain pointer on purpose: another Ref would count as a holder and turn the one-holder
    // cases into shared ones.
    const bColor* was = slot.get();
    string2bColorInto(c.text, slot);
    const Ref<bColor> expected = string2bColor(c.text);
    ASSERT_EQ(slot.isNil(), expected.isNil());
    if (expected) {
      EXPECT_EQ(slot->c, expected->c);
      // With an empty slot, was is null, so a newly made colour differs from it just as in the
      // shared case. Only one holder allows the same address.
      EXPECT_EQ(slot.get() == was, c.holders == 1) << "only a colour the slot alone holds is reused";
    }
    if (other) {
      // The other holder must still see its old colour, which writing through the shared object
      // would have changed.
      EXPECT_EQ(other->c, RGB(200, 100, 50));
    }
  }
}
