// One long paragraph laid out at a card field's width, in French, Cyrillic, Hebrew, emoji families joined
// by zero-width joiners, Arabic, flags, Thai and ideographs, for a thousand to a million characters: our line
// breaking beside QTextLayout breaking the same text at the same width and font. Each grows with the text,
// not with its square.
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <string>
#include <utility>
#include <vector>

#include "benchSupport.h"
#include "fieldLayoutBenchSupport.h"
#include "foundation/textStyle.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "text/paragPresenter.h"
#include "text/textPresenter.h"

namespace {
using namespace fieldLayout;

Integer ourLines(const String& text, double width = fieldWidth) {
  Ref<paragPresenter> laid = textPresenter::presenterOf(paragraph(text, width)->chops[0]);
  return laid ? laid->lineCount() : 0;
}

void scriptLayoutRun() {
  QFont font(fontName);
  font.setPixelSize(fontSize);
  const std::vector<std::pair<const char*, String>> scripts = {
      {"French", "Le chat dort sous la table et rêve de souris bleues. "},
      {"Cyrillic", "Привет мир, как дела? Сегодня хорошая погода. "},
      {"Hebrew", "שלום עולם, מה שלומך היום? "},
      {"emoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "},
      {"Arabic", "مرحبا بالعالم، كيف حالك اليوم؟ "},
      {"flags",
       "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5 "},
      {"Thai, without spaces", "สวัสดีชาวโลกวันนี้อากาศดีมาก"},
      {"ideographs", "日本語の文章を欄の幅に合わせて折り返す。"}};
  for (const auto& [script, unit] : scripts)
    for (long n : bench::sizes<long>({1000, 10000, 100000, 1000000})) {
      const String text = repeated(unit, n);
      const QString theirText = QString::fromStdString(text);
      Integer lines = 0;
      const double ours = bench::seconds([&] { lines = ourLines(text); });
      const double theirs = bench::seconds([&] { bench::keep(theirLines(theirText, font)); });
      // The paragraph is broken into lines of about a field's width, not left on one line.
      if (lines < Integer(n / 200)) bench::fail(std::string(script) + ": the paragraph was not broken");
      bench::row(std::string("lay out one paragraph at 476 px, ") + script, bench::characters(n), ours,
                 "QTextLayout", theirs);
    }
}
}  // namespace

// Thirty marks stacked on each letter, as pasted jokes do.
String scriptLayoutStacked(const String& word) {
  String out;
  for (char c : word) {
    out += c;
    for (int m = 0; m < 30; ++m) out += (m % 2) ? "\xCC\x81" : "\xCC\xA3";
  }
  return out;
}

// Texts beginning with marks that take no room, laid out beside the same texts without the marks: the
// same lines, at about the same cost.
void marksFirstRun() {
  const String prose = repeated("Une phrase ordinaire, puis une autre qui la suit. ", 100000);
  const String far = repeated("ligne de texte latin ", 30000) + repeated("שלום עולם ", 20000) +
                     repeated("日本語の文章", 20000);
  const String marks300 = repeated("\xCC\x81", 300), marks400 = repeated("\xCC\x81", 400);
  const struct {
    const char* what;
    String marked, plain;
    double width;
  } cases[] = {
      {"a record field: a word of stacked letters, 1,700 more",
       scriptLayoutStacked("Incroyable") + " " + prose.substr(0, 1700), "Incroyable " + prose.substr(0, 1700),
       fieldWidth},
      {"a question: a word of stacked letters, 690 more",
       scriptLayoutStacked("Pourquoi??") + " " + prose.substr(0, 690), "Pourquoi?? " + prose.substr(0, 690),
       400},
      {"300 marks, then 99,700 characters", marks300 + prose.substr(0, 99700), prose.substr(0, 99700),
       fieldWidth},
      {"a one-line name: 400 marks, Latin, Hebrew, ideographs", marks400 + far, far, 0},
  };
  for (const auto& c : cases) {
    Integer lines = 0, plainLines = 0;
    const double ours = bench::seconds([&] { lines = ourLines(c.marked, c.width); });
    const double plain = bench::seconds([&] { plainLines = ourLines(c.plain, c.width); });
    if (lines != plainLines)
      bench::fail(std::string(c.what) + ": not the lines of the text without the marks");
    bench::row(std::string("lay out ") + c.what, bench::characters(Len(c.marked)), ours, "without the marks",
               plain);
  }
}

bench::Group scriptLayoutBenchGroup("script layout", scriptLayoutRun);
bench::Group marksFirstBenchGroup("marks first", marksFirstRun);
