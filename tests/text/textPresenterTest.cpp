// The laid-out text: its layout cache and geometry, the relayout after edits, copies, hit testing over
// paragraphs, caret moves by line, drawing of the selection, caret and pages, and styles.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "../foundation/traceCapture.h"
#include "foundation/textUtils.h"
#include "layoutSupport.h"
#include "text/textLocator.h"
#include "textSupport.h"

using namespace layoutTest;
using textTest::parag;
using textTest::run;

namespace {

// Counts the layouts of each paragraph.
class countingPresenter : public textPresenter {
 public:
  Ref<paragPresenter> paragRecalc(const Ref<paragObj>& p) override {
    ++laidOut[p.get()];
    ++total;
    return textPresenter::paragRecalc(p);
  }
  std::map<paragObj*, int> laidOut;
  int total = 0;
};

Ref<countingPresenter> counting(const String& text, double width, bool wrapOn) {
  Ref<countingPresenter> t = make<countingPresenter>();
  t->defaultTextStyle = sized(12);
  t->wrap = wrapOn;
  t->width = width;
  t->chopInParags(ReplaceAll(text, "¶", "\r"));
  t->recalcAfter(true);
  t->laidOut.clear();
  t->total = 0;
  return t;
}

TEST(TextPresenter, EmptyTextHasTheHeightOfAnEmptyParagraph) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->widthMinimum = 33;
  t->recalcAfter(false);
  EXPECT_EQ(t->height, 12);
  EXPECT_EQ(t->firstAscent, 9);
  EXPECT_EQ(t->width, 33);
  EXPECT_TRUE(t->needRedraw);
}

TEST(TextPresenter, WidthFollowsTheWidestParagraphWithoutWrapping) {
  layoutSurface s;
  Ref<countingPresenter> t = counting("abcdefghijkl¶abc", 0, false);
  EXPECT_EQ(t->biggestWidth, 120);
  t->setWidth(500);
  EXPECT_EQ(t->width, 120);
  EXPECT_EQ(t->total, 0) << "without wrapping only marked paragraphs are laid out";
  EXPECT_EQ(t->height, 24);

  // Wrapping on with no width: nothing is broken, the width stays the minimum.
  Ref<textPresenter> w = presenter(0, true);
  w->chopInParags("abcdefghijkl");
  w->recalcAfter(true);
  EXPECT_EQ(textPresenter::presenterOf(w->chops[0])->lineCount(), 1);
  EXPECT_EQ(w->width, 0);
}

TEST(TextPresenter, GeometrySetters) {
  layoutSurface s;
  Ref<countingPresenter> t = counting("aaaa bbbb cccc", 100, true);
  t->setWidthMinimum(50);
  t->setWidth(40);
  EXPECT_EQ(t->width, 100) << "below the minimum: ignored";
  t->setWrapAndWidth(40, true);
  EXPECT_EQ(t->width, 50) << "raised to the minimum";
  EXPECT_EQ(t->total, 1);
  t->total = 0;
  t->setWrapAndWidth(50, true);
  EXPECT_EQ(t->total, 0) << "nothing changes, nothing is laid out";
  t->setWidth(60);
  EXPECT_EQ(t->total, 1) << "wrapping: a new width lays everything out";
  EXPECT_EQ(textPresenter::presenterOf(t->chops[0])->lineCount(), 3);
  t->setWrap(false);
  EXPECT_EQ(t->width, 140);
  EXPECT_EQ(t->total, 2);

  Ref<countingPresenter> narrow = counting("aaaaaaaaaaaaaaaaaaaa", 200, true);
  narrow->setWidthMinimum(300);
  EXPECT_EQ(narrow->width, 300);
  EXPECT_EQ(narrow->total, 1);
  Ref<countingPresenter> wide = counting("aaaaaaaaaaaaaaaaaaaa", 400, true);
  wide->setWidthMinimum(300);
  EXPECT_EQ(wide->width, 400);
  EXPECT_EQ(wide->total, 0);
  EXPECT_EQ(wide->widthMinimum, 300);
}

