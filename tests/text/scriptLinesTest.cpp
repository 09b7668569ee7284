// Paragraphs outside the European scripts, with widths kept per character or measured slice by slice: the
// lines and the places of clicks are those of stepping one character at a time from the estimate, each
// beginning measured on the surface, for every script and width; and a long paragraph costs what its lines
// cost, whatever the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../support/testSupport.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace scriptLinesTest {

Ref<textStyle> font(const String& family, Integer size) {
  Ref<textStyle> s = make<textStyle>();
  s->set(family, size, false, false, false, Color(0));
  return s;
}

// A run that finds the place under a distance the slow way: from the estimate (as many characters as
// letters "n" fit), one character forward while the beginning is narrower than the distance, then one
// back while it is not, each beginning measured on the surface.
class steppingRun : public textString {
 public:
  Integer vLoc2Char(const Ref<bGraphics>& g, double x, Integer from, Integer count, bool nearest,
                    bool applyStyle) override {
    if (from < 1 || from > length()) {
      lastSUBW = 0;
      lastTSUB.clear();
      return 0;
    }
    if (applyStyle && tStyle) tStyle->applyTo(g);
    const Integer n = std::min(count, length() - from + 1);
    auto width = [&](Integer k) { return k == 0 ? 0.0 : g->stringWidth(slice(from, k), true); };
    const double wn = enWidth(g);
    Integer k = wn > 0 ? Integer(std::clamp(x / wn, 0.0, double(n))) : (x > 0 ? n : 0);
    double next = 0;
    if (k > 0) {
      while (k < n && width(k) < x) ++k;
      while (k > 0 && width(k) >= x) next = width(k--);
    }
    const double w = width(k);
    lastSUBW = w;
    lastTSUB = slice(from, k);
    if (nearest && next > 0 && next - x < (x - w) - 1) {
      ++k;
      lastSUBW = next;
      lastTSUB = slice(from, k);
    }
    return k + 1;
  }
};

// A run whose search for the characters that fit stops one character short when they end with a cluster
// of several, as a search does when a beginning inside the cluster is wider than the whole (an emoji
// family that the font draws as one picture).
class shortRun : public textString {
 public:
  Integer vLoc2Char(const Ref<bGraphics>& g, double x, Integer from, Integer count, bool nearest,
                    bool applyStyle) override {
    const Integer r = textString::vLoc2Char(g, x, from, count, nearest, applyStyle);
    const Integer k = r - 1;
    if (nearest || k < 2) return r;
    const String around = slice(from, k + 1);
    if (clusterCutBefore(around, k) != k || clusterCutBefore(around, k - 1) == k - 1) return r;
    lastTSUB = slice(from, k - 1);
    lastSUBW = g->stringWidth(lastTSUB, true);
    return k;
  }
};

// One paragraph of the text in one run of the style, laid out at the width.
template <class Run>
Ref<textPresenter> paragraph(const String& text, const Ref<textStyle>& st, double width, bool wrap = true) {
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = st;
  t->wrap = wrap;
  t->width = width;
  t->setCtx(make<bGContext>());
  Ref<Run> r = make<Run>();
  r->setTData(text);
  r->tStyle = st;
  t->addQuickTxt(t->addPrep(nullptr), r);
  t->recalcAfter(true);
  return t;
}

struct Lines {
  std::vector<Integer> at, lon, wrap;
  std::vector<double> widths;
  bool operator==(const Lines&) const = default;
};

Lines linesOf(const Ref<textPresenter>& t) {
  Ref<paragPresenter> p = textPresenter::presenterOf(t->chops.at(0));
  if (!p) return {};
  return {p->segAT, p->segLON, p->lnWRAP, p->lnW};
}

// Where clicks on a grid over the text land.
std::vector<Integer> clicksOf(const Ref<textPresenter>& t) {
  std::vector<Integer> out;
  Ref<textLocator> loc = make<textLocator>();
  for (double y = 2; y < t->height; y += 11)
    for (double x = -1; x < t->width + 5; x += 6.5) {
      t->loc2char(x, y, loc);
      out.push_back(loc->ch);
    }
  return out;
}

// Bytes handed to the platform's measures while the job runs.
uint64_t measured(const std::function<void()>& job) {
  const uint64_t before = Graphics::BytesMeasured();
  job();
  return Graphics::BytesMeasured() - before;
}

struct Script {
  const char* what;
  String unit;
  // Whether a longer beginning is never narrower. Joined letters change their form with the next one, so a
  // beginning of Arabic may be narrower than a shorter one: a place under a distance is then not one place,
  // and only the lines are compared.
  bool monotone = true;
};

