// Runs: editing by character ranges, merging, measuring and the character under a distance.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "platform/Wait.h"
#include "textSupport.h"

using namespace textTest;

namespace {

// Each row runs one operation on a new six-character run and checks both what comes back and what
// stays behind. Positions start at 1. A range that reaches outside the run is cut to it, so
// clearing from 3 with a count of 100 leaves "ab".
TEST(TextString, RangeEditsTable) {
  enum Op { Clear, Copy, Cut, Blind };
  struct Case {
    Op op;
    Integer from, count;
    bool nil;       // the result is nil
    String result;  // the slice (copy, cut, copyBlindly)
    String left;    // the run afterwards
  };
  // Clearing the whole run returns nil and leaves its characters in place, so nil alone tells the
  // caller that nothing would remain; cutting the whole run does empty it. A copy that takes
  // nothing is nil from position 1 but an empty run from position 2.
  std::vector<Case> cases = {
      {Clear, 1, 6, true, "", "abcdef"},
      {Clear, 0, 2, false, "", "cdef"},
      {Clear, 3, 100, false, "", "ab"},
      {Clear, 9, 2, false, "", "abcdef"},
      {Copy, 2, 3, false, "bcd", "abcdef"},
      {Copy, 7, 1, true, "", "abcdef"},
      {Copy, 1, 0, true, "", "abcdef"},
      {Copy, 2, 0, false, "", "abcdef"},
      {Copy, 0, 2, false, "ab", "abcdef"},
      {Copy, 5, 10, false, "ef", "abcdef"},
      {Cut, 2, 2, false, "bc", "adef"},
      {Cut, 1, 6, false, "abcdef", ""},
      {Blind, 9, 2, false, "", "abcdef"},
      {Blind, 3, 2, false, "cd", "abcdef"},
      // Hostile positions and counts stay inside the run.
      {Clear, INT_MIN, INT_MAX, true, "", "abcdef"},
      {Clear, 3, INT_MAX, false, "", "ab"},
      {Clear, INT_MAX, INT_MAX, false, "", "abcdef"},
      {Copy, INT_MAX, 5, true, "", "abcdef"},
      {Copy, 2, INT_MAX, false, "bcdef", "abcdef"},
      {Copy, 3, -5, true, "", "abcdef"},
      {Cut, 4, INT_MAX, false, "def", "abc"},
      {Blind, INT_MIN, INT_MIN, false, "", "abcdef"},
      {Clear, 2, -3, false, "", "abcdef"},
  };
  Ref<textStyle> bold = style(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << " from " << c.from << " count " << c.count);
    Ref<textString> r = run("abcdef", bold);
    Ref<textString> out;
    switch (c.op) {
      case Clear:
        out = r->clear(c.from, c.count);
        break;
      case Copy:
        out = r->copy(c.from, c.count);
        break;
      case Cut:
        out = r->cut(c.from, c.count);
        break;
      case Blind:
        out = r->copyBlindly(c.from, c.count);
        break;
    }
    EXPECT_EQ(out.isNil(), c.nil);
    // A clear that succeeds hands back the run itself, not the removed text, so the result column
    // has no meaning for these rows.
    if (out && c.op == Clear) {
      EXPECT_EQ(out.get(), r.get());
    }
    if (out && c.op != Clear) {
      EXPECT_NE(out.get(), r.get());
      EXPECT_EQ(out->tData(), c.result);
      EXPECT_EQ(out->length(), Len(c.result));
      EXPECT_EQ(out->tStyle.get(), bold.get()) << "slices share the style object";
    }
    // Checked for the copying rows too: reading a slice must leave the source as it was.
    EXPECT_EQ(r->tData(), c.left);
    EXPECT_EQ(r->length(), Len(c.left));
  }
}

TEST(TextString, PositionsCountCharactersNotBytes) {
  // é and € are two and three bytes; 😀 is four.
  Ref<textString> r = run("aé€😀b");
  EXPECT_EQ(r->length(), 5);
  EXPECT_EQ(r->copy(2, 2)->tData(), "é€");
  EXPECT_EQ(r->slice(4, 1), "😀");
  // An insertion position counts the characters in front of the new text, while a slice position
  // names its first character. Inserting at 3 therefore puts the new character fourth.
  r->insert(3, "ü");
  EXPECT_EQ(r->tData(), "aé€ü😀b");
  EXPECT_EQ(r->length(), 6);
  // The cursor found for the insertion serves the next lookups, forward and back.
  EXPECT_EQ(r->slice(6, 1), "b");
  EXPECT_EQ(r->slice(1, 2), "aé");
  // Removes characters 2 to 4, which take two, three and two bytes; a cut by bytes would split a
  // character.
  ASSERT_TRUE(r->clear(2, 3));
  EXPECT_EQ(r->tData(), "a😀b");
  EXPECT_EQ(r->length(), 3);
  Ref<textString> cut = r->cut(2, 1);
  EXPECT_EQ(cut->tData(), "😀");
  EXPECT_EQ(r->tData(), "ab");
  // An invalid byte is one character and is kept.
  Ref<textString> raw = run(String("x\xFFy"));
  EXPECT_EQ(raw->length(), 3);
  EXPECT_EQ(raw->slice(2, 1), String("\xFF"));
}

