#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include <regex>

#include "platform/Application.h"
#include "platform/BinaryStream.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"
#include "support/testSupport.h"

class Printing : public PdfPrinterTest {};

TEST_F(Printing, ASetupWithGivenNumbers) {
  auto ps = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  EXPECT_EQ(ps->HorizontalResolution(), 300);
  EXPECT_EQ(ps->VerticalResolution(), 300);
  EXPECT_EQ(ps->Width(), 2400);
  EXPECT_EQ(ps->Height(), 3200);
  EXPECT_EQ(ps->PageWidth(), 2550);
  EXPECT_EQ(ps->PageHeight(), 3300);
  EXPECT_EQ(ps->PageLeft(), -75);
  EXPECT_EQ(ps->PageTop(), -50);
  EXPECT_EQ(ps->Left(), 75);
  EXPECT_EQ(ps->Top(), 50);
}

TEST_F(Printing, TheNumbersComeFromThePageLayout) {
  // Letter with margins of a quarter inch at the left and right and a sixth of an inch at the top and bottom.
  QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 12, 18, 12),
                     QPageLayout::Point);
  PrinterSetup ps;
  Native::setFromLayout(ps, layout, 300);
  EXPECT_EQ(ps.PageWidth(), 2550);
  EXPECT_EQ(ps.PageHeight(), 3300);
  EXPECT_EQ(ps.Width(), 2400);
  EXPECT_EQ(ps.Height(), 3200);
  EXPECT_EQ(ps.PageLeft(), -75);
  EXPECT_EQ(ps.PageTop(), -50);

  // And back again: the printer gets the same page.
  auto round = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  QPageLayout back = Native::pageLayout(*round);
  EXPECT_EQ(back.pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(back.paintRectPixels(300), QRect(75, 50, 2400, 3200));
}

TEST_F(Printing, TheDefaultSetupIsTheCurrentPrintersPage) {
  PrinterSetup ps;
  EXPECT_GT(ps.HorizontalResolution(), 0);
  EXPECT_EQ(ps.HorizontalResolution(), ps.VerticalResolution());
  EXPECT_GT(ps.Width(), 0);
  EXPECT_GE(ps.PageWidth(), ps.Width());
  EXPECT_GE(ps.PageHeight(), ps.Height());
  EXPECT_LE(ps.PageLeft(), 0);
  EXPECT_LE(ps.PageTop(), 0);
}

TEST_F(Printing, SetupStringRestoresTheSetup) {
  auto ps = PrinterSetup::withValues(600, 300, 4800, 3200, 5100, 3300, -150, -50);
  String text = ps->SetupString();
  PrinterSetup other;
  other.setSetupString(text);
  EXPECT_EQ(other.SetupString(), text);
  EXPECT_EQ(other.HorizontalResolution(), 600);
  EXPECT_EQ(other.VerticalResolution(), 300);
  EXPECT_EQ(other.PageLeft(), -150);

  // Text that is not ours (another platform's settings, damage) gives the printer's defaults.
  PrinterSetup defaults;
  for (const String& bad : {String(""), String("<?xml version=\"1.0\"?><dict/>"), Left(text, 20), text + ";x",
                            Replace(text, "hres=600", "hres=0"), Replace(text, "w=4800", "w=48.5")}) {
    auto s = PrinterSetup::withValues(1, 1, 1, 1, 1, 1, 0, 0);
    s->setSetupString(bad);
    EXPECT_EQ(s->SetupString(), defaults.SetupString()) << bad;
  }
}

TEST_F(Printing, AStoredNumberBeyondAnIntegerGivesTheDefaults) {
  // Preferences anyone may edit: a number that does not fit an Integer, or that makes no page, never
  // reaches the setup wrapped round (w=99999999999 once gave a width of -2147483648).
  auto good = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  const String text = good->SetupString();
  PrinterSetup defaults;
  struct Case {
    String from, to;
  };
  for (const Case& c : std::vector<Case>{{"w=2400", "w=99999999999"},
                                         {"h=3200", "h=-99999999999"},
                                         {"hres=300", "hres=2147483648"},
                                         {"pl=-75", "pl=-2147483648"},
                                         {"pt=-50", "pt=1e400"},
                                         {"pw=2550", "pw=0"},
                                         {"ph=3300", "ph=-3300"},
                                         {"pl=-75", "pl=75"}}) {
    String bad = Replace(text, c.from, c.to);
    ASSERT_NE(bad, text);
    auto s = PrinterSetup::withValues(1, 1, 1, 1, 1, 1, 0, 0);
    s->setSetupString(bad);
    EXPECT_EQ(s->SetupString(), defaults.SetupString()) << bad;
  }
  // The extremes that do fit are kept.
  auto wide = PrinterSetup::withValues(1, 1, 2147483647, 1, 2147483647, 1, -2147483647, 0);
  PrinterSetup back;
  back.setSetupString(wide->SetupString());
  EXPECT_EQ(back.Width(), 2147483647);
  EXPECT_EQ(back.PageLeft(), -2147483647);
}

TEST_F(Printing, PrintsToThePDFFile) {
  auto ps = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  std::unique_ptr<QPrinter> printer = Native::newPrinter(*ps);
  EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer->resolution(), 300);
  EXPECT_EQ(printer->pageLayout().paintRectPixels(300), QRect(75, 50, 2400, 3200));
  {
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer.get()));
    painter.drawLine(0, 0, 2400, 3200);
    printer->newPage();
    painter.drawText(100, 100, "page 2");
    painter.end();
  }
  auto f = make<FolderItem>(pdf);
  ASSERT_TRUE(f->Exists());
  EXPECT_EQ(BinaryStream::Open(f)->Read(5), "%PDF-");
}