// Whether no beginning of the text is narrower than a shorter one at the style. A font may draw the
// members of an emoji family as one picture, narrower than the first two side by side: the family is then
// as the joined letters.
bool beginningsGrow(const String& text, const Ref<textStyle>& st) {
  Ref<bGraphics> g = mathAndGraphics::bGraphicsHelper();
  st->applyTo(g);
  double last = 0;
  for (Integer k = 1; k <= Len(text); ++k) {
    const double w = g->stringWidth(Left(text, k), true);
    if (w < last) return false;
    last = w;
  }
  return true;
}
const Script kScripts[] = {
    {"French with an arrow and a narrow no-break space", "le chat \xE2\x86\x92 dort\xE2\x80\xAF; "},
    {"Cyrillic", "Привет мир, как дела? "},
    {"long Cyrillic words", "Достопримечательности "},
    {"Greek", "Γειά σου κόσμε; "},
    {"Hebrew", "שלום עולם מה שלומך "},
    {"Arabic", "مرحبا بالعالم ", false},
    {"emoji families", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "},
    {"emoji without spaces", "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
    {"ideographs", "日本語の文章を欄の幅に"},
    {"letters with marks", "e\xCC\x81le\xCC\x80ve "},
    {"stray bytes", "ab\xED\xA0\x80 "},
};

TEST(ScriptLines, LinesAndClicksAreThoseOfSteppingOneCharacterAtATime) {
  const Ref<textStyle> st = font("DejaVu Serif", 18);
  for (const Script& s : kScripts) {
    SCOPED_TRACE(s.what);
    const String text = testSupport::repeated(s.unit, 8);
    const bool monotone = s.monotone && beginningsGrow(testSupport::repeated(s.unit, 2), st);
    for (double width : {9.0, 60.0, 150.0, 476.0}) {
      SCOPED_TRACE(width);
      const Ref<textPresenter> ours = paragraph<textString>(text, st, width);
      const Ref<textPresenter> stepped = paragraph<steppingRun>(text, st, width);
      EXPECT_TRUE(linesOf(ours) == linesOf(stepped));
      if (monotone) {
        EXPECT_EQ(clicksOf(ours), clicksOf(stepped));
      }
    }
    // A text on one line: the click searches the whole run.
    const Ref<textPresenter> line = paragraph<textString>(text, st, 300, false);
    if (monotone) {
      EXPECT_EQ(clicksOf(line), clicksOf(paragraph<steppingRun>(text, st, 300, false)));
    }
  }
}

TEST(ScriptLines, ALineTakesTheWholeClustersThatFitWhereverTheSearchStopped) {
  const Ref<textStyle> st = font("DejaVu Serif", 18);
  std::vector<Script> scripts(std::begin(kScripts), std::end(kScripts));
  scripts.push_back({"a letter under many marks", "e\xCC\x81\xCC\x80\xCC\x82\xCC\x83 "});
  scripts.push_back({"letters with marks, without spaces",
                     "e\xCC\x81"
                     "a\xCC\x8A"});
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    const String text = testSupport::repeated(s.unit, 8);
    for (double width : {9.0, 60.0, 150.0, 476.0}) {
      SCOPED_TRACE(width);
      EXPECT_TRUE(linesOf(paragraph<textString>(text, st, width)) ==
                  linesOf(paragraph<shortRun>(text, st, width)));
    }
  }
}

TEST(ScriptLines, ALineMeasuresWhatItHoldsAndHoldsWhatFits) {
  const Ref<textStyle> st = font("DejaVu Serif", 18);
  Ref<bGraphics> g = mathAndGraphics::bGraphicsHelper();
  std::vector<Script> scripts(std::begin(kScripts), std::end(kScripts));
  scripts.push_back({"Thai", "นักเรียนวางย่อหน้าที่นี่น้ำใจกำลังสำคัญ"});
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    const String text = testSupport::repeated(s.unit, 8);
    for (double width : {9.0, 60.0, 150.0, 476.0}) {
      SCOPED_TRACE(width);
      const Ref<textPresenter> t = paragraph<textString>(text, st, width);
      const Ref<paragObj>& p = t->chops.at(0);
      Ref<paragPresenter> pp = textPresenter::presenterOf(p);
      g->useContext(t->ctx);
      st->applyTo(g);
      for (Integer i = 0; i < pp->lineCount(); ++i) {
        SCOPED_TRACE(i);
        Integer first, last;
        ASSERT_TRUE(pp->lineSegments(i, first, last));
        ASSERT_EQ(first, last);
        String held = p->tString[0]->slice(pp->segAT[size_t(first)], pp->segLON[size_t(first)]);
        // A break character ending a cut line is left out of its width, and so is a space after the
        // characters that fit; the last line, not cut, counts all it holds.
        const Integer n = Len(held);
        const String end = Right(held, 1);
        if (i + 1 < pp->lineCount() && n > 1 && (end == " " || end == "-" || end == "/"))
          held = Left(held, n - 1);
        EXPECT_EQ(pp->lnW[size_t(i)], g->stringWidth(held, true)) << held;
        // More than one cluster is never wider than the line.
        if (firstClusterLength(held) < Len(held)) {
          EXPECT_LT(pp->lnW[size_t(i)], width) << held;
        }
        // The next line starts with a cluster of its own: no mark or joiner is cut from its letter.
        if (i + 1 < pp->lineCount()) {
          const Integer next = pp->segAT[size_t(last + 1)];
          const String around =
              p->tString[0]->slice(pp->segAT[size_t(first)], next - pp->segAT[size_t(first)] + 1);
          EXPECT_EQ(clusterCutBefore(around, next - pp->segAT[size_t(first)]),
                    next - pp->segAT[size_t(first)]);
        }
      }
    }
  }
}

TEST(ScriptLines, ALongParagraphCostsWhatItsLinesCost) {
  const Ref<textStyle> st = font("DejaVu Serif", 18);
  for (const Script& s : kScripts) {
    SCOPED_TRACE(s.what);
    const String shorter = testSupport::repeated(s.unit, 60), longer = testSupport::repeated(s.unit, 240);
    // Four times the text, four times the lines: the layout measures four times as much (and a little
    // more for the longer last line's search), not sixteen times.
    Ref<textPresenter> small, large;
    const uint64_t smallLayout = measured([&] { small = paragraph<textString>(shorter, st, 476); });
    const uint64_t largeLayout = measured([&] { large = paragraph<textString>(longer, st, 476); });
    EXPECT_LT(largeLayout, 5 * smallLayout);
    // A character typed in the middle lays the paragraph out again: the same growth.
    auto typed = [](const Ref<textPresenter>& t) {
      return measured([&] { t->paste(t->length() / 2, 0, "x", nullptr); });
    };
    EXPECT_LT(typed(large), 5 * typed(small));
  }
}

}  // namespace scriptLinesTest
