// Printing of a page view over printed pages: the page count from the bounds, the dialog's range and
// copies, the placement of the content, the header and footer texts, into a PDF whose pages are counted.

#include <gtest/gtest.h>

#include <regex>

#include "canvas/printUtils.h"
#include "foundation/bDate.h"
#include "framework/view/pageSupport.h"
#include "graphics/bGraphics.h"
#include "platform/BinaryStream.h"
#include "platform/Date.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "store/pPlainString.h"
#include "support/pixelSupport.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

using namespace pageTest;

namespace {
// The print dialog of the test: confirmed or not, with its page range and copies.
class PrintResponder : public ScriptedResponder {
 public:
  bool confirm = true;
  Integer first = 1;
  Integer last = 9999;
  Integer copies = 1;
  bool printDialog(PrinterSetup& setup) override {
    asked.push_back({"printDialog", "", "", 0, {}});
    setup.FirstPage = first;
    setup.LastPage = last;
    setup.Copies = copies;
    return confirm;
  }
};

// A page whose printed pages are recorded as (page, of pages) each time a header is drawn.
class printedPage : public qelView {
 public:
  std::vector<std::pair<Integer, Integer>> headers;
  bool noBounds = false;
  Ref<bRect> getBounds() override { return noBounds ? nullptr : qelView::getBounds(); }
  void printHeaders(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) override {
    qelView::printHeaders(ev, g);
    headers.push_back({g->printCurpage, g->printTotpages});
  }
};

// A surface that records each text drawn, with its size.
class textRecorder : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<std::pair<String, double>> texts;
  void drawString(const String& text, double x, double y, double wrapWidth) override {
    texts.push_back({text, privTextSize});
    bGraphics::drawString(text, x, y, wrapWidth);
  }
  double sizeOf(const String& text) const {
    for (const auto& [t, s] : texts)
      if (t == text) return s;
    return -1;
  }
};

int pdfPages(const String& path) {
  auto f = make<FolderItem>(path);
  if (!f->Exists()) return 0;
  auto in = BinaryStream::Open(f, false);
  String bytes = in->Read(f->Length());
  std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// 96 dots per inch, a printable area 960 by 1200: content bounds 960 wide print at scale 1, and a page
// step is 1200 - 48 - 48 - 30 = 1074 units.
constexpr double printStep = 1074;

class PagePrint : public Pages {
 protected:
  String pdf;
  std::shared_ptr<PrintResponder> dialog = std::make_shared<PrintResponder>();
  Ref<printedPage> page;

  void SetUp() override {
    Pages::SetUp();
    pdf = testSupport::makeTempFolder("print") + "/page.pdf";
    Printer::usePdfPrinter(pdf);
    Modal::setResponder(dialog);
    page = qelView::createKind<printedPage>(doc->depot->asIDsystem("PRINTED"));
    page->PRIVnameOfView = "Sciences";
    page->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
    canvas->theWorld = page;
    Beep::resetCount();
  }
  void TearDown() override {
    canvas->theWorld = view;
    Printer::usePdfPrinter("");
    Modal::setResponder(nullptr);
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    Pages::TearDown();
  }
  // Content whose bounds (grown by 40 on every side) are 960 wide and that many units high.
  void contentOfHeight(double boundsHeight) {
    page->contentObjectInsert(card("tall", 0, 0, 880, boundsHeight - 80), -1);
  }
};
}  // namespace

TEST_F(PagePrint, TheBoundsGiveTheNumberOfPages) {
  struct Case {
    double height;
    Integer pages;
  };
  for (const Case& c : {Case{2 * printStep + 29, 2}, Case{2 * printStep + 30, 3}, Case{2.5 * printStep, 3},
                        Case{printStep / 2, 1}, Case{5 * printStep, 5}}) {
    SCOPED_TRACE(c.height);
    page->content().objects()->spList.clear();
    page->bounds = nullptr;
    contentOfHeight(c.height);
    page->headers.clear();
    page->print(ev);
    EXPECT_EQ(Integer(page->headers.size()), c.pages);
    if (!page->headers.empty()) {
      EXPECT_EQ(page->headers.back(), std::make_pair(c.pages, c.pages));
    }
    EXPECT_EQ(pdfPages(pdf), c.pages);
  }
}