TEST(TextPresenter, ContextChangesLayOutOnlyForANewZoom) {
  layoutSurface s;
  Ref<countingPresenter> t = counting("one¶two¶three", 0, false);
  Ref<bGContext> c = make<bGContext>();
  // Laid out without a context (zoom 0 noted): the first context lays it out.
  EXPECT_TRUE(t->setCtx(c));
  t->total = 0;
  EXPECT_FALSE(t->setCtx(make<bGContext>())) << "zoom 1 as at the last layout";
  EXPECT_EQ(t->total, 0);
  Ref<bGContext> z2 = make<bGContext>();
  z2->z = 2;
  EXPECT_TRUE(t->setCtx(z2));
  EXPECT_EQ(t->total, 3);
  EXPECT_EQ(t->lastZ, 2);
  EXPECT_FALSE(t->setCtx(nullptr));
  EXPECT_FALSE(t->ctx);
  // A fresh text: its first context lays it out.
  Ref<textPresenter> fresh = make<textPresenter>();
  fresh->chopInParags("x");
  EXPECT_TRUE(fresh->setCtx(c));
}

TEST(TextPresenter, EditsLayOutOnlyTheParagraphsTheyChange) {
  layoutSurface s;
  Ref<countingPresenter> t = counting("aaaa¶bbbb bbbb bbbb¶cccc", 60, true);
  Ref<paragObj> second = t->chops[1];
  EXPECT_EQ(t->height, 12 + 36 + 12);
  // Typing into the second paragraph.
  t->paste(8, 0, "x", nullptr);
  EXPECT_EQ(t->total, 1);
  EXPECT_EQ(t->laidOut[second.get()], 1);
  // Cutting inside it: back to two lines.
  t->total = 0;
  Ref<textObj> slice = t->cut(7, 10);
  EXPECT_EQ(t->total, 1);
  EXPECT_EQ(t->height, 12 + 12 + 12);
  EXPECT_EQ(t->touchedCHARS, (std::array<Integer, 3>{7, 10, 1}));
  // Return splits the paragraph: the two halves are laid out.
  t->total = 0;
  t->paste(8, 0, "\r", nullptr);
  EXPECT_EQ(t->chops.size(), 4u);
  EXPECT_EQ(t->total, 2);
  EXPECT_EQ(t->height, 48);
  for (const Ref<paragObj>& p : t->chops) {
    EXPECT_EQ(p->dirtyAt, 0);
    EXPECT_TRUE(textPresenter::presenterOf(p));
  }
}

TEST(TextPresenter, ChangeRecord) {
  Ref<textPresenter> t = make<textPresenter>();
  t->touchChars(4, 2, 2, true);
  t->touchChars(5, 0, 3, false);
  EXPECT_EQ(t->touchedCHARS, (std::array<Integer, 3>{5, 2, 3}));
  t->touchChars(5, 0, 3, true);
  EXPECT_EQ(t->touchedCHARS, (std::array<Integer, 3>{5, 0, 3}));
  t->touchRESETALL();
  EXPECT_EQ(t->touchedCHARS, (std::array<Integer, 3>{0, 0, 0}));
}

TEST(TextPresenter, CopiesAreLaidOutOnFirstNeed) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(60);
  t->chopInParags("aaaa bbbb cccc\rdd");
  t->recalcAfter(true);
  Ref<textPresenter> copy = t->clone();
  EXPECT_EQ(copy->height, t->height);
  EXPECT_EQ(copy->width, t->width);
  EXPECT_TRUE(copy->wrap);
  EXPECT_FALSE(textPresenter::presenterOf(copy->chops[0])) << "no layout until needed";
  // Hit testing and drawing a copy lay it out first.
  Ref<textLocator> loc = make<textLocator>();
  copy->char2Loc(11, loc);
  EXPECT_EQ(loc->wrapLine, 2);
  EXPECT_TRUE(textPresenter::presenterOf(copy->chops[1]));
  Ref<textPresenter> second = make<textPresenter>();
  second->becomes(t);
  second->draw(s.surface, 0, 0, 0);
  EXPECT_EQ(s.surface->drawn.size(), 4u);
  // A text edited through the model alone is laid out again before it is drawn.
  t->textObj::paste(1, 0, "zz", nullptr);
  s.surface->drawn.clear();
  t->draw(s.surface, 0, 0, 0);
  EXPECT_EQ(Left(s.surface->drawn[0].text, 2), "zz");
}

TEST(TextPresenter, PeekAndDump) {
  layoutSurface s;
  TraceCapture tc;
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("hello\rworld");
  t->recalcAfter(true);
  EXPECT_EQ(t->peekAt(2, 3), "ell");
  EXPECT_EQ(t->peekAt(7, 3), "wor");
  EXPECT_EQ(t->peekAt(99, 3), "");
  t->dumpSEG();
}

// ---- hit testing over paragraphs

