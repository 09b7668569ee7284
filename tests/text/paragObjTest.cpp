// Paragraphs: positions over runs, copying, clearing, joining, and styling ranges.
#include <gtest/gtest.h>

#include <climits>

#include "../foundation/traceCapture.h"
#include "foundation/bPoint.h"
#include "textSupport.h"

using namespace textTest;

namespace {

// Two runs of different styles, so a test sees which run a position belongs to. Positions count
// characters from 1 across the runs: 1 to 3 lie in "abc", 4 and 5 in "de", and 6 is just after the
// text.
struct TwoRuns : ::testing::Test {
  Ref<textStyle> bold = style(true), italic = style(false, true);
  Ref<paragObj> p = parag({run("abc", bold), run("de", italic)});
};

TEST_F(TwoRuns, FindChop) {
  // Five characters plus one: a paragraph with runs counts one position more than its text.
  EXPECT_EQ(p->length(), 6);
  struct Case {
    Integer at, index, offset;
  };
  // findChop() changes its argument from a position in the paragraph to one in the run it returns:
  // 4 becomes 1 in run 1, since "abc" takes three. Nothing is clamped: 9 lands in the last run as
  // 9 - 3 = 6, beyond its two characters, and INT_MIN stays as it is in run 0.
  for (const Case& c : std::vector<Case>{{3, 0, 3}, {4, 1, 1}, {0, 0, 0}, {9, 1, 6}, {INT_MIN, 0, INT_MIN}}) {
    Integer at = c.at;
    EXPECT_EQ(p->findChop(at), c.index) << c.at;
    EXPECT_EQ(at, c.offset) << c.at;
  }
}

TEST(ParagObj, WithoutRuns) {
  TraceCapture trace;
  Ref<paragObj> p = make<paragObj>();
  EXPECT_EQ(p->length(), 0);
  Integer at = 4;
  EXPECT_EQ(p->findChop(at), -1);
  EXPECT_EQ(at, 4);
  EXPECT_TRUE(trace.has("no strings at all!! (array empty) so I return AT:4"));
  EXPECT_FALSE(p->copy(1, 1));
  // With no run to take the text, insert() makes one, and it has no style since there is none to
  // inherit.
  p->insert(0, "x");
  EXPECT_EQ(runs(p), "x");
  EXPECT_FALSE(p->tString[0]->tStyle);
}

TEST_F(TwoRuns, InsertTakesTheStyleBeforeThePoint) {
  // The position is the number of characters before the new text, so 3 puts X after "abc" and at
  // the end of the bold run, not at the start of the italic one.
  p->insert(3, "X");
  EXPECT_EQ(runs(p), "abcX|de");
  p->insert(0, "Y");
  EXPECT_EQ(runs(p), "YabcX|de");
  // dirtyAt is a position from 1, so an insertion in front of everything gives 1, not 0.
  EXPECT_EQ(p->dirtyAt, 1);
  p->insert(INT_MAX, "Z");
  EXPECT_EQ(runs(p), "YabcX|deZ");
}

TEST_F(TwoRuns, CopyTable) {
  TraceCapture trace;
  struct Case {
    Integer at, count;
    bool nil;
    String runs;
    Ref<textStyle> firstStyle;
  };
  // A start below 1 is raised to 1 with its count kept, so {0, 2} gives "ab". Position 6 still
  // gives an empty run in the last style, and 7 gives nil. A count of 0 or less gives an empty run
  // in the style of the character at the start: bold at 3, italic at 4.
  std::vector<Case> cases = {
      {2, 3, false, "bc|d", bold},    {6, 1, false, "", italic},       {7, 1, true, "", nullptr},
      {0, 2, false, "ab", bold},      {4, 0, false, "", italic},       {1, 0, false, "", bold},
      {2, 0, false, "", bold},        {5, 0, false, "", italic},       {1, INT_MAX, false, "abc|de", bold},
      {INT_MIN, 1, false, "a", bold}, {INT_MAX, 1, true, "", nullptr}, {3, -4, false, "", bold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at << ", " << c.count);
    Ref<paragObj> r = p->copy(c.at, c.count);
    ASSERT_EQ(r.isNil(), c.nil);
    if (!r) continue;
    EXPECT_EQ(runs(r), c.runs);
    // Compared by address: the copy shares the style object of the run it was cut from.
    EXPECT_EQ(r->tString[0]->tStyle.get(), c.firstStyle.get());
    EXPECT_FALSE(isA<hyperString>(r->tString[0]) && c.count == 0);
  }
  EXPECT_EQ(p->copy(2, 3)->length(), 4);
  EXPECT_EQ(runs(p), "abc|de") << "the source is unchanged";
  EXPECT_TRUE(trace.has("                ########  at < 1 dans paragObj.COPY()  :: 0"));
}

TEST_F(TwoRuns, CollapsedCopyInsideALinkGivesAPlainRun) {
  Ref<paragObj> q = parag({run("ab", bold), make<hyperString>(1, "p", "cd", italic)});
  Ref<paragObj> r = q->copy(3, 0);
  ASSERT_EQ(r->tString.size(), 1u);
  EXPECT_FALSE(isA<hyperString>(r->tString[0]));
  EXPECT_EQ(r->tString[0]->tStyle.get(), italic.get());
}

TEST_F(TwoRuns, ClearTable) {
  struct Case {
    Integer at, count;
    bool nilIfEmpty, nil;
    String runs;
  };
  // With nilIfEmpty, a clear that would remove all the text returns nil and leaves the paragraph
  // as it was, hence "abc|de" in the nil rows. Without it the paragraph is emptied. A start past
  // the end or a negative count removes nothing, and a count too large stops at the end.
  std::vector<Case> cases = {
      {1, 6, true, true, "abc|de"},       {1, 5, true, true, "abc|de"},
      {1, 5, false, false, ""},           {2, 3, false, false, "a|e"},
      {1, INT_MAX, true, true, "abc|de"}, {INT_MIN, 2, false, false, "c|de"},
      {4, INT_MAX, false, false, "abc"},  {INT_MAX, 3, false, false, "abc|de"},
      {2, -1, false, false, "abc|de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at << ", " << c.count << ", " << c.nilIfEmpty);
    Ref<paragObj> q = parag({run("abc", bold), run("de", italic)});
    Ref<paragObj> r = q->clear(c.at, c.count, c.nilIfEmpty);
    EXPECT_EQ(r.isNil(), c.nil);
    EXPECT_EQ(runs(q), c.runs);
  }
  Ref<paragObj> q = parag({run("abc", bold), run("de", italic)});
  q->clear(1, 5, false);
  EXPECT_FALSE(q->tString[0]->tStyle) << "a paragraph emptied this way has one plain run";
  Ref<paragObj> q2 = parag({run("abc", bold), run("de", italic)});
  q2->clear(2, 3, false);
  // The first character removed was at 2, so that is where the paragraph becomes dirty.
  EXPECT_EQ(q2->dirtyAt, 2);
}

TEST(ParagObj, ClearKeepsEmptyRunsAndSimplifies) {
  Ref<textStyle> bold = style(true), italic = style(false, true);
  Ref<paragObj> p = parag({run("", bold), run("abc", italic)});
  // All the characters go, yet the result is not nil and one run stays, in the bold of the empty
  // run that stood first. After clear(1, 5, false) above, the remaining run has no style at all.
  EXPECT_TRUE(p->clearNil(1, 3));
  EXPECT_EQ(p->tString.size(), 1u);
  EXPECT_EQ(p->tString[0]->tStyle.get(), bold.get());
  Ref<paragObj> q = parag({run("ab", bold), run("c", italic), run("de", bold)});
  // Removing "c" takes its italic run away, and the two bold neighbours, now side by side, join.
  q->clear(3, 1, false);
  EXPECT_EQ(runs(q), "abde");
}

TEST(ParagObj, MergeAndSimplify) {
  Ref<textStyle> bold = style(true), italic = style(false, true), bold2 = style(true);
  Ref<paragObj> a = parag({run("ab", bold)});
  a->pStyle = make<paragStyle>();
  a->pStyle->align = 3;
  Ref<paragObj> b = parag({run("cd", bold2), run("ef", italic)});
  b->pStyle = make<paragStyle>();
  // bold and bold2 are separate objects with equal values, which is enough for "ab" and "cd" to
  // join at the seam.
  a->merge(b);
  EXPECT_EQ(runs(a), "abcd|ef");
  EXPECT_EQ(a->pStyle->align, 3);
  EXPECT_EQ(a->dirtyAt, 1);
  a->merge(a);
  EXPECT_EQ(runs(a), "abcd|ef|abcd|ef") << "merging into itself walks a copy of the list";
  Ref<paragObj> c = parag({make<hyperString>(1, "x", "l", bold), run("u")});
  // Two runs without style join here, at the seam of a merge, while simplify() leaves such a pair
  // apart in the last case below.
  c->merge(parag({run("v")}));
  EXPECT_EQ(runs(c), "l|uv");
  struct Case {
    Ref<paragObj> p;
    String after;
  };
  // An empty run in another style is kept and holds its neighbours apart; an empty run of equal
  // style is absorbed.
  for (Case k : std::vector<Case>{{parag({run("a", bold), run("", italic), run("b", bold)}), "a||b"},
                                  {parag({run("a", bold), run("", bold2), run("b", bold)}), "ab"},
                                  {parag({run("a"), run("b")}), "a|b"}}) {
    k.p->simplify();
    EXPECT_EQ(runs(k.p), k.after);
  }
}

TEST(ParagObj, RunsJoinOnlyWithTheSameIdentifierAndAttachedValue) {
  // Each call makes a new style object, so the runs below can join only by equal values, never by
  // sharing one object.
  auto marked = [](Integer id, const Variant& attached = Variant()) {
    Ref<textStyle> s = style(true);
    s->ID = id;
    s->tSpecial = attached;
    return s;
  };
  const Variant point = make<bPoint>(3, 4);
  struct Case {
    const char* name;
    Ref<textStyle> first, second;
    String after;
  };
  // Attached points compare by their coordinates, and attached texts by their exact letters, case
  // included.
  const std::vector<Case> cases = {
      {"identifiers differ", marked(3), marked(8, point), "abc|def"},
      {"one identifier only", marked(3), marked(0), "abc|def"},
      {"same identifier", marked(3), marked(3), "abcdef"},
      {"neither has one", marked(0), marked(0), "abcdef"},
      {"one attached value only", marked(3), marked(3, point), "abc|def"},
      {"the same attached object", marked(3, point), marked(3, point), "abcdef"},
      {"equal points", marked(3, point), marked(3, make<bPoint>(3, 4)), "abcdef"},
      {"other points", marked(3, point), marked(3, make<bPoint>(5, 6)), "abc|def"},
      {"texts differing in case", marked(0, "Note"), marked(0, "note"), "abc|def"},
      {"equal texts", marked(0, "note"), marked(0, "note"), "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<paragObj> p = parag({run("abc", c.first), run("def", c.second)});
    p->simplify();
    EXPECT_EQ(runs(p), c.after);
    EXPECT_EQ(p->tString[0]->tStyle.get(), c.first.get());
    // Joining paragraphs follows the same rule.
    Ref<paragObj> a = parag({run("abc", c.first)});
    a->merge(parag({run("def", c.second)}));
    EXPECT_EQ(runs(a), c.after);
  }
  // A link run never joins a plain run of its style, on either side.
  Ref<textStyle> same = marked(0);
  Ref<paragObj> p = parag({run("a", same), make<hyperString>(1, "x", "l", same), run("b", same)});
  p->simplify();
  EXPECT_EQ(runs(p), "a|l|b");
}

TEST(ParagObj, DuplicateIsIndependent) {
  Ref<textStyle> bold = style(true);
  Ref<paragObj> p = parag({run("ab", bold), make<hyperString>(2, "f", "cd", bold)});
  p->pStyle = make<paragStyle>();
  p->pStyle->pageFeed = true;
  p->pStyle->ID = 3;
  p->presenterData = Variant(make<textStyle>());
  p->dirtyAt = 5;
  // The copy gets its own runs and paragraph style but shares the text style objects. What belongs
  // to the original's place and layout is reset: presenterData, dirtyAt, pageFeed and the
  // paragraph style's ID.
  Ref<paragObj> d = p->duplicate();
  EXPECT_TRUE(d->presenterData.isNil());
  EXPECT_EQ(d->dirtyAt, 0);
  EXPECT_NE(d->tString[0].get(), p->tString[0].get());
  EXPECT_EQ(d->tString[0]->tStyle.get(), bold.get());
  EXPECT_TRUE(isA<hyperString>(d->tString[1]));
  EXPECT_NE(d->pStyle.get(), p->pStyle.get());
  EXPECT_FALSE(d->pStyle->pageFeed);
  EXPECT_EQ(d->pStyle->ID, 0);
}

TEST(ParagObjStyling, RangeWithStyleObject) {
  Ref<textStyle> bold = style(true), other = style(true);
  Ref<paragObj> p = parag({run("abcdef")});
  p->textStyleApply(3, 2, bold);
  EXPECT_EQ(runs(p), "ab|cd|ef");
  EXPECT_EQ(p->tString[1]->tStyle.get(), bold.get());
  EXPECT_EQ(p->dirtyAt, 3);
  Ref<textStyle> plain = style();
  Ref<paragObj> q = parag({run("ab", plain), run("cd", bold), run("ef", plain)});
  Ref<textString> cd = q->tString[1];
  q->textStyleApply(3, 2, bold);
  EXPECT_EQ(runs(q), "ab|cd|ef");
  EXPECT_NE(q->tString[1].get(), cd.get()) << "a touched run is replaced by a new slice";
  // The range 3 to 5 covers "cd" and the "e" of the next run. That run is split, and "e" joins
  // "cd" because both now have the same style.
  q->textStyleApply(3, 3, bold);
  EXPECT_EQ(runs(q), "ab|cde|f");
  Ref<paragObj> r = parag({run("ab", bold), run("cd", plain)});
  // "other" equals "bold" in value, so the slice joins the run before it, and the joined run keeps
  // the style object of the first.
  r->textStyleApply(3, 2, other);
  EXPECT_EQ(runs(r), "abcd");
  EXPECT_EQ(r->tString[0]->tStyle.get(), bold.get());
  r->dirtyAt = 0;
  r->textStyleApply(1, 0, plain);
  EXPECT_EQ(r->dirtyAt, 0) << "a count of 0 changes nothing";
  // The start is raised to 1 before the count applies. Were the two simply added, the range would
  // end at -1, before the first character.
  r->textStyleApply(INT_MIN, INT_MAX, plain);
  EXPECT_EQ(runs(r), "abcd");
  EXPECT_EQ(r->tString[0]->tStyle.get(), plain.get());
}

TEST(ParagObjStyling, BagKeepsWhatItDoesNotName) {
  Ref<paragObj> p = parag({run("ab", style(false, false, 12)), run("cd", style(false, false, 14))});
  // A bag changes only what it names, run by run: the sizes 12 and 14 remain, so the runs still
  // differ and stay apart. The whole style object applied next replaces everything, and they join.
  p->textStyleApply(1, 4, make<someParams>(std::initializer_list<Variant>{"bold", true}));
  ASSERT_EQ(runs(p), "ab|cd");
  EXPECT_TRUE(p->tString[0]->tStyle->tBold);
  EXPECT_EQ(p->tString[0]->tStyle->tSize, 12);
  EXPECT_EQ(p->tString[1]->tStyle->tSize, 14);
  p->textStyleApply(1, 4, style(true, false, 10));
  EXPECT_EQ(runs(p), "abcd");
  // A bag holding only "align": the paragraph style changes, no run's style.
  Ref<textStyle> s = style();
  Ref<paragObj> q = parag({run("abcd", s)});
  // The alignment belongs to the whole paragraph even though the range is two characters, but
  // dirtyAt still records the start of the range.
  q->styleApply(2, 2, make<someParams>(std::initializer_list<Variant>{"align", 2}));
  EXPECT_EQ(q->pStyle->align, 2);
  EXPECT_EQ(q->dirtyAt, 2);
  EXPECT_EQ(runs(q), "abcd") << "the slices keep the style object and join again";
  EXPECT_EQ(q->tString[0]->tStyle.get(), s.get());
  Ref<paragStyle> before = q->pStyle;
  // The bag names nothing of a paragraph style, so the same object stays in place, yet the
  // paragraph is marked dirty from its first character.
  q->styleFromSome(make<someParams>(std::initializer_list<Variant>{"italic", true}));
  EXPECT_EQ(q->pStyle.get(), before.get());
  EXPECT_EQ(q->dirtyAt, 1);
}

TEST(ParagObjStyling, WholeParagraphAndRestrict) {
  TraceCapture trace;
  Ref<paragObj> p = parag({run("ab"), run("cd")});
  p->styleApply(Ref<paragStyle>());
  EXPECT_EQ(p->pStyle->align, 1);
  EXPECT_TRUE(trace.has("HUH paragOBJ is forced to a NIL pStyle..."));
  Ref<paragStyle> feed = make<paragStyle>();
  feed->pageFeed = true;
  p->styleApply(feed);
  EXPECT_FALSE(p->pStyle->pageFeed);
  Ref<textStyle> t = style(true);
  // Given a text style as well, styleApply() puts that object on every run.
  p->styleApply(feed, t);
  EXPECT_EQ(runs(p), "ab|cd") << "not joined";
  EXPECT_EQ(p->tString[1]->tStyle.get(), t.get());

  Ref<textStyle> verdanaBold = style(true, false, 12);
  Ref<textStyle> times = style(false, false, 14);
  times->tFont = "Times";
  Ref<paragObj> q = parag({run("x", verdanaBold), run("y")});
  // The bag's keys say which attributes to take from the given style; the 0 beside "font" is not
  // the value applied. A run without style is left without one.
  q->styleRestrict(nullptr, times, make<someParams>(std::initializer_list<Variant>{"font", 0}));
  EXPECT_EQ(q->tString[0]->tStyle->tFont, "Times");
  EXPECT_EQ(q->tString[0]->tStyle->tSize, 12);
  EXPECT_TRUE(q->tString[0]->tStyle->tBold);
  EXPECT_FALSE(q->tString[1]->tStyle);
  // "ALL" installs the given style object itself rather than a changed copy, and an empty bag,
  // further down, changes nothing.
  q->styleRestrict(nullptr, times, make<someParams>(std::initializer_list<Variant>{"ALL", 0}));
  EXPECT_EQ(q->tString[0]->tStyle.get(), times.get());
  Ref<textStyle> kept = q->tString[0]->tStyle;
  q->styleRestrict(nullptr, verdanaBold, make<someParams>());
  EXPECT_EQ(q->tString[0]->tStyle.get(), kept.get());
}

TEST(ParagObj, PlainTextHtmlAndDump) {
  TraceCapture trace;
  Ref<paragObj> p = parag({run("ab", style(true)), make<hyperString>(1, "d", "cd", nullptr)});
  // A link run gives its shown text like any other run.
  EXPECT_EQ(p->xtractData(), "abcd");
  EXPECT_EQ(make<paragObj>()->xtractData(), "");
  Ref<paragObj> h = parag({run("ab", style(true)), run("cd")});
  EXPECT_EQ(h->xtractHtml(""), "<b>ab</b>cd");
  Ref<paragObj> d = parag({run("a"), run("b")});
  d->dump("P ");
  std::vector<String> lines = trace.lines();
  ASSERT_EQ(lines.size(), 3u);
  // The backslash keeps the literal from holding the trigraph for a closing brace, which some
  // language modes would replace.
  EXPECT_NE(lines[0].find("<?? no style ?\?>"), String::npos);
  // The runs are numbered from 1, after one line that comes before them.
  EXPECT_EQ(lines[1].rfind("P 1 ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("P 2 ", 0), 0u);
}

}  // namespace
