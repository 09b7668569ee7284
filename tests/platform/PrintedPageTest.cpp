// What a printer Graphics writes into the page: every fill in its colour, a colour stated only when it
// changes, and texts as the glyphs a drawn string puts at its place, however often they are drawn.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "platform/Strings.h"
#include "platform/internal/Native.h"
#include "support/pdfContent.h"
#include "support/testSupport.h"

namespace {
class PrintedPage : public PdfPrinterTest {
 protected:
  // A printer page at the screen's resolution, as the program's print jobs lay pages out.
  Ref<PrinterSetup> setup = PrinterSetup::withValues(96, 96, 720, 960, 816, 1056, -48, -48);

  // The drawing of the only page of the file.
  static String onlyPage(const String& path) {
    const std::vector<String> pages = pdfContent::pages(testSupport::readBytes(make<FolderItem>(path)));
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? String() : pages[0];
  }
};

const Color red(0xFF0000), blue(0x0000FF), black(0);
}  // namespace

TEST_F(PrintedPage, EachFillIsPaintedInItsColourAndAColourIsStatedOnlyWhenItChanges) {
  {
    Ref<Graphics> g = Printer::openPrinter(setup);
    ASSERT_NE(g, nullptr);
    g->setForeColor(red);
    g->DrawRect(10, 10, 100, 50);  // four bands
    g->FillRect(20, 20, 10, 10);
    g->FillRect(40, 20, 10, 10);
    g->FillRoundRect(60, 20, 30, 20, 8, 8);
    g->FillOval(10, 80, 40, 20);
    // A text between fills takes the pen the fills go without.
    g->setForeColor(black);
    g->setTextSize(14);
    g->DrawString("Kiwi", 10, 150);
    g->setForeColor(red);
    g->FillRect(10, 160, 30, 5);
    g->DrawLine(10, 170, 100, 170);  // a level line is a band too
    g->setForeColor(blue);
    g->FillRect(10, 180, 30, 5);
    g->FillRect(10, 190, 30, 5);
    g->DrawOval(50, 180, 30, 20);
  }
  const pdfContent::Reading page = pdfContent::read(onlyPage(pdf));
  const String r = "1 0 0", b = "0 0 1";
  const std::vector<String> colours = {r, r, r, r, r, r, r, r, r, r, b, b, b};
  ASSERT_EQ(page.fills.size(), colours.size());
  for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(page.fills[i].colour, colours[i]) << "fill " << i;
  // The rectangles are where they were asked (the bands of the outline lie inside its box).
  const std::vector<String> boxes = {"10 10 100 1 re\n", "10 59 100 1 re\n", "10 10 1 50 re\n",
                                     "109 10 1 50 re\n", "20 20 10 10 re\n", "40 20 10 10 re\n"};
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(page.fills[i].path, boxes[i]) << "fill " << i;
  EXPECT_EQ(page.fills[8].path, "10 160 30 5 re\n");
  EXPECT_EQ(page.fills[9].path, "10 170 91 1 re\n");
  EXPECT_EQ(page.fills[10].path, "10 180 30 5 re\n");
  EXPECT_EQ(page.fills[11].path, "10 190 30 5 re\n");
  // Red is stated for the first fill and again after the text; blue once.
  EXPECT_EQ(page.restated, 0);
  EXPECT_LE(page.colourStatements, 4);
}