namespace {
// The pages of a PDF file: its page objects (not the page tree).
int pdfPages(const String& path) {
  auto f = make<FolderItem>(path);
  if (!f->Exists()) return -1;
  auto in = BinaryStream::Open(f);
  String bytes = in->Read(Integer(f->Length()));
  std::regex page("/Type\\s*/Page(?![a-zA-Z])");
  return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}
}  // namespace

TEST_F(Printing, PrinterGraphicsDrawsPagesIntoThePDF) {
  auto ps = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  {
    Ref<Graphics> g = Printer::openPrinter(ps);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Width(), 2400);  // the printable area
    EXPECT_EQ(g->Height(), 3200);
    g->setTextSize(40);
    EXPECT_GT(g->StringWidth("page"), 0);
    g->DrawString("page 1", 100, 100);
    g->FillRect(10, 10, 100, 100);
    g->NextPage();
    g->DrawString("page 2", 100, 100);
    g->NextPage();
    g->DrawLine(0, 0, 2400, 3200);
    EXPECT_EQ(g->Pixel(5, 5), Color(0));  // a printer has no pixels to read
    // The job is still open: nothing is written before the Graphics is released.
  }
  EXPECT_EQ(pdfPages(pdf), 3);
}

TEST_F(Printing, AnUntouchedJobIsOneEmptyPage) {
  { ASSERT_NE(Printer::openPrinter(nullptr), nullptr); }
  EXPECT_EQ(pdfPages(pdf), 1);
}

TEST_F(Printing, APrinterThatCannotBeOpenedGivesNil) {
  Printer::usePdfPrinter(root + "/no such folder/out.pdf");
  EXPECT_EQ(Printer::openPrinter(nullptr), nullptr);
}

TEST_F(Printing, TheJobGoesToTheFileThePrintDialogChose) {
  const String chosen = root + "/chosen.pdf";
  auto ps = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  ps->OutputFileName = chosen;
  // While the tests send every job to their own file, the choice is not taken.
  { ASSERT_NE(Printer::openPrinter(ps), nullptr); }
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_EQ(pdfPages(chosen), -1);
  // With the system's printers, the job goes to the chosen file and not to the default printer.
  Printer::usePdfPrinter("");
  {
    Ref<Graphics> g = Printer::openPrinter(ps);
    ASSERT_NE(g, nullptr);
    g->DrawString("page 1", 100, 100);
    g->NextPage();
    g->DrawString("page 2", 100, 100);
  }
  EXPECT_EQ(pdfPages(chosen), 2);
}

TEST_F(Printing, APrintDialogWithoutARangeAsksForEveryPageHoweverLongTheJob) {
  // The whole document: the range is 0 to 0.
  QPrinter whole;
  whole.setFromTo(0, 0);
  whole.setCopyCount(2);
  PrinterSetup s;
  Native::takePrintChoices(s, whole);
  EXPECT_EQ(s.FirstPage, 1);
  EXPECT_GE(s.LastPage, 1000000);
  EXPECT_EQ(s.Copies, 2);
  // A range asked for is kept.
  QPrinter range;
  range.setFromTo(3, 7);
  Native::takePrintChoices(s, range);
  EXPECT_EQ(s.FirstPage, 3);
  EXPECT_EQ(s.LastPage, 7);
  // And a setup no dialog has seen prints every page too.
  EXPECT_GE(PrinterSetup().LastPage, 1000000);
}

namespace {
// The text of an entry of a PDF's document information: a literal string, UTF-16 after its mark.
String pdfInfo(const String& pdf, const String& key) {
  const size_t at = pdf.find(key + " (");
  if (at == String::npos) return "<none>";
  String bytes;
  for (size_t i = at + key.size() + 2; i < pdf.size() && pdf[i] != ')'; ++i)
    bytes += pdf[i] == '\\' ? pdf[++i] : pdf[i];
  if (bytes.rfind("\xFE\xFF", 0) != 0) return bytes;
  QString text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += QChar(char16_t((uint8_t(bytes[i]) << 8) | uint8_t(bytes[i + 1])));
  return text.toStdString();
}
}  // namespace

TEST_F(Printing, TheJobBearsTheDocumentsNameAndIsMadeByTheProgramByNameAndVersion) {
  const QString displayBefore = QGuiApplication::applicationDisplayName();
  const Application::VersionInfo versionBefore = Application::version();
  QGuiApplication::setApplicationDisplayName("Zib! Vorra");
  Application::version().major = 2;
  Application::version().minor = 5;
  Application::version().bug = 1;
  auto setup = PrinterSetup::withValues(300, 300, 2400, 3200, 2550, 3300, -75, -50);
  setup->DocumentName = "Histoire (été).vyx";
  {
    Ref<Graphics> g = Printer::openPrinter(setup);
    ASSERT_TRUE(g);
    g->DrawLine(0, 0, 100, 100);
  }
  QGuiApplication::setApplicationDisplayName(displayBefore);
  Application::version() = versionBefore;
  const String bytes = testSupport::readBytes(make<FolderItem>(pdf));
  EXPECT_EQ(pdfInfo(bytes, "/Title"), "Histoire (été).vyx");
  EXPECT_EQ(pdfInfo(bytes, "/Creator"), "Zib! Vorra 2.5.1");
}
