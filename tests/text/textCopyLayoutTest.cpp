// A copy that takes its source's layout: the same lines, places and drawing as the copy laid out anew,
// no paragraph laid out when it is bound at the width it was copied at, and no layout taken where the
// copy would be laid out otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "layoutSupport.h"
#include "store/pTextPresenter.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "textSupport.h"

using namespace layoutTest;
using textTest::parag;
using textTest::run;

namespace {

// Every array and figure of a paragraph's layout.
void expectSameLines(const paragPresenter& a, const paragPresenter& b, size_t i) {
  EXPECT_EQ(a.lnW, b.lnW) << i;
  EXPECT_EQ(a.segTS, b.segTS) << i;
  EXPECT_EQ(a.lnASC, b.lnASC) << i;
  EXPECT_EQ(a.lnH, b.lnH) << i;
  EXPECT_EQ(a.height, b.height) << i;
  EXPECT_EQ(a.segAT, b.segAT) << i;
  EXPECT_EQ(a.widthUnwrap, b.widthUnwrap) << i;
  EXPECT_EQ(a.lnWRAP, b.lnWRAP) << i;
  EXPECT_EQ(a.segLON, b.segLON) << i;
  EXPECT_EQ(a.segPXAt, b.segPXAt) << i;
  EXPECT_EQ(a.segPX, b.segPX) << i;
  EXPECT_EQ(a.segWZoom, b.segWZoom) << i;
  ASSERT_EQ(a.segW.size(), b.segW.size()) << i;
  for (size_t k = 0; k < a.segW.size(); ++k)
    EXPECT_TRUE(a.segW[k] == b.segW[k] || (a.segW[k] != a.segW[k] && b.segW[k] != b.segW[k])) << i;
}

// The copy against a copy of the same source laid out anew: figures, lines, every place, the drawing.
void expectLikeLaidOutAnew(const Ref<textPresenter>& copy, const Ref<textPresenter>& source,
                           layoutSurface& s) {
  Ref<textPresenter> anew = make<textPresenter>();
  anew->becomes(source);
  anew->recalcAfter(true);
  EXPECT_EQ(copy->height, anew->height);
  EXPECT_EQ(copy->width, anew->width);
  EXPECT_EQ(copy->biggestWidth, anew->biggestWidth);
  EXPECT_EQ(copy->firstAscent, anew->firstAscent);
  ASSERT_EQ(copy->chops.size(), anew->chops.size());
  for (size_t i = 0; i < copy->chops.size(); ++i) {
    Ref<paragPresenter> a = layoutOf(copy->chops[i]), b = layoutOf(anew->chops[i]);
    ASSERT_TRUE(a && b) << i;
    expectSameLines(*a, *b, i);
  }
  for (Integer ch = 1; ch <= copy->length() + 1; ++ch) {
    Ref<textLocator> la = make<textLocator>(), lb = make<textLocator>();
    copy->char2Loc(ch, la);
    anew->char2Loc(ch, lb);
    EXPECT_EQ(la->x, lb->x) << ch;
    EXPECT_EQ(la->y, lb->y) << ch;
    EXPECT_EQ(la->wrapLine, lb->wrapLine) << ch;
  }
  s.surface->drawn.clear();
  copy->draw(s.surface, 0, 0, 0);
  const std::vector<Drawn> drawnCopy = s.surface->drawn;
  s.surface->drawn.clear();
  anew->draw(s.surface, 0, 0, 0);
  ASSERT_EQ(drawnCopy.size(), s.surface->drawn.size());
  for (size_t k = 0; k < drawnCopy.size(); ++k) {
    EXPECT_EQ(drawnCopy[k].text, s.surface->drawn[k].text) << k;
    EXPECT_EQ(drawnCopy[k].x, s.surface->drawn[k].x) << k;
    EXPECT_EQ(drawnCopy[k].y, s.surface->drawn[k].y) << k;
  }
}

Ref<paragStyle> indented(double left, Integer align) {
  Ref<paragStyle> ps = make<paragStyle>();
  ps->dxLeft = left;
  ps->dxFirst = 6;
  ps->dyBefore = 3;
  ps->align = align;
  return ps;
}

struct sourceCase {
  const char* name;
  double width;
  bool wrap;
  // Builds the paragraphs of the source.
  void (*fill)(textPresenter& t);
  // Whether the copy takes the layout; otherwise it is laid out on its first need.
  bool taken;
};

const sourceCase sources[] = {
    {"wrapped words", 60, true, [](textPresenter& t) { t.chopInParags("aaaa bbbb cccc dd\ree ff"); }, true},
    // Unwrapped, the width follows the widest line after the layout: the copy lays itself out.
    {"unwrapped", 0, false, [](textPresenter& t) { t.chopInParags("one\rtwo three\r\rfour"); }, false},
    {"runs of sizes", 80, true,
     [](textPresenter& t) {
       t.chops = {parag({run("small ", sized(12)), run("BIG WORDS HERE", sized(20, true)), run(" end")}),
                  parag({run("x", sized(14)), run("")})};
     },
     true},
    {"paragraph styles", 90, true,
     [](textPresenter& t) {
       t.chopInParags("left side words\rcentred words go here\rright");
       t.chops[0]->pStyle = indented(12, 1);
       t.chops[1]->pStyle = indented(0, 2);
       t.chops[2]->pStyle = indented(4, 3);
       t.defaultParagStyle = indented(12, 1);
     },
     true},
    // The copy's default paragraph style is its first paragraph's, unlike the source's.
    {"first paragraph unlike the default", 90, true,
     [](textPresenter& t) {
       t.chopInParags("left side words\rcentred");
       t.chops[0]->pStyle = indented(12, 2);
     },
     false},
};

TEST(TextCopyLayout, ACopyTakesTheLinesItWouldBeLaidOutWith) {
  layoutSurface s;
  for (const sourceCase& c : sources) {
    SCOPED_TRACE(c.name);
    Ref<textPresenter> source = presenter(c.width, c.wrap);
    c.fill(*source);
    source->recalcAfter(true);
    Ref<textPresenter> copy = make<textPresenter>();
    const size_t before = paragPresenter::layoutsMade;
    EXPECT_EQ(copy->becomesLaidOut(source), c.taken);
    for (const Ref<paragObj>& p : copy->chops) EXPECT_EQ(layoutOf(p) != nullptr, c.taken);
    // Bound at the width it was copied at: a copy that took the layout is not laid out again.
    copy->recalcWrapOrWidthUnlessLaidOut(false);
    if (c.taken) {
      EXPECT_EQ(paragPresenter::layoutsMade, before);
    }
    expectLikeLaidOutAnew(copy, source, s);
    // The layouts are the copy's own: the source laid out at another width leaves the copy's lines.
    const std::vector<Integer> wraps = layoutOf(copy->chops[0])->lnWRAP;
    source->setWrapAndWidth(400, true);
    EXPECT_EQ(layoutOf(copy->chops[0])->lnWRAP, wraps);
    // An edit of the copy lays it out as it would a text laid out anew.
    copy->paste(2, 0, "Q Q Q Q Q ", nullptr);
    Ref<textPresenter> edited = copy->clone();
    expectLikeLaidOutAnew(copy, edited, s);
  }
}

// Every line array of each paragraph, to see that a text's lines stay as they were.
std::vector<std::vector<double>> linesOf(const Ref<textPresenter>& t) {
  std::vector<std::vector<double>> all;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> l = layoutOf(p);
    if (!l) {
      all.push_back({});
      continue;
    }
    std::vector<double> v = l->lnW;
    v.push_back(l->height);
    v.push_back(l->widthUnwrap);
    for (Integer w : l->lnWRAP) v.push_back(double(w));
    for (Integer n : l->segLON) v.push_back(double(n));
    for (Integer px : l->segPX) v.push_back(double(px));
    all.push_back(v);
  }
  return all;
}

