// Character styles: defaults and copies, combining under lock bags, bags to and from styles, text form,
// and the metrics read back from a surface.

#include <gtest/gtest.h>

#include "foundation/bColor.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/textStyle.h"
#include "foundation/textUtils.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {
// A proposed style and a reference that differ in every attribute and in the attached value.
Ref<textStyle> proposed() {
  auto s = make<textStyle>();
  s->set("Courier", 20, true, true, true, Color(0xFF0000));
  s->tSpecial = "mine";
  return s;
}
Ref<textStyle> reference() {
  auto s = make<textStyle>();
  s->set("Times", 9, false, false, false, Color(0x0000FF));
  s->tSpecial = "theirs";
  return s;
}
Ref<someParams> bag(std::initializer_list<Variant> pairs) {
  return make<someParams>(std::vector<Variant>(pairs));
}
// Holds the six attributes that isSameAs compares. ID, metrics and tSpecial are not among them, so
// tests that care about those check them separately.
struct Attrs {
  String font;
  Integer size;
  Color colour;
  bool bold, italic, underline;
};
// Filled by position, so the order must stay that of Attrs; swapping two of the three booleans
// would still compile.
Attrs attrsOf(const Ref<textStyle>& s) {
  return {s->tFont, s->tSize, s->tColor, s->tBold, s->tItalic, s->tUnderline};
}
void expectAttrs(const Ref<textStyle>& s, const Attrs& a) {
  EXPECT_EQ(s->tFont, a.font);
  EXPECT_EQ(s->tSize, a.size);
  EXPECT_EQ(s->tColor, a.colour);
  EXPECT_EQ(s->tBold, a.bold);
  EXPECT_EQ(s->tItalic, a.italic);
  EXPECT_EQ(s->tUnderline, a.underline);
}
}  // namespace

TEST(textStyle, NewAndCopiedStyles) {
  auto fresh = make<textStyle>();
  expectAttrs(fresh, {"Verdana", 14, Color(0), false, false, false});
  EXPECT_EQ(fresh->ID, 0);
  EXPECT_EQ(fresh->width, 0);
  EXPECT_EQ(fresh->height, 0);
  EXPECT_EQ(fresh->ascent, 0);
  EXPECT_TRUE(fresh->tSpecial.isNil());
  expectAttrs(make<textStyle>(Ref<textStyle>()), attrsOf(fresh));

  auto source = proposed();
  source->ID = 7;
  source->width = 33;
  source->height = 18;
  source->ascent = 14;
  // The copy takes the attributes, width, height, ascent and tSpecial, but not the ID: the source
  // has 7 and the copy starts at 0.
  auto copy = make<textStyle>(source);
  expectAttrs(copy, attrsOf(source));
  EXPECT_EQ(copy->ID, 0);
  EXPECT_EQ(copy->width, 33);
  EXPECT_EQ(copy->height, 18);
  EXPECT_EQ(copy->ascent, 14);
  EXPECT_EQ(copy->tSpecial, Variant("mine"));

  // default_ resets the attributes and the identifier, not the metrics nor the attached value.
  source->default_();
  expectAttrs(source, attrsOf(fresh));
  EXPECT_EQ(source->ID, 0);
  EXPECT_EQ(source->width, 33);
  EXPECT_EQ(source->tSpecial, Variant("mine"));

  // The constructor accepts a nil source, as shown above, but becomes with one argument throws on
  // it.
  EXPECT_THROW(fresh->becomes(Ref<textStyle>()), NilObjectException);
}

