/*
 * Prints the booklet: the cover sheets first, then the sheets built by P03_sheetsArrange.
 * printPrepare opens the printer and sets the state the other methods share, namely the context in
 * prctx[0], the recto or verso choice in allOrOne and oneSide, the number of covers in suppSheets
 * and the text pointer. print then walks the page numbers, with the covers numbered before the
 * sheets, and printPages turns the current number back into a sheet.
 */
#include <algorithm>

#include "canvas/printUtils.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/Wait.h"
#include "text/textLocator.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/layoutSheet.h"
#include "workshop/booklet/plixLayoutView.h"

using generalUtils::MU;

// 0 stands for all sheets, 1 for recto and 2 for verso; other values are clamped. Choosing the
// present value again causes no redraw.
void plixLayoutView::setWhichSheetsToPrint(const Ref<uiEvent>& ev, Integer n) {
  const Integer v = std::clamp<Integer>(n, 0, 2);
  if (v == infoLayout->whichSheetsToPrint) return;
  infoLayout->whichSheetsToPrint = v;
  mustRedraw(ev, 0);
}

Ref<bGraphics> plixLayoutView::printPrepare(const Ref<uiEvent>& ev) {
  if (infoLayout->whichSheetsToPrint == 2 && infoLayout->rectoVerso)
    MsgBox(MU("printPrepare1") + EndOfLine() + MU("printPrepare2") + MU("printPrepare3"), 16);
  // Without printer settings the command ends in the paper setup, and printing has to be asked for
  // again.
  if (!printerSettings) {
    paperSetup(ev);
    return nullptr;
  }
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr) canvas->clearFinder();
  Ref<Graphics> printer = printUtils::printerOpenDiabox(ev, printerSettings);
  if (!printer) {
    mustRedraw(ev, 2);
    return nullptr;
  }
  // One scale on both axes, from the horizontal resolution: world (0, 0) is the paper's top-left corner.
  const double scale = double(printerSettings->HorizontalResolution()) / 96;
  const double W = double(printer->Width()), H = double(printer->Height());
  auto context = make<bGContext>();
  // With a horizontal resolution of 600 the scale is 6.25, so a limX[0] of 12 gives an sx of -75.
  context->sx = Integer(-infoPaper->limX[0] * scale);
  context->sy = Integer(-infoPaper->limY[0] * scale);
  context->z = scale;
  prctx[0] = context;
  auto g = make<bGraphics>(printer, context);
  g->forPrinting = true;
  g->printWorldWidth = W / scale;
  g->printWorldHeight = H / scale;
  allOrOne = infoLayout->whichSheetsToPrint == 0 || !infoLayout->rectoVerso;
  // Gives 1 for recto and 0 for verso, to match the remainder of the sheet's number divided by 2.
  // When allOrOne is true, oneSide keeps its old value and is not consulted.
  if (!allOrOne) oneSide = 2 - infoLayout->whichSheetsToPrint;
  // Must be known before printTotpages, which counts covers and sheets together.
  suppSheets = (coverSheet[0] ? 1 : 0) + (coverSheet[1] ? 1 : 0);
  g->printCurpage = 1;
  g->printTotpages = Integer(sheets.size()) + suppSheets;
  g->printWorldHeaderHeight = 0;
  g->printWorldFooterHeight = 0;
  g->printWorldContentHeight = H / scale;
  // Page drawing is handed this shared pointer, so each job starts by setting it back to the
  // beginning of the text.
  textPointer->src = textFormated;
  textPointer->ch = 1;
  textPointer->pgiNo = 0;
  textPointer->wrapLine = 0;
  textPointer->inactive = false;
  return g;
}

