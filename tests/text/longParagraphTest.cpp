// A paragraph of any length wrapped at a field's width: each character measured about once whatever the
// script and however long the paragraph, with the lines a fresh layout of any part of it gives; and a
// paragraph or a one-line text beginning with marks that take no room laid out as the same text without
// them.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "../support/testSupport.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"

namespace longParagraphTest {

Ref<textStyle> serif() {
  Ref<textStyle> s = make<textStyle>();
  s->set("DejaVu Serif", 18, false, false, false, Color(0));
  return s;
}

// One paragraph of the text in one run, laid out at the width (0: on one line) and the zoom.
Ref<textPresenter> paragraph(const String& text, double width, double zoom = 1) {
  const Ref<textStyle> st = serif();
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = st;
  t->wrap = width > 0;
  t->width = width;
  Ref<bGContext> ctx = make<bGContext>();
  ctx->z = zoom;
  t->setCtx(ctx);
  Ref<textString> r = make<textString>();
  r->setTData(text);
  r->tStyle = st;
  t->addQuickTxt(t->addPrep(nullptr), r);
  t->recalcAfter(true);
  return t;
}

Ref<paragPresenter> laidOut(const Ref<textPresenter>& t) {
  return textPresenter::presenterOf(t->chops.at(0));
}

uint64_t measured(const std::function<void()>& job) {
  const uint64_t before = Graphics::BytesMeasured();
  job();
  return Graphics::BytesMeasured() - before;
}

// The 0-based first character and the number of characters of each line of a one-run paragraph.
struct Line {
  Integer start0, count;
  double width;
};
std::vector<Line> linesOf(const Ref<textPresenter>& t) {
  std::vector<Line> out;
  const Ref<paragPresenter> p = laidOut(t);
  if (!p) return out;
  Integer seg = 0;
  for (size_t i = 0; i < p->lnWRAP.size(); ++i) {
    Line l{-1, 0, p->lnW[i]};
    for (; seg <= p->lnWRAP[i]; ++seg) {
      if (l.start0 < 0) l.start0 = p->segAT[size_t(seg)] - 1;
      l.count += p->segLON[size_t(seg)];
    }
    out.push_back(l);
  }
  return out;
}

const struct {
  const char* what;
  String unit;
} kScripts[] = {
    {"French", "Le chat dort sous la table et r\xC3\xAAve de souris bleues. "},
    {"Cyrillic", "Привет мир, как дела? Сегодня хорошая погода. "},
    {"Hebrew", "שלום עולם, מה שלומך היום? "},
    {"Greek", "Γειά σου κόσμε, τι κάνεις; "},
    {"emoji families", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "},
    {"emoji without spaces", "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
    {"Arabic", "مرحبا بالعالم "},
    {"ideographs", "日本語の文章を欄の幅に"},
};

TEST(LongParagraph, MeasuresEachCharacterAboutOnceWithTheLinesOfAFreshLayout) {
  for (const auto& s : kScripts) {
    SCOPED_TRACE(s.what);
    const size_t units = 50000 / Len(s.unit);
    const String once = testSupport::repeated(s.unit, units),
                 fourTimes = testSupport::repeated(s.unit, 4 * units);
    Ref<textPresenter> shorter, longer;
    const uint64_t shorterCost = measured([&] { shorter = paragraph(once, 476); });
    const uint64_t longerCost = measured([&] { longer = paragraph(fourTimes, 476); });
    // Four times the characters, four times the lines: four times the measuring, whatever the length.
    EXPECT_LT(longerCost, shorterCost * 5);
    // Lines far into the long paragraph are those that laying out the text from there gives.
    const std::vector<Line> lines = linesOf(longer);
    ASSERT_GT(lines.size(), 500u);
    for (size_t i : {lines.size() / 3, lines.size() * 2 / 3, lines.size() - 40}) {
      SCOPED_TRACE(i);
      const Line& l = lines[i];
      Ref<textString> run = make<textString>();
      run->setTData(fourTimes);
      const std::vector<Line> fresh = linesOf(paragraph(run->slice(l.start0 + 1, 2000), 476));
      ASSERT_FALSE(fresh.empty());
      EXPECT_EQ(fresh[0].count, l.count);
      EXPECT_EQ(fresh[0].width, l.width);
    }
  }
}

// A paragraph of ideographs and kana in no repeating order, written without spaces.
String ideographs(size_t n) {
  const String words[] = {"日本語の", "文章を",   "欄の幅に", "漢字",
                          "東京",     "ひらがな", "カタカナ", "合わせて"};
  std::mt19937 rnd(5);
  String text;
  for (size_t chars = 0; chars < n;) {
    const String& w = words[rnd() % std::size(words)];
    text += w;
    chars += size_t(Len(w));
  }
  return text;
}

// Ideographs are held by their widths like the scripts above: laying out four times the characters
// measures about four times as much, and a key in the middle, after which every line moves (there is no
// space to stop at), measures each character after it a few times at most, not slice by slice for each
// line; the lines are those of a fresh layout.
TEST(LongParagraph, AKeyAmongIdeographsMeasuresWhatFollowsItAFewTimesAtMost) {
  uint64_t layoutCost[2] = {};
  const size_t sizes[2] = {50000, 200000};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(sizes[k]);
    const String text = ideographs(sizes[k]);
    Ref<textPresenter> t;
    layoutCost[k] = measured([&] { t = paragraph(text, 476); });
    const Integer middle = Len(text) / 2;
    const uint64_t keyCost = measured([&] { t->paste(middle + 1, 0, "字", nullptr); });
    CharCursor at(text);
    at.seek(middle);
    const uint64_t after = text.size() - at.byte();
    EXPECT_LT(keyCost, 6 * after);
    const std::vector<Line> lines = linesOf(t),
                            fresh =
                                linesOf(paragraph(Left(text, middle) + "字" + Mid(text, middle + 1), 476));
    ASSERT_GT(lines.size(), sizes[k] / 40);
    ASSERT_EQ(lines.size(), fresh.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lines[i].start0, fresh[i].start0);
      EXPECT_EQ(lines[i].count, fresh[i].count);
      EXPECT_EQ(lines[i].width, fresh[i].width);
    }
  }
  EXPECT_LT(layoutCost[1], layoutCost[0] * 5);
}

// A surface that measures through the platform like any other, but is not a plain bGraphics: runs
// measure every slice on it one by one instead of keeping widths.
class measuringGraphics : public bGraphics {};

// The lines and where positions and places on a grid land.
struct Laid {
  std::vector<Integer> at, lon, wrap;
  std::vector<double> widths, hits;
  bool operator==(const Laid&) const = default;
};

Laid laidOutWithHits(const Ref<textPresenter>& t) {
  const Ref<paragPresenter> p = laidOut(t);
  Laid out{p->segAT, p->segLON, p->lnWRAP, p->lnW, {}};
  Ref<textLocator> loc = make<textLocator>();
  for (Integer ch = 0; ch <= t->length() + 1; ch += 97) {
    t->char2Loc(ch, loc);
    out.hits.insert(out.hits.end(), {double(loc->wrapLine), loc->x, loc->y});
  }
  for (double y = 3; y < t->height; y += 53)
    for (double x = -3; x < t->width + 20; x += 17) {
      t->loc2char(x, y, loc);
      out.hits.insert(out.hits.end(), {double(loc->ch), double(loc->wrapLine), loc->x});
    }
  return out;
}

TEST(LongParagraph, LinesAndHitsAcrossTheKeptWindowsAreThoseOfMeasuringEachSlice) {
  const String latin = testSupport::repeated(
      "Le chat dort, \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC "
      "WAVE AVATAR l\xE2\x80\x99\xC3\xA9t\xC3\xA9 ; ",
      800);
  for (const String& text : {latin, ideographs(12000)})
    for (double zoom : {1.0, 1.5}) {
      SCOPED_TRACE(zoom);
      const Laid kept = laidOutWithHits(paragraph(text, 476, zoom));
      Ref<bGraphics> measuring = make<measuringGraphics>();
      testSupport::Restore<Ref<bGraphics>> guard(mathAndGraphics::PRIVbGraphics, measuring);
      EXPECT_TRUE(laidOutWithHits(paragraph(text, 476, zoom)) == kept);
    }
}

// Thirty marks above and below, as pasted jokes stack them.
String stacked(const String& letters) {
  String out;
  CharCursor c(letters);
  while (!c.atEnd()) {
    out += String(c.current());
    c.next();
    for (int m = 0; m < 30; ++m) out += (m % 2) ? "\xCC\x81" : "\xCC\xA3";
  }
  return out;
}

String marks(int n) {
  return testSupport::repeated("\xCC\x81", size_t(n));
}

bool isMark(char32_t c) {
  return c == 0x301 || c == 0x323;
}

// For each character of the text (and its end), how many characters that are not those marks come
// before it.
std::vector<Integer> plainIndex(const String& text) {
  std::vector<Integer> out;
  Integer plain = 0;
  CharCursor c(text);
  while (!c.atEnd()) {
    out.push_back(plain);
    if (!isMark(c.next())) ++plain;
  }
  out.push_back(plain);
  return out;
}

// The marks of the text, in a row.
String marksOf(const String& text) {
  String out;
  CharCursor c(text);
  while (!c.atEnd()) {
    const String ch(c.current());
    if (isMark(c.next())) out += ch;
  }
  return out;
}

TEST(MarksFirst, ATextBeginningWithMarksIsLaidOutAsTheSameTextWithoutThem) {
  const String prose = testSupport::repeated("Une phrase ordinaire, puis une autre qui la suit. ", 40);
  const String far = testSupport::repeated("ligne de texte latin ", 12) +
                     testSupport::repeated("שלום עולם ", 10) + testSupport::repeated("日本語の文章", 8);
  const struct {
    const char* what;
    String marked, plain;
    double width;
  } cases[] = {
      {"a word of stacked letters in a record field", stacked("Incroyable") + " " + Left(prose, 1700),
       "Incroyable " + Left(prose, 1700), 476},
      {"a question of stacked letters", stacked("Pourquoi??") + " " + Left(prose, 689),
       "Pourquoi?? " + Left(prose, 689), 400},
      {"marks then a long paragraph", marks(300) + testSupport::repeated("abc def ghi ", 2000),
       testSupport::repeated("abc def ghi ", 2000), 476},
      {"a one-line name of marks, then Latin, Hebrew and ideographs", marks(400) + far, far, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Line> marked = linesOf(paragraph(c.marked, c.width));
    const std::vector<Line> plain = linesOf(paragraph(c.plain, c.width));
    EXPECT_EQ(marked.size(), plain.size());
    if (marked.size() != plain.size()) continue;
    const std::vector<Integer> at = plainIndex(c.marked);
    // The width the marks take on their own, which a line holding them may add.
    const double marksWidth = std::max(0.0, linesOf(paragraph(marksOf(c.marked), 0)).at(0).width);
    for (size_t i = 0; i < plain.size(); ++i) {
      SCOPED_TRACE(i);
      const Line& m = marked[i];
      EXPECT_EQ(at[size_t(m.start0)], plain[i].start0);
      EXPECT_EQ(at[size_t(m.start0 + m.count)] - at[size_t(m.start0)], plain[i].count);
      EXPECT_NEAR(m.width, plain[i].width, marksWidth + 1);
    }
  }
}

}  // namespace longParagraphTest