// restrict answers with the proposed style in which the locked attributes are replaced by the
// reference's. lockStyle 1 locks font and size; 2 and 5 lock bold, italic and underline as well,
// but not the colour. A key named after an attribute locks that one, and both ways add up:
// lockStyle 1 with bold locks three.
TEST(textStyle, RestrictKeepsTheLockedAttributesOfTheReference) {
  const Attrs mine = attrsOf(proposed()), theirs = attrsOf(reference());
  struct Case {
    const char* what;
    Ref<someParams> restrictions;
    Attrs expected;
  };
  std::vector<Case> cases = {
      {"lockStyle 1: font and size",
       bag({"lockStyle", 1}),
       {theirs.font, theirs.size, mine.colour, mine.bold, mine.italic, mine.underline}},
      {"lockStyle 2: all but the colour",
       bag({"lockStyle", 2}),
       {theirs.font, theirs.size, mine.colour, theirs.bold, theirs.italic, theirs.underline}},
      {"lockStyle 5 still spares the colour",
       bag({"lockStyle", 5}),
       {theirs.font, theirs.size, mine.colour, theirs.bold, theirs.italic, theirs.underline}},
      {"presence counts, not the value",
       bag({"font", false}),
       {theirs.font, mine.size, mine.colour, mine.bold, mine.italic, mine.underline}},
      {"colour and underline keys",
       bag({"COLOR", 0, "underline", 0}),
       {mine.font, mine.size, theirs.colour, mine.bold, mine.italic, theirs.underline}},
      {"lockStyle and a key together",
       bag({"lockStyle", 1, "bold", true}),
       {theirs.font, theirs.size, mine.colour, theirs.bold, mine.italic, mine.underline}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = proposed(), r = reference();
    Ref<textStyle> result = p->restrict(r, c.restrictions);
    EXPECT_NE(result.get(), p.get());
    EXPECT_NE(result.get(), r.get());
    expectAttrs(result, c.expected);
    // The attached value follows the reference as soon as anything is locked, even a single
    // attribute.
    EXPECT_EQ(result->tSpecial, Variant("theirs"));
    // Neither input changes.
    expectAttrs(p, mine);
    expectAttrs(r, theirs);
    EXPECT_EQ(p->tSpecial, Variant("mine"));
  }
}

// With nothing locked, or without a reference, the proposed object itself comes back; under ALL it
// is the reference itself; otherwise it is a new style. A caller that goes on to change the result
// must know which one it holds.
TEST(textStyle, RestrictGivesBackTheVeryObjectWhenNothingIsLocked) {
  auto p = proposed(), r = reference();
  // An empty bag, a nil bag, a lockStyle of 0 or -3 and a key that names no attribute all lock
  // nothing.
  for (const Ref<someParams>& nothing : {make<someParams>(), Ref<someParams>(), bag({"lockStyle", 0}),
                                         bag({"lockStyle", -3}), bag({"name", 1})})
    EXPECT_EQ(p->restrict(r, nothing).get(), p.get());
  EXPECT_EQ(p->restrict(Ref<textStyle>(), bag({"lockStyle", 2})).get(), p.get());
  // ALL counts by its presence too: its value is false here and the reference is still returned.
  EXPECT_EQ(p->restrict(r, bag({"ALL", false})).get(), r.get());

  // The same object, so a caller changing the result changes the proposed style.
  p->restrict(r, make<someParams>())->tSize = 99;
  EXPECT_EQ(p->tSize, 99);

  // A copy carries the proposed style's metrics but no identifier.
  p->ID = 4;
  p->width = 70;
  Ref<textStyle> result = p->restrict(r, bag({"size", 1}));
  EXPECT_EQ(result->ID, 0);
  EXPECT_EQ(result->width, 70);
}

// A lock works the other way round than in restrict: in becomes a locked attribute keeps the
// style's own value, and the unlocked ones take the reference's.
TEST(textStyle, BecomesUnderRestrictions) {
  const Attrs mine = attrsOf(proposed()), theirs = attrsOf(reference());

  auto s = proposed();
  s->ID = 3;
  s->width = 12;
  s->becomes(reference(), bag({"color", 1}));
  expectAttrs(s, {theirs.font, theirs.size, mine.colour, theirs.bold, theirs.italic, theirs.underline});
  EXPECT_EQ(s->tSpecial, Variant("theirs"));
  EXPECT_EQ(s->ID, 3);
  EXPECT_EQ(s->width, 12);  // metrics untouched

  // Three ways to lock all six attributes: a key for each, ALL, or lockStyle 2 for five of them
  // with color adding the sixth.
  for (const Ref<someParams>& everything :
       {bag({"font", 1, "size", 1, "color", 1, "bold", 1, "italic", 1, "underline", 1}), bag({"ALL", 1}),
        bag({"lockStyle", 2, "color", 1})}) {
    auto t = proposed();
    t->becomes(reference(), everything);
    expectAttrs(t, mine);
    EXPECT_EQ(t->tSpecial, Variant("mine"));  // not even the attached value
  }

  auto lvl = proposed();
  lvl->becomes(reference(), bag({"lockStyle", 1}));
  expectAttrs(lvl, {mine.font, mine.size, theirs.colour, theirs.bold, theirs.italic, theirs.underline});

  // Without restrictions: everything but the identifier, metrics included.
  auto plain = proposed();
  plain->ID = 8;
  auto other = reference();
  other->height = 21;
  // A nil bag copies the metrics too, so height becomes 21, while under the color lock above width
  // stayed at 12.
  plain->becomes(other, Ref<someParams>());
  expectAttrs(plain, theirs);
  EXPECT_EQ(plain->height, 21);
  EXPECT_EQ(plain->ID, 8);

  auto untouched = proposed();
  // With a bag given, a nil source is ignored, where the one-argument call throws.
  untouched->becomes(Ref<textStyle>(), bag({"lockStyle", 1}));
  expectAttrs(untouched, mine);
}

// ID, width, tSpecial and the case of the font name do not count, so "verdana" equals "Verdana". A
// nil style simply compares as different.
TEST(textStyle, SameAsComparesTheSixAttributesOnly) {
  auto a = make<textStyle>(), b = make<textStyle>();
  b->tFont = "verdana";
  b->tSpecial = 5;
  b->ID = 9;
  b->width = 100;
  EXPECT_TRUE(a->isSameAs(b));
  EXPECT_FALSE(a->isSameAs(Ref<textStyle>()));
  b->tItalic = true;
  EXPECT_FALSE(a->isSameAs(b));
  // Put back first, so that the colour is the only difference left for the next check.
  b->tItalic = false;
  b->tColor = Color(1);
  EXPECT_FALSE(a->isSameAs(b));
}

TEST(textStyle, BagsRoundTrip) {
  auto source = proposed();
  // SIZE is there beforehand so that size has to reuse its entry: two entries at the start plus
  // five new ones make 7.
  auto params = bag({"other", "kept", "SIZE", 3});
  source->intoSomeParams(params);
  EXPECT_EQ(params->Count(), 7);
  EXPECT_EQ(params->Value("other"), Variant("kept"));
  EXPECT_EQ(params->Value("font"), Variant("Courier"));
  EXPECT_EQ(params->Value("size").integerValue(), 20);
  EXPECT_EQ(params->Value("color").colorValue(), Color(0xFF0000));
  EXPECT_TRUE(params->Value("underline").booleanValue());
  source->intoSomeParams(Ref<someParams>());  // nothing happens

  // Back into a fresh style and into a given one.
  Ref<textStyle> back = textUtils::someIntoStyle(params, nullptr, true);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isSameAs(source));
  auto base = reference();
  // A given base is changed in place and returned, so the caller's own style is altered.
  EXPECT_EQ(textUtils::someIntoStyle(params, base, true).get(), base.get());
  EXPECT_TRUE(base->isSameAs(source));

  // And the other way round.
  auto again = make<someParams>();
  back->intoSomeParams(again);
  for (const char* key : {"font", "size", "color", "bold", "italic", "underline"})
    EXPECT_EQ(again->Value(key), params->Value(key)) << key;
}

