// The booklet page's full redraw: its pages screen with 30 and 300 pages and its print screen with their
// 15 and 150 sheets (two pages a sheet), each beside the 16 ms frame and beside the same of 30 pages, so
// that the growth shows. Only the row is drawn: the pages beyond the visible area are clipped.
#include <string>

#include "benchSupport.h"
#include "canvas/uiEvent.h"
#include "framework/documents/qelDocument.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "platform/Printer.h"
#include "store/ddDepot.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"

namespace {

class bookletScreensDocument : public qelDocument {};

Ref<plixLayoutView> bookletBenchPage(const Ref<qelDocument>& doc, int pages) {
  Ref<plixLayoutView> page = plixLayoutView::create(doc->depot->asIDsystem());
  page->printerSettings = PrinterSetup::withValues(96, 96, 768, 1008, 816, 1056, -24, -24);
  page->recalcZoomPaperLayout(nullptr);
  page->infoLayout->pagesBySheet = 2;
  page->infoLayout->preparePage(page->infoPaper);
  for (int i = 0; i < pages; ++i) page->gimmeFreshPage()->layStyle = i % 5;
  for (Integer i = 0; i <= page->pagesCount(); ++i) page->pages(i)->prepareRect(page->infoLayout);
  page->P03_sheetsArrange(nullptr);
  page->finishedLoading = true;
  page->changePhase(nullptr, 1, 0);
  page->width = 1280;
  page->height = 800;
  return page;
}

void bookletScreensBenchRun() {
  const double frame = 0.016;
  Ref<Picture> screen = Picture::create(1280, 800, 32), finderPicture = Picture::create(1280, 800, 32);
  auto g = make<bGraphics>(screen->Graphics(), nullptr);
  auto finder = make<bGraphics>(finderPicture->Graphics(), nullptr);
  finder->initIDALL();
  auto ev = make<uiEvent>(nullptr);
  double pages30 = 0, sheets30 = 0;
  for (int pages : bench::sizes({30, 300})) {
    auto doc = qelDocument::createWindowless<bookletScreensDocument>(Integer(1));
    Ref<plixLayoutView> page = bookletBenchPage(doc, pages);
    page->workScreen = 1;
    const double pagesScreen = bench::seconds([&] { page->draw(ev, g, finder); });
    page->workScreen = 2;
    const double printScreen = bench::seconds([&] { page->draw(ev, g, finder); });
    if (pages == 30) pages30 = pagesScreen, sheets30 = printScreen;
    const std::string size = std::to_string(pages) + " pages";
    const std::string sheets = std::to_string(page->sheets.size()) + " sheets";
    bench::row("booklet pages screen, full redraw", size, pagesScreen, "the 16 ms frame", frame);
    bench::row("booklet pages screen, full redraw", size, pagesScreen, "the same of 30 pages", pages30);
    bench::row("booklet print screen, full redraw", sheets, printScreen, "the 16 ms frame", frame);
    bench::row("booklet print screen, full redraw", sheets, printScreen, "the same of 15 sheets", sheets30);
  }
}
bench::Group bookletScreensBenchGroup("booklet", bookletScreensBenchRun);
}  // namespace