TEST(TextPresenterHit, FindsTheParagraph) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("ab\rcd");
  t->recalcAfter(true);
  Ref<textLocator> loc = make<textLocator>();
  struct Case {
    Integer ch;
    Integer parag;
    double x, y;
    Integer kept;
  };
  // Past the end: placed at the end, the position clamped to length + 1.
  for (const Case& c : std::vector<Case>{
           {3, 0, 20, 0, 3}, {4, 1, 0, 12, 4}, {1, 0, 0, 0, 1}, {6, 1, 20, 12, 6}, {60, 1, 20, 12, 6}}) {
    SCOPED_TRACE(c.ch);
    t->char2Loc(c.ch, loc);
    EXPECT_EQ(loc->pgiNo, c.parag);
    EXPECT_EQ(loc->x, c.x);
    EXPECT_EQ(loc->y, c.y);
    EXPECT_EQ(loc->ch, c.kept);
    EXPECT_EQ(loc->src.lock().get(), t.get());
  }
  struct Click {
    double x, y;
    Integer ch, parag;
  };
  std::vector<Click> clicks = {
      {15, -5, 1, 0},  // above the text
      {0, 40, 6, 1},   // below the text: its end
      {25, 12, 3, 0},  // on the boundary: the first paragraph
      {0, 12.5, 4, 1}, {12, 13, 5, 1}, {99, 5, 3, 0},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.y);
    t->loc2char(c.x, c.y, loc);
    EXPECT_EQ(loc->ch, c.ch);
    EXPECT_EQ(loc->pgiNo, c.parag);
  }
  // A text without paragraphs answers from its empty paragraph.
  Ref<textPresenter> empty = presenter(0, false);
  empty->loc2char(40, 40, loc);
  EXPECT_EQ(loc->ch, 1);
  empty->char2Loc(7, loc);
  EXPECT_EQ(loc->x, 0);
  EXPECT_EQ(loc->h, 12);
}

TEST(TextPresenterHit, CaretMovesByWrapLine) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(75);
  t->chopInParags("abcdef ghij");
  t->recalcAfter(true);
  ASSERT_EQ(textPresenter::presenterOf(t->chops[0])->segLON, (std::vector<Integer>{7, 4}));
  Ref<textLocator> loc = make<textLocator>();
  struct Case {
    Integer from, direction, to;
  };
  for (const Case& c : std::vector<Case>{{5, 1, 12},
                                         {12, -1, 5},
                                         {3, -1, 1},
                                         {9, 1, 12},
                                         {12, 1, 12},
                                         {7, 1, 12},
                                         {2, 1, 9},
                                         {8, -1, 1},
                                         {4, 0, 4}}) {
    SCOPED_TRACE(c.from);
    loc->setCH(c.from);
    t->caretChangeWrapline(loc, c.direction);
    EXPECT_EQ(loc->ch, c.to);
    EXPECT_EQ(loc->pleaseRefresh, 1);
  }
  t->char2Loc(8, loc);
  EXPECT_EQ(loc->wrapLine, 1);
  // Up from the first line of a paragraph: the last line of the one above, column kept or its end.
  Ref<textPresenter> two = presenter(75);
  two->chopInParags("abcdef ghij\rabcdefgh");
  two->recalcAfter(true);
  loc->setCH(13 + 3);
  two->caretChangeWrapline(loc, -1);
  EXPECT_EQ(loc->ch, 8 + 3);
  loc->setCH(13 + 6);
  two->caretChangeWrapline(loc, -1);
  EXPECT_EQ(loc->ch, 8 + 4);
  Ref<textPresenter> empty = presenter(75);
  loc->setCH(5);
  empty->caretChangeWrapline(loc, 1);
  EXPECT_EQ(loc->ch, 1);
}

TEST(TextPresenterHit, PlacesSortedLocatorsInOnePass) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("ab\rcd\ref");
  t->recalcAfter(true);
  std::vector<Ref<textLocator>> locs;
  for (Integer ch : {1, 2, 2, 4, 5, 8, 30}) {
    Ref<textLocator> l = make<textLocator>();
    l->setCH(ch);
    locs.push_back(l);
  }
  locs[4]->pleaseRefresh = 0;
  locs[4]->x = -77;
  t->char2Loc(locs);
  struct Want {
    Integer parag;
    double x;
  };
  std::vector<Want> want = {{0, 0}, {0, 10}, {0, 10}, {1, 0}, {0, -77}, {2, 10}, {2, 20}};
  for (size_t i = 0; i < locs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(locs[i]->pgiNo, want[i].parag);
    EXPECT_EQ(locs[i]->x, want[i].x);
    if (i != 4) {
      EXPECT_EQ(locs[i]->pleaseRefresh, 0);
    }
  }
  EXPECT_EQ(locs[6]->ch, 9) << "the position is clamped to length + 1";
  // A text without paragraphs: the first pending locator is placed and copied into the others.
  Ref<textPresenter> empty = presenter(0, false);
  std::vector<Ref<textLocator>> e;
  for (Integer ch : {3, 9}) {
    Ref<textLocator> l = make<textLocator>();
    l->setCH(ch);
    e.push_back(l);
  }
  empty->char2Loc(e);
  EXPECT_EQ(e[1]->ch, 1);
  EXPECT_EQ(e[1]->h, 12);
  empty->char2Loc(std::vector<Ref<textLocator>>{});
}