TEST(TextString, InsertAndMerge) {
  Ref<textString> r = run("abc");
  r->insert(0, "X");
  EXPECT_EQ(r->tData(), "Xabc");
  r->insert(4, "Y");
  EXPECT_EQ(r->tData(), "XabcY");
  // Positions beyond either end are pulled to that end: the largest appends, the smallest
  // prepends.
  r->insert(INT_MAX, "Z");
  r->insert(INT_MIN, "W");
  EXPECT_EQ(r->tData(), "WXabcYZ");
  Ref<textString> empty = run("");
  empty->insert(2, "s");
  EXPECT_EQ(empty->tData(), "s");

  // The first two styles are equal in content but are separate objects, so the first merge row
  // shows that styles are compared by value.
  Ref<textStyle> b1 = style(true), b2 = style(true), it = style(false, true);
  struct Case {
    const char* what;
    Ref<textString> left, right;
    bool strict, merges;
  };
  // A merge must not lose formatting. An unstyled receiver refuses styled text, an unstyled other
  // is taken in only when not strict, and a link on either side refuses.
  std::vector<Case> cases = {
      {"equal distinct styles, strict", run("a", b1), run("b", b2), true, true},
      {"different styles", run("a", b1), run("b", it), false, false},
      {"unstyled receiver, styled other", run("a"), run("b", b1), false, false},
      {"unstyled other, not strict", run("a", it), run("b"), false, true},
      {"unstyled other, strict", run("a", it), run("b"), true, false},
      {"link other", run("a", b1), make<hyperString>(1, "p", "b", b1), false, false},
      {"link receiver", make<hyperString>(1, "p", "a", b1), run("b", b1), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept before the call to show that the receiver holds on to its own style object, whether or
    // not it takes in the other run.
    Ref<textStyle> kept = c.left->tStyle;
    EXPECT_EQ(c.left->merge(c.right, c.strict), c.merges);
    EXPECT_EQ(c.left->tData(), c.merges ? "ab" : "a");
    EXPECT_EQ(c.left->length(), c.merges ? 2 : 1);
    EXPECT_EQ(c.left->tStyle.get(), kept.get());
  }
}

// Runs can share one style object, so applying a change must give this run a new style and leave
// the old one alone; otherwise other runs holding it would change too.
TEST(TextString, PasteStyleNeverChangesTheOldStyle) {
  Ref<textStyle> plain = style();
  Ref<textString> r = run("ab", plain);
  r->lastW = 5;
  r->pasteStyle(make<someParams>(std::initializer_list<Variant>{"bold", true}));
  EXPECT_TRUE(r->tStyle->tBold);
  EXPECT_NE(r->tStyle.get(), plain.get());
  EXPECT_FALSE(plain->tBold);
  // The remembered width was measured with the old style, so it is dropped.
  EXPECT_EQ(r->lastW, 0);
  Ref<textStyle> now = r->tStyle;
  r->pasteStyle(make<someParams>(std::initializer_list<Variant>{"align", 2}));
  EXPECT_EQ(r->tStyle.get(), now.get()) << "a bag without text keys keeps the style object";
  Ref<textString> bare = run("x");
  bare->pasteStyle(make<someParams>(std::initializer_list<Variant>{"italic", true}));
  EXPECT_TRUE(bare->tStyle->tItalic);
  EXPECT_EQ(bare->tStyle->tFont, "Verdana");
}

// The answer is one more than the number of leading characters narrower than the distance. At 25,
// two characters (20) fit and three (30) do not, giving place 3. With nearest, the next place wins
// only if closer by more than one unit: at 26 the gaps are 4 and 6, giving place 4, but at 25 they
// are equal.
TEST(TextString, CharacterUnderADistance) {
  Ref<fixedWidthGraphics> g = make<fixedWidthGraphics>();
  struct Case {
    double x;
    bool nearest;
    Integer place;
    double width;
  };
  std::vector<Case> cases = {{25, false, 3, 20}, {25, true, 3, 20}, {26, true, 4, 30},  {45, false, 5, 40},
                             {30, false, 3, 20}, {5, false, 1, 0},  {1000, true, 5, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " nearest " << c.nearest);
    Ref<textString> r = run("abcd");
    EXPECT_EQ(r->vLoc2Char(g, c.x, 1, 4, c.nearest, false), c.place);
    EXPECT_EQ(r->lastSUBW, c.width);
  }
  Ref<textString> r = run("abcd");
  r->lastSUBW = 7;
  // A start beyond the last character finds nothing: the place is 0 and the width left from an
  // earlier lookup is cleared.
  EXPECT_EQ(r->vLoc2Char(g, 10, 5, 1, true, false), 0);
  EXPECT_EQ(r->lastSUBW, 0);
  EXPECT_EQ(run("")->vLoc2Char(g, 10, 1, 1, true, false), 0);
  EXPECT_EQ(r->vLoc2Char(nullptr, 10, 1, 4, true, false), 0);
  // Characters, not bytes: a slice of multi-byte characters in the middle of a run.
  Ref<textString> wide = run("é€😀ab");
  // The place counts from the start of the slice, not of the run: two characters measure 20, which
  // is below 21, so the place is 3.
  EXPECT_EQ(wide->vLoc2Char(g, 21, 2, 3, false, false), 3);
  EXPECT_EQ(wide->lastTSUB, "€😀");
}

// Widths that differ by character: narrow and wide letters, multi-byte ones and a zero-width space.
class unevenGraphics : public bGraphics {
 public:
  double stringWidth(const String& text, bool) override {
    double w = 0;
    for (CharCursor c(text); !c.atEnd(); c.next()) {
      // The zero-width space has to be tested before the multi-byte case, since it takes three
      // bytes itself and would otherwise measure 14.
      const String ch(c.current());
      if (ch == "\u200B")
        w += 0;
      else if (ch == "i" || ch == ".")
        w += 3;
      else if (ch == "m" || ch == "W")
        w += 15;
      else if (ch.size() > 1)
        w += 5.0 + 3.0 * double(ch.size());
      else
        w += 8;
    }
    return w;
  }
};

// Mirrors what one lookup leaves behind: the returned place, the width up to it and the text that
// was measured.
struct placeFound {
  Integer place;
  double width;
  String prefix;
};

// The character under a distance as the character-by-character walk finds it.
placeFound walkedPlace(bGraphics& g, const String& pc, double x, bool nearest) {
  const Integer n = Len(pc);
  auto prefix = [&](Integer k) {
    CharCursor c(pc);
    c.seek(k);
    return pc.substr(0, c.byte());
  };
  auto widthOf = [&](Integer k) { return k == 0 ? 0.0 : g.stringWidth(prefix(k), nearest); };
  const double wn = g.stringWidth("n", nearest);
  // The first guess divides the distance by the width of "n". The argument order matters for a NaN
  // distance: the minimum then yields n, so the answer lies past the end. A guess of 0 skips the
  // walk altogether: at 3.5 the place is 1, even if a first "i" of width 3 would fit.
  Integer k = wn > 0 ? toInteger(std::max(0.0, std::min(double(n), x / wn))) : (x > 0 ? n : 0);
  double w = 0, next = 0;
  if (k != 0) {
    w = widthOf(k);
    while (w < x && k < n) w = widthOf(++k);
    // Steps back to the longest prefix narrower than the distance, keeping the width of the one
    // just after it. For "mimimimi" at 27, the prefix of three (33) is too wide and the prefix of
    // two (18) remains.
    while (k != 0 && w >= x) {
      next = w;
      w = widthOf(--k);
    }
  }
  placeFound r{k + 1, w, prefix(k)};
  // Continuing at 27: the gap ahead is 6 and the gap behind, less one, is 8, so the place moves
  // from 3 to 4. At 26 both are 7 and it stays.
  if (nearest && next > 0 && next - x < (x - w) - 1) r = {k + 2, next, prefix(k + 1)};
  return r;
}

// Uneven widths put the first guess far from the answer. In the text that begins with many narrow
// letters, distance 64 suggests 8 characters while 21 fit.
TEST(TextString, CharacterUnderADistanceMatchesTheWalk) {
  Ref<unevenGraphics> g = make<unevenGraphics>();
  const std::vector<String> texts = {"a",
                                     "mimimimi",
                                     "Willow wind.",
                                     "é€😀ab€é",
                                     "a\u200B\u200Bb\u200Bc",
                                     "\u200B\u200B\u200B",
                                     "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWWWWWW",
                                     "mmmmmmmmmmmmmmmmmmmmmmmmiiiiiiiiiiiiiiiiiiiii....ééé"};
  std::vector<double> odd = {std::nan(""), INFINITY, -INFINITY, -1, 0};
  for (const String& text : texts) {
    Ref<textString> r = run(text);
    const Integer n = Len(text);
    const double whole = g->stringWidth(text, false);
    // The step is at least 1, as a quarter of a text shorter than four characters is 0 and the
    // loop would never end.
    for (Integer from = 1; from <= n; from += std::max<Integer>(1, n / 4)) {
      for (Integer count : {n, Integer(2), Integer(1)}) {
        const String pc = r->copyBlindly(from, count)->tData();
        std::vector<double> xs = odd;
        // Half steps fall both exactly on character edges and between them, and run past the end
        // of the text.
        for (double x = 0.5; x <= whole + 20; x += 0.5) xs.push_back(x);
        for (double x : xs) {
          for (bool nearest : {false, true}) {
            SCOPED_TRACE(testing::Message() << text << " from " << from << " count " << count << " x " << x
                                            << " nearest " << nearest);
            const placeFound want = walkedPlace(*g, pc, x, nearest);
            ASSERT_EQ(r->vLoc2Char(g, x, from, count, nearest, false), want.place);
            ASSERT_EQ(r->lastSUBW, want.width);
            ASSERT_EQ(r->lastTSUB, want.prefix);
          }
        }
      }
    }
  }
}

TEST(TextString, MeasuringIgnoresTheCancelRequest) {
  // The destructor withdraws the request even when a check leaves the test early, so later tests
  // do not start out cancelled.
  struct CancelGuard {
    CancelGuard() { Wait::setUserCancelled(true); }
    ~CancelGuard() { Wait::setUserCancelled(false); }
  } guard;
  Ref<fixedWidthGraphics> g = make<fixedWidthGraphics>();
  Ref<textString> r = run("abcdefghij");
  EXPECT_EQ(r->vLoc2Char(g, 56, 1, 10, true, false), 7);
  EXPECT_EQ(r->lastSUBW, 60);
}

TEST(TextString, DrawingKeepsTheWholeWidthOnlyForTheWholeForm) {
  Ref<fixedWidthGraphics> g = make<fixedWidthGraphics>();
  Ref<textString> r = run("abc");
  // A value no measurement here gives, so any write to it shows. The form with a range leaves it
  // alone even when the range covers the whole run.
  r->lastW = 99;
  r->vDraw(g, 0, 10, 1, 3, false);
  EXPECT_EQ(r->lastW, 99);
  EXPECT_EQ(r->lastSUBW, 30);
  r->vDraw(g, 0, 10, 2, 1, false);
  EXPECT_EQ(r->lastTSUB, "b");
  r->vDraw(g, 0, 10, false);
  EXPECT_EQ(r->lastW, 30);
  EXPECT_EQ(g->drawn, (std::vector<String>{"abc", "b", "abc"}));
  EXPECT_EQ(r->vSubstringWidth(g, 2, 2), 20);
  EXPECT_EQ(r->vSubstringWidth(nullptr), 0);
}

// With "p/" the underline span is left out and an empty run becomes a non-breaking space. The
// control character is dropped from the output.
TEST(TextString, HtmlForms) {
  Ref<textStyle> b = style(true);
  b->tUnderline = true;
  EXPECT_EQ(run("ab")->toHtml(""), "ab");
  EXPECT_EQ(run("ab", b)->toHtml(""), "<span style=\"text-decoration: underline\"><b>ab</b></span>");
  EXPECT_EQ(run("ab", b)->toHtml("p/"), "<b>ab</b>");
  EXPECT_EQ(run("\x01x", style())->toHtml(""), "x");
  EXPECT_EQ(run("", style())->toHtml("p/"), "&nbsp;");
  EXPECT_EQ(run("", style())->toHtml(""), "");
}

}  // namespace

namespace {

// Reading slices out of a text (a copy, a peek) makes new runs that no text holds: they must not count as
// changes, or every text would rebuild its position index after each read. Real edits still count.
TEST(TextString, CopiesAreNoChangeButEditsAre) {
  // The slice copied below starts in the first paragraph and ends in the second, so the copy has
  // to build more than one run.
  Ref<textObj> t = text("Le loup\rLa forêt\rUn loup");
  Ref<textString> r = run("abcdef", style());
  struct {
    const char* what;
    std::function<void()> step;
    bool counts;
  } cases[] = {
      {"copy of a run", [&] { r->copy(2, 3); }, false},
      {"blind copy of a run", [&] { r->copyBlindly(2, 3); }, false},
      {"clone of a run", [&] { r->clone(); }, false},
      {"copy of a text slice", [&] { t->copy(4, 10); }, false},
      {"insertion", [&] { r->insert(2, "x"); }, true},
      {"clear", [&] { r->clear(2, 1); }, true},
      {"paste into the text", [&] { t->paste(2, 0, "x", nullptr); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only a difference is tested, not an amount, because one edit may count several times.
    const uint64_t before = textChangeCount;
    c.step();
    EXPECT_EQ(textChangeCount != before, c.counts);
  }
}

}  // namespace
