// The paragraph presenter: where lines are placed and drawn, the chapter mark, the flow into pages, and
// hit testing within a paragraph; with the text locator it fills.
#include <gtest/gtest.h>

#include "../foundation/traceCapture.h"
#include "layoutSupport.h"
#include "text/hyperHelper.h"
#include "text/textLocator.h"
#include "text/textUtils_parag.h"
#include "textSupport.h"

using namespace layoutTest;
using textTest::parag;
using textTest::run;

namespace {

// The later cases fix what align means: 1 is left, 2 centred and 3 right. The other values are in
// pixels and may be fractional.
Ref<paragStyle> pstyle(double left, double right, double first, Integer align) {
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dxLeft = left;
  ps->dxRight = right;
  ps->dxFirst = first;
  ps->align = align;
  return ps;
}

// A text of one paragraph of runs in size 12, laid out at the width.
Ref<textPresenter> oneParagraph(const Ref<paragObj>& p, double width, const Ref<paragStyle>& ps = nullptr) {
  Ref<textPresenter> t = presenter(width, true);
  // A null ps replaces the paragraph's style too, and the paragraph then falls back on the default
  // paragraph style, as StylesAtRunBoundaries checks. The layout has to come after both this and
  // the push: the run is only measured and broken into lines by recalcAfter.
  p->pStyle = ps;
  t->chops.push_back(p);
  t->recalcAfter(true);
  return t;
}

// pleaseRefresh says which half of a locator is stale: 1 after the position was set, so the
// coordinates must be computed, and 2 after the coordinates were set, so the position must be.
// Moving by an offset leaves the request as it was.
TEST(TextLocator, CopiesAndRefreshRequests) {
  Ref<textLocator> a = make<textLocator>();
  EXPECT_EQ(a->toStr(), "CHLOC:[    0    ] False PEEK=NIL");
  a->setCH(5);
  EXPECT_EQ(a->pleaseRefresh, 1);
  Ref<textLocator> b = make<textLocator>();
  b->pleaseRefresh = 2;
  // Without a presenter, becomes copies the position but keeps the receiver's own request, here 2.
  // Given a presenter, it leaves the request at 1 and records the presenter as the source.
  b->becomes(a);
  EXPECT_EQ(b->ch, 5);
  EXPECT_EQ(b->pleaseRefresh, 2);
  Ref<textPresenter> t = make<textPresenter>();
  b->becomes(a, t);
  EXPECT_EQ(b->pleaseRefresh, 1);
  // The source is held weakly, so the locator does not keep the presenter alive and lock() is
  // needed to reach it.
  EXPECT_EQ(b->src.lock().get(), t.get());
  b->moveBy(3, 4);
  EXPECT_EQ(b->x, 3);
  EXPECT_EQ(b->y, 4);
  EXPECT_EQ(b->pleaseRefresh, 1);
  b->setXY(7, 8);
  EXPECT_EQ(b->pleaseRefresh, 2);
  b->needChar2Loc();
  EXPECT_EQ(b->pleaseRefresh, 1);
  // A copy made by the constructor starts with no request, although b itself still asks for 1.
  Ref<textLocator> c = make<textLocator>(b);
  EXPECT_EQ(c->x, 7);
  EXPECT_EQ(c->pleaseRefresh, 0);
  EXPECT_THROW(c->becomes(Ref<textLocator>()), NilObjectException);
}

TEST(ParagPresenter, PlacesLines) {
  layoutSurface s;
  struct Case {
    const char* name;
    double x, textWidth;
    Ref<paragStyle> ps;
    String text;
    std::vector<double> starts;
  };
  // Characters in size 12 are 10 wide. Centred: the 10 characters take 100 of the 300 left after
  // the margin, so they start at 10 + 100 = 110; right aligned, at 310 - 100 = 210. The first-line
  // indent of 20 plays no part in either. Left aligned, each fraction is dropped before adding: 5
  // + 10 + 4 = 19, then 5 + 10 = 15, where rounding down the sum 16.2 would give 16.
  std::vector<Case> cases = {
      {"centred", 0, 310, pstyle(10, 0, 20, 2), "abcdefghij", {110}},
      {"right", 0, 310, pstyle(10, 0, 20, 3), "abcdefghij", {210}},
      {"left with fractions", 5.5, 100, pstyle(10.7, 0, 4, 1), "aaaa bbbb", {19, 15}},
      {"no width: left whatever the alignment", 0, 0, pstyle(10, 0, 5, 3), "abc", {15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<textPresenter> t = oneParagraph(parag({run(c.text, sized(12))}), c.textWidth, c.ps);
    // The surface accumulates what is drawn, so it is emptied to keep the previous case's starts
    // out of this one.
    s.surface->drawn.clear();
    t->draw(s.surface, c.x, 0, 0);
    std::vector<double> starts;
    for (const Drawn& d : s.surface->drawn) starts.push_back(d.x);
    EXPECT_EQ(starts, c.starts);
  }
}

TEST(ParagPresenter, BaselinesTakeWholeSpacings) {
  layoutSurface s;
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyBefore = 6.8;
  ps->dyLine = 2.9;
  // At width 60 the text of 90 breaks after its space, giving two lines. The spacings 6.8 and 2.9
  // count as 6 and 2.
  Ref<textPresenter> t = oneParagraph(parag({run("aaaa bbbb", sized(12))}), 60, ps);
  t->draw(s.surface, 0, 100, 0);
  ASSERT_EQ(s.surface->drawn.size(), 2u);
  // Tops 106 and 106 + 12 + 2; ascent 9.
  EXPECT_EQ(s.surface->drawn[0].y, 115);
  EXPECT_EQ(s.surface->drawn[1].y, 129);
}

TEST(ParagPresenter, MaximumWidthCutsTheLine) {
  layoutSurface s;
  // The limit of 50 is used up run by run: "abc" takes 30 and is drawn without a limit of its own
  // (-1), "defg" starts at 30 with 20 left, and "h" would start at 70, beyond the limit, so it is
  // not drawn at all.
  Ref<textPresenter> t = oneParagraph(parag({run("abc", sized(12)), run("defg", sized(12)), run("h")}), 0);
  t->draw(s.surface, 0, 0, 50);
  ASSERT_EQ(s.surface->drawn.size(), 2u);
  EXPECT_EQ(s.surface->drawn[0].text, "abc");
  EXPECT_EQ(s.surface->drawn[0].maxWidth, -1);
  EXPECT_EQ(s.surface->drawn[1].text, "defg");
  EXPECT_EQ(s.surface->drawn[1].x, 30);
  EXPECT_EQ(s.surface->drawn[1].maxWidth, 20);
}

TEST(ParagPresenter, LinksAreAnnouncedOnceAndDrawnInTheirColour) {
  layoutSurface s;
  Ref<hyperString> link = make<hyperString>(1, "d7", "next page", sized(12));
  Ref<paragObj> p = parag({run("see ", sized(12)), link, run(" end", sized(12))});
  // The link is broken over two lines.
  Ref<textPresenter> t = oneParagraph(p, 90);
  // "see " takes 40 of the 90, so "next " ends the first line and "page" opens the second. The
  // link is still listed once, with one zone for each of its two pieces.
  t->draw(s.surface, 0, 0, 0);
  ASSERT_TRUE(t->hyperSpy);
  ASSERT_EQ(t->hyperSpy->agents.size(), 1u);
  EXPECT_EQ(t->hyperSpy->agents[0].get(), link.get());
  EXPECT_TRUE(link->zone && link->zone->w() > 0);
  EXPECT_TRUE(link->zone2 && link->zone2->w() > 0);
  EXPECT_FALSE(textPresenter::presenterOf(p)->hyperSpy) << "the spy is only lent";
  // Drawing again lists the links of the second drawing only.
  t->draw(s.surface, 0, 0, 0);
  EXPECT_EQ(t->hyperSpy->agents.size(), 1u);
}

TEST(ParagPresenter, ChapterMarks) {
  layoutSurface s;
  // This flag lives outside any presenter and outlasts the test, so it is held by a guard here.
  testSupport::Restore<bool> flag(textUtils::presenterWasChapter);
  Ref<textPresenter> t = presenter(300);
  std::vector<String> names = {"texte", "chapitre", "CHAPITRE", "Chapitre", "texte", "chapitre", "texte"};
  for (const String& n : names) {
    // The seventh paragraph opens with a form feed. Its literal is split in two because "\x0Cfeed"
    // would read f, e, e and d as further hexadecimal digits of the escape.
    Ref<paragObj> p = parag({run(n == "texte" && t->chops.size() == 6 ? "\x0C"
                                                                        "feed"
                                                                      : "x",
                                 sized(12))});
    p->pStyle = make<paragStyle>();
    p->pStyle->name = n;
    t->chops.push_back(p);
  }
  t->recalcAfter(true);
  t->draw(s.surface, 0, 0, 0);
  std::vector<double> tops;
  for (const Filled& f : s.surface->filled) {
    EXPECT_TRUE(f.oval);
    EXPECT_EQ(f.colour, Color(0x999999));
    EXPECT_EQ(f.w, 6);
    // The ovals are 6 wide, so adding 3 to a corner gives the centre. The centres lie on the
    // paragraph's top edge, and the dots stand 12 apart around the middle of the 300 width. The
    // chapters at indexes 2 and 3 directly follow another chapter and get no dots.
    tops.push_back(f.y + 3);
  }
  // Paragraphs 1, 5 and the form feed of 6, each 12 high: three dots each.
  EXPECT_EQ(tops, (std::vector<double>{12, 12, 12, 60, 60, 60, 72, 72, 72}));
  ASSERT_GE(s.surface->filled.size(), 3u);
  EXPECT_EQ(s.surface->filled[0].x + 3, 150 - 12);
  EXPECT_EQ(s.surface->filled[1].x + 3, 150);
  EXPECT_EQ(s.surface->filled[2].x + 3, 150 + 12);
}

TEST(ParagPresenter, OutOfViewParagraphsAreSkipped) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(100);
  t->chopInParags("one\rtwo\rthree");
  t->recalcAfter(true);
  // The band from 13 to 20 reaches only the middle paragraph: the first ends above it and the last
  // begins below it.
  s.surface->viewTop = 13;
  s.surface->viewBottom = 20;
  t->draw(s.surface, 0, 0, 0);
  ASSERT_EQ(s.surface->drawn.size(), 1u);
  EXPECT_EQ(s.surface->drawn[0].text, "two");
}

TEST(ParagPresenter, FlowsIntoPages) {
  layoutSurface s;
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyLine = 2;
  ps->dyBefore = 4;
  ps->dyAfter = 6;
  Ref<paragObj> p = parag({run("aaaa bbbb cccc", sized(10))});
  Ref<textPresenter> t = oneParagraph(p, 50, ps);
  Ref<paragPresenter> pp = layoutOf(p);
  ASSERT_EQ(pp->lineCount(), 3);
  Ref<textLocator> loc = make<textLocator>();
  // The locator carries the flow from one page to the next: wrapLine is the index of the next line
  // to place, and inactive stays true while lines remain. The same locator must therefore be
  // passed to the next call.
  pp->drawInto(s.surface, t, p, 0, 0, 25, loc);
  ASSERT_EQ(s.surface->drawn.size(), 2u);
  // Tops 4 and 16, ascent 7.
  EXPECT_EQ(s.surface->drawn[0].y, 11);
  EXPECT_EQ(s.surface->drawn[1].y, 23);
  EXPECT_TRUE(loc->inactive);
  EXPECT_EQ(loc->wrapLine, 2);

  s.surface->drawn.clear();
  pp->drawInto(s.surface, t, p, 0, 0, 25, loc);
  ASSERT_EQ(s.surface->drawn.size(), 1u);
  // The space before the paragraph is taken only on its first page, so the baseline is the ascent
  // alone, 7 instead of 11. The height used is 10 for the line, 2 for line spacing and 6 after the
  // paragraph, 18 in all.
  EXPECT_EQ(s.surface->drawn[0].y, 7);
  EXPECT_EQ(loc->wrapLine, 3);
  EXPECT_EQ(loc->h, 18);
  EXPECT_EQ(loc->y, 12);
  EXPECT_FALSE(loc->inactive);

  // Without a surface the flow only counts.
  Ref<textLocator> count = make<textLocator>();
  pp->drawInto(nullptr, t, p, 0, 0, 25, count);
  EXPECT_EQ(count->wrapLine, 2);
  EXPECT_TRUE(count->inactive);

  // A paragraph without runs: nothing drawn, its spacing taken.
  Ref<paragObj> none = make<paragObj>();
  Ref<textPresenter> t2 = oneParagraph(none, 50, ps);
  s.surface->drawn.clear();
  Ref<textLocator> l2 = make<textLocator>();
  layoutOf(none)->drawInto(s.surface, t2, none, 0, 0, 25, l2);
  t2->draw(s.surface, 0, 0, 0);
  EXPECT_TRUE(s.surface->drawn.empty());
  EXPECT_EQ(l2->h, 4 + 2 + 6);
}

// Apart from the calls themselves nothing is checked: the test passes when drawing, both hit-test
// directions and the page flow come through damaged arrays without a crash or an exception.
TEST(ParagPresenter, LinesWhoseIndexesDoNotFitAreSkipped) {
  layoutSurface s;
  Ref<paragObj> p = parag({run("abc", sized(12)), run("def", sized(12))});
  Ref<textPresenter> t = oneParagraph(p, 0);
  Ref<paragPresenter> pp = layoutOf(p);
  struct Damage {
    const char* name;
    std::function<void(paragPresenter&)> apply;
  };
  std::vector<Damage> damages = {
      {"line past the segments", [](paragPresenter& q) { q.lnWRAP = {7}; }},
      {"negative line end", [](paragPresenter& q) { q.lnWRAP = {-5}; }},
      {"run index past the runs",
       [](paragPresenter& q) {
         q.segTS = {0, 9};
       }},
      {"negative run index",
       [](paragPresenter& q) {
         q.segTS = {-1, 1};
       }},
      {"segment arrays of different sizes", [](paragPresenter& q) { q.segLON = {3}; }},
      {"line arrays shorter than the lines", [](paragPresenter& q) { q.lnASC.clear(); }},
      {"more lines than heights",
       [](paragPresenter& q) {
         q.lnWRAP = {0, 1, 1, 1};
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    // Each damage must start from a sound layout, so the previous one is undone by laying out
    // again. pp was fetched once before the loop, which relies on the paragraph keeping the same
    // presenter across layouts.
    t->recalcAfter(true);
    d.apply(*pp);
    t->draw(s.surface, 0, 0, 0);
    Ref<textLocator> loc = make<textLocator>();
    pp->loc2char(t, p, 0, 0, 25, 5, loc);
    pp->char2loc(t, p, 0, 0, 5, loc);
    Ref<textLocator> page = make<textLocator>();
    pp->drawInto(s.surface, t, p, 0, 0, 100, page);
  }
}

// ---- hit testing

struct HitText {
  // Members are built in declaration order, so the surface exists before the constructor lays the
  // text out, and it is destroyed last.
  layoutSurface s;
  Ref<textPresenter> t;
  Ref<textLocator> loc = make<textLocator>();
  explicit HitText(const Ref<paragObj>& p, double width, const Ref<paragStyle>& ps = nullptr)
      : t(oneParagraph(p, width, ps)) {}
  // Both at and click fill the one shared locator and return a reference to it. A result must be
  // read before the next call, which overwrites it.
  textLocator& at(Integer ch) {
    t->char2Loc(ch, loc);
    return *loc;
  }
  textLocator& click(double x, double y) {
    t->loc2char(x, y, loc);
    return *loc;
  }
};

TEST(ParagPresenterHit, TwoWordsBrokenAfterTheSpace) {
  HitText h(parag({run("abcde fghij", sized(12))}), 65);
  ASSERT_EQ(layoutOf(h.t->chops[0])->segLON, (std::vector<Integer>{6, 5}));
  struct Case {
    Integer ch;
    Integer line;
    double x;
    Integer kept;
  };
  for (const Case& c : std::vector<Case>{
           {6, 0, 50, 6}, {7, 1, 0, 7}, {12, 1, 50, 12}, {1, 0, 0, 1}, {0, 0, 0, 1}, {99, 1, 50, 12}}) {
    SCOPED_TRACE(c.ch);
    textLocator& l = h.at(c.ch);
    EXPECT_EQ(l.wrapLine, c.line);
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.y, c.line * 12);
    EXPECT_EQ(l.h, 12);
    EXPECT_EQ(l.ch, c.kept) << "the position is clamped to the text";
    EXPECT_EQ(l.pleaseRefresh, 0);
  }
  // Right of line 0: after its space, on line 0.
  textLocator& r = h.click(200, 5);
  EXPECT_EQ(r.ch, 7);
  EXPECT_EQ(r.wrapLine, 0);
  EXPECT_EQ(r.x, 60);
  struct Click {
    double x, y;
    Integer ch, line;
  };
  std::vector<Click> clicks = {
      {-5, 5, 1, 0},                                                     // left of the first line
      {30, -3, 1, 0},                                                    // above the text
      {14, 5, 2, 0},  {15, 5, 2, 0},   {15.5, 5, 2, 0},  {16, 5, 3, 0},  // around the middle of "b"
      {25, 18, 9, 1}, {26, 18, 10, 1}, {500, 30, 12, 1},                 // below the text: its end
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.x);
    textLocator& l = h.click(c.x, c.y);
    EXPECT_EQ(l.ch, c.ch);
    EXPECT_EQ(l.wrapLine, c.line);
  }
}

TEST(ParagPresenterHit, TheSpacingBandBelongsToTheLineAbove) {
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyLine = 4;
  HitText h(parag({run("abcde fghij", sized(12))}), 65, ps);
  EXPECT_EQ(h.click(10, 16).wrapLine, 0);
  EXPECT_EQ(h.click(10, 17).wrapLine, 1);
  EXPECT_EQ(h.at(7).y, 16);
}

TEST(ParagPresenterHit, StylesAtRunBoundaries) {
  Ref<textStyle> bold = sized(12, true);
  Ref<textStyle> plain = sized(12);
  HitText h(parag({run("ab", bold), run("cd", plain)}), 0);
  // At x 20 the two runs meet. The position between them takes the style of the character before
  // it, so it is bold, and the plain style begins at position 4.
  textLocator& c = h.click(20, 5);
  EXPECT_EQ(c.ch, 3);
  EXPECT_EQ(c.peekTxStyle.get(), bold.get());
  textLocator& p3 = h.at(3);
  EXPECT_EQ(p3.x, 20);
  EXPECT_EQ(p3.peekTxStyle.get(), bold.get());
  EXPECT_EQ(h.at(4).peekTxStyle.get(), plain.get());
  EXPECT_EQ(h.at(5).peekTxStyle.get(), plain.get());
  // Before the first character: the default style, from both sides.
  EXPECT_EQ(h.at(1).peekTxStyle.get(), h.t->defaultTextStyle.get());
  EXPECT_EQ(h.click(-3, 5).peekTxStyle.get(), h.t->defaultTextStyle.get());
  // This click falls within the first letter, so it reports that letter's style, unlike one left
  // of the text, which reports the default.
  EXPECT_EQ(h.click(5, 5).peekTxStyle.get(), bold.get());
  EXPECT_EQ(h.click(99, 5).peekTxStyle.get(), plain.get());
  EXPECT_EQ(h.click(99, 5).peekPgStyle.get(), textUtils::getDefaultParagStyle().get());
}

TEST(ParagPresenterHit, ALineOpeningWithAnEmptySegment) {
  Ref<textStyle> first = sized(12);
  HitText h(parag({run("ab ", first), run("cdefgh", sized(12, true))}), 65);
  ASSERT_EQ(layoutOf(h.t->chops[0])->segLON, (std::vector<Integer>{3, 0, 6}));
  textLocator& start = h.click(0, 15);
  EXPECT_EQ(start.ch, 4);
  EXPECT_EQ(start.peekTxStyle.get(), h.t->defaultTextStyle.get());
  textLocator& near = h.click(5, 15);
  EXPECT_EQ(near.ch, 4);
  EXPECT_EQ(near.peekTxStyle.get(), first.get());
  EXPECT_EQ(h.click(25, 15).ch, 6);
}

TEST(ParagPresenterHit, AParagraphWithoutRuns) {
  HitText h(make<paragObj>(), 100);
  // The only position is 1, at x 0, wherever the click falls, even left of and far below the text.
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {50, 5}, {-9, 99}}) {
    textLocator& l = h.click(x, y);
    EXPECT_EQ(l.ch, 1);
    EXPECT_EQ(l.x, 0);
    EXPECT_EQ(l.peekTxStyle.get(), h.t->defaultTextStyle.get());
  }
  EXPECT_EQ(h.at(1).x, 0);
  EXPECT_EQ(h.at(1).peekTxStyle.get(), h.t->defaultTextStyle.get());
}

}  // namespace
