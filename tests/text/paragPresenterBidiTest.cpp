// Text written right to left, or in both directions, is edited where it is drawn: a click on a word drawn
// on the screen puts the caret in that word, and a range is highlighted over the characters it holds. The
// words are found in the drawn pixels, and told apart by the width of their ink drawn alone.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "platform/testing/platformTesting.h"
#include "support/testSupport.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace {

constexpr Integer kLeft = 20, kTop = 10, kWidth = 900, kHeight = 60;

Ref<textStyle> body(Color c = Color(0x000000)) {
  Ref<textStyle> s = make<textStyle>();
  s->set("Verdana", 24, false, false, false, c);
  return s;
}

using testSupport::Ink;

bool inked(Graphics& g, int x, Color paper) {
  for (int y = 0; y < g.Height(); ++y)
    if (g.Pixel(x, y) != paper) return true;
  return false;
}

// The stretches of columns with ink, apart by at least `gap` blank columns.
std::vector<Ink> inkStretches(Graphics& g, int gap, Color paper = Color(0xFFFFFF)) {
  return testSupport::inkStretches(0, g.Width(), gap, [&](int x) { return inked(g, x, paper); });
}

// The width of a word's ink drawn alone in the text's style.
int inkWidthAlone(const String& word) {
  Ref<Picture> pic = Picture::create(600, kHeight);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  body()->applyTo(g);
  g->drawString(word, 10, 40, -999);
  std::vector<Ink> ink = inkStretches(*pic->Graphics(), 1000);
  return ink.empty() ? 0 : ink[0].width();
}

// One paragraph of words two spaces apart, laid out wide enough for one line and drawn at (kLeft, kTop).
struct Line {
  std::vector<String> words;
  Ref<textPresenter> t = make<textPresenter>();
  Ref<Picture> pic = Picture::create(kWidth, kHeight);
  Ref<bGraphics> g;

  explicit Line(std::vector<String> w, bool wrapped = true) : words(std::move(w)) {
    String all;
    for (size_t i = 0; i < words.size(); ++i) all += (i ? "  " : "") + words[i];
    t->defaultTextStyle = body();
    t->wrap = wrapped;
    t->width = wrapped ? kWidth - 2 * kLeft : 0;
    t->chopInParags(all, nullptr, body());
    mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
    g = make<bGraphics>(pic->Graphics(), make<bGContext>());
    t->draw(g, kLeft, kTop, 0);
  }
  // Word i's positions: its first character's, and the one after its last.
  std::pair<Integer, Integer> span(size_t i) const {
    Integer at = 1;
    for (size_t k = 0; k < i; ++k) at += Len(words[k]) + 2;
    return {at, at + Len(words[i])};
  }
  // The word whose characters surround the position (the gap before the first to the one after the last).
  int wordAt(Integer position) const {
    for (size_t i = 0; i < words.size(); ++i) {
      auto [a, b] = span(i);
      if (position >= a && position <= b) return int(i);
    }
    return -1;
  }
  // The word drawn in a stretch of ink: the only one of that width drawn alone.
  int wordOfInk(const Ink& ink) const {
    int found = -1;
    for (size_t i = 0; i < words.size(); ++i)
      if (std::abs(inkWidthAlone(words[i]) - ink.width()) <= 2) found = found < 0 ? int(i) : -2;
    return found;
  }
  Ref<textLocator> click(double x) {
    Ref<textLocator> loc = make<textLocator>();
    t->loc2char(x - kLeft, kHeight / 2.0 - kTop, loc);
    return loc;
  }
};

class BidiHit : public ::testing::Test {
 protected:
  void SetUp() override { platformTesting::useInstalledFonts(); }
};

TEST_F(BidiHit, AClickOnEachWordPutsTheCaretInsideTheWordDrawnThere) {
  for (const testSupport::WordsLine& s : testSupport::rightToLeftLines()) {
    SCOPED_TRACE(s.name);
    Line line(s.words);
    std::vector<Ink> ink = inkStretches(*line.pic->Graphics(), 9);
    ASSERT_EQ(ink.size(), s.words.size());
    for (const Ink& k : ink) {
      const int drawn = line.wordOfInk(k);
      ASSERT_GE(drawn, 0) << "each word's ink is told apart by its width";
      Ref<textLocator> loc = line.click(k.centre());
      EXPECT_EQ(line.wordAt(loc->ch), drawn) << "clicked at " << k.centre() << ", caret at " << loc->ch;
      // The caret is drawn within the word's ink, and where its position is placed.
      EXPECT_GE(loc->x + kLeft, k.left - 3);
      EXPECT_LE(loc->x + kLeft, k.right + 3);
      Ref<textLocator> placed = make<textLocator>();
      line.t->char2Loc(loc->ch, placed);
      EXPECT_NEAR(placed->x, loc->x, 0.5);
    }
    // Left of the line: its first place, where that place's caret is drawn.
    Ref<textLocator> left = line.click(kLeft - 5);
    Ref<textLocator> placed = make<textLocator>();
    line.t->char2Loc(left->ch, placed);
    EXPECT_EQ(left->ch, 1);
    EXPECT_NEAR(left->x, placed->x, 0.5);
  }
}