TEST(TextPresenterHit, TheCaretAfterACutOfTheLastCharacterStaysOnItsLine) {
  layoutSurface s;
  for (const char* text : {"abc ", "abc"}) {
    SCOPED_TRACE(text);
    const Integer n = Len(String(text));
    // Room for three characters, or for none: the last cut takes the space after what fits, or the one
    // character a line with room for none holds.
    Ref<textPresenter> t = presenter(n == 4 ? 35 : 5);
    t->chopInParags(text);
    t->recalcAfter(true);
    const Integer lines = n == 4 ? 1 : 3;
    EXPECT_EQ(textPresenter::presenterOf(t->chops[0])->lineCount(), lines);
    EXPECT_EQ(t->height, 12 * lines);
    Ref<textLocator> loc = make<textLocator>();
    t->char2Loc(n + 1, loc);
    EXPECT_EQ(loc->wrapLine, lines - 1);
    EXPECT_EQ(loc->y, 12 * (lines - 1));
    EXPECT_EQ(loc->x, n == 4 ? 40 : 10);
  }
}

TEST(TextPresenterHit, PositionsFromOutsideAreClamped) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("hello world");
  t->recalcAfter(true);
  Ref<textLocator> end = make<textLocator>(), loc = make<textLocator>();
  t->char2Loc(12, end);
  struct Case {
    Integer ch, kept;
    double x;
  };
  for (const Case& c :
       std::vector<Case>{{1000, 12, end->x}, {INT_MAX, 12, end->x}, {INT_MIN, 1, 0}, {0, 1, 0}}) {
    SCOPED_TRACE(c.ch);
    t->char2Loc(c.ch, loc);
    EXPECT_EQ(loc->ch, c.kept);
    EXPECT_EQ(loc->x, c.x);
  }

  // A move by one line from a position beyond either end starts from that end.
  Ref<textPresenter> wrapped = presenter(75);
  wrapped->chopInParags("abcdef ghij");
  wrapped->recalcAfter(true);
  struct Move {
    Integer from, direction, to;
  };
  for (const Move& m : std::vector<Move>{{INT_MIN, 1, 8}, {INT_MAX, 1, 12}, {INT_MAX, -1, 5}, {-5, -1, 1}}) {
    SCOPED_TRACE(m.from);
    loc->setCH(m.from);
    wrapped->caretChangeWrapline(loc, m.direction);
    EXPECT_EQ(loc->ch, m.to);
    wrapped->char2Loc(m.from, loc);
    wrapped->caretChangeWrapline(loc, m.direction);
    EXPECT_EQ(loc->ch, m.to);
  }

  // The batch: positions at the ends of the range, also out of order after others.
  Ref<textPresenter> three = presenter(0, false);
  three->chopInParags("ab\rcd\ref");
  three->recalcAfter(true);
  std::vector<Ref<textLocator>> locs;
  for (Integer ch : {1, 5, INT_MIN, INT_MAX}) {
    Ref<textLocator> l = make<textLocator>();
    l->setCH(ch);
    locs.push_back(l);
  }
  three->char2Loc(locs);
  struct Want {
    Integer ch, parag;
    double x;
  };
  std::vector<Want> want = {{1, 0, 0}, {5, 1, 10}, {1, 0, 0}, {9, 2, 20}};
  for (size_t i = 0; i < locs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(locs[i]->ch, want[i].ch);
    EXPECT_EQ(locs[i]->pgiNo, want[i].parag);
    EXPECT_EQ(locs[i]->x, want[i].x);
    EXPECT_EQ(locs[i]->pleaseRefresh, 0);
  }
}

// ---- drawing

Ref<textLocator> place(double x, double y, double h, Integer ch, Integer parag = 0, Integer line = 0) {
  Ref<textLocator> l = make<textLocator>();
  l->x = x;
  l->y = y;
  l->h = h;
  l->ch = ch;
  l->pgiNo = parag;
  l->wrapLine = line;
  return l;
}

