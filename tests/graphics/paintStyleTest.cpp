// Paint styles through parameter bags, and palettes.

#include <gtest/gtest.h>

#include "graphics/bPalette.h"
#include "graphics/bPolygon.h"
#include "graphics/paintStyle.h"

namespace {
constexpr Color kRed{0xFF0000}, kBlue{0x0000FF}, kGreen{0x00FF00};

Ref<paintStyle> style(Color line, Color fill, double size, bool noLine, bool noFill) {
  Ref<paintStyle> s = make<paintStyle>();
  s->set(line, fill, size, noLine, noFill);
  return s;
}
}  // namespace

TEST(paintStyle, DefaultsCopiesAndSet) {
  // The second style is copied from a null reference, which gives the same defaults as no
  // argument.
  for (Ref<paintStyle> s : {make<paintStyle>(), make<paintStyle>(Ref<paintStyle>())}) {
    ASSERT_FALSE(s->noLINE());
    ASSERT_FALSE(s->noFILL());
    EXPECT_EQ(s->drawColor->c, Color(0x000000));
    EXPECT_EQ(s->fillColor->c, Color(0xFFFFFF));
    EXPECT_EQ(s->lineSize, 1);
  }
  // The line colour passed in is dropped when noLine is true, which is why toStr prints DRAW:nil
  // for this style below.
  Ref<paintStyle> s = style(kRed, kBlue, 3, true, false);
  EXPECT_TRUE(s->noLINE());
  EXPECT_EQ(s->fillColor->c, kBlue);
  EXPECT_EQ(s->lineSize, 3);

  Ref<paintStyle> first = make<paintStyle>();
  Ref<paintStyle> second = style(kRed, kBlue, 2, false, false);
  // becomes copies the colour values into objects of its own, so the later change to second does
  // not reach first. A null source changes nothing, and the line size stays at the 2 copied
  // before.
  first->becomes(second);
  second->drawColor->c = kGreen;
  EXPECT_EQ(first->drawColor->c, kRed);
  first->becomes(nullptr);
  EXPECT_EQ(first->lineSize, 2);
  Ref<paintStyle> copy = make<paintStyle>(s);
  EXPECT_TRUE(copy->noLINE());
  EXPECT_NE(copy->fillColor.get(), s->fillColor.get());

  EXPECT_EQ(make<paintStyle>()->toStr(), "DRAW:&h00000000, FILL:&h00FFFFFF, LnSiz:1");
  EXPECT_EQ(s->toStr(), "DRAW:nil, FILL:&h000000FF, LnSiz:3");
}

TEST(paintStyle, TakingOverMovesOnlyTheColoursNobodyElseHolds) {
  // The fill colour is also in a bag, so it is copied; the line colour moves over; no line stays none.
  Ref<paintStyle> old = style(kRed, kBlue, 4, false, false);
  Ref<someParams> bag = make<someParams>();
  bag->setValue("fillColor", old->fillColor);
  // A raw pointer, because a Ref would count as another holder of the line colour and it would
  // then be copied instead of moved.
  const bColor* line = old->drawColor.get();
  paintStyle taken(*old, paintStyle::takeOver());
  EXPECT_EQ(taken.drawColor.get(), line);
  ASSERT_TRUE(taken.fillColor);
  EXPECT_NE(taken.fillColor.get(), old->fillColor.get());
  EXPECT_EQ(taken.fillColor->c, kBlue);
  EXPECT_EQ(taken.lineSize, 4);
  // Writing to the copied fill must not show in the bag, which still holds the old object.
  taken.fillColor->c = kGreen;
  EXPECT_EQ(bag->Value("fillColor").colorValue(), kBlue);

  paintStyle none(*style(kRed, kBlue, 1, true, true), paintStyle::takeOver());
  EXPECT_TRUE(none.noLINE());
  EXPECT_TRUE(none.noFILL());
}

TEST(paintStyle, IntoSomeParams) {
  Ref<someParams> bag = make<someParams>();
  style(kRed, kBlue, 2, true, false)->intoSomeParams(bag);
  // The three entries are noLINE, fillColor and lineSize; no drawColor is written for a style
  // without a line.
  EXPECT_EQ(bag->Count(), 3);
  EXPECT_TRUE(bag->Value("noLINE").booleanValue());
  EXPECT_TRUE(bag->HasKey("fillColor"));
  EXPECT_EQ(bag->Value("lineSize").doubleValue(), 2);

  Ref<someParams> withColour = make<someParams>();
  withColour->setValue("drawColor", make<bColor>(kGreen));
  // A style without a line also removes a drawColor already in the bag, so a later reader finds no
  // leftover line colour.
  style(kRed, kBlue, 2, true, false)->intoSomeParams(withColour);
  EXPECT_FALSE(withColour->HasKey("drawColor"));

  // A line into a bag holding "noLINE": both stay, and reading it back gives no line.
  Ref<someParams> both = make<someParams>();
  both->setValue("noLINE", true);
  Ref<paintStyle> lined = style(kRed, kBlue, 2, false, false);
  lined->intoSomeParams(both);
  EXPECT_TRUE(both->HasKey("noLINE"));
  EXPECT_TRUE(both->HasKey("drawColor"));
  Ref<paintStyle> back = make<paintStyle>();
  back->fromSomeParams(both);
  EXPECT_TRUE(back->noLINE());

  // The bag shares the style's colour objects.
  both->Value("fillColor").objectAs<bColor>()->c = kGreen;
  EXPECT_EQ(lined->fillColor->c, kGreen);
}

