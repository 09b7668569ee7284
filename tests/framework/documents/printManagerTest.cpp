// The print job: the sheets and cells of a list of views, the page range and the copies of the print
// dialog, the page setup, into a PDF whose pages are counted.

#include <gtest/gtest.h>

#include <regex>

#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/printManager.h"
#include "framework/documents/qelDocument.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Beep.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"
#include "platform/Picture.h"
#include "support/scriptedResponder.h"
#include "support/testSupport.h"

namespace {

// The printer dialogs of the job's tests: confirmed or not, with the print dialog's range and copies.
class jobDialogs : public ScriptedResponder {
 public:
  bool confirm = true;
  bool confirmSetup = true;
  Integer first = 1, last = 9999, copies = 1;
  bool printDialog(PrinterSetup& setup) override {
    asked.push_back({"printDialog", "", "", 0, {}});
    setup.FirstPage = first;
    setup.LastPage = last;
    setup.Copies = copies;
    return confirm;
  }
  bool pageSetupDialog(PrinterSetup&) override {
    asked.push_back({"pageSetupDialog", "", "", 0, {}});
    return confirmSetup;
  }
  size_t count(const String& kind) const {
    size_t n = 0;
    for (const auto& a : asked) n += a.kind == kind;
    return n;
  }
};

// Where one view was printed: its number, the sheet, the cell and the bands of the surface.
struct printedCell {
  Integer view, sheet;
  double x, y, w, h;
  double header, footer;
};

class recordedPage : public qelView {
 public:
  Integer number = 0;
  std::vector<printedCell>* record = nullptr;
  void printScaledIntoArea(const Ref<uiEvent>& ev, const Ref<bGraphics>& sheet, const Ref<bRect>& area,
                           Integer h, Integer v) override {
    record->push_back({number, sheet->printCurpage, area->x(), area->y(), area->w(), area->h(),
                       sheet->printWorldHeaderHeight, sheet->printWorldFooterHeight});
    qelView::printScaledIntoArea(ev, sheet, area, h, v);
  }
};

// A document of no kind in particular: the job needs only its printer settings.
class printedDocument : public qelDocument {};

int pagesOfPdf(const String& path) {
  auto f = make<FolderItem>(path);
  if (!f->Exists()) return 0;
  auto in = BinaryStream::Open(f, false);
  String bytes = in->Read(f->Length());
  std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

class PrintJob : public PdfPrinterTest {
 protected:
  std::shared_ptr<jobDialogs> dialogs = std::make_shared<jobDialogs>();
  Ref<qelDocument> doc;
  Ref<printManager> job = make<printManager>();
  std::vector<printedCell> cells;

  void SetUp() override {
    PdfPrinterTest::SetUp();
    Modal::setResponder(dialogs);
    doc = qelDocument::createWindowless<printedDocument>(Integer(1));
    // 96 dots an inch: world units are printer dots; the printable area is 960 x 1200.
    doc->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
    Beep::resetCount();
  }
  void TearDown() override {
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    doc->hasChanged = false;
    PdfPrinterTest::TearDown();
  }
  Ref<someParams> answers(Integer views, Variant cols, Variant lines, Variant gap = 18) {
    auto list = make<viewArray>();
    for (Integer i = 1; i <= views; ++i) {
      auto v = qelView::createKind<recordedPage>(doc->depot->asIDsystem("PRINTED"));
      v->number = i;
      v->record = &cells;
      list->views.push_back(v);
    }
    auto bag = make<someParams>();
    bag->setValue("views", Ref<Object>(list));
    if (!cols.isNil()) bag->setValue("nCols", cols);
    if (!lines.isNil()) bag->setValue("nLines", lines);
    if (!gap.isNil()) bag->setValue("margBetween", gap);
    return bag;
  }
  void printNow(const Ref<someParams>& bag) {
    cells.clear();
    job->paperSetupOnce(nullptr, doc);
    job->print(nullptr, doc, bag);
  }
  std::vector<std::pair<Integer, Integer>> viewsAndSheets() const {
    std::vector<std::pair<Integer, Integer>> out;
    for (const auto& c : cells) out.push_back({c.view, c.sheet});
    return out;
  }
};
}  // namespace

TEST_F(PrintJob, ViewsFillTheGridSheetBySheet) {
  struct Case {
    Integer views, cols, lines;
    int sheets;
    Integer gridCols, gridLines;
    std::vector<std::pair<Integer, Integer>> placed;  // (view, sheet)
  };
  const Case cases[] = {
      {1, 3, 2, 1, 1, 1, {{1, 1}}},
      {5, 2, 2, 2, 2, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {6, 3, 2, 1, 3, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
      {7, 1, 2, 4, 1, 2, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.views);
    printNow(answers(c.views, c.cols, c.lines));
    EXPECT_EQ(pagesOfPdf(pdf), c.sheets);
    EXPECT_EQ(job->jobNCols, c.gridCols);
    EXPECT_EQ(job->jobNLines, c.gridLines);
    EXPECT_EQ(viewsAndSheets(), c.placed);
    // The first view of every sheet sits in the top-left cell, 4 units inside it.
    for (const auto& cell : cells) {
      if ((cell.view - 1) % (c.gridCols * c.gridLines) == 0) {
        EXPECT_DOUBLE_EQ(cell.x, 4);
        EXPECT_DOUBLE_EQ(cell.y, 4);
      }
      // A sheet has no bands for a header or a footer.
      EXPECT_EQ(cell.header, 0);
      EXPECT_EQ(cell.footer, 0);
    }
  }
  // One view fills the print area less the inset.
  printNow(answers(1, 3, 2));
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_DOUBLE_EQ(cells[0].w, 960 - 8);
  EXPECT_DOUBLE_EQ(cells[0].h, 1200 - 8);
}

TEST_F(PrintJob, TheLayoutAnswersAreKeptWithinTheirBounds) {
  struct Case {
    Variant cols, lines, gap;
    Integer eCols, eLines;
    double eGap;
  };
  const Case cases[] = {{Variant(), Variant(), Variant(), 1, 1, 48},
                        {0, 12, 200, 1, 8, 96},
                        {3, 2, 18, 3, 2, 18},
                        {20, -4, -5, 8, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(job->printPrepareJob(answers(3, c.cols, c.lines, c.gap)),
              3 / (c.eCols * c.eLines) + (3 % (c.eCols * c.eLines) != 0));
    EXPECT_EQ(job->jobNCols, c.eCols);
    EXPECT_EQ(job->jobNLines, c.eLines);
    EXPECT_DOUBLE_EQ(job->jobMargBetween, c.eGap);
  }
  // Without a list there is no job; nothing is changed.
  EXPECT_EQ(job->printPrepareJob(make<someParams>()), 0);
  EXPECT_EQ(job->jobNCols, 8);
}

TEST_F(PrintJob, ThePrintDialogsRangeAndCopies) {
  struct Case {
    Integer first, last, copies;
    std::vector<Integer> sheets;
    int beeps;
  };
  const Case cases[] = {{2, 3, 1, {2, 3}, 0},       {4, 9, 1, {4, 5}, 0},
                        {6, 9, 1, {}, 0},           {1, 0, 1, {}, 1},
                        {3, 2, 1, {}, 1},           {1, 9999, 0, {}, 1},
                        {1, 2, 2, {1, 1, 2, 2}, 0}, {1, 9999, 1, {1, 2, 3, 4, 5}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " to " << c.last << " x " << c.copies);
    dialogs->first = c.first;
    dialogs->last = c.last;
    dialogs->copies = c.copies;
    make<FolderItem>(pdf)->Delete();
    Beep::resetCount();
    printNow(answers(5, 1, 1));
    std::vector<Integer> sheets;
    for (const auto& cell : cells) sheets.push_back(cell.view);
    EXPECT_EQ(sheets, c.sheets);
    // One printer page per printed sheet, none blank after them, and no file when nothing printed.
    EXPECT_EQ(pagesOfPdf(pdf), int(c.sheets.size()));
    EXPECT_EQ(Beep::count(), c.beeps);
  }
}

TEST_F(PrintJob, AllPagesOfTenThousandViewsPrintTenThousandSheets) {
  // The setup as a print dialog confirmed without a range leaves it: every page, however many. The sheets
  // go to a picture, which takes them as fast as they come.
  doc->printerSettings = PrinterSetup::withValues(96, 96, 960, 1200, 1056, 1296, -48, -48);
  job->paperSetupOnce(nullptr, doc);
  // One page listed ten thousand times: a sheet each.
  Ref<someParams> bag = answers(1, 1, 1);
  Ref<viewArray> list = bag->Value("views").objectAs<viewArray>();
  list->views.resize(10000, list->views.front());
  const Integer sheets = job->printPrepareJob(bag);
  ASSERT_EQ(sheets, 10000);
  auto paper = Picture::create(96, 120, 32);
  Ref<bGraphics> surface = job->printPrepareGraphics(paper->Graphics(), 1, sheets);
  ASSERT_TRUE(job->printVerification(surface, doc->printerSettings));
  EXPECT_TRUE(job->printAll(nullptr, doc, surface, true));
  ASSERT_EQ(cells.size(), 10000u);
  EXPECT_EQ(cells.back().sheet, 10000);
  EXPECT_EQ(Beep::count(), 0);
}

TEST_F(PrintJob, CellsAreInPrinterDotsFromThePrintableCorner) {
  // 300 dots an inch with a printable area of 720 x 960 world units.
  doc->printerSettings = PrinterSetup::withValues(300, 300, 2250, 3000, 2550, 3300, -150, -150);
  printNow(answers(4, 2, 2));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_DOUBLE_EQ(job->printAreaWidth, 720);
  EXPECT_DOUBLE_EQ(job->printAreaHeight, 960);
  EXPECT_DOUBLE_EQ(cells[0].x, 12.5);
  EXPECT_DOUBLE_EQ(cells[0].y, 12.5);
  EXPECT_DOUBLE_EQ(cells[0].w, 1071.875);
  EXPECT_DOUBLE_EQ(cells[0].h, 1446.875);
  EXPECT_DOUBLE_EQ(cells[1].x, 1165.625);
  EXPECT_DOUBLE_EQ(cells[2].y, 1540.625);
  EXPECT_DOUBLE_EQ(cells[3].x, 1165.625);
  // The content context puts world (0, 0) at the paper's corner.
  EXPECT_DOUBLE_EQ(job->prctx[0]->z, 3.125);
  EXPECT_EQ(job->prctx[0]->sx, -150);
  EXPECT_EQ(job->prctx[1]->z, 1);
}

TEST_F(PrintJob, NothingToPrintOpensNoPrintDialog) {
  // No list: silently nothing. An empty list: the pupil's choice named no page, which beeps.
  job->print(nullptr, doc, make<someParams>());
  EXPECT_EQ(Beep::count(), 0);
  job->print(nullptr, doc, answers(0, 1, 1));
  EXPECT_EQ(Beep::count(), 1);
  // A document without a page setup and a cancelled print dialog print nothing either.
  auto bare = qelDocument::createWindowless<printedDocument>(Integer(1));
  job->print(nullptr, bare, answers(2, 1, 1));
  EXPECT_EQ(dialogs->count("printDialog"), 0u);
  dialogs->confirm = false;
  job->print(nullptr, doc, answers(2, 1, 1));
  EXPECT_EQ(dialogs->count("printDialog"), 1u);
  EXPECT_TRUE(cells.empty());
  EXPECT_EQ(pagesOfPdf(pdf), 0);
  EXPECT_EQ(Beep::count(), 1);
  bare->hasChanged = false;
}

TEST_F(PrintJob, ThePageSetupOnceOrEveryTime) {
  auto fresh = qelDocument::createWindowless<printedDocument>(Integer(1));
  // Cancelled on a document without settings: false, and it keeps none.
  dialogs->confirmSetup = false;
  EXPECT_FALSE(job->paperSetupOnce(nullptr, fresh));
  EXPECT_FALSE(fresh->printerSettings);
  EXPECT_EQ(dialogs->count("pageSetupDialog"), 1u);
  dialogs->confirmSetup = true;
  EXPECT_TRUE(job->paperSetupOnce(nullptr, fresh));
  Ref<PrinterSetup> kept = fresh->printerSettings;
  ASSERT_TRUE(kept);
  EXPECT_EQ(dialogs->count("pageSetupDialog"), 2u);
  // Once there are settings, the once-only setup opens nothing; the full setup opens every time, and
  // cancelling it keeps the settings.
  EXPECT_TRUE(job->paperSetupOnce(nullptr, fresh));
  EXPECT_EQ(dialogs->count("pageSetupDialog"), 2u);
  dialogs->confirmSetup = false;
  EXPECT_TRUE(job->paperSetup(nullptr, fresh));
  EXPECT_TRUE(job->paperSetup(nullptr, fresh));
  EXPECT_EQ(dialogs->count("pageSetupDialog"), 4u);
  EXPECT_EQ(fresh->printerSettings, kept);
  fresh->hasChanged = false;
}