TEST(textStyle, BagsIntoStylesTakeOnlyThePresentKeys) {
  auto base = reference();
  // The last argument decides what a bag without any attribute key gives: nullptr when true, the
  // base itself when false.
  EXPECT_EQ(textUtils::someIntoStyle(bag({"name", "x"}), base, true), nullptr);
  EXPECT_EQ(textUtils::someIntoStyle(bag({"name", "x"}), base, false).get(), base.get());

  // A colour held by a bColor reads as its colour; the other attributes stay.
  textUtils::someIntoStyle(bag({"color", make<bColor>(Color(0x00FF00)), "bold", true}), base, true);
  expectAttrs(base, {"Times", 9, Color(0x00FF00), true, false, false});

  // Without a base: a copy of the bag's default style, else of the program's default, which stays.
  Ref<textStyle> fromDefault = textUtils::someIntoStyle(bag({"size", 30}), nullptr, true);
  EXPECT_EQ(fromDefault->tSize, 30);
  EXPECT_EQ(fromDefault->tFont, "Verdana");
  // Still 14, because the 30 went into a copy. getDefaultTextStyle hands out the same object on
  // both calls below, so writing into it would reach its other users.
  EXPECT_EQ(textUtils::getDefaultTextStyle()->tSize, 14);
  EXPECT_EQ(textUtils::getDefaultTextStyle().get(), textUtils::getDefaultTextStyle().get());
  auto start = proposed();
  // italic takes effect on top of the copy of start although it stands before defaultTextStyle in
  // the bag. The result has italic off and start's other five attributes.
  Ref<textStyle> fromBag =
      textUtils::someIntoStyle(bag({"italic", false, "defaultTextStyle", start}), nullptr, true);
  expectAttrs(fromBag, {"Courier", 20, Color(0xFF0000), true, false, true});
  EXPECT_NE(fromBag.get(), start.get());
  EXPECT_TRUE(start->tItalic);
}

