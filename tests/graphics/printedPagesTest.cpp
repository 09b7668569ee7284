// Printed pages: page breaks held back until the next sheet starts, the page counter, the page band, and a
// whole job printed into a PDF file.

#include <gtest/gtest.h>

#include <regex>

#include "platform/BinaryStream.h"
#include "platform/Printer.h"
#include "platform/internal/Native.h"
#include "sheetSupport.h"
#include "support/testSupport.h"

namespace {

// A drawing target that only counts the page breaks it receives.
class BreakCounter : public GraphicsTarget {
 public:
  int breaks = 0;
  QPainter* painter() override { return nullptr; }
  void endPainting() override {}
  Integer width() const override { return 800; }
  Integer height() const override { return 1000; }
  void nextPage() override { ++breaks; }
};

struct CountedSurface {
  std::shared_ptr<BreakCounter> target = std::make_shared<BreakCounter>();
  Ref<bGraphics> surface = make<bGraphics>(make<Graphics>(target));
};

int pdfPages(const String& path) {
  auto f = make<FolderItem>(path);
  if (!f->Exists()) return -1;
  String bytes = BinaryStream::Open(f)->Read(f->Length());
  std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// The sheet cycle of a print job: copies of one sheet follow each other, sheets before the first asked for
// are skipped, and a break is sent only when a further sheet starts.
void printSheets(const Ref<bGraphics>& s, Integer sheets, Integer firstPage, Integer lastPage, Integer copies,
                 std::vector<Integer>& drawn) {
  s->forPrinting = true;
  s->printCurpage = 1;
  s->printTotpages = sheets;
  while (true) {
    if (s->printCurpage >= firstPage) {
      for (Integer c = 0; c < copies; ++c) {
        s->openPage();
        drawn.push_back(s->printCurpage);
        s->fillRect(10, 10, 50, 50, 0, false);
        s->closePage();
      }
    }
    if (s->printCurpage >= s->printTotpages || s->printCurpage >= lastPage) break;
    s->incrementPage(false);
  }
}

}  // namespace

TEST(PrintedPages, BreaksAreSentOnlyWhenAFurtherSheetStarts) {
  struct Case {
    const char* what;
    Integer sheets, first, last, copies;
    int breaks;
    std::vector<Integer> drawn;
  };
  std::vector<Case> cases = {
      {"three sheets", 3, 1, 32767, 1, 2, {1, 2, 3}},
      {"one sheet in two copies", 1, 1, 32767, 2, 1, {1, 1}},
      {"from the second sheet", 3, 2, 32767, 1, 1, {2, 3}},
      {"up to the second sheet", 3, 1, 2, 1, 1, {1, 2}},
  };
  for (const Case& c : cases) {
    CountedSurface cs;
    std::vector<Integer> drawn;
    printSheets(cs.surface, c.sheets, c.first, c.last, c.copies, drawn);
    EXPECT_EQ(cs.target->breaks, c.breaks) << c.what;
    EXPECT_EQ(drawn, c.drawn) << c.what;
    EXPECT_TRUE(cs.surface->aPrintPageNeedsFlushing) << c.what;  // the last break is never sent
  }
}

TEST(PrintedPages, PageOperations) {
  CountedSurface cs;
  Ref<bGraphics> s = cs.surface;
  EXPECT_FALSE(s->aPrintPageNeedsFlushing);
  s->openPage();
  EXPECT_EQ(cs.target->breaks, 0);  // a fresh surface sends nothing
  s->closePage();
  s->closePage();
  EXPECT_EQ(cs.target->breaks, 0);
  s->openPage();
  EXPECT_EQ(cs.target->breaks, 1);
  EXPECT_FALSE(s->aPrintPageNeedsFlushing);
  s->nextPage();
  EXPECT_EQ(cs.target->breaks, 2);

  s->incrementPage(true);
  EXPECT_EQ(s->printCurpage, 1);
  s->incrementPage(false);
  EXPECT_EQ(s->printCurpage, 2);

  // Unbound, the break stays due for the next bound openPage.
  Ref<bGraphics> unbound = make<bGraphics>();
  unbound->nextPage();
  EXPECT_TRUE(unbound->aPrintPageNeedsFlushing);
  unbound->useGraphics(make<Graphics>(cs.target), nullptr);
  unbound->openPage();
  EXPECT_EQ(cs.target->breaks, 3);
}

TEST(PrintedPages, ContentIsKeptInsideThePageBand) {
  Sheet sheet(20, 1000);
  sheet.zoom(2, 0, 0);
  Ref<bGraphics> s = sheet.surface;
  s->forPrinting = true;
  s->printWorldHeaderHeight = 48;
  s->printWorldFooterHeight = 48;
  s->fillRect(0, 0, 5, 100, 0, false);  // 0 to 200 pixels
  EXPECT_EQ(boundsOf(sheet.inked()), (Bounds{0, 96, 9, 199}));
  s->fillRect(0, 440, 5, 20, 0, false);  // 880 to 920 pixels
  EXPECT_EQ(boundsOf(sheet.inked()), (Bounds{0, 96, 9, 903}));

  Sheet whole(20, 1000);
  whole.zoom(2, 0, 0);
  whole.surface->fillRect(0, 0, 5, 100, 0, false);
  EXPECT_EQ(boundsOf(whole.inked()), (Bounds{0, 0, 9, 199}));
}

class PrintJob : public PdfPrinterTest {};

TEST_F(PrintJob, ThreeSheetsMakeThreePagesWithoutATrailingEmptyOne) {
  auto setup = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  {
    Ref<Graphics> printer = Printer::openPrinter(setup);
    ASSERT_NE(printer, nullptr);
    Ref<bGContext> ctx = make<bGContext>();
    ctx->z = 300.0 / 96;
    Ref<bGraphics> s = make<bGraphics>(printer, ctx);
    s->printWorldWidth = printer->Width() / ctx->z;
    s->printWorldHeight = printer->Height() / ctx->z;
    s->printWorldContentHeight = s->printWorldHeight;
    std::vector<Integer> drawn;
    printSheets(s, 3, 1, 32767, 1, drawn);
    EXPECT_EQ(drawn, (std::vector<Integer>{1, 2, 3}));
  }
  EXPECT_EQ(pdfPages(pdf), 3);
}
