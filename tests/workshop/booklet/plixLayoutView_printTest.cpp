// Printing the booklet into a PDF: the cover sheets, then the sheets, the recto and verso passes with the
// message before the verso pass, the range and copies looped by the program, refused ranges and copies,
// the page setup asked for first, the covers at their edges on paper, and the sheet choice clamped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include "canvas/btnRadioCheck.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Beep.h"
#include "platform/BinaryStream.h"
#include "platform/Graphics.h"
#include "platform/ListBox.h"
#include "support/testSupport.h"
#include "workshop/booklet/coverSupport.h"
#include "workshop/booklet/layoutCover.h"

namespace {

using generalUtils::MU;
using sheetLines = std::vector<String>;

// The print dialog of the booklet's tests: confirmed, with its page range and copies.
class bookletPrintDialog : public ScriptedResponder {
 public:
  Integer first = 1, last = 9999, copies = 1;
  bool printDialog(PrinterSetup& setup) override {
    asked.push_back({"printDialog", "", "", 0, {}});
    setup.FirstPage = first;
    setup.LastPage = last;
    setup.Copies = copies;
    return true;
  }
};

Integer bookletPdfPages(const String& path) {
  auto f = make<FolderItem>(path);
  if (!f->Exists()) return 0;
  auto in = BinaryStream::Open(f, false);
  String bytes = in->Read(f->Length());
  std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return Integer(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

class BookletPrint : public coverTest::BookletWithCard {
 protected:
  String pdf;
  std::shared_ptr<bookletPrintDialog> dialog = std::make_shared<bookletPrintDialog>();
  Ref<ListBox> traces = make<ListBox>();
  testSupport::Restore<Ref<ListBox>> keepTraces{trace::putplace, traces};

  BookletPrint() { trace::PUTTRACEOFF = false; }
  void SetUp() override {
    BookletWithCard::SetUp();
    pdf = testSupport::makeTempFolder("bookletPrint") + "/booklet.pdf";
    Printer::usePdfPrinter(pdf);
    Modal::setResponder(dialog);
    fillCard();
    enterAndLayOut();
    Beep::resetCount();
  }
  void TearDown() override {
    Printer::usePdfPrinter("");
    Modal::setResponder(nullptr);
    Modal::setResponder(std::make_shared<ScriptedResponder>());
    BookletWithCard::TearDown();
  }
  // A booklet of that many pages, one paragraph each (a form feed opens each page), laid out for the
  // settings from the text copy on.
  void imposeWith(Integer pages, Integer perSheet, bool both, bool front, bool back) {
    String text;
    for (Integer i = 0; i < pages; ++i) text += (i ? "\r\x0C" : "") + String("Page ") + Str(i + 1);
    write(text);
    booklet->infoLayout->pagesBySheet = perSheet;
    booklet->infoLayout->rectoVerso = both;
    booklet->infoLayout->withCover = front;
    booklet->infoLayout->withBack = back;
    booklet->infoLayout->preparePage(booklet->infoPaper);
    booklet->changePhase(ev, 2, 4);
    runLayout();
    ASSERT_EQ(booklet->pagesCount() + 1, pages);
  }
  // The printer pages drawn by the print, as "PRINT page: left, right" lines.
  sheetLines printed(Integer which, Integer first = 1, Integer last = 9999, Integer copies = 1) {
    auto f = make<FolderItem>(pdf);
    if (f->Exists()) f->Delete();
    traces->DeleteAllRows();
    dialog->asked.clear();
    dialog->first = first;
    dialog->last = last;
    dialog->copies = copies;
    booklet->infoLayout->whichSheetsToPrint = which;
    booklet->print(ev);
    return printedLines();
  }
  sheetLines printedLines() const {
    sheetLines out;
    for (Integer i = 0; i < traces->RowCount(); ++i)
      if (traces->List(i).rfind("PRINT ", 0) == 0) out.push_back(traces->List(i).substr(6));
    return out;
  }
  // A press and release on the control where the last frame put it into the canvas's finder; false when
  // it took no click anywhere.
  bool clickOn(const Ref<uiSprite>& control) {
    canvas->drawRemote();
    const Ref<Picture>& found = canvas->bufferFinder;
    // The controls stand in the strip and are wider and taller than two pixels.
    for (Integer y = booklet->yBot + 1; y < found->Height(); y += 2)
      for (Integer x = 1; x < found->Width(); x += 2) {
        Ref<CLKIDactivable> hit = canvas->BFG->findColor(found->Graphics()->Pixel(x, y));
        if (hit && dynamic_cast<const Object*>(hit.get()) == dynamic_cast<const Object*>(control.get())) {
          canvas->deliverMouseDown(x, y);
          canvas->deliverMouseUp(x, y);
          return true;
        }
      }
    return false;
  }
  bool askedBox() const {
    for (const AskedQuestion& q : dialog->asked)
      if (q.kind == "msgBox") return true;
    return false;
  }
};

// The print screen of a booklet built with the interface pictures, so that its buttons have faces to click.
class BookletPrintScreen : public BookletPrint {
 protected:
  coverTest::builtLibrary library;
};

}  // namespace

TEST_F(BookletPrint, ABothSidedTwoUpBookletPrintsItsCoverSheetThenItsSheetsInEachPass) {
  imposeWith(8, 2, true, true, true);
  struct Case {
    Integer which, first, last, copies;
    sheetLines pages;
    bool box;
  };
  const Case cases[] = {
      {0, 1, 9999, 1, {"1: covers 1, 1", "2: 3, 0", "3: 1, 2", "4: 7, 4", "5: 5, 6"}, false},
      {1, 1, 9999, 1, {"1: covers 1, 1", "2: 3, 0", "4: 7, 4"}, false},
      {2, 1, 9999, 1, {"3: 1, 2", "5: 5, 6"}, true},
      {0, 2, 3, 2, {"2: 3, 0", "2: 3, 0", "3: 1, 2", "3: 1, 2"}, false},
      {0, 1, 1, 2, {"1: covers 1, 1", "1: covers 1, 1"}, false},
      {0, 3, 2, 1, {}, false},
      {0, 1, 9999, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.which << " " << c.first << "-" << c.last << " x" << c.copies);
    const Integer beeps = Beep::count();
    EXPECT_EQ(printed(c.which, c.first, c.last, c.copies), c.pages);
    EXPECT_EQ(bookletPdfPages(pdf), Integer(c.pages.size()));
    EXPECT_EQ(askedBox(), c.box);
    // A refused range or number of copies beeps.
    EXPECT_EQ(Beep::count() - beeps, c.pages.empty() ? 1 : 0);
  }
  // The message before the verso pass: the stop box with one button.
  printed(2);
  ASSERT_FALSE(dialog->asked.empty());
  EXPECT_EQ(dialog->asked[0].kind, "msgBox");
  EXPECT_EQ(dialog->asked[0].style, 16);
  EXPECT_EQ(dialog->asked[0].message,
            MU("printPrepare1") + EndOfLine() + MU("printPrepare2") + MU("printPrepare3"));
  for (const char* key : {"printPrepare1", "printPrepare2", "printPrepare3"})
    for (Integer language : {0, 1}) EXPECT_NE(MU(key, language), key) << key << " " << language;
}

TEST_F(BookletPrint, OneSidedTheRectoAndVersoChoicesPrintEverySheet) {
  imposeWith(8, 2, false, true, true);
  const sheetLines all = {"1: covers 1, 1", "2: 0, 1", "3: 2, 3", "4: 4, 5", "5: 6, 7"};
  for (Integer which : {0, 1, 2}) {
    SCOPED_TRACE(which);
    EXPECT_EQ(printed(which), all);
    EXPECT_FALSE(askedBox());
    EXPECT_EQ(bookletPdfPages(pdf), 5);
  }
}

TEST_F(BookletPrint, OnePagePerSheetPrintsTheFrontCoverThenTheBackCoverEachAtThePapersLeftEdge) {
  imposeWith(2, 1, false, true, true);
  EXPECT_EQ(printed(0), (sheetLines{"1: covers -1, 1", "2: covers 1, -1", "3: 0, -1", "4: 1, -1"}));
  EXPECT_EQ(bookletPdfPages(pdf), 4);
  // On paper the covers stand where printing puts them: the author band starts one inch in.
  struct Case {
    Integer perSheet;
    size_t sheet;
    Integer bandLeft;
  };
  for (const Case& c : {Case{1, 0, 96}, Case{2, 0, 408 + 96}}) {
    SCOPED_TRACE(c.perSheet);
    imposeWith(2, c.perSheet, false, true, c.perSheet == 2);
    Ref<Picture> paper = solidPicture(816, 1056, Color(0xFFFFFF));
    auto g = make<bGraphics>(paper->Graphics(), make<bGContext>());
    g->forPrinting = true;
    booklet->drawCoverSheet(ev, g, nullptr, booklet->coverSheet[c.sheet], 0, 0);
    const Color gold = mathAndGraphics::HSB(48, 100, 70);
    const Integer y = Integer(booklet->coverFront->autR->y() + 4);
    EXPECT_EQ(paper->Graphics()->Pixel(c.bandLeft + 4, y), gold);
    EXPECT_NE(paper->Graphics()->Pixel(c.bandLeft - 4, y), gold);
  }
}

TEST_F(BookletPrint, WithoutPrinterSettingsPrintingAsksForThePageSetupAndPrintsNothing) {
  imposeWith(4, 2, true, true, false);
  booklet->printerSettings = nullptr;
  dialog->printAnswers.push_back(false);
  EXPECT_TRUE(printed(0).empty());
  ASSERT_EQ(dialog->asked.size(), 1u);
  EXPECT_EQ(dialog->asked[0].kind, "pageSetupDialog");
  EXPECT_EQ(bookletPdfPages(pdf), 0);
}

TEST_F(BookletPrintScreen, ThePrintScreensControlsActThroughTheCoverSwitchesTheSheetChoiceAndPrinting) {
  imposeWith(8, 2, true, false, false);
  booklet->workScreen = 2;
  // The page on a canvas wide enough for the whole row of the print screen, open and painted.
  window->setSize(900, 300);
  canvas->setBounds(0, 0, 900, 300);
  canvas->deliverOpen();
  canvas->theWorld = booklet;
  canvas->deliverPaint();
  const size_t before = undosOf()->undoHistory.size();
  // Each cover box turns its cover on, with its sheet and one undo record, and off again.
  struct Case {
    const char* name;
    Ref<btnRadioCheck> box;
    std::function<bool()> setting;
    std::function<bool()> cover;
  };
  const std::vector<Case> cases = {
      {"front", booklet->s2_withCover, [&] { return booklet->infoLayout->withCover; },
       [&] { return booklet->coverFront != nullptr; }},
      {"back", booklet->s2_withBack, [&] { return booklet->infoLayout->withBack; },
       [&] { return booklet->coverBack != nullptr; }},
  };
  size_t records = before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool on : {true, false}) {
      ASSERT_TRUE(clickOn(c.box));
      EXPECT_EQ(c.setting(), on);
      EXPECT_EQ(c.cover(), on);
      EXPECT_EQ(booklet->coverSheet[0] != nullptr, on);
      EXPECT_EQ(undosOf()->undoHistory.size(), ++records);
    }
  }
  // Both boxes ticked: one cover sheet in the count line.
  ASSERT_TRUE(clickOn(booklet->s2_withCover));
  ASSERT_TRUE(clickOn(booklet->s2_withBack));
  EXPECT_EQ(booklet->information, MU("LAYtot") + "10" + MU("pg") + "s, 5" + MU("sh") + "s");
  // The sheet choice, then the print button prints the chosen sheets.
  struct Choice {
    Integer which;
    sheetLines pages;
  };
  const Choice choices[] = {{1, {"1: covers 1, 1", "2: 3, 0", "4: 7, 4"}},
                            {2, {"3: 1, 2", "5: 5, 6"}},
                            {0, {"1: covers 1, 1", "2: 3, 0", "3: 1, 2", "4: 7, 4", "5: 5, 6"}}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.which);
    ASSERT_TRUE(clickOn(booklet->s2_whichSheets[size_t(c.which)]));
    EXPECT_EQ(booklet->infoLayout->whichSheetsToPrint, c.which);
    auto f = make<FolderItem>(pdf);
    if (f->Exists()) f->Delete();
    traces->DeleteAllRows();
    ASSERT_TRUE(clickOn(booklet->s2_print));
    EXPECT_EQ(printedLines(), c.pages);
    EXPECT_EQ(bookletPdfPages(pdf), Integer(c.pages.size()));
  }
  // The sheet choice and printing leave no record.
  EXPECT_EQ(undosOf()->undoHistory.size(), records + 2);
}

