// A key typed in the middle of one long paragraph laid out at a card field's width, for scripts that cut
// their lines in every way (Thai and ideographs without spaces, emoji families, letters alternating
// between scripts, a letter under many marks, French): our text laid out again after the key, beside
// QTextLayout laying out the same edited paragraph at the same width and font.
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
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
