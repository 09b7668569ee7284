// A text read from its store keeps the figures of its layout and no lines until it is first drawn or hit
// tested: its owner binds it by those figures, a new width before then gives the figures it would have,
// and the lines made later are those of the text laid out anew.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/bGContext.h"
#include "layoutSupport.h"
#include "platform/BinaryStream.h"
#include "store/pTextPresenter.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "textSupport.h"

using namespace layoutTest;
using textTest::run;

namespace {

Ref<pTextPresenter> storedText(double width) {
  auto t = make<pTextPresenter>();
  t->defaultTextStyle = sized(12);
  t->wrap = true;
  t->width = width;
  t->chopInParags("stored words that wrap at the width\rsecond one\rthird paragraph of words");
  t->chops[1]->tString.push_back(run(" BIG", sized(20, true)));
  t->recalcAfter(true);
  return t;
}

Ref<pTextPresenter> readBack(const Ref<pTextPresenter>& t) {
  auto out = BinaryStream::fromBytes(String());
  t->serializeWRITE(nullptr, out);
  auto read = make<pTextPresenter>();
  read->serializeREAD(nullptr, 1, BinaryStream::fromBytes(out->bytes()));
  return read;
}

size_t linesHeld(const Ref<textPresenter>& t) {
  size_t n = 0;
  for (const Ref<paragObj>& p : t->chops)
    if (layoutOf(p)) ++n;
  return n;
}

// The figures, every place and the drawing of the text against a copy laid out anew.
void expectLikeLaidOutAnew(const Ref<textPresenter>& t, layoutSurface& s) {
  Ref<textPresenter> anew = make<textPresenter>();
  anew->becomes(t);
  anew->recalcAfter(true);
  EXPECT_EQ(t->height, anew->height);
  EXPECT_EQ(t->width, anew->width);
  EXPECT_EQ(t->biggestWidth, anew->biggestWidth);
  EXPECT_EQ(t->firstAscent, anew->firstAscent);
  for (Integer ch = 1; ch <= t->length() + 1; ++ch) {
    Ref<textLocator> a = make<textLocator>(), b = make<textLocator>();
    t->char2Loc(ch, a);
    anew->char2Loc(ch, b);
    EXPECT_EQ(a->x, b->x) << ch;
    EXPECT_EQ(a->y, b->y) << ch;
    EXPECT_EQ(a->wrapLine, b->wrapLine) << ch;
  }
  s.surface->drawn.clear();
  t->draw(s.surface, 0, 0, 0);
  const std::vector<Drawn> drawn = s.surface->drawn;
  s.surface->drawn.clear();
  anew->draw(s.surface, 0, 0, 0);
  ASSERT_EQ(drawn.size(), s.surface->drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(drawn[k].text, s.surface->drawn[k].text) << k;
    EXPECT_EQ(drawn[k].y, s.surface->drawn[k].y) << k;
  }
}

TEST(StoredTextLines, AReadTextHoldsItsFiguresAndNoLinesUntilShown) {
  layoutSurface s;
  Ref<pTextPresenter> stored = storedText(90);
  Ref<pTextPresenter> read = readBack(stored);
  EXPECT_EQ(linesHeld(read), 0u);
  EXPECT_TRUE(read->linesReleased());
  EXPECT_EQ(read->height, stored->height);
  EXPECT_EQ(read->width, stored->width);
  EXPECT_EQ(read->biggestWidth, stored->biggestWidth);
  EXPECT_EQ(read->firstAscent, stored->firstAscent);
  // Bound at the width it was stored with: nothing is laid out.
  const size_t before = paragPresenter::layoutsMade;
  read->recalcWrapOrWidthUnlessLaidOut(false);
  EXPECT_EQ(paragPresenter::layoutsMade, before);
  EXPECT_EQ(linesHeld(read), 0u);
}

// What first needs the lines of a text just read, and what may come before it.
struct firstUse {
  const char* name;
  std::function<void(const Ref<pTextPresenter>&, layoutSurface&)> use;
};

const firstUse uses[] = {
    {"drawn", [](const Ref<pTextPresenter>& t, layoutSurface& s) { t->draw(s.surface, 0, 0, 0); }},
    {"a place asked",
     [](const Ref<pTextPresenter>& t, layoutSurface&) { t->char2Loc(12, make<textLocator>()); }},
    {"a character hit",
     [](const Ref<pTextPresenter>& t, layoutSurface&) { t->loc2char(25, 30, make<textLocator>()); }},
    {"flowed into a page",
     [](const Ref<pTextPresenter>& t, layoutSurface& s) {
       auto loc = make<textLocator>();
       loc->pgiNo = 0;
       t->drawInto(s.surface, 0, 0, 100, 1000, loc);
     }},
    {"narrowed, then drawn",
     [](const Ref<pTextPresenter>& t, layoutSurface& s) {
       t->setWrapAndWidth(50, true);
       EXPECT_EQ(linesHeld(t), 0u);
       t->draw(s.surface, 0, 0, 0);
     }},
    // An edited text keeps its lines, so that its next edits lay out only what they change.
    {"edited",
     [](const Ref<pTextPresenter>& t, layoutSurface&) { t->paste(3, 0, "more words here ", nullptr); }},
};

TEST(StoredTextLines, TheLinesMadeOnFirstUseAreThoseOfTheTextLaidOutAnew) {
  layoutSurface s;
  for (const firstUse& c : uses) {
    SCOPED_TRACE(c.name);
    Ref<pTextPresenter> read = readBack(storedText(90));
    c.use(read, s);
    EXPECT_FALSE(read->linesReleased());
    EXPECT_EQ(linesHeld(read), read->chops.size());
    expectLikeLaidOutAnew(read, s);
    // Kept from now on: drawing again lays nothing out.
    const size_t before = paragPresenter::layoutsMade;
    read->draw(s.surface, 0, 0, 0);
    EXPECT_EQ(paragPresenter::layoutsMade, before);
  }
}

TEST(StoredTextLines, ANewWidthBeforeTheTextIsShownGivesTheFiguresOfThatWidth) {
  layoutSurface s;
  Ref<pTextPresenter> read = readBack(storedText(90));
  read->setWrapAndWidth(40, true);
  Ref<pTextPresenter> atForty = storedText(40);
  EXPECT_EQ(read->height, atForty->height);
  EXPECT_EQ(read->width, atForty->width);
  EXPECT_EQ(read->biggestWidth, atForty->biggestWidth);
  EXPECT_EQ(read->firstAscent, atForty->firstAscent);
  EXPECT_EQ(linesHeld(read), 0u);
}

TEST(StoredTextLines, AnEmptyTextReadKeepsItsFiguresAndLaysItsEmptyParagraphOutWhenShown) {
  layoutSurface s;
  auto empty = make<pTextPresenter>();
  empty->defaultTextStyle = sized(14);
  empty->recalcAfter(true);
  Ref<pTextPresenter> read = readBack(empty);
  EXPECT_TRUE(read->linesReleased());
  EXPECT_FALSE(read->emptyStyler);
  EXPECT_EQ(read->height, empty->height);
  EXPECT_EQ(read->firstAscent, empty->firstAscent);
  const size_t before = paragPresenter::layoutsMade;
  read->recalcWrapOrWidthUnlessLaidOut(false);
  EXPECT_EQ(paragPresenter::layoutsMade, before);
  // The caret's place in it, as in the empty text laid out anew.
  Ref<textLocator> placed = make<textLocator>(), anew = make<textLocator>();
  read->char2Loc(1, placed);
  EXPECT_FALSE(read->linesReleased());
  empty->char2Loc(1, anew);
  EXPECT_EQ(placed->y, anew->y);
  EXPECT_EQ(placed->h, anew->h);
  expectLikeLaidOutAnew(read, s);
}

// Empty texts as they are stored: their default styles, spacing, wrap and width, and what is asked of them
// after the read before any page shows them.
struct emptyCase {
  const char* name;
  Integer size;
  bool bold;
  double before, after, line;
  bool wrapOn;
  double width;
  std::function<void(const Ref<textPresenter>&)> then;
};

const emptyCase emptyCases[] = {
    {"plain", 12, false, 0, 0, 0, false, 0, nullptr},
    {"bigger and bold", 20, true, 0, 0, 0, false, 0, nullptr},
    {"no text style", 0, false, 0, 0, 0, false, 0, nullptr},
    {"spaced, unwrapped", 14, false, 3, 5, 2, false, 80, nullptr},
    {"spaced, wrapped", 14, false, 3, 5, 2, true, 80, nullptr},
    {"wrapped, no width", 14, false, 3, 5, 2, true, 0, nullptr},
    {"given another width", 16, false, 1, 1, 4, true, 80,
     [](const Ref<textPresenter>& t) { t->setWrapAndWidth(120, true); }},
    {"no longer wrapped", 16, false, 1, 1, 4, true, 80,
     [](const Ref<textPresenter>& t) { t->setWrapAndWidth(120, false); }},
    {"zoomed", 12, false, 2, 2, 1, true, 80,
     [](const Ref<textPresenter>& t) {
       auto zoom = make<bGContext>();
       zoom->z = 1.5;
       t->setCtx(zoom);
     }},
};

TEST(StoredTextLines, AnEmptyTextReadGetsTheFiguresOfItsEmptyParagraphWithoutLayingItOut) {
  layoutSurface s;
  for (const emptyCase& c : emptyCases) {
    SCOPED_TRACE(c.name);
    auto empty = make<pTextPresenter>();
    if (c.size > 0) empty->defaultTextStyle = sized(c.size, c.bold);
    if (c.before != 0 || c.after != 0 || c.line != 0) {
      empty->defaultParagStyle = make<paragStyle>();
      empty->defaultParagStyle->dyBefore = c.before;
      empty->defaultParagStyle->dyAfter = c.after;
      empty->defaultParagStyle->dyLine = c.line;
    }
    empty->wrap = c.wrapOn;
    empty->width = c.width;
    empty->recalcAfter(true);
    const size_t before = paragPresenter::layoutsMade;
    Ref<pTextPresenter> read = readBack(empty);
    if (c.then) c.then(read);
    EXPECT_EQ(paragPresenter::layoutsMade, before);
    // The same asked of the text that keeps its lines, laid out anew.
    if (c.then) c.then(empty);
    EXPECT_TRUE(read->linesReleased());
    EXPECT_FALSE(read->emptyStyler);
    EXPECT_FALSE(read->emptyParag);
    EXPECT_EQ(read->height, empty->height);
    EXPECT_EQ(read->firstAscent, empty->firstAscent);
    EXPECT_EQ(read->width, empty->width);
    EXPECT_EQ(read->biggestWidth, empty->biggestWidth);
    // Shown, it lays its empty paragraph out to the same figures.
    read->char2Loc(1, make<textLocator>());
    EXPECT_FALSE(read->linesReleased());
    EXPECT_TRUE(read->emptyStyler);
    EXPECT_EQ(read->height, empty->height);
    EXPECT_EQ(read->firstAscent, empty->firstAscent);
  }
}

}  // namespace