// What one of the two texts goes through after the copy took the layout.
struct partingCase {
  const char* name;
  bool changesCopy;
  void (*change)(const Ref<textPresenter>& t);
};

const partingCase partings[] = {
    {"source laid out wider", false, [](const Ref<textPresenter>& t) { t->setWrapAndWidth(400, true); }},
    {"copy laid out wider", true, [](const Ref<textPresenter>& t) { t->setWrapAndWidth(400, true); }},
    {"source laid out narrower", false, [](const Ref<textPresenter>& t) { t->setWrapAndWidth(30, true); }},
    {"copy edited", true, [](const Ref<textPresenter>& t) { t->paste(3, 0, "W W W W ", nullptr); }},
    {"source edited", false, [](const Ref<textPresenter>& t) { t->clear(1, 6); }},
    {"copy restyled", true,
     [](const Ref<textPresenter>& t) {
       t->chops[0]->tString[0]->tStyle = sized(20);
       t->chops[0]->dirtyAt = 1;
       t->recalcAfter(false);
     }},
};

TEST(TextCopyLayout, ACopySharesTheLinesUntilEitherTextIsLaidOutAgain) {
  layoutSurface s;
  for (const partingCase& c : partings) {
    SCOPED_TRACE(c.name);
    Ref<textPresenter> source = presenter(60);
    source->chopInParags("aaaa bbbb cccc dd\ree ff gggg hh");
    source->recalcAfter(true);
    Ref<textPresenter> copy = make<textPresenter>();
    ASSERT_TRUE(copy->becomesLaidOut(source));
    // Taken, not copied: both paragraphs hold the same lines.
    for (size_t i = 0; i < copy->chops.size(); ++i)
      EXPECT_EQ(layoutOf(copy->chops[i]).get(), layoutOf(source->chops[i]).get()) << i;
    const Ref<textPresenter>& changed = c.changesCopy ? copy : source;
    const Ref<textPresenter>& other = c.changesCopy ? source : copy;
    const auto otherLines = linesOf(other);
    const double otherHeight = other->height;
    c.change(changed);
    // The other text keeps its lines, places and drawing; the changed one is as if laid out anew.
    EXPECT_EQ(linesOf(other), otherLines);
    EXPECT_EQ(other->height, otherHeight);
    Ref<textPresenter> twin = other->clone();
    expectLikeLaidOutAnew(other, twin, s);
    Ref<textPresenter> changedTwin = changed->clone();
    expectLikeLaidOutAnew(changed, changedTwin, s);
  }
}