TEST_F(PagePrint, AShortPageIsCentredAndALongOneStartsBelowTheHeader) {
  contentOfHeight(400);  // bounds from -40 to 360
  auto g = page->printPrepare(ev);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->printTotpages, 1);
  EXPECT_DOUBLE_EQ(page->prctx[0]->z, 1);
  EXPECT_EQ(page->prctx[0]->sy, 600 - 160);  // the centre of the bounds at the centre of the page
  EXPECT_EQ(page->prctx[0]->sx, 480 - 440);
  EXPECT_DOUBLE_EQ(page->prctx[1]->z, 1);
  EXPECT_EQ(page->prctx[1]->sx, 480);
  EXPECT_EQ(page->prctx[1]->sy, 600);
  EXPECT_DOUBLE_EQ(g->printWorldContentHeight, printStep);
  EXPECT_TRUE(g->forPrinting);
  g->g->CancelJob();
  g = nullptr;

  page->content().objects()->spList.clear();
  page->bounds = nullptr;
  contentOfHeight(3000);
  g = page->printPrepare(ev);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->printTotpages, 3);
  EXPECT_EQ(page->prctx[0]->sy, 48 + 40);
  g->g->CancelJob();
}

TEST_F(PagePrint, ARangeOfPagesPrintsOnlyThosePagesWithTheirNumbers) {
  contentOfHeight(5 * printStep);
  dialog->first = 2;
  dialog->last = 3;
  page->print(ev);
  EXPECT_EQ(page->headers, (std::vector<std::pair<Integer, Integer>>{{2, 5}, {3, 5}}));
  EXPECT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PagePrint, CopiesOfAPageFollowEachOther) {
  contentOfHeight(2 * printStep);
  dialog->copies = 3;
  page->print(ev);
  EXPECT_EQ(page->headers,
            (std::vector<std::pair<Integer, Integer>>{{1, 2}, {1, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 2}}));
  EXPECT_EQ(pdfPages(pdf), 6);
}

TEST_F(PagePrint, ARangeThatAsksForNothingBeepsAndPrintsNothing) {
  contentOfHeight(2 * printStep);
  struct Case {
    const char* what;
    Integer first, last, copies;
    int beeps;
  };
  for (const Case& c : {Case{"last before first", 3, 2, 1, 1}, Case{"no copy", 1, 2, 0, 1},
                        Case{"first beyond the pages", 7, 9, 1, 0}}) {
    SCOPED_TRACE(c.what);
    Beep::resetCount();
    page->headers.clear();
    dialog->first = c.first;
    dialog->last = c.last;
    dialog->copies = c.copies;
    page->print(ev);
    EXPECT_TRUE(page->headers.empty());
    EXPECT_EQ(Beep::count(), c.beeps);
    EXPECT_EQ(pdfPages(pdf), 0);
  }
}

TEST_F(PagePrint, CancelledDialogsPrintNothing) {
  contentOfHeight(printStep);
  dialog->confirm = false;
  page->print(ev);
  EXPECT_EQ(pdfPages(pdf), 0);
  // Without a page setup the page-setup dialog comes first; cancelling it asks nothing more.
  page->printerSettings = nullptr;
  dialog->asked.clear();
  dialog->printAnswers = {false};
  page->print(ev);
  ASSERT_EQ(dialog->asked.size(), 1u);
  EXPECT_EQ(dialog->asked[0].kind, "pageSetupDialog");
  EXPECT_FALSE(page->printerSettings);
  EXPECT_TRUE(page->headers.empty());
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PagePrint, AConfirmedPageSetupIsKeptAndStoredWithThePage) {
  testSupport::Restore<String> last{printUtils::LastPrintSettingsText, ""};
  page->printerSettings = nullptr;
  dialog->printAnswers = {true};
  page->paperSetup(ev);
  ASSERT_TRUE(page->printerSettings);
  EXPECT_EQ(printUtils::LastPrintSettingsText, page->printerSettings->SetupString());
  ASSERT_TRUE(page->printerSettingsSaved);
  EXPECT_EQ(page->printerSettingsSaved->text, printUtils::LastPrintSettingsText);
}

TEST_F(PagePrint, APageWithoutBoundsPrintsAtItsNaturalSizeCentredOnTheOrigin) {
  page->noBounds = true;
  page->printerSettings = PrinterSetup::withValues(192, 192, 1920, 2400, 2112, 2592, -96, -96);
  auto g = page->printPrepare(ev);
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(page->prctx[0]->z, 2);
  EXPECT_EQ(page->prctx[0]->sx, 960);
  EXPECT_EQ(page->prctx[0]->sy, 1200);
  EXPECT_EQ(g->printTotpages, 1);
  g->g->CancelJob();
}