void plixLayoutView::print(const Ref<uiEvent>& ev) {
  Ref<bGraphics> g = printPrepare(ev);
  if (!g) return;
  // The program goes through the range and the copies itself: the job holds one copy of each page.
  const Integer first = printerSettings->FirstPage, last = printerSettings->LastPage;
  const Integer copies = printerSettings->Copies;
  if (last < first || copies < 1) {
    trace::put(last < first ? "<error> firstPage > lastPage ???" : "<error> copies<=0 ???");
    trace::beepError();
    if (g->g) g->g->CancelJob();
    return;
  }
  g->forPrinting = true;
  printCovers(ev, g);
  // A printed cover sheet leaves its page waiting to be flushed.
  bool any = g->aPrintPageNeedsFlushing;
  // printCovers may stop early at the end of the range, so the number is set outright. With two
  // covers and a last page of 1, it becomes 3 and the loop does not run.
  g->printCurpage = suppSheets + 1;
  while (g->printCurpage <= g->printTotpages && g->printCurpage <= last) {
    const Integer p = g->printCurpage;
    // Sheets count from 1 after the covers, odd ones being recto. With one cover and verso chosen,
    // page 2 is sheet 1 and is passed over, while page 3 is sheet 2 and is printed.
    if (p >= first && (allOrOne || (p - suppSheets) % 2 == oneSide)) {
      for (Integer c = 0; c < copies; ++c) {
        g->openPage();
        g->forPrinting = true;
        printPages(ev, g);
        g->closePage();
        any = true;
        Wait::backgroundYield();
      }
    }
    if (p >= g->printTotpages || p >= last) break;
    g->incrementPage(false);
  }
  // Nothing chosen: no empty sheet comes out.
  if (!any && g->g) g->g->CancelJob();
  mustRedraw(ev, 1);
}

void plixLayoutView::printCovers(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (!g || !printerSettings) return;
  const Integer first = printerSettings->FirstPage, last = printerSettings->LastPage;
  const Integer copies = printerSettings->Copies;
  for (const Ref<layoutSheet>& sheet : coverSheet) {
    // A missing cover takes no page number, so a lone back cover is page 1, in agreement with
    // suppSheets.
    if (!sheet) continue;
    // Cover sheets go with the recto pass.
    if (g->printCurpage >= first && (allOrOne || oneSide == 1)) {
      for (Integer c = 0; c < copies; ++c) {
        g->openPage();
        trace::put("PRINT " + Str(g->printCurpage) + ": covers " + Str(sheet->page[0]) + ", " +
                   Str(sheet->page[1]));
        if (prctx[0]) g->useContext(prctx[0]);
        drawCoverSheet(ev, g, nullptr, sheet, 0, 0);
        g->closePage();
        Wait::backgroundYield();
      }
    }
    // Leaves before the increment, so the page number does not move past the range or the total.
    if (g->printCurpage >= g->printTotpages || g->printCurpage >= last) break;
    g->incrementPage(false);
  }
}

void plixLayoutView::printPages(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  if (!g) return;
  if (prctx[0]) g->useContext(prctx[0]);
  // Page numbers start at 1 and include the covers: with two covers, page 3 is sheets[0].
  const Integer i = g->printCurpage - suppSheets - 1;
  if (i < 0 || i >= Integer(sheets.size()) || !sheets[size_t(i)]) return;
  const Ref<layoutSheet>& sheet = sheets[size_t(i)];
  trace::put("PRINT " + Str(g->printCurpage) + ": " + Str(sheet->page[0]) + ", " + Str(sheet->page[1]));
  const Integer last = pagesCount();
  // The second slot starts at half the paper width, so a realWidth of 1056 puts it at 528. A slot
  // whose number is not an existing page is left blank.
  const Integer at[2] = {0, Integer(infoPaper->realWidth / 2)};
  for (size_t k = 0; k < 2; ++k) {
    const Integer n = sheet->page[k];
    if (n >= 0 && n <= last)
      if (Ref<layoutPage> page = pages(n))
        page->drawPage(ev, g, nullptr, textFormated, textPointer, at[k], 0, n, false);
  }
}
