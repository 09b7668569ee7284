// Line layout: how a paragraph is broken into lines and segments, with what widths and heights.
#include <gtest/gtest.h>

#include <algorithm>

#include "layoutSupport.h"
#include "text/paragCalculator.h"
#include "textSupport.h"

using namespace layoutTest;
using textTest::parag;
using textTest::run;

namespace {

struct Seg {
  Integer ts, at, lon;
  bool operator==(const Seg&) const = default;
};

std::vector<Seg> segments(const paragPresenter& pp) {
  std::vector<Seg> s;
  for (size_t i = 0; i < pp.segTS.size(); ++i) s.push_back({pp.segTS[i], pp.segAT[i], pp.segLON[i]});
  return s;
}

// Lays the paragraph out alone in a text of that width.
Ref<paragPresenter> layout(const Ref<paragObj>& p, double width, bool wrapOn = true,
                           const Ref<paragStyle>& ps = nullptr) {
  Ref<textPresenter> t = presenter(width, wrapOn);
  p->pStyle = ps;
  t->chops.push_back(p);
  t->recalcAfter(true);
  return layoutOf(p);
}

// The segments cover every character of every run once, in order.
void expectCoverage(const Ref<paragObj>& p, const paragPresenter& pp) {
  Integer runIndex = 0, next = 1;
  for (size_t s = 0; s < pp.segTS.size(); ++s) {
    if (pp.segTS[s] != runIndex) {
      EXPECT_EQ(next, p->tString[size_t(runIndex)]->length() + 1) << "run " << runIndex << " left unfinished";
      EXPECT_EQ(pp.segTS[s], runIndex + 1);
      runIndex = pp.segTS[s];
      next = 1;
    }
    EXPECT_EQ(pp.segAT[s], next) << "segment " << s;
    next += pp.segLON[s];
  }
  if (!p->tString.empty()) {
    EXPECT_EQ(runIndex, Integer(p->tString.size()) - 1);
    EXPECT_EQ(next, p->tString.back()->length() + 1);
  }
  Integer lines = Integer(pp.lnWRAP.size());
  EXPECT_EQ(Integer(pp.lnW.size()), lines);
  EXPECT_EQ(Integer(pp.lnH.size()), lines);
  EXPECT_EQ(Integer(pp.lnASC.size()), lines);
  if (lines) {
    EXPECT_EQ(pp.lnWRAP.back(), Integer(pp.segTS.size()) - 1);
  }
}

TEST(ParagCalculator, OneLineWithoutWrapping) {
  layoutSurface s;
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyBefore = 3;
  ps->dyAfter = 4;
  ps->dyLine = 5;
  for (auto [width, wrapOn] : std::vector<std::pair<double, bool>>{{0, true}, {-5, true}, {30, false}}) {
    SCOPED_TRACE(width);
    Ref<paragObj> p = parag({run("ab ", sized(12)), run("cdefgh", sized(20))});
    Ref<paragPresenter> pp = layout(p, width, wrapOn, ps);
    EXPECT_EQ(segments(*pp), (std::vector<Seg>{{0, 1, 3}, {1, 1, 6}}));
    EXPECT_EQ(pp->lnWRAP, std::vector<Integer>{1});
    EXPECT_EQ(pp->lnW, std::vector<double>{90});
    EXPECT_EQ(pp->lnH, std::vector<double>{20});
    EXPECT_EQ(pp->lnASC, std::vector<double>{17});
    EXPECT_EQ(pp->widthUnwrap, 90);
    // No line spacing on one line.
    EXPECT_EQ(pp->height, 3 + 4 + 20);
  }
}

TEST(ParagCalculator, EmptyParagraphs) {
  layoutSurface s;
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyBefore = 3;
  ps->dyAfter = 4;
  ps->dyLine = 5;
  Ref<paragPresenter> none = layout(make<paragObj>(), 100, true, ps);
  EXPECT_EQ(none->lnWRAP, std::vector<Integer>{-1});
  EXPECT_TRUE(none->segTS.empty());
  EXPECT_EQ(none->lnW, std::vector<double>{0});
  EXPECT_EQ(none->lnH, std::vector<double>{0});
  EXPECT_EQ(none->lnASC, std::vector<double>{0});
  EXPECT_EQ(none->height, 3 + 4 + 5);

  Ref<paragPresenter> emptyRun = layout(parag({run("", sized(20))}), 100);
  EXPECT_EQ(segments(*emptyRun), (std::vector<Seg>{{0, 1, 0}}));
  EXPECT_EQ(emptyRun->lnH, std::vector<double>{20});
  EXPECT_EQ(emptyRun->lnASC, std::vector<double>{17});
}

TEST(ParagCalculator, BreaksLines) {
  layoutSurface s;
  struct Case {
    const char* name;
    std::vector<String> runs;
    double width;
    std::vector<Seg> segs;
    std::vector<Integer> wraps;
    std::vector<double> widths;
  };
  std::vector<Case> cases = {
      {"everything fits, trailing space counted", {"hello world "}, 200, {{0, 1, 12}}, {0}, {120}},
      {"cut after the last space that fits", {"hello world"}, 75, {{0, 1, 6}, {0, 7, 5}}, {0, 1}, {50, 50}},
      // hello fits, hello with its space does not: no break in the fitting part; the cut keeps the
      // characters that fit and the space after them, which draws nothing.
      {"space at the edge", {"hello world"}, 55, {{0, 1, 6}, {0, 7, 5}}, {0, 1}, {50, 50}},
      // A cut without a break character holds only the characters that fit.
      {"word longer than the line",
       {"abcdefghij"},
       35,
       {{0, 1, 3}, {0, 4, 3}, {0, 7, 3}, {0, 10, 1}},
       {0, 1, 2, 3},
       {30, 30, 30, 10}},
      {"a cut never holds a character that does not fit",
       {"abcd"},
       35,
       {{0, 1, 3}, {0, 4, 1}},
       {0, 1},
       {30, 10}},
      // A cut that takes the text's last character ends the paragraph: no empty line follows. With room
      // for none, each line holds one character, and its width is that character's.
      {"room for no character", {"abc"}, 5, {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}}, {0, 1, 2}, {10, 10, 10}},
      {"the last character is the space after what fits", {"abc "}, 35, {{0, 1, 4}}, {0}, {30}},
      {"empty runs after the cut join its line",
       {"ab", "c ", ""},
       35,
       {{0, 1, 2}, {1, 1, 2}, {2, 1, 0}},
       {2},
       {30}},
      {"a cut inside a run before the last",
       {"abcd", "ef"},
       35,
       {{0, 1, 3}, {0, 4, 1}, {1, 1, 2}},
       {0, 2},
       {30, 30}},
      {"a cut before the last run", {"abc ", "ef"}, 35, {{0, 1, 4}, {0, 5, 0}, {1, 1, 2}}, {0, 2}, {30, 20}},
      // Nothing of the overflowing run fits after the first: it starts the next line whole.
      {"no character of the next run fits",
       {"abc", "defg"},
       35,
       {{0, 1, 3}, {1, 1, 3}, {1, 4, 1}},
       {0, 1, 2},
       {30, 30, 10}},
      {"a space before ! is no break", {"ab !cd"}, 45, {{0, 1, 4}, {0, 5, 2}}, {0, 1}, {40, 20}},
      {"a run exactly as wide as the line stays", {"abcd", "ef"}, 60, {{0, 1, 4}, {1, 1, 2}}, {1}, {60}},
      {"break in an earlier run", {"ab ", "cdefgh"}, 65, {{0, 1, 3}, {0, 4, 0}, {1, 1, 6}}, {0, 2}, {20, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<paragObj> p = make<paragObj>();
    for (const String& r : c.runs) p->tString.push_back(run(r, sized(12)));
    Ref<paragPresenter> pp = layout(p, c.width);
    EXPECT_EQ(segments(*pp), c.segs);
    EXPECT_EQ(pp->lnWRAP, c.wraps);
    EXPECT_EQ(pp->lnW, c.widths);
    expectCoverage(p, *pp);
    double sum = 0;
    for (double w : pp->lnW) sum += w;
    EXPECT_EQ(pp->widthUnwrap, sum);
  }
}

TEST(ParagCalculator, ACutWithoutBreakKeepsWholeClustersThatFit) {
  layoutSurface s;
  // Texts given cluster by cluster: every character is 10 wide on this surface, marks and joiners too.
  struct Case {
    const char* what;
    std::vector<String> clusters;
  };
  const std::vector<Case> cases = {
      {"letters with marks", {"e\xCC\x81", "a", "o\xCC\x88\xCC\x81", "e\xCC\x81", "u", "e\xCC\x80"}},
      {"Thai",
       {"\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88", "\xE0\xB8\x81", "\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3",
        "\xE0\xB8\xA1", "\xE0\xB8\x81\xE0\xB8\xB1"}},
      {"emoji joined and flags",
       {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
        "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", "\xF0\x9F\x98\x80", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    String text;
    std::vector<Integer> cuts{0};
    for (int i = 0; i < 4; ++i)
      for (const String& cl : c.clusters) {
        text += cl;
        cuts.push_back(cuts.back() + Len(cl));
      }
    for (double width : {5.0, 25.0, 35.0, 55.0, 75.0}) {
      SCOPED_TRACE(width);
      Ref<paragObj> p = parag({run(text, sized(12))});
      Ref<paragPresenter> pp = layout(p, width);
      expectCoverage(p, *pp);
      Integer start = 0;
      for (Integer i = 0; i < pp->lineCount(); ++i) {
        Integer first, last;
        ASSERT_TRUE(pp->lineSegments(i, first, last));
        const Integer n = pp->nbCharOneLine(first, last), end = start + n;
        EXPECT_NE(std::find(cuts.begin(), cuts.end(), end), cuts.end())
            << "line " << i << " ends inside a cluster";
        // What the line holds is what it measures; it fits, unless it is the one cluster a line must hold.
        EXPECT_EQ(pp->lnW[size_t(i)], 10.0 * n);
        const bool oneCluster = std::upper_bound(cuts.begin(), cuts.end(), start)[0] == end;
        if (!oneCluster) {
          EXPECT_LT(pp->lnW[size_t(i)], width) << "line " << i;
        }
        EXPECT_GT(n, 0);
        start = end;
      }
      EXPECT_EQ(start, Len(text));
    }
  }
}

TEST(ParagCalculator, LineHeightsAreTheMaximaOfTheLinesOwnStyles) {
  layoutSurface s;
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dyLine = 2;
  ps->dyBefore = 1;
  ps->dyAfter = 1;
  // The first run's empty rest opens line 1 and counts in its height; the tall run pushed to line 2
  // does not count for line 1.
  Ref<paragObj> p = parag({run("ab ", sized(24)), run("cdefgh ", sized(12)), run("xy", sized(30))});
  Ref<paragPresenter> pp = layout(p, 75, true, ps);
  EXPECT_EQ(segments(*pp), (std::vector<Seg>{{0, 1, 3}, {0, 4, 0}, {1, 1, 7}, {1, 8, 0}, {2, 1, 2}}));
  EXPECT_EQ(pp->lnWRAP, (std::vector<Integer>{0, 2, 4}));
  EXPECT_EQ(pp->lnH, (std::vector<double>{24, 24, 30}));
  EXPECT_EQ(pp->lnASC, (std::vector<double>{21, 21, 27}));
  // Spacing below every line, the last included.
  EXPECT_EQ(pp->height, 1 + 1 + (24 + 2) + (24 + 2) + (30 + 2));
}

TEST(ParagCalculator, FirstLineIndent) {
  layoutSurface s;
  struct Case {
    double dxFirst;
    std::vector<Integer> firstLon;
  };
  for (const Case& c : std::vector<Case>{{20, {7, 2}}, {0, {9}}, {-20, {9}}}) {
    SCOPED_TRACE(c.dxFirst);
    Ref<paragStyle> ps = make<paragStyle>();
    ps->dxFirst = c.dxFirst;
    Ref<paragPresenter> pp = layout(parag({run("aaaaaaaaa", sized(12))}), 100, true, ps);
    EXPECT_EQ(pp->segLON, c.firstLon);
  }
  // Later lines have the whole width: 7 characters on the first line (80 free), 10 on the next.
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dxFirst = 25;
  Ref<paragPresenter> pp = layout(parag({run(String(20, 'a'), sized(12))}), 105, true, ps);
  EXPECT_EQ(pp->segLON, (std::vector<Integer>{7, 10, 3}));
}

TEST(ParagCalculator, IndentsWiderThanTheTextGiveOneCharacterPerLine) {
  layoutSurface s;
  struct Case {
    double left, right, first;
    std::vector<String> runs;
  };
  std::vector<Case> cases = {
      {80, 40, 0, {"abc"}},
      {200, 0, 0, {"", "ab", ""}},
      {60, 60, -10, {"a b", "", "cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + c.first);
    Ref<paragStyle> ps = make<paragStyle>();
    ps->dxLeft = c.left;
    ps->dxRight = c.right;
    ps->dxFirst = c.first;
    Ref<paragObj> p = make<paragObj>();
    Integer chars = 0;
    for (const String& r : c.runs) {
      p->tString.push_back(run(r, sized(12)));
      chars += Len(r);
    }
    Ref<paragPresenter> pp = layout(p, 100, true, ps);
    expectCoverage(p, *pp);
    // Every line holds at most one character, and the layout ended.
    for (size_t i = 0; i < pp->lnWRAP.size(); ++i) {
      Integer first, last;
      ASSERT_TRUE(pp->lineSegments(Integer(i), first, last));
      EXPECT_LE(pp->nbCharOneLine(first, last), 1);
    }
    EXPECT_LE(Integer(pp->lnWRAP.size()), chars + 2);
  }
  // A first-line indent wider than the text: one character on the first line only.
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dxFirst = 150;
  Ref<paragPresenter> pp = layout(parag({run("abc", sized(12))}), 100, true, ps);
  EXPECT_EQ(pp->segLON, (std::vector<Integer>{1, 2}));
}

TEST(ParagCalculator, RunsWithoutStyleAreMeasuredInTheTextsDefaultStyle) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->defaultTextStyle = sized(18);
  Ref<paragObj> p = parag({run("abc")});
  t->chops.push_back(p);
  t->recalcAfter(true);
  EXPECT_EQ(layoutOf(p)->lnH, std::vector<double>{18});
  t->defaultTextStyle = nullptr;
  t->recalcAfter(true);
  // A default textStyle: size 14.
  EXPECT_EQ(layoutOf(p)->lnH, std::vector<double>{14});
}

TEST(ParagCalculator, OneCalculatorServesEveryParagraph) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(100);
  t->chopInParags("one\rtwo\rthree");
  t->recalcAfter(true);
  Ref<paragCalculator> c = t->pCalculator;
  ASSERT_TRUE(c);
  t->setWidth(50);
  EXPECT_EQ(t->pCalculator.get(), c.get());
  EXPECT_EQ(c->pgo.get(), t->chops.back().get());
  EXPECT_EQ(c->pgi.get(), layoutOf(t->chops.back()).get());
}

}  // namespace
