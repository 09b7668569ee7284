// A key typed in the middle of one long paragraph laid out at a card field's width, for scripts that cut
// their lines in every way (Thai and ideographs without spaces, emoji families, letters alternating
// between scripts, a letter under many marks, French): our text laid out again after the key, beside
// QTextLayout laying out the same edited paragraph at the same width and font.
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "benchSupport.h"
#include "fieldLayoutBenchSupport.h"
#include "foundation/textStyle.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

// A namespace of its own: the bench files are compiled together in one unit.
namespace paragraphKeyBench {
using namespace fieldLayout;

void paragraphKeyRun() {
  QFont font(fontName);
  font.setPixelSize(fontSize);
  const std::vector<std::pair<const char*, String>> scripts = {
      {"Thai", "ภาษาไทยเขียนติดกันไม่เว้นวรรค"},
      {"emoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "},
      {"ideographs", "日本語の文章を欄の幅に"},
      {"Latin, Cyrillic, Hebrew in turn", "aбשcдתeжר"},
      {"a letter and 1,000 marks", "e" + repeated("\xCC\x81", 1000) + " "},
      {"French", "Le chat dort sous la table et rêve de souris bleues. "}};
  for (const auto& [script, unit] : scripts)
    for (long n : bench::sizes<long>({10000, 100000, 1000000})) {
      // Each key is the first one typed in a freshly laid out paragraph, the best of three; each paragraph
      // starts its unit one character further, so that no run finds the widths of the last one's lines
      // among the surface's recent measures.
      double ours = 1e300;
      Ref<textPresenter> t;
      String rotated = unit, text;
      for (int run = 0; run < (bench::smoke() ? 1 : 3); ++run) {
        text = repeated(rotated, n);
        rotated = Mid(rotated, 2) + Left(rotated, 1);
        t = paragraph(text);
        const Integer middle = t->length() / 2;
        ours = std::min(ours, bench::seconds([&] { t->paste(middle, 0, "x", nullptr); }, 1));
      }
      Ref<paragPresenter> laid = textPresenter::presenterOf(t->chops[0]);
      // A paragraph whose beginning is mostly marks is measured at their rate, and may lie on one line.
      const bool marks = Len(unit) > 500;
      if (!laid || laid->lineCount() < (marks ? 1 : Integer(n / 2000)))
        bench::fail(std::string(script) + ": not broken into lines");
      QString theirText = QString::fromStdString(text);
      const double theirs = bench::seconds([&] {
        theirText.insert(theirText.size() / 2, QChar('x'));
        bench::keep(theirLines(theirText, font));
      });
      bench::row(std::string("a key in one paragraph at 476 px, ") + script, bench::characters(n), ours,
                 "QTextLayout", theirs);
    }
}
}  // namespace paragraphKeyBench

bench::Group paragraphKeyBenchGroup("paragraph key", paragraphKeyBench::paragraphKeyRun);

namespace paragraphEditBench {
using namespace fieldLayout;

struct Script {
  const char* what;
  std::vector<String> words;
  bool spaced = true;
};

// About n characters of the script's words in an order drawn at random, so that no two lines hold the same
// text, as in a pupil's text.
String textOf(const Script& s, long n, unsigned seed = 7) {
  std::mt19937 rnd(seed);
  String text;
  long chars = 0;
  while (chars < n) {
    const String& w = s.words[rnd() % s.words.size()];
    text += w;
    chars += Len(w);
    if (s.spaced) {
      text += " ";
      ++chars;
    }
  }
  return text;
}

// The first count characters of text.
String leading(const String& text, long count) {
  CharCursor c(text);
  for (long k = 0; k < count && c.peek() != 0; ++k) c.next();
  return text.substr(0, c.byte());
}

// A key, a paste of 40 characters and a Return in the middle of one long paragraph of joined or marked
// letters, each the first edit of a freshly laid out paragraph, beside a goal of 0.1 s.
void paragraphEditRun() {
  const String fr = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", de = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
               jp = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", br = "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7";
  const String family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  const Script scripts[] = {{"Arabic", {"مرحبا", "بالعالم", "في", "المدرسة", "كتاب", "الطالب", "يقرأ"}},
                            {"pointed Hebrew", {"שָׁלוֹם", "עוֹלָם", "מַה", "שְּׁלוֹמְךָ", "הַיּוֹם", "סֵפֶר", "וְ"}},
                            {"Devanagari", {"नमस्ते", "दुनिया", "आप", "कैसे", "हैं", "विद्यालय", "पुस्तक"}},
                            {"Thai", {"ภาษาไทย", "เขียน", "ติดกัน", "ไม่เว้นวรรค", "ก"}, false},
                            {"emoji families",
                             {family, "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x8E\x89",
                              family + "\xF0\x9F\x8E\x89", family + family}},
                            {"flags", {fr, de + jp, br + fr + de, jp + br + de + fr, de}},
                            {"a letter and 1,000 marks", {"e" + repeated("\xCC\x81", 1000)}}};
  const char* const edits[] = {"a key", "a paste of 40 characters", "a Return"};
  for (const Script& s : scripts)
    for (long n : bench::sizes<long>({1000, 10000, 100000}))
      for (int e = 0; e < 3; ++e) {
        double ours = 1e300;
        for (int run = 0; run < (bench::smoke() ? 1 : 3); ++run) {
          // Each run a text of its own, so that no run finds the widths of the last one's lines among the
          // surface's recent measures.
          Ref<textPresenter> t = paragraph(textOf(s, n, 7 + unsigned(run)));
          const Integer middle = t->length() / 2;
          Ref<textObj> forty = make<textObj>();
          forty->chopInParags(leading(textOf(s, 40, 99), 40), nullptr, t->defaultTextStyle);
          const Integer before = t->length();
          ours = std::min(ours, bench::seconds(
                                    [&] {
                                      if (e == 0) t->paste(middle, 0, "x", nullptr);
                                      if (e == 1) t->paste(middle, 0, forty);
                                      if (e == 2) t->paste(middle, 0, "\r", nullptr);
                                    },
                                    1));
          if (t->length() <= before) bench::fail(std::string(s.what) + ": the edit was not made");
        }
        bench::row(std::string(edits[e]) + " in one paragraph at 476 px, " + s.what, bench::characters(n),
                   ours, "0.1 s", 0.1);
      }
}
}  // namespace paragraphEditBench

bench::Group paragraphEditBenchGroup("paragraph edits", paragraphEditBench::paragraphEditRun);