TEST(TextPresenterDraw, Selection) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(200);
  Color c(0xAABBCC);
  t->drawSelection(s.surface, 100, 50, c, place(40, 0, 12, 5), place(10, 0, 12, 2));
  ASSERT_EQ(s.surface->filled.size(), 1u);
  const Filled& f = s.surface->filled[0];
  EXPECT_EQ(std::vector<double>({f.x, f.y, f.w, f.h}), std::vector<double>({109, 49, 32, 14}));
  EXPECT_EQ(f.colour, c);
  EXPECT_FALSE(f.oval);
  // From the middle of line 1 to the middle of line 3: three rectangles overlapping by one unit.
  s.surface->filled.clear();
  t->drawSelection(s.surface, 0, 0, c, place(30, 12, 12, 10, 0, 1), place(50, 36, 12, 30, 0, 3));
  ASSERT_EQ(s.surface->filled.size(), 3u);
  const Filled &a = s.surface->filled[0], &b = s.surface->filled[1], &d = s.surface->filled[2];
  EXPECT_EQ(std::vector<double>({a.x, a.y, a.w, a.h}), std::vector<double>({29, 11, 172, 13}));
  EXPECT_EQ(std::vector<double>({b.x, b.y, b.w, b.h}), std::vector<double>({-1, 23, 202, 14}));
  EXPECT_EQ(std::vector<double>({d.x, d.y, d.w, d.h}), std::vector<double>({-1, 36, 52, 14}));
  EXPECT_EQ(a.y + a.h - 1, b.y);
  EXPECT_EQ(b.y + b.h - 1, d.y);
}

TEST(TextPresenterDraw, Caret) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(200);
  t->drawCaret(s.surface, 100, 50, false, Color(0), place(7, 12, 12, 3));
  EXPECT_TRUE(s.surface->filled.empty());
  t->drawCaret(s.surface, 100, 50, true, Color(0xFF0000), place(7, 12, 12, 3));
  ASSERT_EQ(s.surface->filled.size(), 1u);
  const Filled& f = s.surface->filled[0];
  EXPECT_EQ(std::vector<double>({f.x, f.y, f.w, f.h}), std::vector<double>({107, 61, 1, 14}));
}

// Paragraphs of one line each, with their style names; returns the paragraphs drawn page by page.
std::vector<std::vector<String>> pages(const std::vector<std::pair<String, String>>& paragraphs,
                                       double room) {
  layoutSurface s;
  testSupport::Restore<bool> flag(textUtils::presenterWasChapter);
  Ref<textPresenter> t = presenter(500);
  for (const auto& [name, text] : paragraphs) {
    Ref<paragObj> p = parag({run(text, sized(12))});
    p->pStyle = make<paragStyle>();
    p->pStyle->name = name;
    t->chops.push_back(p);
  }
  t->recalcAfter(true);
  std::vector<std::vector<String>> out;
  Ref<textLocator> loc = make<textLocator>();
  loc->inactive = true;
  for (int guard = 0; guard < 20 && (loc->inactive || out.empty()); ++guard) {
    // Counted without a surface first, then drawn from the same start.
    Ref<textLocator> start = make<textLocator>(loc);
    t->drawInto(nullptr, 0, 0, 0, room, loc);
    Ref<textLocator> again = make<textLocator>(start);
    s.surface->drawn.clear();
    t->drawInto(s.surface, 0, 0, 0, room, again);
    EXPECT_EQ(again->pgiNo, loc->pgiNo);
    EXPECT_EQ(again->wrapLine, loc->wrapLine);
    std::vector<String> page;
    for (const Drawn& d : s.surface->drawn) page.push_back(d.text);
    out.push_back(page);
    if (!loc->inactive) {
      EXPECT_EQ(loc->pgiNo, Integer(t->chops.size()));
    }
  }
  return out;
}

TEST(TextPresenterDraw, PagesBreakAtChaptersAndFormFeeds) {
  using P = std::vector<std::vector<String>>;
  EXPECT_EQ(pages({{"texte", "a"}, {"chapitre", "b"}, {"chapitre", "c"}, {"texte", "d"}}, 500),
            (P{{"a"}, {"b", "c", "d"}}));
  EXPECT_EQ(pages({{"texte",
                    "\x0C"
                    "a"},
                   {"texte", "b"},
                   {"texte",
                    "\x0C"
                    "c"}},
                  500),
            (P{{"\x0C"
                "a",
                "b"},
               {"\x0C"
                "c"}}));
  // A full page: each line is 12 high.
  EXPECT_EQ(pages({{"texte", "a"}, {"texte", "b"}, {"texte", "c"}}, 30), (P{{"a", "b"}, {"c"}}));
  EXPECT_EQ(pages({{"chapitre", "a"}}, 500), (P{{"a"}}));
}

