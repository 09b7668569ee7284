// The help pages: reading a whole help text into the catalog beside Qt splitting the same bytes into lines,
// and decoding the pages one by one into styled text beside Qt laying the same text out at the same width.
#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <string>

#include "benchSupport.h"
#include "help/globBulle.h"

namespace {

// A help text of n pages of about 1 KB each: a title, a paragraph of text, a list and a link.
std::string helpText(int pages) {
  std::string s = "-- a help text for the benchmarks\r\r";
  for (int i = 0; i < pages; ++i) {
    const std::string code = "P" + std::to_string(100000 + i);
    s += code + "/0/I00\r1/1\rQ/0/0/Page " + std::to_string(i) + "\r";
    s += "Q/1/1/The planner shows the days of your school year. Place each school work on it, from its "
         "start date to its due date, and tick its steps as you go.\r";
    for (int k = 0; k < 5; ++k)
      s += "Q/2/1/• Each work is split into dated steps with check boxes, one for each day of work " +
           std::to_string(k) + ".\r";
    s += "P/3\rT/0/4/See also \rH0/0/3/I00/the help index\r\r";
  }
  return s;
}

// The plain text of the same pages, for the Qt layout.
QString pageText() {
  QString s =
      "Page 0\nThe planner shows the days of your school year. Place each school work on it, from its "
      "start date to its due date, and tick its steps as you go.\n";
  for (int k = 0; k < 5; ++k)
    s += QString("• Each work is split into dated steps with check boxes, one for each day of work %1.\n")
             .arg(k);
  return s + "See also the help index";
}

void helpPages() {
  globBulle::initBulleLibrary();
  for (int pages : bench::sizes({100, 1000, 10000})) {
    const std::string text = helpText(pages);
    const std::string size = std::to_string(pages) + " pages, " + std::to_string(text.size() / 1000) + " KB";
    double ours = bench::seconds([&] {
      globBulle::bullePages->pageDict->Clear();
      globBulle::decodeFromBigTxt(text);
      bench::keep(globBulle::bullePages->count());
    });
    double peer = bench::seconds([&] {
      QStringList lines = QString::fromUtf8(text.data(), qsizetype(text.size())).split('\r');
      bench::keep(lines.size());
    });
    bench::row("read a help text into the catalog", size, ours, "QString::split", peer);

    // Decoding every page, each from its lines, as the bubble does on first use.
    const int decoded = std::min(pages, 1000);
    double decode = bench::seconds([&] {
      for (int i = 0; i < decoded; ++i) {
        Ref<hyperPresenter> page = globBulle::bullePages->pageAt(i);
        page->txtPres = nullptr;
        globBulle::cacheDecodeFromLines(page);
      }
    });
    const QString plain = pageText();
    double layout = bench::seconds([&] {
      for (int i = 0; i < decoded; ++i) {
        QTextDocument doc;
        doc.setTextWidth(globBulle::bulleWidthAvailable);
        doc.setPlainText(plain);
        bench::keep(doc.documentLayout()->documentSize());
      }
    });
    bench::row(
        "decode pages one by one (ms a page: " + std::to_string(decode * 1000 / decoded).substr(0, 5) + ")",
        std::to_string(decoded) + " of " + std::to_string(pages), decode, "QTextDocument layout", layout);
  }
}

bench::Group help("help pages", helpPages);
}  // namespace