TEST(textStyle, TextForm) {
  auto s = make<textStyle>();
  String plain = s->toStr();
  EXPECT_EQ(plain, "Verdana, 14, " + Color(0).toText() + ", B:False I:False U:False");
  // An ID of 0 is left out of the text, as plain shows; 3 adds the bracketed ending.
  s->ID = 3;
  EXPECT_EQ(s->toStr(), plain + "[ ID = 3 ]");
}

// applyTo sets the surface up from the style, then height and ascent come back from the surface
// into the style. recalc fills in the width of a given text.
TEST(textStyle, MetricsComeFromTheSurface) {
  Ref<Picture> pic = Picture::create(50, 50, 24);
  auto surface = make<bGraphics>(pic->Graphics());
  auto s = proposed();
  s->applyTo(surface);
  Ref<Graphics> g = pic->Graphics();
  EXPECT_EQ(g->TextFont(), "Courier");
  EXPECT_EQ(g->TextSize(), 20);
  EXPECT_TRUE(g->Bold() && g->Italic() && g->Underline());
  EXPECT_EQ(g->ForeColor(), Color(0xFF0000));
  EXPECT_EQ(s->height, g->TextHeight());
  EXPECT_EQ(s->ascent, g->TextAscent());
  EXPECT_GT(s->height, 0);

  // On a platform Graphics directly.
  Ref<Picture> other = Picture::create(10, 10, 24);
  auto r = reference();
  r->applyTo(other->Graphics());
  EXPECT_EQ(r->ascent, other->Graphics()->TextAscent());
  EXPECT_EQ(other->Graphics()->TextSize(), 9);
  EXPECT_THROW(r->applyTo(Ref<bGraphics>()), NilObjectException);

  // recalc measures at zoom 1 on the shared surface.
  s->recalc("Hello world");
  // The probe repeats font, size, bold and italic only. The style is also underlined and red, yet
  // both widths are expected to agree.
  Ref<Graphics> probe = Picture::create(10, 10, 24)->Graphics();
  probe->setTextFont("Courier");
  probe->setTextSize(20);
  probe->setBold(true);
  probe->setItalic(true);
  EXPECT_EQ(s->width, probe->StringWidth("Hello world"));
  EXPECT_GT(s->width, 0);
}

// The label is a style that carries its text and comes back already measured. Its width must equal
// that of a separate style with the same attributes after recalc, so the two ways of measuring
// stay in step.
TEST(textUtils, MeasuredLabels) {
  Ref<textMetrics> label = textUtils::getTextMetrics("annule", "Verdana", 12, true, false);
  EXPECT_EQ(label->tData, "annule");
  expectAttrs(label, {"Verdana", 12, Color(0), true, false, false});
  EXPECT_EQ(label->dx, 0);
  EXPECT_EQ(label->align, 0);
  auto probe = make<textStyle>();
  probe->set("Verdana", 12, true, false, false, Color(0));
  probe->recalc("annule");
  EXPECT_EQ(label->width, probe->width);
  EXPECT_GT(label->width, 0);
}