TEST_F(BidiHit, TheHighlightOfAWordCoversItsInkAndNoOther) {
  const Color mark(0xB4D5FF);
  for (const testSupport::WordsLine& s : testSupport::rightToLeftLines()) {
    SCOPED_TRACE(s.name);
    Line line(s.words);
    std::vector<Ink> ink = inkStretches(*line.pic->Graphics(), 9);
    ASSERT_EQ(ink.size(), s.words.size());
    for (const Ink& k : ink) {
      const int drawn = line.wordOfInk(k);
      ASSERT_GE(drawn, 0);
      auto [a, b] = line.span(size_t(drawn));
      Ref<textLocator> from = make<textLocator>(), to = make<textLocator>();
      line.t->char2Loc(a, from);
      line.t->char2Loc(b, to);
      Ref<Picture> pic = Picture::create(kWidth, kHeight);
      mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
      Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
      line.t->drawSelection(g, kLeft, kTop, mark, from, to);
      std::vector<Ink> band = inkStretches(*pic->Graphics(), 1);
      ASSERT_EQ(band.size(), 1u) << "one word is one stretch";
      EXPECT_LE(band[0].left, k.left + 1);
      EXPECT_GE(band[0].right, k.right - 1);
      EXPECT_LT(band[0].width(), k.width() + 12) << "the highlight takes no other word";
    }
  }
}

TEST_F(BidiHit, ARangeAcrossDirectionsIsHighlightedWhereItsCharactersAre) {
  // "ספר  notebook  מחברות" reads from the right, its first letter decides: "ספר" is drawn at the right end
  // and "notebook" in the middle, left to right.
  Line line({"ספר", "notebook", "מחברות"});
  std::vector<Ink> ink = inkStretches(*line.pic->Graphics(), 9);
  ASSERT_EQ(ink.size(), 3u);
  ASSERT_EQ(line.wordOfInk(ink[2]), 0);
  ASSERT_EQ(line.wordOfInk(ink[1]), 1);
  // From after the first letter of "ספר" to after "note": the left of "ספר" and the spaces on its left,
  // then, apart, the left of "notebook".
  Ref<textLocator> from = make<textLocator>(), to = make<textLocator>();
  line.t->char2Loc(2, from);
  line.t->char2Loc(10, to);
  Ref<Picture> pic = Picture::create(kWidth, kHeight);
  mathAndGraphics::fillWithColor(pic, Color(0xFFFFFF));
  Ref<bGraphics> g = make<bGraphics>(pic->Graphics(), make<bGContext>());
  line.t->drawSelection(g, kLeft, kTop, Color(0xB4D5FF), from, to);
  std::vector<Ink> band = inkStretches(*pic->Graphics(), 1);
  ASSERT_EQ(band.size(), 2u);
  EXPECT_LE(band[0].left, ink[1].left + 1);
  EXPECT_LT(band[0].right, ink[1].right - 10);
  EXPECT_GT(band[1].left, ink[1].right - 2);
  EXPECT_LT(band[1].left, ink[2].left);
  EXPECT_GT(band[1].right, ink[2].left + 2);
  EXPECT_LT(band[1].right, ink[2].right - 2);
}

TEST_F(BidiHit, AClickOnALongOneLineTextReadFromTheRightFallsInTheWordDrawnThere) {
  // Far wider than the picture, on one line: what is drawn is its beginning, at the right; a click on each
  // word shown puts the caret in the word of that ink.
  const std::vector<String> cycle = {"ו", "ספר", "מחברות", "התלמידים"};
  for (size_t words : {40u, 400u}) {
    SCOPED_TRACE(words);
    std::vector<String> all;
    for (size_t i = 0; i < words; ++i) all.push_back(cycle[i % cycle.size()]);
    Line line(all, false);
    std::vector<Ink> ink = inkStretches(*line.pic->Graphics(), 9);
    ASSERT_GT(ink.size(), 4u);
    // The stretches cut at the picture's edges are left out.
    for (size_t k = 1; k + 1 < ink.size(); ++k) {
      int kind = -1;
      for (size_t c = 0; c < cycle.size(); ++c)
        if (std::abs(inkWidthAlone(cycle[c]) - ink[k].width()) <= 2) kind = int(c);
      if (kind < 0) continue;
      Ref<textLocator> loc = line.click(ink[k].centre());
      const int word = line.wordAt(loc->ch);
      ASSERT_GE(word, 0);
      EXPECT_EQ(word % int(cycle.size()), kind)
          << "clicked at " << ink[k].centre() << ", caret at " << loc->ch;
      EXPECT_GE(loc->x + kLeft, ink[k].left - 3);
      EXPECT_LE(loc->x + kLeft, ink[k].right + 3);
    }
  }
}

TEST_F(BidiHit, LeftToRightTextsKeepTheirPlaces) {
  // Every caret place is the width of the characters before it; a click gives a place whose caret is that
  // width, further right for a click further right.
  const std::vector<String> texts = {"Le petit chat dort", "Привет, как дела?", "Καλημέρα κόσμε",
                                     "naïve café 2027", "a\tb"};
  for (const String& text : texts) {
    SCOPED_TRACE(text);
    Line line({text});
    Ref<bGraphics> m = mathAndGraphics::bGraphicsHelper();
    body()->applyTo(m);
    Integer before = 0;
    for (Integer p = 1; p <= Len(text) + 1; ++p) {
      Ref<textLocator> loc = make<textLocator>();
      line.t->char2Loc(p, loc);
      const double w = p > 1 ? m->stringWidth(Left(text, p - 1), true) : 0.0;
      EXPECT_EQ(loc->x, w) << p;
      Ref<textLocator> hit = line.click(kLeft + w + 1);
      Ref<textLocator> placed = make<textLocator>();
      line.t->char2Loc(hit->ch, placed);
      EXPECT_EQ(hit->x, placed->x);
      EXPECT_EQ(hit->x, hit->ch > 1 ? m->stringWidth(Left(text, hit->ch - 1), true) : 0.0);
      EXPECT_GE(hit->ch, before);
      before = hit->ch;
    }
  }
}

}  // namespace
