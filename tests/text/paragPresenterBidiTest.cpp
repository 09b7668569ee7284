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
#include "text/paragStyle.h"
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

  explicit Line(std::vector<String> w, bool wrapped = true, Integer align = 1) : words(std::move(w)) {
    String all;
    for (size_t i = 0; i < words.size(); ++i) all += (i ? "  " : "") + words[i];
    t->defaultTextStyle = body();
    if (align != 1) {
      t->defaultParagStyle = make<paragStyle>();
      t->defaultParagStyle->align = align;
    }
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
    // Beside the line: the place drawn at that end, at the side of the word drawn there.
    Ref<textLocator> left = line.click(kLeft - 5);
    EXPECT_EQ(line.wordAt(left->ch), line.wordOfInk(ink.front())) << "caret at " << left->ch;
    EXPECT_NEAR(left->x + kLeft, ink.front().left, 3);
    Ref<textLocator> right = line.click(ink.back().right + 7);
    EXPECT_EQ(line.wordAt(right->ch), line.wordOfInk(ink.back())) << "caret at " << right->ch;
    EXPECT_NEAR(right->x + kLeft, ink.back().right + 1, 3);
  }
}

TEST_F(BidiHit, AClickBesideALineOrOnItsOuterLettersPutsTheCaretAtThePlaceDrawnAtThatEnd) {
  // A line read from the right ends at its left: a click beyond its right end takes its first place and
  // one beyond its left end its last, whether the paragraph is aligned left or right. In a line of both
  // directions the place at an end is the side of the word drawn there.
  struct Case {
    const char* name;
    std::vector<String> words;
    Integer align;
    // The places drawn at the left end and at the right end of the line.
    Integer left, right;
  };
  const std::vector<Case> cases = {
      {"Hebrew", {"ספר", "מחברות"}, 1, 12, 1},
      {"Hebrew aligned right", {"ספר", "מחברות"}, 3, 12, 1},
      {"Arabic", {"كتب", "المدرسة"}, 1, 13, 1},
      {"Hebrew then Latin", {"ספר", "notebook"}, 1, 6, 1},
      {"Latin then Hebrew", {"notebook", "ספר"}, 1, 1, 11},
      {"Latin", {"notebook", "desk"}, 1, 1, 15},
      {"Latin aligned right", {"notebook", "desk"}, 3, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Line line(c.words, true, c.align);
    std::vector<Ink> ink = inkStretches(*line.pic->Graphics(), 1000);
    ASSERT_EQ(ink.size(), 1u);
    const struct {
      const char* where;
      double x;
      bool right;
    } clicks[] = {
        {"200 px right of the ink", ink[0].right + 200.0, true},
        {"7 px right of the ink", ink[0].right + 7.0, true},
        {"on the right of the rightmost letter", ink[0].right - 1.0, true},
        {"on the left of the leftmost letter", ink[0].left + 1.0, false},
        {"7 px left of the ink", ink[0].left - 7.0, false},
        {"200 px left of the ink", ink[0].left - 200.0, false},
    };
    for (const auto& k : clicks) {
      SCOPED_TRACE(k.where);
      Ref<textLocator> loc = line.click(k.x);
      EXPECT_EQ(loc->ch, k.right ? c.right : c.left) << "clicked at " << k.x;
      // The caret stands at that end of the ink.
      EXPECT_NEAR(loc->x + kLeft, k.right ? ink[0].right + 1 : ink[0].left, 3);
    }
    // Above the text its first place, below it its end, whatever the click's x.
    const Integer end = Len(line.t->xtractData("")) + 1;
    for (const double x : {ink[0].left - 7.0, ink[0].centre(), ink[0].right + 7.0}) {
      Ref<textLocator> above = make<textLocator>(), below = make<textLocator>();
      line.t->loc2char(x - kLeft, -5, above);
      line.t->loc2char(x - kLeft, line.t->height + 5, below);
      EXPECT_EQ(above->ch, 1) << x;
      EXPECT_EQ(below->ch, end) << x;
    }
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