TEST(TextPresenterDraw, AParagraphWithoutLayoutIsLaidOutWhenItIsPlaced) {
  layoutSurface s;
  testSupport::Restore<bool> flag(textUtils::presenterWasChapter);
  Ref<textPresenter> t = presenter(500);
  for (const char* text : {"a", "b"}) t->chops.push_back(parag({run(text, sized(12))}));
  t->recalcAfter(true);
  // Added to the model after the layout: the page that places it lays it out first.
  t->chops.push_back(parag({run("z", sized(12))}));
  for (Integer start : {0, 2}) {
    SCOPED_TRACE(start);
    Ref<textLocator> loc = make<textLocator>();
    loc->pgiNo = start;
    s.surface->drawn.clear();
    t->drawInto(s.surface, 0, 0, 0, 500, loc);
    ASSERT_FALSE(s.surface->drawn.empty());
    EXPECT_EQ(s.surface->drawn.back().text, "z");
    EXPECT_FALSE(loc->inactive);
    EXPECT_EQ(loc->pgiNo, 3);
  }
}

TEST(TextPresenterDraw, DrawIntoPastTheEndDrawsNothing) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(100);
  t->chopInParags("a\rb");
  Ref<textLocator> loc = make<textLocator>();
  for (Integer past : {2, 9, -1}) {
    loc->pgiNo = past;
    loc->inactive = true;
    t->drawInto(s.surface, 0, 0, 0, 100, loc);
    EXPECT_FALSE(loc->inactive);
  }
  EXPECT_TRUE(s.surface->drawn.empty());
}

// The grid surface, counting the bounds tests asked of it.
class askedSurface : public gridGraphics {
 public:
  bool inView(double x, double y, double w, double h) const override {
    ++asked;
    return gridGraphics::inView(x, y, w, h);
  }
  mutable int asked = 0;
};

TEST(TextPresenterDraw, OnlyTheParagraphsInSightAreLookedAt) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(100);
  String all;
  for (int i = 0; i < 1000; ++i) all += (i ? "\r" : "") + String("p") + std::to_string(i);
  t->chopInParags(all);
  t->recalcAfter(true);
  std::vector<double> heights;
  for (const Ref<paragObj>& p : t->chops) heights.push_back(layoutOf(p)->height);
  ASSERT_GT(heights[0], 0);
  // A whole top is searched (a few tests); a top with a fraction is walked from the start.
  struct {
    double y, viewTop, viewBottom;
    bool searched;
  } cases[] = {{0, 5000, 5100, true},   {0, -50, 30, true},       {0, 1e6, 2e6, true},
               {40, 9990, 12000, true}, {0.5, 5000, 5100, false}, {-300, 0, 40, true}};
  for (const auto& c : cases) {
    auto surface = make<askedSurface>();
    surface->viewTop = c.viewTop;
    surface->viewBottom = c.viewBottom;
    t->draw(surface, 0, c.y, 0);
    // What a walk of every paragraph would draw: each one that meets the band, at its own top.
    std::vector<String> expected;
    double top = c.y;
    for (size_t i = 0; i < heights.size(); ++i) {
      if (top + heights[i] >= c.viewTop && top <= c.viewBottom) expected.push_back("p" + std::to_string(i));
      top += heights[i];
    }
    std::vector<String> drawn;
    for (const Drawn& d : surface->drawn) drawn.push_back(d.text);
    EXPECT_EQ(drawn, expected) << c.y << " " << c.viewTop;
    if (c.searched) {
      EXPECT_LT(surface->asked, 30 + 2 * int(expected.size())) << c.y << " " << c.viewTop;
    }
  }
}

// ---- styles

Ref<someParams> bag(std::initializer_list<Variant> pairs) {
  return make<someParams>(pairs);
}