// A style's colours are its own: setting or copying it again leaves a colour handed out (to a bag, to
// a copy) as it was, and a copy never shares a colour with its source.
TEST(paintStyle, ColoursHandedOutKeepTheirValue) {
  Ref<paintStyle> s = style(kRed, kBlue, 2, false, false);
  Ref<someParams> bag = make<someParams>();
  s->intoSomeParams(bag);
  // The bag holds the very colour objects of the style, so set has to put new ones in place;
  // writing into the old ones would change the bag to green.
  s->set(kGreen, kGreen, 1, false, false);
  EXPECT_EQ(bag->Value("drawColor").colorValue(), kRed);
  EXPECT_EQ(bag->Value("fillColor").colorValue(), kBlue);
  EXPECT_EQ(s->fillColor->c, kGreen);

  // This adds a second holder of the current green line colour. Both becomes and default_ must
  // replace the object and leave the held one green.
  Ref<bColor> held = s->drawColor;
  s->becomes(style(kBlue, kRed, 1, false, false));
  EXPECT_EQ(held->c, kGreen);
  s->default_();
  EXPECT_EQ(held->c, kGreen);
  EXPECT_EQ(s->drawColor->c, Color(0x000000));

  Ref<paintStyle> copy = make<paintStyle>();
  copy->becomes(s);
  // Copying twice checks that the second copy, made when colours are already present, does not
  // share objects with the source either.
  copy->becomes(s);
  EXPECT_NE(copy->drawColor.get(), s->drawColor.get());
  EXPECT_NE(copy->fillColor.get(), s->fillColor.get());
  copy->set(kRed, kRed, 1, false, false);
  EXPECT_EQ(s->fillColor->c, Color(0xFFFFFF));
}

TEST(paintStyle, FromSomeParams) {
  Ref<paintStyle> s = make<paintStyle>();
  Ref<someParams> bag = make<someParams>();
  bag->setValue("noLINE", false);
  s->fromSomeParams(bag);
  EXPECT_TRUE(s->noLINE());  // the key counts, not its value

  Ref<paintStyle> t = style(kRed, kBlue, 1, false, false);
  Ref<someParams> size = make<someParams>();
  // The key differs in case from the lineSize written by intoSomeParams and is still found.
  // Colours missing from the bag keep their values, and an empty or null bag changes nothing.
  size->setValue("linesize", 2);
  t->fromSomeParams(size);
  EXPECT_EQ(t->lineSize, 2);
  EXPECT_EQ(t->drawColor->c, kRed);
  EXPECT_EQ(t->fillColor->c, kBlue);
  t->fromSomeParams(make<someParams>());
  EXPECT_EQ(t->lineSize, 2);
  t->fromSomeParams(nullptr);

  Ref<someParams> colours = make<someParams>();
  Ref<bColor> held = make<bColor>(kGreen);
  colours->setValue("fillColor", held);
  t->fromSomeParams(colours);
  // Reading a bag copies its colours, whereas writing one shares them, so this change stays
  // outside the style.
  held->c = kRed;
  EXPECT_EQ(t->fillColor->c, kGreen);  // a copy, not the bag's object
}

TEST(bPalette, GrowsOnDemandAndReadsBlackOutside) {
  bPalette p;
  // Setting index 3 grows the list to four entries and fills 0 to 2 with black. Reading past the
  // end or below zero gives black without growing it, and setting a negative index is ignored.
  p.setColour(3, kRed);
  ASSERT_EQ(p.palette.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.colour(i), Color(0));
  EXPECT_EQ(p.colour(3), kRed);
  EXPECT_EQ(p.colour(7), Color(0));
  EXPECT_EQ(p.colour(-1), Color(0));
  p.setColour(-1, kGreen);
  EXPECT_EQ(p.palette.size(), 4u);

  // The numbers given to the constructor go into pix; pts is a separate list and stays empty.
  bPolygon poly(std::vector<Integer>{1, 2});
  poly.pix.push_back(3);
  EXPECT_EQ(poly.pix.size(), 3u);
  EXPECT_TRUE(poly.pts.empty());
}
