// The position index of a text: after every kind of edit, findChop and length give what a walk over the
// paragraphs gives, and a twin text that rebuilds its index before each step ends with the same text.
#include <gtest/gtest.h>

#include <random>

#include "support/timeGrowth.h"
#include "textSupport.h"

namespace {

using textTest::style;

// Paragraph i has i % 7 letters, so lengths run from 0 to 6 and paragraphs 0, 7, 14, 21 and 28 are
// empty.
Ref<textObj> sampleText() {
  Ref<textObj> t = make<textObj>();
  t->defaultTextStyle = style();
  String s;
  for (int i = 0; i < 30; ++i) s += (i ? "\r" : "") + String(size_t(i % 7), char('a' + i % 26));
  t->chopInParags(s);
  return t;
}

// One random step applied to a text; the same seed applies the same step to its twin.
void step(const Ref<textObj>& t, std::mt19937& rng) {
  // Gives 0 to n - 1; n is raised to at least 1 so that the remainder is never taken by zero.
  auto pick = [&](int n) { return int(rng() % unsigned(std::max(1, n))); };
  Integer len = t->length();
  // Runs from -1 to len + 1, so positions before the start and past the end are tried too. The
  // draws depend on the length, so twins of different length would soon take different steps.
  Integer at = pick(len + 3) - 1;
  Integer count = pick(12);
  switch (pick(12)) {
    case 0:
      t->paste(at, 0, "x", nullptr);
      break;
    case 1:
      t->clear(at, 1);
      break;
    case 2:
      t->paste(at, count, "p\rq\rr", nullptr);
      break;
    case 3: {
      Ref<textObj> word = make<textObj>();
      word->chopInParags("word\rmore", nullptr, style(true));
      t->paste(at, count, word);
      break;
    }
    case 4:
      t->cut(at, count);
      break;
    case 5:
      t->paste(at, count, "\r", nullptr);
      break;
    case 6:
      t->styleApply(at, count, nullptr, style(false, true));
      break;
    case 7: {
      Ref<textObj> typed = make<textObj>();
      typed->undoKeyAdd(at, count, t);
      typed->undoKeyDel(at, t);
      EXPECT_TRUE(typed->indexMatchesWalk());
      t->pasteSpecial(at, 0, typed);
      break;
    }
    case 8: {
      Ref<textObj> snapshot = t->undoParagsCopy(at, count);
      t->styleApply(at, count, nullptr, style(true));
      t->paste(at, 0, "y", nullptr);
      t->undoParagsPaste(snapshot);
      break;
    }
    // absorbContent shares the paragraph objects, so the edits made through other also change
    // paragraphs of t, whose index must notice without being told.
    case 9: {
      // Paragraphs shared with another text, edited through it.
      Ref<textObj> other = make<textObj>();
      other->absorbContent(t);
      other->paste(at, 0, "shared", nullptr);
      other->clear(at + 2, count);
      EXPECT_TRUE(t->indexMatchesWalk());
      t->paste(at, 0, "z", nullptr);
      break;
    }
    case 10: {
      if (t->chops.empty()) break;
      size_t k = size_t(pick(int(t->chops.size())));
      if (!t->chops[k]) break;
      // Pushing a run straight into tString bypasses the paragraph's operations, so contentChanged
      // has to be called afterwards; the default case below goes through insert and needs no such
      // call.
      t->chops[k]->tString.push_back(textTest::run("direct"));
      t->contentChanged();
      break;
    }
    default: {
      // A paragraph changed through its own operations, behind the text's back.
      if (t->chops.empty()) break;
      size_t k = size_t(pick(int(t->chops.size())));
      if (t->chops[k]) t->chops[k]->insert(1, "behind");
      break;
    }
  }
}

// Both generators start from the same seed, so the twins take the same steps. Since the twin drops
// its index before each one, a difference in text points to a stale index in t.
TEST(TextIndex, EveryEditKeepsPositionsAsAWalkFindsThem) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Ref<textObj> t = sampleText();
    Ref<textObj> twin = sampleText();
    std::mt19937 a(seed), b(seed);
    for (int i = 0; i < 60; ++i) {
      step(t, a);
      twin->contentChanged();
      step(twin, b);
      ASSERT_TRUE(t->indexMatchesWalk()) << "seed " << seed << " step " << i;
      ASSERT_EQ(t->xtractData("\r"), twin->xtractData("\r")) << "seed " << seed << " step " << i;
      ASSERT_EQ(t->length(), twin->length());
    }
  }
}

// With no paragraphs, findChop returns -1 and also sets the position it was given to -1.
TEST(TextIndex, EmptyAndNilParagraphs) {
  Ref<textObj> t = make<textObj>();
  Integer p = 5;
  EXPECT_EQ(t->findChop(p), -1);
  EXPECT_EQ(p, -1);
  EXPECT_EQ(t->length(), 0);
  t->chopInParags("ab\rcd");
  t->chops.insert(t->chops.begin() + 1, Ref<paragObj>());
  // The vector was changed directly, so the text must be told.
  t->contentChanged();
  EXPECT_TRUE(t->indexMatchesWalk());
  // The nil paragraph takes up no position: 3 is the break after ab and 4 is already c, so x lands
  // before c. xtractData still writes a separator for it, hence the two bars.
  t->paste(4, 0, "x", nullptr);
  EXPECT_TRUE(t->indexMatchesWalk());
  EXPECT_EQ(t->xtractData("|"), "ab||xcd");
}

TEST(TextIndex, TypingInTheMiddleDoesNotGrowWithTheParagraphs) {
  Ref<textObj> t;
  auto fill = [&](int n) {
    t = make<textObj>();
    t->defaultTextStyle = style();
    String s;
    for (int i = 0; i < n; ++i) s += (i ? "\r" : "") + String("some words in a line");
    t->chopInParags(s);
    t->length();
  };
  auto typing = [&](int) {
    // Each x is cleared again at once, so the text keeps its size while the position moves on by
    // 2000, across some 95 paragraphs of 21 positions each.
    Integer middle = t->length() / 2;
    for (int i = 0; i < 2000; ++i) {
      t->paste(middle + i, 0, "x", nullptr);
      t->clear(middle + i, 1);
    }
  };
  EXPECT_TRUE(testSupport::growsLessThan(2.0, typing, 4000, fill));
}

}  // namespace
