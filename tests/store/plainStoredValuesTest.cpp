/*
 * Pins how small stored values are made from type codes, written as payload bytes, read back and
 * dumped as text. The byte table fixes the written form of points, contexts, strings and paint
 * styles, and the reading test feeds such bytes back along with incomplete or malformed style
 * texts. Colours are checked by round trip only, so their byte layout is not fixed here. The tests
 * that use the registry or readAs first create a Factories object and keep it for their whole
 * length.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/generalUtils.h"
#include "platform/Strings.h"
#include "store/binaryUtils.h"
#include "store/pBitmap.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pLayoutInfo.h"
#include "store/pPaintStyle.h"
#include "store/pParagStyle.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextLocator.h"
#include "store/pTextPresenter.h"
#include "store/pTextStyle.h"
#include "storedValueSupport.h"

using namespace storedValues;

namespace {
Ref<Object> objectOf(const Variant& v) {
  return v.objectAs<Object>();
}
}  // namespace

TEST(StoredValueFactory, MakesTheEmptyValueOfEachCode) {
  Factories factories;
  auto factory = make<bSerialFactory>();
  // std::function gives the generic lambdas one common type; each has a type of its own, so they
  // could not share an array otherwise.
  struct Case {
    Integer code;
    std::function<bool(const Ref<Object>&)> is;
  };
  const Case cases[] = {
      {2, [](auto o) { return isA<pPoint>(o) && cast<pPoint>(o)->x == 0 && cast<pPoint>(o)->y == 0; }},
      {6, [](auto o) { return isA<pPlainString>(o) && cast<pPlainString>(o)->text.empty(); }},
      {11, [](auto o) { return isA<pBitmap>(o) && cast<pBitmap>(o)->saveAsPng && !cast<pBitmap>(o)->pic; }},
      {14, [](auto o) { return isA<pColor>(o) && cast<pColor>(o)->c == RGB(0, 0, 0); }},
      {10, [](auto o) { return isA<pShape>(o) && cast<pShape>(o)->line.empty(); }},
      {4,
       [](auto o) {
         // The cast is tested before use, so a value of another class fails the case instead of
         // being dereferenced. An empty context is not all zeros: z and rot start at 1.
         auto g = cast<pGContext>(o);
         return g && g->sx == 0 && g->sy == 0 && g->z == 1 && g->rot == 1;
       }},
      {13, [](auto o) { return isA<pTextPresenter>(o) && cast<pTextPresenter>(o)->chops.empty(); }},
      {15, [](auto o) { return isA<pTextStyle>(o) && cast<pTextStyle>(o)->tSize == 14; }},
      {16, [](auto o) { return isA<pParagStyle>(o) && cast<pParagStyle>(o)->align == 1; }},
      {103, [](auto o) { return isA<pTextLocator>(o); }},
      {102, [](auto o) { return isA<pLayoutInfo>(o) && cast<pLayoutInfo>(o)->editingRes == 96; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.is(objectOf(factory->newInstance(c.code)))) << c.code;
    // The registry answers the same kind of value for the code.
    auto made = ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), c.code);
    // Asserted, not just expected, because the next two lines dereference the result.
    ASSERT_TRUE(made) << c.code;
    EXPECT_EQ(made->serializTYP(), c.code);
    EXPECT_EQ(made->serializeVALUE(), 0);
  }
  for (Integer code : {3, 5, 0, 1, 7, 12, 101, -1}) EXPECT_TRUE(factory->newInstance(code).isNil()) << code;
  EXPECT_EQ(ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), 3), nullptr);

  // The paint style is the factory of its own code, whatever the code asked.
  EXPECT_EQ(globQEL::TYP_paintStyle, 0x706E7453);
  auto style = as<pPaintStyle>(ddFIleUtils::ddCreateInstanceFrom(Ref<ddDepot>(), globQEL::TYP_paintStyle));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->serializTYP(), globQEL::TYP_paintStyle);
  // Code 2 gives a pPoint from bSerialFactory above, yet the style asked for 2 makes a
  // pPaintStyle.
  EXPECT_TRUE(isA<pPaintStyle>(objectOf(style->newInstance(2))));
}

TEST(PlainStoredValues, PayloadBytes) {
  auto context = make<pGContext>();
  // The three values differ and rot keeps its 1, so fields written in another order change the
  // bytes. -20 begins C0 34 and 35 begins 40 41 80, highest byte first, filled with zeros to eight
  // bytes.
  context->sx = -20;
  context->sy = 35;
  context->z = 2;
  auto bare = make<pPaintStyle>();
  // A null colour is written as NIL. With lineSize 2 the text is 2:NIL:NIL, nine characters, hence
  // the length 09; the default style's text has nineteen, hence 13 in hexadecimal.
  bare->drawColor = nullptr;
  bare->fillColor = nullptr;
  bare->lineSize = 2;
  struct Case {
    Ref<ddSerializable> value;
    String bytes;
  };
  const Case cases[] = {
      {make<pPoint>(1, 2), "3F F0 00 00 00 00 00 00 40 00 00 00 00 00 00 00"},
      // rot, sx, sy, z
      {context,
       "3F F0 00 00 00 00 00 00 C0 34 00 00 00 00 00 00 40 41 80 00 00 00 00 00 40 00 00 00 00 00 00 00"},
      {make<pPlainString>(), "00 00 00 00"},
      {make<pPlainString>("\xC3\xA9"), "00 00 00 02 C3 A9"},
      {make<pPaintStyle>(), "00 00 00 13 " + hex("1:0.0.0:255.255.255")},
      {bare, "00 00 00 09 " + hex("2:NIL:NIL")},
  };
  for (const auto& c : cases) EXPECT_EQ(hex(written(c.value)), c.bytes);
}

TEST(PlainStoredValues, ReadBack) {
  Factories factories;
  auto g = as<pGContext>(readAs(4, unhex("3F F0 00 00 00 00 00 00 C0 34 00 00 00 00 00 00 "
                                         "40 41 80 00 00 00 00 00 40 00 00 00 00 00 00 00")));
  EXPECT_EQ(g->sx, -20);
  EXPECT_EQ(g->sy, 35);
  EXPECT_EQ(g->z, 2);
  EXPECT_EQ(g->rot, 1);
  // The length counts UTF-8 bytes, not characters: this single character has length 2.
  EXPECT_EQ(as<pPlainString>(readAs(6, unhex("00 00 00 02 C3 A9")))->text, "\xC3\xA9");

  for (Color c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(12, 34, 56), RGB(255, 0, 128), RGB(1, 2, 3)}) {
    auto colour = make<pColor>(c);
    EXPECT_EQ(as<pColor>(readAs(14, written(colour)))->c, c) << colour->serializeDUMP();
  }

  struct Style {
    String text;
    double size;
    String line, fill;  // "" for none
  };
  // A missing part keeps the new style's own value: the empty text leaves size 1, and x:1.2.3
  // leaves the fill white. A size that is present but no number gives 0, as x does. The word nil,
  // in small or capital letters, means no colour, and parts after the third are ignored.
  const Style styles[] = {
      {"3", 3, "0.0.0", "255.255.255"},
      {"0.5:nil:12.34.56", 0.5, "", "12.34.56"},
      {"2:NIL:NIL", 2, "", ""},
      {"1:5.6:7.8.9:extra", 1, "0.0.0", "7.8.9"},
      {"x:1.2.3", 0, "1.2.3", "255.255.255"},
      {"", 1, "0.0.0", "255.255.255"},
      // Empty parts are read as parts: an empty colour is black, not the one the style held.
      {"4:", 4, "0.0.0", "255.255.255"},
      {"::", 0, "0.0.0", "0.0.0"},
      {"2:1.2.3:", 2, "1.2.3", "0.0.0"},
      {"7::4.5.6", 7, "0.0.0", "4.5.6"},
      {"1:2.3.4:5.6.7:", 1, "2.3.4", "5.6.7"},
  };
  for (const auto& s : styles) {
    auto out = BinaryStream::fromBytes(String());
    binaryUtils::writeUTF8(out, s.text);
    auto style = as<pPaintStyle>(readAs(globQEL::TYP_paintStyle, out->bytes()));
    EXPECT_EQ(style->lineSize, s.size) << s.text;
    // A null colour converts to NIL, so the table's empty string is turned into NIL before
    // comparing.
    EXPECT_EQ(generalUtils::bColor2string(style->drawColor), s.line.empty() ? "NIL" : s.line) << s.text;
    EXPECT_EQ(generalUtils::bColor2string(style->fillColor), s.fill.empty() ? "NIL" : s.fill) << s.text;
  }
}

// A style read over colours it shares with another holder (a bag, a copy) leaves that holder's colours;
// colours the style alone holds take the values in place.
TEST(PlainStoredValues, AStyleReadOverSharedColoursLeavesTheirOtherHolder) {
  auto out = BinaryStream::fromBytes(String());
  binaryUtils::writeUTF8(out, "3:1.2.3:4.5.6");
  auto shared = make<pPaintStyle>();
  // These references are the second holder of each colour, so the read below must give the style
  // other colour objects instead of changing these.
  const Ref<bColor> lineHeld = shared->drawColor, fillHeld = shared->fillColor;
  shared->serializeREAD(Ref<ddDepot>(), 1, BinaryStream::fromBytes(out->bytes()));
  EXPECT_EQ(generalUtils::bColor2string(shared->drawColor), "1.2.3");
  EXPECT_EQ(generalUtils::bColor2string(shared->fillColor), "4.5.6");
  EXPECT_EQ(lineHeld->c, RGB(0, 0, 0));
  EXPECT_EQ(fillHeld->c, RGB(255, 255, 255));

  auto alone = make<pPaintStyle>();
  // A raw pointer on purpose: a Ref would be another holder, and the read would then not keep the
  // colour object in place.
  const bColor* aloneLine = alone->drawColor.get();
  alone->serializeREAD(Ref<ddDepot>(), 1, BinaryStream::fromBytes(out->bytes()));
  EXPECT_EQ(alone->drawColor.get(), aloneLine);
  EXPECT_EQ(generalUtils::bColor2string(alone->drawColor), "1.2.3");
  EXPECT_EQ(generalUtils::bColor2string(alone->fillColor), "4.5.6");
}

TEST(PlainStoredValues, Dumps) {
  auto context = make<pGContext>();
  context->sx = -20;
  context->sy = 35;
  context->z = 2;
  EXPECT_EQ(make<pPoint>(1, 2)->serializeDUMP(), "1 2");
  EXPECT_EQ(context->serializeDUMP(), "[ZOOM = 2  sx = -20  sy = 35]");
  EXPECT_EQ(make<pPlainString>("abc")->serializeDUMP(), "abc");
  EXPECT_EQ(make<pColor>(RGB(255, 0, 0))->serializeDUMP(), "HSL:0 ; 1 ; 1");
  // Compared with the text of a new paintStyle, not a literal: the two must agree, whatever the
  // wording.
  EXPECT_EQ(make<pPaintStyle>()->serializeDUMP(), make<paintStyle>()->toStr());
}
