// The booklet layout of a story of 30 and 300 pages (2,000 characters a page, 600,000 at 300): each work
// step of the layout timed alone (the text copy, the re-wrap at the page width, the flow into pages, the
// imposition) beside the frame it must fit in, the four together beside QTextDocument laying the same
// text out into pages of the same size; and each step at 300 pages beside itself at 30 with the caches
// cold, so that the growth shows.
#include <QSizeF>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "foundation/bGContext.h"
#include "foundation/textStyle.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/globQEL.h"
#include "platform/Printer.h"
#include "store/ddDepot.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "workshop/booklet/plixLayoutView.h"

namespace {

class bookletBenchDocument : public qelDocument {};

// Paragraphs of about 500 characters of words, CR between them, up to the length asked.
std::string bookletBenchStory(size_t characters) {
  static const char* words[] = {"wolf",  "forest", "the",  "dark",   "and", "hungry", "walked", "through",
                                "every", "bird",   "fell", "silent", "as",  "he",     "passed", "by"};
  std::string s;
  size_t w = 0, inParagraph = 0;
  while (s.size() < characters) {
    const std::string word = words[(w * 7 + w / 16) % 16];
    ++w;
    if (inParagraph > 500) {
      s += '\r';
      inParagraph = 0;
    } else if (!s.empty()) {
      s += ' ';
    }
    s += word;
    inParagraph += word.size() + 1;
  }
  return s.substr(0, characters);
}

struct bookletBenchSteps {
  double copy = 0, rewrap = 0, flow = 0, impose = 0, peer = 0;
  // The same after the caches were filled with other data, as when the pupil comes back to the booklet:
  // the warm figures of a small story alone flatter it, since all of it stays in the caches between runs.
  double copyCold = 0, rewrapCold = 0, flowCold = 0, imposeCold = 0;
  Integer pages = 0;
};

bookletBenchSteps bookletBenchMeasure(size_t characters) {
  bookletBenchSteps out;
  auto doc = qelDocument::createWindowless<bookletBenchDocument>(Integer(1));
  Ref<plixLayoutView> view = plixLayoutView::create(doc->depot->asIDsystem());
  view->printerSettings = PrinterSetup::withValues(96, 96, 768, 1008, 816, 1056, -24, -24);
  view->recalcZoomPaperLayout(nullptr);

  const std::string story = bookletBenchStory(characters);
  auto manuscript = make<textPresenter>();
  auto body = make<textStyle>();
  body->set("times new roman", 23, false, false, false, Color(0x000000));
  manuscript->defaultTextStyle = body;
  manuscript->becomesWith(story, nullptr);

  auto copy = [&] { bench::keep(manuscript->clone()); };
  out.copy = bench::seconds(copy);
  out.copyCold = bench::coldSeconds(copy);
  view->textFormated = manuscript->clone();
  view->textFormated->wrap = true;
  view->textFormated->ctx = view->ctx;
  auto rewrap = [&] {
    view->textFormated->width = -1;
    view->P01_textResize(nullptr);
  };
  out.rewrap = bench::seconds(rewrap);
  out.rewrapCold = bench::coldSeconds(rewrap);
  // The first flow makes the pages; the timed ones flow over them again, as every restart does.
  view->P02_pagesArrange(nullptr);
  auto flow = [&] { view->P02_pagesArrange(nullptr); };
  out.flow = bench::seconds(flow);
  out.flowCold = bench::coldSeconds(flow);
  view->infoLayout->pagesBySheet = 2;
  view->infoLayout->rectoVerso = true;
  auto impose = [&] { view->P03_sheetsArrange(nullptr); };
  out.impose = bench::seconds(impose);
  out.imposeCold = bench::coldSeconds(impose);
  out.pages = view->pagesCount() + 1;

  QString plain = QString::fromStdString(story);
  plain.replace(QChar('\r'), QChar('\n'));
  QTextDocument peer;
  // The same font, and the page size is the text area, as the booklet's pages have it.
  QFont font("Times New Roman");
  font.setPixelSize(23);
  peer.setDefaultFont(font);
  peer.setDocumentMargin(0);
  peer.setPlainText(plain);
  int toggle = 0;
  // The peer lays the same text out into pages of the same text area, as the four steps together do.
  out.peer = bench::seconds([&] {
    toggle ^= 1;
    peer.setPageSize(QSizeF(view->infoLayout->pageWidth + toggle, view->infoLayout->pageHeight[0]));
    bench::keep(peer.pageCount());
  });
  return out;
}

void bookletBenchRows(const bookletBenchSteps& s) {
  const std::string size = std::to_string(s.pages) + " pages";
  bench::row("booklet layout, the four steps", size, s.copy + s.rewrap + s.flow + s.impose,
             "QTextDocument laid out into pages", s.peer);
  // Each step alone has no peer doing just that: it must fit in a frame.
  const double frame = 0.016;
  bench::row("budget: booklet text copy", size, s.copy, "the 16 ms frame", frame);
  bench::row("budget: booklet re-wrap at the page width", size, s.rewrap, "the 16 ms frame", frame);
  bench::row("budget: booklet flow into pages", size, s.flow, "the 16 ms frame", frame);
  bench::row("budget: booklet imposition, two up, both sides", size, s.impose, "the 16 ms frame", frame);
}

void bookletBenchRun() {
  globQEL::init();
  const bookletBenchSteps small = bookletBenchMeasure(60000);
  bookletBenchRows(small);
  if (bench::smoke()) return;
  const bookletBenchSteps big = bookletBenchMeasure(600000);
  bookletBenchRows(big);
  const std::string size = std::to_string(big.pages) + " pages";
  bench::row("booklet text copy, caches cold", size, big.copyCold, "the same at 30 pages", small.copyCold);
  bench::row("booklet re-wrap, caches cold", size, big.rewrapCold, "the same at 30 pages", small.rewrapCold);
  bench::row("booklet flow into pages, caches cold", size, big.flowCold, "the same at 30 pages",
             small.flowCold);
  bench::row("booklet imposition, caches cold", size, big.imposeCold, "the same at 30 pages",
             small.imposeCold);
}
bench::Group bookletBenchGroup("booklet", bookletBenchRun);
}  // namespace
