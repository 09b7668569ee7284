// Link runs: the serial form, never merging, copies that stay links, and where they were drawn.
#include <gtest/gtest.h>

#include "textSupport.h"

using namespace textTest;

namespace {

// Writing the separators as '~' avoids two traps of C literals: "\0" would end the string early,
// and "\0" before a digit reads as an octal escape, so "\03" is one character.
String nul(const String& s) {
  String out = s;
  for (char& c : out)
    if (c == '~') c = '\0';
  return out;
}

// Each of the three fields, destination, decimal mode and text, follows a NUL. Empty fields keep
// theirs, as in "~~0~".
TEST(HyperString, SerialForm) {
  EXPECT_EQ(make<hyperString>(3, "abc", "xyz", nullptr)->hData(), nul("~abc~3~xyz"));
  EXPECT_EQ(make<hyperString>(0, "", "", nullptr)->hData(), nul("~~0~"));
  EXPECT_EQ(make<hyperString>(-2, "a", "b", nullptr)->hData(), nul("~a~-2~b"));

  struct Case {
    String stored;
    Integer mode;
    String dest, text;
  };
  // Each case starts from mode 7, "keep" and "old", so a field the stored form lacks shows its
  // former value. "~dest~12abc" has no third NUL: the mode reads its leading digits as 12 and the
  // text stays "old". A mode without digits gives 0, one too large stops at INT32_MAX, and text
  // ends at a further NUL.
  std::vector<Case> cases = {
      {nul("~abc~3~xyz"), 3, "abc", "xyz"},
      {nul("~a~2~x~y"), 2, "a", "x"},
      {nul("~dest~12abc"), 12, "dest", "old"},
      {nul("~dest~zz~t"), 0, "dest", "t"},
      {nul("~only"), 7, "only", "old"},
      {"no nul at all", 7, "keep", "old"},
      {nul("~~99999999999~t"), INT32_MAX, "", "t"},
      // Bytes of the destination and text are kept as they are.
      {nul("~caf\xC3\xA9/\xFF~1~\xE2\x82\xAC"), 1, "caf\xC3\xA9/\xFF", "\xE2\x82\xAC"},
  };
  Ref<textStyle> s = style(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dest);
    Ref<hyperString> link = make<hyperString>(7, "keep", "old", nullptr);
    link->setHData(run(c.stored, s));
    EXPECT_EQ(link->mode, c.mode);
    EXPECT_EQ(link->dest, c.dest);
    EXPECT_EQ(link->tData(), c.text);
    EXPECT_EQ(link->length(), Len(c.text));
    // The link takes the style object of the run that carried the data, even when that data holds
    // no NUL.
    EXPECT_EQ(link->tStyle.get(), s.get());
    ASSERT_TRUE(link->zone);
  }
  // The serial form reads back.
  Ref<hyperString> back = make<hyperString>();
  back->setHData(run(make<hyperString>(3, "abc", "xyz", nullptr)->hData()));
  EXPECT_EQ(back->mode, 3);
  EXPECT_EQ(back->dest, "abc");
  EXPECT_EQ(back->tData(), "xyz");
}

TEST(HyperString, NeverMergesAndCopiesStayLinks) {
  Ref<textStyle> s = style();
  Ref<hyperString> link = make<hyperString>(1, "page", "abcd", s);
  // A colour set by hand shows that copies go back to normalColor instead of taking it over.
  link->hypColor = Color(0x123456u);
  // Both sides share one style, so only being a link can make the merge fail, whichever side
  // receives.
  EXPECT_FALSE(link->merge(run("x", s), false));
  EXPECT_FALSE(link->merge(run("x", s), true));
  EXPECT_FALSE(run("x", s)->merge(link, false));
  // The list is evaluated in order: cut removes "a", so the last two calls work on "bcd". Position
  // 9 is past the end, yet copyBlindly still returns a link.
  for (Ref<textString> slice : {link->copy(2, 2), link->cut(1, 1), link->copyBlindly(9, 1), link->clone()}) {
    Ref<hyperString> l = cast<hyperString>(slice);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->dest, "page");
    EXPECT_EQ(l->mode, 1);
    EXPECT_EQ(l->hypColor.value, hyperString::normalColor.value);
    EXPECT_EQ(l->tStyle.get(), s.get());
  }
  EXPECT_EQ(link->tData(), "bcd");
  // Two neighbouring links in a paragraph stay apart.
  Ref<paragObj> p = parag({make<hyperString>(1, "a", "x", s), make<hyperString>(1, "a", "y", s)});
  p->simplify();
  EXPECT_EQ(p->tString.size(), 2u);
}

TEST(HyperString, CloneTrackerSeesEveryCopy) {
  std::vector<Ref<hyperString>> seen;
  // The tracker is static and its lambda refers to seen. Declared after seen, the guard is
  // destroyed first and clears the tracker while the vector still exists, even if the test exits
  // early.
  struct TrackerGuard {
    ~TrackerGuard() { hyperString::cloneTracker = nullptr; }
  } guard;
  hyperString::cloneTracker = [&](const Ref<hyperString>& l) { seen.push_back(l); };
  Ref<hyperString> link = make<hyperString>(1, "p", "abc", nullptr);
  Ref<textString> slice = link->copy(1, 2);
  // The tracker was already set when the link was made, so a count of 1 shows that construction is
  // not reported, only the copy.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].get(), slice.get());
}

TEST(HyperString, DrawnZonesAndOverMe) {
  Ref<fixedWidthGraphics> g = make<fixedWidthGraphics>();
  Ref<textStyle> s = style();
  s->tColor = Color(0x00FF00u);
  Ref<hyperString> link = make<hyperString>(3, "http://x", "abcd", s);
  link->vDraw(g, 10, 50, true);
  EXPECT_EQ(g->colour.value, link->hypColor.value) << "the link colour, not the style's";
  EXPECT_TRUE(g->underline);
  EXPECT_TRUE(link->zone->contains(make<bPoint>(10, 41)));
  EXPECT_TRUE(link->overMe(10, 41));
  // Four characters of 10 units drawn from x = 10 end at 50, which still counts as inside, while
  // 51 does not.
  EXPECT_TRUE(link->overMe(50, 53));
  EXPECT_FALSE(link->overMe(51, 53));
  EXPECT_TRUE(link->zone2->unDef);
  // A continuation slice on the next line sets zone2.
  link->vDraw(g, 0, 70, 3, 2, false);
  // The first point lies in the continuation slice, the second in the line drawn before, so
  // drawing the slice keeps the first zone.
  EXPECT_TRUE(link->overMe(5, 65));
  EXPECT_TRUE(link->overMe(30, 45));
  // A link never defined nor drawn has no zone: asking is a programming error.
  EXPECT_THROW(make<hyperString>()->overMe(0, 0), NilObjectException);
}

TEST(HyperString, HtmlAndTextForms) {
  Ref<textStyle> b = style(true);
  EXPECT_EQ(make<hyperString>(0, "help", "ab", b)->toHtml("site/"),
            "<a href='site/help' class='bulleURL'><b>ab</b></a>");
  EXPECT_EQ(make<hyperString>(4, "h", "ab", nullptr)->toHtml(""), "<span class='bulleURL4'>ab</span>");
  Ref<hyperString> bare = make<hyperString>();
  // Printing a link without a zone writes NIL, where overMe throws.
  EXPECT_NE(bare->toStr().find("rect:NIL>"), String::npos);
}

}  // namespace
