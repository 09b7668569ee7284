// Printing of one page view over as many printed pages as its height needs, with headers and footers.

#include <cmath>

#include "canvas/printUtils.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/docManagement.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Date.h"
#include "platform/Graphics.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

using generalUtils::MU;

namespace {
// World units per inch of a page at zoom 1.
constexpr double unitsPerInch = 96;
// The header and footer bands, in units.
constexpr double bandHeight = unitsPerInch / 2;
// What two successive printed pages share.
constexpr double overlap = 30;
}  // namespace

void qelView::paperSetup(const Ref<uiEvent>& ev) {
  paperSetupInternal(ev);
}

Ref<bGraphics> qelView::printPrepare(const Ref<uiEvent>& ev) {
  if (!printerSettings) paperSetup(ev);
  if (!printerSettings) return nullptr;
  Ref<Graphics> printer = printUtils::printerOpenDiabox(ev, printerSettings);
  if (!printer) return nullptr;
  const double res = double(printerSettings->HorizontalResolution());
  const double W = double(printer->Width());
  const double H = double(printer->Height());

  Ref<bRect> b = getBounds();
  double scale = 0;
  if (!b || b->w() <= 0) {
    // Nothing to measure: the page at its natural size, centred on world (0, 0).
    b = make<bRect>(0, 0, 0, 0);
    scale = res / unitsPerInch;
  } else {
    scale = W / b->w();
  }

  auto page = make<bGContext>();
  page->z = res / unitsPerInch;
  page->sx = toInteger(W / 2);
  page->sy = toInteger(H / 2);
  auto content = make<bGContext>();
  content->becomes(page);
  content->z = scale;

  auto g = make<bGraphics>(printer, content);
  g->forPrinting = true;
  g->printWorldWidth = W / scale;
  g->printWorldHeight = H / scale;

  const double avail = H / scale - bandHeight - bandHeight - overlap;
  double pages = 1;
  if (avail > 0) {
    // A remainder shorter than the overlap is already printed at the bottom of the last page.
    // The remainder is measured in units, not as (r - Floor(r)) × avail, which loses the last bit and
    // puts a remainder of exactly 30 units on the wrong side.
    const double whole = std::floor(b->h() / avail);
    pages = whole;
    if (b->h() - whole * avail >= overlap) ++pages;
    if (!(pages >= 1)) pages = 1;
  }
  // Objects billions of units away (a damaged page) would run the printer for hours over empty sheets.
  if (pages > maxPrintedPages) {
    trace::put("qelView.printPrepare: " + Str(pages) + " pages refused");
    printer->CancelJob();
    MsgBox(MU("prTooMany1") + Str(maxPrintedPages) + MU("prTooMany2"));
    return nullptr;
  }
  const Integer n = toInteger(pages);

  if (n == 1)
    content->sy = toInteger(content->sy - (b->y() + b->h() / 2) * scale);
  else
    content->sy = toInteger((bandHeight - b->y()) * scale);
  content->sx = toInteger(content->sx - (b->x() + b->w() / 2) * scale);

  g->printCurpage = 1;
  g->printTotpages = n;
  g->printWorldHeaderHeight = bandHeight;
  g->printWorldFooterHeight = bandHeight;
  g->printWorldContentHeight = avail;
  prctx[0] = content;
  prctx[1] = page;
  return g;
}

void qelView::print(const Ref<uiEvent>& ev) {
  Ref<bGraphics> g = printPrepare(ev);
  if (!g) return;
  const Integer first = printerSettings->FirstPage;
  const Integer last = printerSettings->LastPage;
  const Integer copies = printerSettings->Copies;
  if (last < first || copies < 1) {
    trace::beepError();
    g->g->CancelJob();
    return;
  }
  const Ref<bGContext> content = prctx[0];
  const double step = g->printWorldContentHeight * content->z;
  bool anyPrinted = false;
  g->printCurpage = 1;
  for (;;) {
    const bool printed = g->printCurpage >= first;
    if (!printed) {
      content->sy = toInteger(content->sy - step);
    } else {
      for (Integer c = 0; c < copies; ++c) {
        if (c > 0) g->g->NextPage();
        g->forPrinting = true;
        printPages(ev, g);
        g->forPrinting = false;
        printHeaders(ev, g);
        anyPrinted = true;
        Wait::backgroundYield();
      }
    }
    if (g->printCurpage >= g->printTotpages || g->printCurpage >= last) break;
    if (printed) {
      content->sy = toInteger(content->sy - step);
      g->g->NextPage();
    }
    g->incrementPage(false);
    Wait::backgroundYield();
  }
  // A range that starts after the last page prints nothing, not even an empty sheet.
  if (!anyPrinted) g->g->CancelJob();
}

