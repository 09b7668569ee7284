// A key typed in a long paragraph lays out only the lines it changes: after every kind of edit, in every
// script, with and without a first-line indent, the lines, figures and kept widths are those a whole
// layout gives; and the lines laid out for one key do not grow with the paragraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "../editing/editorSupport.h"
#include "../support/testSupport.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "text/paragCalculator.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

namespace editedLinesTest {

Ref<textStyle> font(const String& family, Integer size) {
  Ref<textStyle> s = make<textStyle>();
  s->set(family, size, false, false, false, Color(0));
  return s;
}

// One paragraph of the text in one run, laid out wrapped at the width, with the paragraph style if any.
Ref<textPresenter> paragraph(const String& text, double width, const Ref<paragStyle>& ps = nullptr) {
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = font("DejaVu Serif", 16);
  t->wrap = true;
  t->width = width;
  t->setCtx(make<bGContext>());
  Ref<textString> r = make<textString>();
  r->setTData(text);
  r->tStyle = t->defaultTextStyle;
  t->addQuickTxt(t->addPrep(ps), r);
  t->recalcAfter(true);
  return t;
}

// The lines and figures of a paragraph, with its kept widths segment by segment (none: empty, and -1).
struct Layout {
  std::vector<Integer> ts, at, lon, wrap;
  std::vector<double> w, h, asc;
  double height = 0, widthUnwrap = 0, textHeight = 0;
  std::vector<double> segW;
  std::vector<std::vector<Integer>> px;
  bool withWidths = true;
};

Layout layoutOf(const Ref<paragPresenter>& p, double textHeight, bool withWidths = true) {
  if (!p) return {};
  Layout l{p->segTS, p->segAT,  p->segLON,      p->lnWRAP,  p->lnW, p->lnH,
           p->lnASC, p->height, p->widthUnwrap, textHeight, {},     {}};
  l.withWidths = withWidths;
  if (!withWidths) return l;
  l.segW = p->segW;
  // Widths not kept are NaN, which compares unequal to itself.
  for (double& v : l.segW)
    if (std::isnan(v)) v = -1;
  for (size_t s = 0; s < p->segPXAt.size() && s < p->segLON.size(); ++s) {
    const Integer from = p->segPXAt[s], n = p->segLON[s];
    std::vector<Integer> one;
    if (from >= 0 && n > 0 && size_t(from) + size_t(n) <= p->segPX.size())
      one.assign(p->segPX.begin() + from, p->segPX.begin() + from + n);
    l.px.push_back(one);
  }
  return l;
}

Layout layoutOf(const Ref<textPresenter>& t) {
  return layoutOf(textPresenter::presenterOf(t->chops.at(0)), t->height);
}

// An edit gives the lines and figures of a whole layout, and of its kept widths those it keeps: a segment
// whose widths an edit did not take again is measured when it is placed.
bool operator==(const Layout& edited, const Layout& whole) {
  if (edited.ts != whole.ts || edited.at != whole.at || edited.lon != whole.lon ||
      edited.wrap != whole.wrap || edited.w != whole.w || edited.h != whole.h || edited.asc != whole.asc ||
      edited.height != whole.height || edited.widthUnwrap != whole.widthUnwrap ||
      edited.textHeight != whole.textHeight)
    return false;
  if (!edited.withWidths || !whole.withWidths) return true;
  if (edited.segW.size() != whole.segW.size() || edited.px.size() != whole.px.size()) return false;
  for (size_t s = 0; s < edited.segW.size(); ++s)
    if (edited.segW[s] != -1 && edited.segW[s] != whole.segW[s]) return false;
  for (size_t s = 0; s < edited.px.size(); ++s)
    if (!edited.px[s].empty() && edited.px[s] != whole.px[s]) return false;
  return true;
}

void PrintTo(const Layout& l, std::ostream* os) {
  *os << l.wrap.size() << " lines, " << l.ts.size() << " segments, height " << l.height;
}

Integer charsOf(const Ref<textPresenter>& t) {
  return t->chops.at(0)->length() - 1;
}

// Where each line starts, counted from 1 in the paragraph.
std::vector<Integer> lineStarts(const Ref<textPresenter>& t) {
  Ref<paragPresenter> p = textPresenter::presenterOf(t->chops.at(0));
  std::vector<Integer> starts;
  Integer first, last, chars = 1;
  for (Integer i = 0; p->lineSegments(i, first, last); ++i) {
    starts.push_back(chars);
    chars += p->nbCharOneLine(first, last);
  }
  return starts;
}

Integer lineStart(const Ref<textPresenter>& t, size_t k) {
  return lineStarts(t).at(k);
}

// The lines of the text that start where no line started before the edit (at, removing `removed`
// characters and inserting `inserted`), the lines after it counted before it: those the edit moved.
size_t movedLines(const std::vector<Integer>& before, const std::vector<Integer>& after, Integer at,
                  Integer removed, Integer inserted) {
  size_t moved = 0;
  for (Integer s : after) {
    Integer was = s;
    if (s >= at + inserted)
      was = s - inserted + removed;
    else if (s > at)
      was = -1;
    if (!std::binary_search(before.begin(), before.end(), was)) ++moved;
  }
  return moved;
}

struct Script {
  const char* what;
  // Words, or for a script written without spaces, pieces written one after the other.
  std::vector<String> words;
  bool spaced = true;
};
const Script kScripts[] = {
    {"French",
     {"le", "chat",
      "«\xE2\x80\xAF"
      "dort\xE2\x80\xAF»",
      "sous", "l’été,", "où ?", "tête-à-tête", "maison."}},
    {"Cyrillic", {"Привет", "мир,", "как", "дела?", "Достопримечательности", "и"}},
    {"Hebrew", {"שלום", "עולם", "מה", "שלומך", "ו", "ירושלים"}},
    {"Arabic", {"مرحبا", "بالعالم", "في", "المدرسة", "كتاب"}},
    {"emoji families",
     {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
      "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x8E\x89",
      "\xF0\x9F\x8E\x89\xF0\x9F\x98\x80\xF0\x9F\x8E\x89",
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xF0\x9F\x8E\x89"}},
    {"a letter under many marks", {"e\xCC\x81\xCC\x80\xCC\x82\xCC\x83\xCC\x84", "a\xCC\x8A", "mot"}},
    {"Thai, without spaces", {"ภาษาไทย", "เขียน", "ติดกัน", "ไม่เว้นวรรค", "ก"}, false},
    {"ideographs", {"日本語の", "文章を", "欄の幅に", "漢字"}, false},
    {"Latin, Cyrillic and Hebrew letters in turn", {"aбשcдתeжר", "fз", "ש"}, false},
};

// About n characters of the script's words in an order drawn from the seed, so that no two lines hold
// the same text: an edit's change then ends within a few lines, as in a pupil's text.
String textOf(const Script& s, size_t n, unsigned seed = 7) {
  std::mt19937 rnd(seed);
  String text;
  Integer chars = 0;
  while (size_t(chars) < n) {
    const String& word = s.words[rnd() % s.words.size()];
    // Words of every length: lines of the same words in turn would all move together after an edit.
    const String w = s.spaced ? Left(word, Integer(1 + rnd() % size_t(Len(word)))) : word;
    text += w;
    chars += Len(w);
    if (s.spaced) {
      text += " ";
      ++chars;
    }
  }
  return text;
}

struct Indent {
  const char* what;
  double left, first;
};
const Indent kIndents[] = {{"no indent", 0, 0}, {"first-line indent", 0, 45}, {"hanging indent", 80, -80}};

TEST(EditedLines, EveryEditGivesTheLinesOfAWholeLayout) {
  Ref<someParams> bold = make<someParams>();
  bold->setValue("bold", true);
  Ref<someParams> big = make<someParams>();
  big->setValue("size", 22);
  for (const Indent& indent : kIndents) {
    SCOPED_TRACE(indent.what);
    Ref<paragStyle> ps;
    if (indent.left != 0 || indent.first != 0) {
      ps = make<paragStyle>();
      ps->dxLeft = indent.left;
      ps->dxFirst = indent.first;
    }
    for (const Script& s : kScripts) {
      SCOPED_TRACE(s.what);
      Ref<textPresenter> t = paragraph(textOf(s, 2400), 300, ps);
      const String pasted = textOf(s, 1200, 11);
      auto mid = [&] { return charsOf(t) / 2; };
      struct Edit {
        const char* name;
        std::function<void()> apply;
        // Whether it is laid out from the lines it changes; false when it may lay the paragraph out whole.
        bool local;
      };
      const std::vector<Edit> edits = {
          {"a key at the start", [&] { t->paste(1, 0, "x", nullptr); }, true},
          {"a key in the middle", [&] { t->paste(mid(), 0, "x", nullptr); }, true},
          {"a second key after it", [&] { t->paste(mid() + 1, 0, "y", nullptr); }, true},
          {"a key at the end", [&] { t->paste(charsOf(t) + 1, 0, "z", nullptr); }, true},
          {"a word typed in the middle", [&] { t->paste(mid(), 0, "mot ", nullptr); }, true},
          {"Backspace at the start", [&] { t->clear(1, 1); }, true},
          {"Delete in the middle", [&] { t->clear(mid(), 1); }, true},
          {"Backspace at the end", [&] { t->clear(charsOf(t), 1); }, true},
          {"a cut across a line end", [&] { t->cut(lineStart(t, 6) - 3, 6); }, true},
          {"a space that sends the start of a word to the line before",
           [&] { t->paste(lineStart(t, 8) + 1, 0, " ", nullptr); }, true},
          {"a space removed at a line end", [&] { t->clear(lineStart(t, 9) - 1, 1); }, true},
          {"most of a line removed",
           [&] { t->clear(lineStart(t, 10), lineStart(t, 11) - lineStart(t, 10) - 2); }, true},
          {"a selection replaced by a key", [&] { t->paste(mid() - 3, 3, "k", nullptr); }, true},
          {"a long text pasted", [&] { t->paste(mid(), 0, pasted, nullptr); }, false},
          {"a key after the paste", [&] { t->paste(mid() + 7, 0, "a", nullptr); }, true},
          {"a run made bold", [&] { t->pasteStyle(mid() - 40, 30, bold); }, false},
          {"a run made larger", [&] { t->pasteStyle(mid() + 20, 25, big); }, false},
          {"a key in the bold run", [&] { t->paste(mid() - 30, 0, "b", nullptr); }, true},
          {"a key at the end of the bold run", [&] { t->paste(mid() - 10, 0, "c", nullptr); }, true},
          {"Delete in the larger run", [&] { t->clear(mid() + 30, 2); }, true},
          {"a paragraph break typed", [&] { t->paste(mid(), 0, "\r", nullptr); }, false},
      };
      for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        const std::vector<Integer> before = lineStarts(t);
        const Integer chars = charsOf(t);
        const uint64_t linesBefore = paragCalculator::linesWritten;
        e.apply();
        const uint64_t written = paragCalculator::linesWritten - linesBefore;
        const Layout edited = layoutOf(t);
        t->recalcAfter(true);
        EXPECT_EQ(edited, layoutOf(t));
        if (e.local) {
          // The lines it moved, the one before and the first that ends where an old one ended.
          const Integer at = t->touchedCHARS[0], grown = charsOf(t) - chars;
          const Integer removed = std::max<Integer>(0, -grown), inserted = std::max<Integer>(0, grown);
          const size_t moved = movedLines(before, lineStarts(t), at, removed, inserted);
          EXPECT_LE(written, moved + 3);
        }
      }
    }
  }
}

TEST(EditedLines, AKeyLaysOutLinesThatDoNotGrowWithTheParagraph) {
  for (const Script& s : kScripts) {
    SCOPED_TRACE(s.what);
    // Keys among the paragraph's last lines: what they move is at most those lines, however long the
    // paragraph is; a whole layout for each key would be four times as many lines for four times the text.
    auto typed = [&](size_t chars) {
      Ref<textPresenter> t = paragraph(textOf(s, chars), 476);
      const uint64_t before = paragCalculator::linesWritten;
      for (Integer back : {900, 700, 500, 300, 100}) {
        t->paste(charsOf(t) - back, 0, "x", nullptr);
        t->clear(charsOf(t) - back / 2, 1);
      }
      return paragCalculator::linesWritten - before;
    };
    const uint64_t small = typed(4000), large = typed(16000);
    EXPECT_LT(large, 2 * small + 20);
    EXPECT_LT(large, 160u);
  }
}

// A key measures what the lines it moves hold, wherever it is typed: not the rest of its run again, which
// a paragraph of one run would have measured whole at every key.
// Scripts written without spaces are cut anywhere, so that a key moves every line after it; a text mostly of
// marks measures each line's rest up to a bound that these lengths do not reach.
TEST(EditedLines, AKeyMeasuresNoMoreInAParagraphFourTimesLonger) {
  for (const Script& s : kScripts) {
    if (!s.spaced || s.what == std::string("a letter under many marks")) continue;
    SCOPED_TRACE(s.what);
    auto measured = [&](size_t chars) {
      Ref<textPresenter> t = paragraph(textOf(s, chars), 476);
      const uint64_t before = Graphics::BytesMeasured();
      for (Integer at : {200, 600, 1000, Integer(chars / 2)}) {
        t->paste(at, 0, "x", nullptr);
        t->clear(at + 3, 1);
      }
      return Graphics::BytesMeasured() - before;
    };
    const uint64_t small = measured(10000), large = measured(40000);
    EXPECT_LT(large, 2 * small + 4096)
        << small << " bytes measured for 10,000 characters, " << large << " for 40,000";
  }
}

TEST(EditedLines, AnEditInALaterParagraphFollowsItsOwnCharacters) {
  const Script& french = kScripts[0];
  Ref<textPresenter> t = make<textPresenter>();
  t->defaultTextStyle = font("DejaVu Serif", 16);
  t->wrap = true;
  t->width = 300;
  t->setCtx(make<bGContext>());
  t->paste(1, 0, textOf(french, 1500, 1) + "\r" + textOf(french, 2500, 2) + "\r" + textOf(french, 2000, 3),
           nullptr);
  t->recalcAfter(true);
  ASSERT_EQ(t->chops.size(), 3u);
  auto layouts = [&] {
    std::vector<Layout> all;
    for (const Ref<paragObj>& p : t->chops) {
      Ref<paragPresenter> pp = textPresenter::presenterOf(p);
      all.push_back(layoutOf(pp, 0, false));
    }
    return all;
  };
  const Integer second = t->chops[0]->length() + 1, third = second + t->chops[1]->length();
  // Keys among the last lines of their paragraph: no more than those lines may move.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"a key near the second paragraph's end", [&] { t->paste(second + 2300, 0, "x", nullptr); }},
      {"Backspace near the third paragraph's end", [&] { t->clear(third + 1800, 1); }},
      {"a word at the text's end", [&] { t->paste(t->length() + 1, 0, " mot", nullptr); }},
      {"a key near the first paragraph's end", [&] { t->paste(1400, 0, "y", nullptr); }},
      // Any change to the characters of another text, as the undo record of the key before makes.
      {"a key after another text changed",
       [&] {
         make<textObj>()->chopInParags("ailleurs", nullptr, nullptr);
         t->paste(second + 2310, 0, "z", nullptr);
       }},
  };
  for (const auto& [name, apply] : edits) {
    SCOPED_TRACE(name);
    const uint64_t before = paragCalculator::linesWritten;
    apply();
    const uint64_t written = paragCalculator::linesWritten - before;
    const std::vector<Layout> edited = layouts();
    const double height = t->height;
    t->recalcAfter(true);
    EXPECT_EQ(edited, layouts());
    EXPECT_EQ(height, t->height);
    EXPECT_LT(written, 10u);
  }
}

// Where each line of the text starts, counted from 1 in the text (a paragraph's break counts one).
std::vector<Integer> textLineStarts(const Ref<textPresenter>& t) {
  std::vector<Integer> starts;
  Integer from = 0;
  for (const Ref<paragObj>& p : t->chops) {
    Ref<paragPresenter> pp = textPresenter::presenterOf(p);
    Integer first, last, chars = 1;
    for (Integer i = 0; pp->lineSegments(i, first, last); ++i) {
      starts.push_back(from + chars);
      chars += pp->nbCharOneLine(first, last);
    }
    from += p->length();
  }
  return starts;
}

// A paragraph break, or a paste that brings paragraphs or runs in another style, makes new paragraphs of
// the parts of the old one: each keeps the old lines it holds, and only those around the change are laid
// out again, in every script.
TEST(EditedLines, APasteOrAReturnLaysOutOnlyTheLinesAroundIt) {
  Ref<textObj> bold = make<textObj>();
  bold->chopInParags("mot gras ajouté", nullptr, font("DejaVu Sans", 16));
  Ref<textObj> lines = make<textObj>();
  lines->chopInParags("une ligne\rune autre ligne\rla fin", nullptr, nullptr);
  Ref<textObj> plain = make<textObj>();
  plain->chopInParags("collé là ", nullptr, nullptr);
  for (const Script& s : kScripts) {
    SCOPED_TRACE(s.what);
    Ref<textPresenter> t = paragraph(textOf(s, 8000), 476);
    plain->chops[0]->tString[0]->tStyle = t->defaultTextStyle;
    struct Edit {
      const char* name;
      std::function<Integer()> at;
      Integer removed;
      std::function<void(Integer)> apply;
    };
    const std::vector<Edit> edits = {
        {"a Return in the middle", [] { return 3000; }, 0,
         [&](Integer at) { t->paste(at, 0, "\r", nullptr); }},
        {"a text of another style pasted", [&] { return t->length() - 2500; }, 0,
         [&](Integer at) { t->paste(at, 0, bold); }},
        {"three paragraphs pasted", [&] { return t->length() - 1500; }, 0,
         [&](Integer at) { t->paste(at, 0, lines); }},
        {"a text of the same style pasted", [] { return 1500; }, 0,
         [&](Integer at) { t->paste(at, 0, plain); }},
        {"a Return near the end", [&] { return t->length() - 200; }, 0,
         [&](Integer at) { t->paste(at, 0, "\r", nullptr); }},
    };
    for (const Edit& e : edits) {
      SCOPED_TRACE(e.name);
      const std::vector<Integer> before = textLineStarts(t);
      const Integer at = e.at(), length = t->length();
      const uint64_t linesBefore = paragCalculator::linesWritten;
      e.apply(at);
      const uint64_t written = paragCalculator::linesWritten - linesBefore;
      std::vector<Layout> edited;
      for (const Ref<paragObj>& p : t->chops) edited.push_back(layoutOf(textPresenter::presenterOf(p), 0));
      const double height = t->height;
      t->recalcAfter(true);
      std::vector<Layout> whole;
      for (const Ref<paragObj>& p : t->chops) whole.push_back(layoutOf(textPresenter::presenterOf(p), 0));
      EXPECT_EQ(edited, whole);
      EXPECT_EQ(height, t->height);
      // The lines it moved, and for each of the two parts the line before and the first that ends where an
      // old one ended; laid out whole, the parts would be all the paragraph's lines.
      const Integer inserted = t->length() - length + e.removed;
      const size_t moved = movedLines(before, textLineStarts(t), at, e.removed, inserted);
      EXPECT_LE(written, moved + 6);
    }
  }
}

TEST(EditedLines, AKeyTypedInAnEditorLaysOutOnlyTheLinesItMoves) {
  editorTest::Fixture f(textOf(kScripts[0], 8000));
  f.ed->src->setWrapAndWidth(476, true);
  f.focus();
  const Integer lines = Integer(layoutOf(f.ed->src).wrap.size());
  editorTest::caretAt(f, charsOf(f.ed->src) - 300);
  const uint64_t before = paragCalculator::linesWritten;
  EXPECT_TRUE(f.key("x"));
  EXPECT_TRUE(f.key(Chr(8)));
  const uint64_t written = paragCalculator::linesWritten - before;
  EXPECT_EQ(f.ed->text(), textOf(kScripts[0], 8000));
  // The keys are among the last lines: a whole layout for each would be all of them.
  EXPECT_GT(lines, 100);
  EXPECT_LT(written, 30u);
  const Layout edited = layoutOf(f.ed->src);
  f.ed->src->recalcAfter(true);
  EXPECT_EQ(edited, layoutOf(f.ed->src));
}

TEST(EditedLines, RandomEditsOfRunsInSeveralStylesGiveTheLinesOfAWholeLayout) {
  std::mt19937 rnd(2024);
  Ref<someParams> bold = make<someParams>();
  bold->setValue("bold", true);
  Ref<someParams> big = make<someParams>();
  big->setValue("size", 21);
  const String pieces[] = {"x",        " ", "mot ", "« là »", "tête-à-", "שלום ", "日本", "\xF0\x9F\x91\x8D",
                           "e\xCC\x81"};
  for (const Indent& indent : kIndents) {
    SCOPED_TRACE(indent.what);
    Ref<paragStyle> ps = make<paragStyle>();
    ps->dxLeft = indent.left;
    ps->dxFirst = indent.first;
    Ref<textPresenter> t = paragraph(textOf(kScripts[0], 1500, 5), 260, ps);
    t->pasteStyle(200, 150, bold);
    t->pasteStyle(700, 90, big);
    for (int k = 0; k < 150; ++k) {
      const Integer chars = charsOf(t);
      const Integer at = Integer(1 + rnd() % size_t(chars + 1));
      switch (rnd() % 4) {
        case 0:
        case 1:
          t->paste(at, 0, pieces[rnd() % std::size(pieces)], nullptr);
          break;
        case 2:
          t->clear(std::min(at, chars), Integer(1 + rnd() % 4));
          break;
        default:
          t->paste(std::min(at, chars), Integer(1 + rnd() % 3), pieces[rnd() % std::size(pieces)], nullptr);
      }
      SCOPED_TRACE(k);
      const Layout edited = layoutOf(t);
      t->recalcAfter(true);
      ASSERT_EQ(edited, layoutOf(t));
    }
  }
}

}  // namespace editedLinesTest