TEST_F(BookletPrint, TheSheetChoiceIsClampedAndNeitherRecordedNorLaidOut) {
  const size_t before = undosOf()->undoHistory.size();
  struct Case {
    Integer asked, kept;
  };
  for (const Case& c : {Case{-1, 0}, Case{5, 2}, Case{1, 1}, Case{2, 2}, Case{0, 0}}) {
    booklet->setWhichSheetsToPrint(ev, c.asked);
    EXPECT_EQ(booklet->infoLayout->whichSheetsToPrint, c.kept) << c.asked;
  }
  EXPECT_EQ(undosOf()->undoHistory.size(), before);
  EXPECT_EQ(booklet->phase, 1);
}

TEST_F(BookletPrint, LookOfTheFirstTwoPrinterPagesOfAFilledCardsBooklet) {
  coverTest::builtLibrary library;
  booklet->infoLayout->withCover = false;
  booklet->P04_coversArrange(ev);
  imposeWith(8, 2, true, true, true);
  ASSERT_EQ(printed(0).size(), 5u);
  // The printed file itself, beside the pictures, for a look at what the printer got.
  if (const char* dir = std::getenv("ZIB_LOOK_DIR"); dir && *dir)
    testSupport::writeBytes(make<FolderItem>(String(dir) + "/booklet_printed.pdf"),
                            testSupport::readBytes(make<FolderItem>(pdf)));
  // The same two printer pages drawn by the print's own drawing on pictures of the printable area.
  Ref<Picture> covers = solidPicture(768, 1008, Color(0xFFFFFF));
  auto g = make<bGraphics>(covers->Graphics(), booklet->prctx[0]);
  g->forPrinting = true;
  booklet->drawCoverSheet(ev, g, nullptr, booklet->coverSheet[0], 0, 0);
  testSupport::saveLook(covers, "booklet_printedPage1.png");
  Ref<Picture> sheet = solidPicture(768, 1008, Color(0xFFFFFF));
  g->useGraphics(sheet->Graphics(), nullptr);
  g->printCurpage = booklet->suppSheets + 1;
  booklet->printPages(ev, g);
  testSupport::saveLook(sheet, "booklet_printedPage2.png");
  // Back cover's picture on the left half, front cover's on the right; the printable area's offset of a
  // quarter inch moves the paper's corner to (-24, -24) of the picture.
  EXPECT_EQ(covers->Graphics()->Pixel(72 + 40 - 24, 72 + 60 - 24), Color(0xB05A3C));
  EXPECT_EQ(covers->Graphics()->Pixel(408 + 204 - 24, 700 - 24), Color(0x3C8C5A));
}