void qelView::printPages(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (!g) return;
  g->c = prctx[0];
  drawApart(ev, [&] { print(ev, g); });
}

void qelView::printHeaders(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (!g || !prctx[1]) return;
  Ref<qelDocument> doc = undos::getDocument(ev);
  const Date today;

  const String zone = MU("prZon") + nameOfView();
  const String date = make<bDate>(make<Date>())->longDate(true);
  const String pageText = MU("prPg") + Str(g->printCurpage) + MU("prOf") + Str(g->printTotpages);
  const String author = "©" + Str(today.Year()) + " " + (doc ? doc->theAuthor() : String());
  const String name = doc ? doc->theTitle() : String();
  const String signature = docManagement::theSoftwarePrintSignature();

  const Ref<bGContext> content = g->c;
  const bool wasPrinting = g->forPrinting;
  g->c = prctx[1];
  g->forPrinting = false;
  const double pz = prctx[1]->z > 0 ? prctx[1]->z : 1;
  const double pw = g->width() / pz;
  const double ph = g->height() / pz;
  const double x0 = -pw / 2;
  const double hb = -ph / 2 + g->printWorldHeaderHeight;
  const double ft = ph / 2 - g->printWorldFooterHeight;
  g->setTextFont(generalUtils::theFontSystem);
  g->setBold(false);
  g->setItalic(false);
  g->setUnderline(false);
  auto rightAligned = [&](const String& text, double y) {
    const double w = g->stringWidth(text, false);
    g->drawString(text, x0 + pw - (w + 2), y, 0);
  };

  // Footer: the band blanked, its rule, the page number and the author line, the signature below.
  g->setTextSize(10);
  const double a10 = g->textAscent();
  const double t10 = g->textHeight();
  g->setForeColor(Color(0xFFFFFF));
  g->fillRect(x0 - 200, ft, pw + 400, g->printWorldFooterHeight + 100, 0, false);
  g->setPen(2);
  g->drawRect(x0, ft, pw, g->printWorldFooterHeight, 0, false);
  g->setForeColor(Color(0x555555));
  g->fillRect(x0, ft, pw, 0.5, 0, false);
  const double footBase = ft + a10 + 4;
  rightAligned(pageText, footBase);
  // Names on the left are drawn as far as the page shows them: a damaged page may hold millions of
  // characters.
  auto leftAligned = [&](const String& text, double y) { g->drawString(g->shownWithin(text, pw), x0, y, 0); };
  leftAligned(author, footBase);
  g->setTextSize(7);
  g->setForeColor(Color(0x888888));
  const double a7 = g->textAscent();
  const double ws = g->stringWidth(signature, false);
  g->drawString(signature, -ws / 2, (footBase - a10 + t10) + a7 + 4, 0);

  // Header: the band blanked, its rule, date and page name, the document's name above, large on the left.
  g->setTextSize(10);
  g->setForeColor(Color(0xFFFFFF));
  g->fillRect(x0 - 200, -ph / 2 - 100, pw + 400, g->printWorldHeaderHeight + 100, 0, false);
  g->setPen(2);
  g->drawRect(x0, -ph / 2, pw, g->printWorldHeaderHeight, 0, false);
  g->setForeColor(Color(0x555555));
  g->fillRect(x0, hb - 1, pw, 0.5, 0, false);
  g->setForeColor(Color(0x333333));
  const double headBase = hb - t10 - 4 + a10;
  rightAligned(date, headBase);
  leftAligned(zone, headBase);
  rightAligned(name, headBase - (t10 + 4));
  g->setTextSize(14);
  const double a14 = g->textAscent();
  const double t14 = g->textHeight();
  leftAligned(name, (hb - t10 - 4) - t14 - 4 + a14);

  g->c = content;
  g->forPrinting = wasPrinting;
}