TEST(TextPresenterStyles, PasteStyle) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("ab\rcd");
  t->recalcAfter(true);
  t->pasteStyle(2, 3, bag({"bold", true, "align", 2, "size", 20}));
  EXPECT_EQ(textTest::shape(t), "a|b¶c|d");
  EXPECT_TRUE(t->chops[0]->tString[1]->tStyle->tBold);
  EXPECT_TRUE(t->chops[1]->tString[0]->tStyle->tBold);
  EXPECT_EQ(t->chops[0]->pStyle->align, 2);
  EXPECT_EQ(t->chops[1]->pStyle->align, 2);
  // Laid out again: the bigger characters make the lines taller.
  EXPECT_EQ(t->height, 40);
  EXPECT_EQ(t->touchedCHARS[0], 2);

  // An empty text: only the default styles change.
  Ref<textPresenter> empty = presenter(0, false);
  empty->pasteStyle(1, 0, bag({"size", 20}));
  EXPECT_EQ(empty->defaultTextStyle->tSize, 20);
  EXPECT_EQ(empty->height, 20);
  // From 0 over the whole text: the default styles too; from 1: every character but not the defaults.
  Ref<textPresenter> whole = presenter(0, false);
  whole->chopInParags("ab\rcd");
  whole->pasteStyle(0, whole->length(), bag({"size", 18}));
  EXPECT_EQ(whole->defaultTextStyle->tSize, 18);
  EXPECT_EQ(whole->chops[1]->tString[0]->tStyle->tSize, 18);
  Ref<textPresenter> chars = presenter(0, false);
  chars->chopInParags("ab\rcd");
  chars->pasteStyle(1, chars->length(), bag({"size", 18}));
  EXPECT_EQ(chars->defaultTextStyle->tSize, 12);
  EXPECT_EQ(chars->chops[1]->tString[0]->tStyle->tSize, 18);
  t->pasteStyle(1, 1, nullptr);
}

TEST(TextPresenterStyles, WholeParagraphs) {
  layoutSurface s;
  struct Case {
    Integer first, last;
    std::vector<Integer> aligns;
  };
  for (const Case& c : std::vector<Case>{{2, 1, {1, 3, 1}}, {-1, 9, {3, 3, 3}}, {1, -1, {1, 3, 3}}}) {
    Ref<textPresenter> t = presenter(0, false);
    t->chopInParags("a\rb\rc");
    t->wholeStyle(1, c.first, c.last, bag({"align", 3}));
    std::vector<Integer> aligns;
    for (const Ref<paragObj>& p : t->chops) aligns.push_back(p->pStyle ? p->pStyle->align : 1);
    EXPECT_EQ(aligns, c.aligns);
    EXPECT_EQ(t->defaultParagStyle->align, 3);
  }
  Ref<textPresenter> t = presenter(0, false);
  t->chopInParags("a\rb");
  Ref<paragObj> model = make<paragObj>();
  t->paragStyleApply(model);
  EXPECT_FALSE(t->chops[0]->pStyle);
  model->pStyle = make<paragStyle>();
  model->pStyle->dyBefore = 5;
  t->paragStyleApply(model);
  EXPECT_EQ(t->chops[0]->pStyle->dyBefore, 5);
  EXPECT_NE(t->chops[0]->pStyle.get(), model->pStyle.get());
  EXPECT_FALSE(t->chops[1]->pStyle);
  EXPECT_EQ(t->height, 12 + 5 + 12);
  t->paragStyleApplyToAll(model);
  EXPECT_EQ(t->chops[1]->pStyle->dyBefore, 5);
  EXPECT_NE(t->chops[0]->pStyle.get(), t->chops[1]->pStyle.get());
  EXPECT_EQ(t->height, 34);
}

}  // namespace