TEST_F(PrintedPage, ATextDrawnAgainAndAgainPrintsTheGlyphsOfADrawnStringAtItsPlace) {
  struct Case {
    const char* family;
    Integer size;
    bool bold, italic;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"DejaVu Sans", 14, false, false, "Read again before the kiwi test"},
      {"Liberation Serif", 21, false, false, "AVAWAY To, Ta: kerning pairs"},
      {"DejaVu Sans", 12, true, false,
       "\xC3\x89l\xC3\xA8ve \xC3\xA0 l'\xC3\xA9"
       "cole : \xC3\xA7"
       "a d\xC3\xA9\xC3\xA7oit"},
      {"Liberation Serif", 16, false, true, "fi fl ffi \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Through the Graphics: the same text shaped once and drawn at five places, then as a string at
    // five more.
    const String ours = root + "/ours.pdf";
    Printer::usePdfPrinter(ours);
    ShapedText shaped;
    {
      Ref<Graphics> g = Printer::openPrinter(setup);
      ASSERT_NE(g, nullptr);
      g->setTextFont(c.family);
      g->setTextSize(c.size);
      g->setBold(c.bold);
      g->setItalic(c.italic);
      for (int i = 0; i < 5; ++i) g->DrawShaped(c.text, 30, 40 + 60 * i, shaped);
      for (int i = 0; i < 5; ++i) g->DrawString(c.text, 30, 340 + 60 * i);
    }
    EXPECT_FALSE(shaped.empty());
    // The same strings drawn on a printer of the same page by a painter of its own.
    const String theirs = root + "/theirs.pdf";
    Printer::usePdfPrinter(theirs);
    {
      std::unique_ptr<QPrinter> printer = Native::newPrinter(*setup);
      QPainter p;
      ASSERT_TRUE(p.begin(printer.get()));
      p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
      QFont f;
      f.setFamilies({QString::fromLatin1(c.family)});
      f.setPixelSize(int(c.size));
      f.setBold(c.bold);
      f.setItalic(c.italic);
      f.setStyleStrategy(QFont::PreferAntialias);
      p.setFont(f);
      p.setPen(QColor(Qt::black));
      for (int i = 0; i < 10; ++i) p.drawText(QPoint(30, 40 + 60 * i), QString::fromUtf8(c.text));
      p.end();
    }
    const std::vector<String> ourTexts = pdfContent::texts(onlyPage(ours));
    const std::vector<String> theirTexts = pdfContent::texts(onlyPage(theirs));
    ASSERT_EQ(ourTexts.size(), 10u);
    EXPECT_EQ(ourTexts, theirTexts);
  }
}

// At a printer's resolution a line of one screen pixel is a pen many dots wide. Each stroke of it filled
// on its own wrote every stroke's outline and settings into the page: a card's rounded outline of a
// hundred strokes made a hundred fills.
TEST_F(PrintedPage, TheStrokesOfAWidePenGoDownTogether) {
  // A run of joined strokes, level, slanted and upright, then one apart from them and one of no length.
  const std::vector<Integer> segments = {10,  10, 100, 10,  100, 10,  110, 20,  110, 20,
                                         110, 80, 200, 200, 260, 230, 300, 300, 300, 300};
  {
    Ref<Graphics> g = Printer::openPrinter(setup);
    ASSERT_NE(g, nullptr);
    g->setForeColor(red);
    g->setPenWidth(12);
    g->setPenHeight(12);
    g->DrawLines(segments);
    // A pen that is not square fills what it covers, as one shape.
    g->setForeColor(blue);
    g->setPenWidth(12);
    g->setPenHeight(4);
    g->DrawLines(segments);
  }
  const String page = onlyPage(pdf);
  // The square pen: its strokes as lines through the middle of the pen, in one stroke of its width
  // with square ends (which cover both ends of the pen's way); the runs part where strokes part.
  EXPECT_NE(page.find("12 w 2 J"), String::npos) << page;
  size_t strokes = 0;
  for (const std::vector<String>& w : pdfContent::lines(page))
    if (w.back() == "S") ++strokes;
  EXPECT_EQ(strokes, 1u) << page;
  const std::vector<String> path = {"16 16 m", "106 16 l", "116 26 l", "116 86 l", "206 206 m", "266 236 l"};
  size_t at = 0;
  for (const String& step : path) {
    at = page.find(step, at);
    EXPECT_NE(at, String::npos) << step << "\n" << page;
    if (at == String::npos) return;
  }
  // The stroke of no length and the pen that is not square are filled: one shape each.
  const pdfContent::Reading read = pdfContent::read(page);
  ASSERT_EQ(read.fills.size(), 2u) << page;
  EXPECT_EQ(read.fills[0].colour, "1 0 0");
  EXPECT_EQ(read.fills[1].colour, "0 0 1");
  // The rectangular pen's five strokes are five outlines of one shape (a level one is its pen's band).
  size_t outlines = 0;
  for (size_t i = read.fills[1].path.find(" m\n"); i != String::npos;
       i = read.fills[1].path.find(" m\n", i + 1))
    ++outlines;
  EXPECT_EQ(outlines, 5u) << read.fills[1].path;
}