TEST_F(PagePrint, HeadersAndFootersShowTheDocumentThePageAndTheNumbersAtTheirOwnSize) {
  contentOfHeight(5 * printStep);
  auto g = page->printPrepare(ev);
  ASSERT_TRUE(g);
  g->g->CancelJob();
  // A picture the size of the printer page stands for it.
  auto pic = Picture::create(960, 1200, 32);
  for (double scale : {1.0, 0.25}) {
    SCOPED_TRACE(scale);
    auto rec = make<textRecorder>(pic->Graphics(), page->prctx[0]);
    rec->c->z = scale;
    rec->printWorldHeaderHeight = 48;
    rec->printWorldFooterHeight = 48;
    rec->printCurpage = 2;
    rec->printTotpages = 5;
    page->printHeaders(ev, rec);
    const Integer year = Date().Year();
    const String date = make<bDate>(make<Date>())->longDate(true);
    const String name = doc->theTitle();
    EXPECT_EQ(rec->sizeOf("Page 2 of 5"), 10);
    EXPECT_EQ(rec->sizeOf("©" + Str(year) + " "), 10);  // a document without an author
    EXPECT_EQ(rec->sizeOf(" Environment: Sciences"), 10);
    EXPECT_EQ(rec->sizeOf(date), 10);
    EXPECT_EQ(rec->sizeOf("Zib! Quarn  -  www.zib-quarn.example"), 7);
    ASSERT_EQ(rec->texts.back().first, name);
    EXPECT_EQ(rec->texts.back().second, 14);
    // The surface is given back with the content context.
    EXPECT_EQ(rec->c, page->prctx[0]);
  }
  testSupport::saveLook(pic, "pagePrintHeaders.png");
}

TEST_F(PagePrint, ThePageNameCostsWhatThePageShowsOfItAndLooksAsIfDrawnWhole) {
  contentOfHeight(2 * printStep);
  auto g = page->printPrepare(ev);
  ASSERT_TRUE(g);
  g->g->CancelJob();
  // The page name on its own surface: that would draw each beginning of it whole draws as the header did
  // before it was cut.
  class wholeRecorder : public textRecorder {
   public:
    using textRecorder::textRecorder;
    String whole;
    void drawString(const String& text, double x, double y, double wrapWidth) override {
      const bool part = !whole.empty() && !text.empty() && whole.compare(0, text.size(), text) == 0;
      textRecorder::drawString(part ? whole : text, x, y, wrapWidth);
    }
  };
  auto header = [&](const String& name, const String& widened) {
    auto pic = Picture::create(960, 1200, 32);
    auto rec = make<wholeRecorder>(pic->Graphics(), page->prctx[0]);
    rec->whole = widened;
    rec->printWorldHeaderHeight = 48;
    rec->printWorldFooterHeight = 48;
    rec->printCurpage = 1;
    rec->printTotpages = 2;
    page->PRIVnameOfView = name;
    const uint64_t before = Graphics::BytesMeasured();
    page->printHeaders(ev, rec);
    uint64_t cost = Graphics::BytesMeasured() - before;
    for (const auto& [text, size] : rec->texts) cost += text.size();
    return std::make_pair(pic, cost);
  };
  // Names wider than the page: they look as they did whole.
  for (const String& name : {testSupport::repeated("Sciences de la vie et de la Terre, ", 6),
                             testSupport::repeated("Cafe\xCC\x81 e\xCC\x81le\xCC\x80ve ", 30),
                             testSupport::repeated("\xE6\xBC\xA2\xE5\xAD\x97", 80), String("Sciences")}) {
    SCOPED_TRACE(name);
    const Ref<Picture> cut = header(name, String()).first;
    const Ref<Picture> whole = header(name, " Environment: " + name).first;
    EXPECT_EQ(differingPixels(cut, whole), 0);
  }
  // A name of a million characters costs what one of a thousand does.
  EXPECT_EQ(header(testSupport::repeated("\xC3\xA9", 1000000), String()).second,
            header(testSupport::repeated("\xC3\xA9", 1000), String()).second);
}