namespace {

// After edits, the places found through the layout index agree with those of a copy laid out afresh.
TEST(TextPresenterHit, PlacesStayRightAcrossEdits) {
  layoutSurface s;
  Ref<textPresenter> t = presenter(60);
  t->chopInParags("aaaa bbbb\rcc\rdddd eeee ffff\rg\rhh");
  t->recalcAfter(true);
  struct Edit {
    Integer at, length;
    String text;
  };
  std::vector<Edit> edits = {
      {3, 0, "xyz"}, {12, 0, "\r"},     {5, 8, ""}, {1, 0, "\r"},     {20, 0, "long words here"},
      {2, 30, ""},   {4, 0, "p\rq\rr"}, {3, 9, ""}, {99, 0, "\rend"}, {0, 2, "\r\r"}};
  Ref<textObj> three = make<textObj>();
  three->chopInParags("one\rtwo two\rthree", nullptr, sized(12));
  for (size_t k = 0; k < edits.size() + 2; ++k) {
    SCOPED_TRACE(k);
    if (k < edits.size())
      t->paste(edits[k].at, edits[k].length, edits[k].text, nullptr);
    else if (k == edits.size())
      t->paste(6, 1, three);
    else
      t->clear(2, 14);
    Ref<textPresenter> fresh = t->clone();
    fresh->recalcAfter(true);
    Ref<textLocator> a = make<textLocator>(), b = make<textLocator>();
    for (Integer ch = 0; ch <= t->length() + 2; ++ch) {
      t->char2Loc(ch, a);
      fresh->char2Loc(ch, b);
      EXPECT_EQ(std::make_tuple(a->pgiNo, a->wrapLine, a->x, a->y),
                std::make_tuple(b->pgiNo, b->wrapLine, b->x, b->y))
          << ch;
    }
    for (double y = -5; y < t->height + 10; y += 3) {
      t->loc2char(25, y, a);
      fresh->loc2char(25, y, b);
      EXPECT_EQ(std::make_pair(a->ch, a->pgiNo), std::make_pair(b->ch, b->pgiNo)) << y;
    }
  }
}

// The model edited behind the presenter's back (no layout after it), then maybe an edit of the
// presenter elsewhere: places found afterwards are those of a text laid out from scratch.
TEST(TextPresenterHit, PlacesFollowAModelEditedDirectly) {
  layoutSurface s;
  struct Case {
    size_t parag;
    Integer at, removed;
    String inserted;
    Integer editAt;  // presenter edit after it; -1: none
  };
  const std::vector<Case> cases = {
      {1, 1, 0, "xxxxxxxxx", -1}, {1, 1, 0, "xxxxxxxxx", 40}, {2, 1, 6, "", 40},
      {0, 2, 0, "yy yy yy", 38},  {3, 0, 0, "long words", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parag);
    SCOPED_TRACE(c.editAt);
    Ref<textPresenter> t = presenter(60);
    t->chopInParags("aaaa bbbb\rcc\rdddd eeee ffff\rg\rhh\rii ii\rjj");
    t->recalcAfter(true);
    Ref<paragObj> p = t->chops[c.parag];
    if (c.removed > 0) p->clear(c.at, c.removed, false);
    if (!c.inserted.empty()) p->insert(c.at, c.inserted);
    if (c.editAt >= 0) t->paste(c.editAt, 0, "z", nullptr);
    Ref<textPresenter> fresh = t->clone();
    fresh->recalcAfter(true);
    Ref<textLocator> a = make<textLocator>(), b = make<textLocator>();
    for (Integer ch = 0; ch <= t->length() + 1; ++ch) {
      t->char2Loc(ch, a);
      fresh->char2Loc(ch, b);
      EXPECT_EQ(std::make_tuple(a->pgiNo, a->wrapLine, a->x, a->y),
                std::make_tuple(b->pgiNo, b->wrapLine, b->x, b->y))
          << ch;
    }
    for (double y = -5; y < fresh->height + 10; y += 3) {
      t->loc2char(25, y, a);
      fresh->loc2char(25, y, b);
      EXPECT_EQ(std::make_pair(a->ch, a->pgiNo), std::make_pair(b->ch, b->pgiNo)) << y;
    }
  }
}

}  // namespace

TEST(TextPresenter, ANewWidthLaysOutAgainOnlyWhatItChanges) {
  // Unwrapped lines do not depend on the width, also when the text let its lines go (as a text read from
  // its store does): a new width of an unwrapped text lays nothing out again. Each case ends as the same
  // text laid out at once at the new settings.
  struct Case {
    const char* name;
    bool wrapBefore, wrapAfter, released;
    bool laysOut;
  };
  const std::vector<Case> cases = {
      {"unwrapped", false, false, false, false},
      {"unwrapped, lines let go", false, false, true, false},
      {"wrapped", true, true, false, true},
      {"wrapped, lines let go", true, true, true, true},
      {"wrapping turned on", false, true, true, true},
      {"wrapping turned off", true, false, true, true},
  };
  const String text = "aaaa bbbb cccc dddd¶ee ff¶¶gggg";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layoutSurface s;
    Ref<countingPresenter> t = counting(text, 100, c.wrapBefore);
    if (c.released) t->releaseLines();
    t->setWrapAndWidth(60, c.wrapAfter);
    EXPECT_EQ(t->total > 0, c.laysOut) << t->total << " paragraph layouts";
    // Asking the same settings again lays nothing out.
    t->total = 0;
    t->setWrapAndWidth(60, c.wrapAfter);
    EXPECT_EQ(t->total, 0);
    Ref<countingPresenter> fresh = counting(text, 60, c.wrapAfter);
    EXPECT_EQ(t->width, fresh->width);
    EXPECT_EQ(t->height, fresh->height);
    EXPECT_EQ(t->biggestWidth, fresh->biggestWidth);
    EXPECT_EQ(t->firstAscent, fresh->firstAscent);
  }
}
