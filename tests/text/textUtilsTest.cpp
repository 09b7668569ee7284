// Style bags to styles: the keys, restrictions, targets, and the shared defaults that stay untouched.
#include <gtest/gtest.h>

#include "text/textUtils_parag.h"

namespace {

// Takes keys and values in turn, so the list needs an even number of entries.
Ref<someParams> paramBag(std::initializer_list<Variant> pairs) {
  return make<someParams>(pairs);
}

// The shared defaults keep their values whatever a conversion does.
void expectSharedDefaultsPlain() {
  // The default styles are one object each for the whole program, so a stray write would also show
  // up in later tests. The tests that could cause one end with this check.
  Ref<textStyle> t = textUtils::getDefaultTextStyle();
  EXPECT_EQ(t->tFont, "Verdana");
  EXPECT_EQ(t->tSize, 14);
  EXPECT_FALSE(t->tBold);
  EXPECT_FALSE(t->tItalic);
  Ref<paragStyle> p = textUtils::getDefaultParagStyle();
  EXPECT_EQ(p->dyAfter, 0);
  EXPECT_EQ(p->dxLeft, 0);
  EXPECT_EQ(p->align, 1);
  EXPECT_EQ(p->name, "");
}

TEST(StyleConversion, TextRestrictionTable) {
  struct Case {
    const char* what;
    Ref<someParams> restrictions;
    Ref<someParams> values;
    String font;
    Integer size;
    Color colour;
    bool bold;
  };
  // Each value differs from what the target starts with, so every column shows whether its key was
  // written or held back.
  Ref<someParams> every = paramBag({"font", "Times", "size", 30, "color", Color(0xFF0000u), "bold", true});
  // lockStyle 1 holds back font and size, 2 or more also bold, and colour passes at each level.
  // For "size" the presence of the key restricts, not its value, while lockStyle 0 restricts
  // nothing. noBIU acts from the values bag and stops bold only.
  std::vector<Case> cases = {
      {"no restriction", nullptr, every, "Times", 30, Color(0xFF0000u), true},
      {"ALL", paramBag({"ALL", 1}), every, "Verdana", 12, Color(0), false},
      {"lockStyle 1", paramBag({"lockStyle", 1}), every, "Verdana", 12, Color(0xFF0000u), true},
      {"lockStyle 2", paramBag({"lockStyle", 2}), every, "Verdana", 12, Color(0xFF0000u), false},
      {"lockStyle 7 acts as 2", paramBag({"lockStyle", 7}), every, "Verdana", 12, Color(0xFF0000u), false},
      {"lockStyle 0", paramBag({"lockStyle", 0}), every, "Times", 30, Color(0xFF0000u), true},
      {"size key, any value", paramBag({"size", "whatever"}), every, "Times", 12, Color(0xFF0000u), true},
      {"noBIU in the values", nullptr,
       paramBag({"font", "Times", "size", 30, "color", Color(0xFF0000u), "bold", true, "noBIU", 1}), "Times",
       30, Color(0xFF0000u), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<textStyle> target = make<textStyle>();
    // 12 is neither the default 14 nor the 30 in the bag, so a size left alone cannot be mistaken
    // for either. The target is made anew for each row because the conversion writes into it.
    target->tSize = 12;
    Ref<textStyle> result = textUtils::someParams2textStyle(c.values, c.restrictions, nullptr, target);
    EXPECT_EQ(result.get(), target.get()) << "the target is written in place";
    EXPECT_EQ(target->tFont, c.font);
    EXPECT_EQ(target->tSize, c.size);
    EXPECT_EQ(target->tColor.value, c.colour.value);
    EXPECT_EQ(target->tBold, c.bold);
  }
  expectSharedDefaultsPlain();
}

TEST(StyleConversion, NothingThatAppliesGivesTheStartingStyleItself) {
  Ref<textStyle> base = make<textStyle>();
  // Alignment is a paragraph key, so for a text style this bag holds nothing to apply.
  Ref<someParams> alignOnly = paramBag({"align", 2});
  // The result can be the base itself and not a copy, so a caller that writes into it changes the
  // base as well.
  EXPECT_EQ(textUtils::someParams2textStyle(alignOnly, nullptr, base, nullptr).get(), base.get());
  // The last argument decides what comes back when no key applies: nil for true, the given style
  // for false.
  EXPECT_TRUE(textUtils::someIntoStyle(alignOnly, base, true).isNil());
  EXPECT_EQ(textUtils::someIntoStyle(alignOnly, base, false).get(), base.get());
  // A base and a target, nothing applies: the base comes back.
  Ref<textStyle> target = make<textStyle>();
  EXPECT_EQ(textUtils::someParams2textStyle(alignOnly, nullptr, base, target).get(), base.get());
  // "ALL" returns the starting style even when every key is there.
  Ref<someParams> every = paramBag({"font", "Times", "size", 30, "bold", true, "italic", true});
  // "ALL" works by being present: it blocks everything with the value 0 here just as with 1 in the
  // table above.
  EXPECT_EQ(textUtils::someParams2textStyle(every, paramBag({"ALL", 0}), base, nullptr).get(), base.get());
  EXPECT_EQ(base->tFont, "Verdana");
}

TEST(StyleConversion, NoBIUStillCopiesButWritesNothing) {
  Ref<someParams> boldNoBIU = paramBag({"bold", true, "noBIU", 1});
  Ref<textStyle> base = make<textStyle>();
  // A font other than the default lets isSameAs tell a copy of the base from a copy of the shared
  // default.
  base->tFont = "Times";
  Ref<textStyle> copy = textUtils::someParams2textStyle(boldNoBIU, nullptr, base, nullptr);
  // The bold key counts as applicable and so causes a copy, even though noBIU then keeps it from
  // being written.
  EXPECT_NE(copy.get(), base.get());
  EXPECT_TRUE(copy->isSameAs(base));
  Ref<textStyle> fromDefault = textUtils::someParams2textStyle(boldNoBIU, nullptr, nullptr, nullptr);
  EXPECT_NE(fromDefault.get(), textUtils::getDefaultTextStyle().get());
  EXPECT_TRUE(fromDefault->isSameAs(textUtils::getDefaultTextStyle()));
  Ref<textStyle> target = make<textStyle>();
  EXPECT_EQ(textUtils::someParams2textStyle(boldNoBIU, nullptr, nullptr, target).get(), target.get());
  EXPECT_FALSE(target->tBold);
  // someIntoStyle does not know noBIU.
  EXPECT_TRUE(textUtils::someIntoStyle(boldNoBIU, make<textStyle>(), true)->tBold);
}

TEST(StyleConversion, SharedDefaultsAreNeverWritten) {
  // One bag serves both kinds of style: the text conversions pick up bold and size, the paragraph
  // conversions dyAfter, dxLeft and name.
  Ref<someParams> boldBig = paramBag({"bold", true, "size", 40, "dyAfter", 12, "dxLeft", 5, "name", "x"});
  Ref<textStyle> sharedText = textUtils::getDefaultTextStyle();
  Ref<paragStyle> sharedParag = textUtils::getDefaultParagStyle();
  // Given as target, as base, or as the style to write into: a copy takes its place.
  Ref<textStyle> a = textUtils::someParams2textStyle(boldBig, nullptr, nullptr, sharedText);
  Ref<textStyle> b = textUtils::someParams2textStyle(boldBig, nullptr, sharedText, nullptr);
  Ref<textStyle> c = textUtils::someIntoStyle(boldBig, sharedText, true);
  Ref<textStyle> d = textUtils::someIntoStyle(boldBig, Ref<textStyle>(), true);
  // The font is not in the bag, so "Verdana" shows that all four results started from the
  // default's values.
  for (const Ref<textStyle>& s : {a, b, c, d}) {
    EXPECT_NE(s.get(), sharedText.get());
    EXPECT_TRUE(s->tBold);
    EXPECT_EQ(s->tSize, 40);
    EXPECT_EQ(s->tFont, "Verdana");
  }
  Ref<paragStyle> e = textUtils::someParams2paragStyle(boldBig, nullptr, nullptr, sharedParag);
  Ref<paragStyle> f = textUtils::someParams2paragStyle(boldBig, nullptr, nullptr, nullptr);
  Ref<paragStyle> g = textUtils::someIntoStyle(boldBig, sharedParag, true);
  Ref<paragStyle> h = textUtils::someIntoStyle(boldBig, Ref<paragStyle>(), true);
  for (const Ref<paragStyle>& s : {e, f, g, h}) {
    EXPECT_NE(s.get(), sharedParag.get());
    EXPECT_EQ(s->dyAfter, 12);
    EXPECT_EQ(s->dxLeft, 5);
  }
  // Nothing that applies, without a base: a fresh copy, never the shared object.
  Ref<someParams> nothing = paramBag({"other", 1});
  EXPECT_NE(textUtils::someParams2textStyle(nothing, nullptr, nullptr, nullptr).get(), sharedText.get());
  // An ordinary style comes back as itself in this case, but the shared default is replaced by a
  // copy, so the caller may write into the result.
  EXPECT_NE(textUtils::someIntoStyle(nothing, sharedText, false).get(), sharedText.get());
  EXPECT_NE(textUtils::someIntoStyle(nothing, sharedParag, false).get(), sharedParag.get());
  expectSharedDefaultsPlain();
  // Identity is checked as well as values: handing out a new default object would pass the value
  // checks alone.
  EXPECT_EQ(textUtils::getDefaultTextStyle().get(), sharedText.get()) << "one object for the program";
}

TEST(StyleConversion, StartsFromTheBagsDefaultStyle) {
  Ref<textStyle> times = make<textStyle>();
  times->tFont = "Times";
  Ref<textStyle> t =
      textUtils::someIntoStyle(paramBag({"bold", true, "defaultTextStyle", times}), Ref<textStyle>(), true);
  EXPECT_EQ(t->tFont, "Times");
  EXPECT_TRUE(t->tBold);
  // The style in the bag is copied before bold is written, so a bag can be used again with its
  // default unchanged.
  EXPECT_FALSE(times->tBold);
  Ref<paragStyle> centred = make<paragStyle>();
  centred->align = 2;
  Ref<paragStyle> p = textUtils::someIntoStyle(paramBag({"dyLine", 3, "defaultParagStyle", centred}),
                                               Ref<paragStyle>(), true);
  EXPECT_EQ(p->align, 2);
  EXPECT_EQ(p->dyLine, 3);
  EXPECT_EQ(centred->dyLine, 0);
}

TEST(StyleConversion, ParagraphKeysAndRestrictions) {
  Ref<paragStyle> target = make<paragStyle>();
  // The bag has no pageFeed key, so a value other than the default is set here to show that it
  // survives.
  target->pageFeed = true;
  target->name = "old";
  Ref<someParams> values =
      paramBag({"dxLeft", 12.0, "dxFirst", 12.7, "align", 3, "name", "check:5", "dyAfter", 4});
  Ref<someParams> restrictions = paramBag({"dyAfter", 0, "name", 0, "lockStyle", 2});
  // dyAfter is held back although its restriction has the value 0. lockStyle 2 has no effect on
  // paragraph keys: dxLeft and align are still written.
  Ref<paragStyle> r = textUtils::someParams2paragStyle(values, restrictions, nullptr, target);
  EXPECT_EQ(r.get(), target.get());
  EXPECT_EQ(target->dxLeft, 12.0);
  // The fraction is cut off, not rounded: 12.7 becomes 12, where rounding would give 13.
  EXPECT_EQ(target->dxFirst, 12.0) << "a fractional measure is made whole";
  EXPECT_EQ(target->align, 3);
  EXPECT_EQ(target->dyAfter, 0) << "restricted";
  EXPECT_EQ(target->name, "check:5") << "the name cannot be restricted and is not checked";
  EXPECT_TRUE(target->pageFeed) << "a bag without pageFeed leaves it";
  // Extraction writes the measures back as Doubles and no pageFeed.
  Ref<someParams> out = make<someParams>();
  target->intoSomeParams(out);
  EXPECT_EQ(out->Value("dxLeft").kind(), Variant::Kind::Double);
  EXPECT_EQ(out->Value("dxLeft").doubleValue(), 12.0);
  EXPECT_EQ(out->Value("align").kind(), Variant::Kind::Integer);
  EXPECT_FALSE(out->HasKey("pageFeed"));
  // The extracted name differs from the stored one: "check:5" goes out as "check:0", so extracting
  // and applying again does not restore the name.
  EXPECT_EQ(out->Value("name").stringValue(), "check:0");
  // ALL changes nothing.
  Ref<paragStyle> base = make<paragStyle>();
  // Here too the base itself comes back, not a copy, and it keeps its alignment of 1.
  EXPECT_EQ(textUtils::someParams2paragStyle(values, paramBag({"ALL", 1}), base, nullptr).get(), base.get());
  EXPECT_EQ(base->align, 1);
  // No base, no target: a new style equal to the default but for the space after.
  Ref<paragStyle> fresh =
      textUtils::someParams2paragStyle(paramBag({"dyAfter", 12}), nullptr, nullptr, nullptr);
  EXPECT_EQ(fresh->dyAfter, 12);
  EXPECT_EQ(fresh->align, 1);
  expectSharedDefaultsPlain();
}

TEST(StyleConversion, SixParagStyleTagIsOneList) {
  const std::vector<String>& keys = textUtils::sixParagStyleTag();
  // The list has seven keys despite its name, so code that walks it should use size() and not a
  // fixed six.
  ASSERT_EQ(keys.size(), 7u);
  EXPECT_EQ(keys[0], "dxFirst");
  EXPECT_EQ(keys[6], "align");
  // Both calls return a reference to the same vector, so its address stays valid and nothing is
  // rebuilt.
  EXPECT_EQ(&keys, &textUtils::sixParagStyleTag());
}

}  // namespace