// The source, or the copy, as it stands when the layout is not taken: the copy is laid out on its first
// need, as any copy.
struct refusedCase {
  const char* name;
  void (*spoil)(const Ref<textPresenter>& source, const Ref<textPresenter>& copy);
};

const refusedCase refused[] = {
    {"source edited through the model",
     [](const Ref<textPresenter>& source, const Ref<textPresenter>&) { source->chops[0]->dirtyAt = 1; }},
    {"source never laid out",
     [](const Ref<textPresenter>& source, const Ref<textPresenter>&) {
       source->chopInParags("new words for a text not laid out");
     }},
    {"source at another width",
     [](const Ref<textPresenter>& source, const Ref<textPresenter>&) { source->width = 120; }},
    {"copy with another context",
     [](const Ref<textPresenter>&, const Ref<textPresenter>& copy) { copy->ctx = make<bGContext>(); }},
    {"source default style unlike its first run",
     [](const Ref<textPresenter>& source, const Ref<textPresenter>&) {
       source->chops[0]->tString[0]->tStyle = sized(18);
       source->recalcAfter(true);
       source->defaultTextStyle = sized(12);
       source->recalcAfter(false);
     }},
};

TEST(TextCopyLayout, NoLayoutIsTakenWhereTheCopyWouldBeLaidOutOtherwise) {
  layoutSurface s;
  for (const refusedCase& c : refused) {
    SCOPED_TRACE(c.name);
    Ref<textPresenter> source = presenter(60);
    source->chopInParags("aaaa bbbb cccc\rdd");
    source->recalcAfter(true);
    Ref<textPresenter> copy = make<textPresenter>();
    c.spoil(source, copy);
    EXPECT_FALSE(copy->becomesLaidOut(source));
    for (const Ref<paragObj>& p : copy->chops) EXPECT_EQ(layoutOf(p).get(), nullptr);
    copy->ctx = nullptr;
    source->ctx = nullptr;
    source->recalcAfter(true);
    copy->recalcAfter(false);
    expectLikeLaidOutAnew(copy, source, s);
  }
}

TEST(TextCopyLayout, AStoredTextsCloneKeepsTheLayout) {
  layoutSurface s;
  auto source = make<pTextPresenter>();
  source->defaultTextStyle = sized(12);
  source->wrap = true;
  source->width = 70;
  source->chopInParags("stored words that wrap\rsecond");
  source->recalcAfter(true);
  const size_t before = paragPresenter::layoutsMade;
  Ref<textPresenter> copy = source->clone();
  ASSERT_TRUE(cast<pTextPresenter>(copy));
  copy->recalcWrapOrWidthUnlessLaidOut(false);
  EXPECT_EQ(paragPresenter::layoutsMade, before);
  expectLikeLaidOutAnew(copy, source, s);
}

}  // namespace
