// Text on the drawing surface: the floor sizes that follow the zoom, culling against the band, widths
// and heights in world units, cutting to a width, picture glyphs in one-line text, and the settings.
// Every expected measure comes from the platform layer itself: fonts differ from one machine to another.

#include <gtest/gtest.h>

#include "glyphSupport.h"
#include "graphics/paintStyle.h"
#include "graphics/textMetrics.h"
#include "sheetSupport.h"
#include "support/testSupport.h"

namespace {
// A platform Graphics at the given settings, to measure with.
Ref<Graphics> probe(Integer size) {
  Ref<Graphics> g = Picture::create(4, 4, 24)->Graphics();
  g->setTextSize(size);
  return g;
}
bool hasColour(const Sheet& s, Color c) {
  for (int y = 0; y < s.pic->Height(); ++y)
    for (int x = 0; x < s.pic->Width(); ++x)
      if (s.at(x, y) == c) return true;
  return false;
}
}  // namespace

TEST(bGraphicsText, TooSmallAtTheZoomIsNotDrawn) {
  struct Case {
    double size, zoom;
    Integer drawingSize;  // 0: nothing drawn
  };
  for (const Case& c : {Case{12, 0.16, 0}, Case{12, 0.17, 2}, Case{11.7, 2, 23}, Case{11.7, 1, 11},
                        Case{1.9, 1, 0}, Case{12, 0.5, 6}}) {
    SCOPED_TRACE(c.zoom);
    Sheet sheet(200, 60);
    sheet.surface->setTextSize(c.size);
    sheet.zoom(c.zoom, 0, 0);
    sheet.pic->Graphics()->setTextSize(77);
    sheet.surface->drawString("MMMM", 2 / c.zoom, 40 / c.zoom, 0);
    // The drawing size is set on the platform just before drawing, and only when something is drawn.
    EXPECT_EQ(sheet.pic->Graphics()->TextSize(), c.drawingSize ? c.drawingSize : 77);
    if (c.drawingSize == 0) {
      EXPECT_TRUE(sheet.inked().empty());
    }
    if (c.drawingSize >= 6) {
      EXPECT_FALSE(sheet.inked().empty());
    }
  }
  // The plain metrics stay those of floor(size) at zoom 1.
  Sheet sheet;
  sheet.surface->setTextSize(11.7);
  EXPECT_EQ(sheet.surface->privTextSize, 11.7);
  EXPECT_EQ(sheet.surface->textAscent(), probe(11)->TextAscent());
  EXPECT_EQ(sheet.surface->textHeight(), probe(11)->TextHeight());
  sheet.zoom(2, 0, 0);
  sheet.surface->drawString("x", 1, 20, 0);
  EXPECT_EQ(sheet.surface->textAscent(), probe(11)->TextAscent());
}

TEST(bGraphicsText, LinesOutsideTheBandAreNotDrawn) {
  const Integer size = 20;
  const Integer a = probe(size)->TextAscent(), h = probe(size)->TextHeight();
  struct Case {
    const char* what;
    bool printing;
    Integer baseline;
    bool drawn;
  };
  // Printing band: header of 40 world units at zoom 1; screen band: a surface 30 pixels high.
  std::vector<Case> cases = {
      {"box ends at the header", true, 40 + a - h, true},
      {"one pixel higher", true, 39 + a - h, false},
      {"box starts at the bottom", false, 30 + a, true},
      {"one pixel lower", false, 31 + a, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet sheet(200, 100);
    sheet.surface->setTextSize(size);
    if (c.printing) {
      sheet.surface->forPrinting = true;
      sheet.surface->printWorldHeaderHeight = 40;
    } else {
      sheet.surface->trickHeight = 30;
    }
    // A kept paint colour would show even a line whose pixels all fall outside the picture.
    auto red = make<paintStyle>();
    red->set(Color(0xFF0000), Color(0xFFFFFF), 1, false, false);
    sheet.surface->paintSettings(red);
    sheet.surface->drawString("MMMM", 5, c.baseline, 0);
    EXPECT_EQ(sheet.pic->Graphics()->ForeColor() == Color(0xFF0000), c.drawn);
    EXPECT_EQ(!sheet.inked().empty(), c.drawn);
  }
}

TEST(bGraphicsText, WidthsAreTheRoomTakenAtTheZoom) {
  Sheet sheet(100, 40);
  sheet.surface->setTextSize(12.5);
  const String text = "Width of a line";
  double plain = sheet.surface->stringWidth(text, false);
  EXPECT_EQ(plain, probe(12)->StringWidth(text));

  sheet.zoom(2, 9, 9);
  double zoomed = sheet.surface->stringWidth(text, true);
  EXPECT_DOUBLE_EQ(zoomed, probe(25)->StringWidth(text) / 2.0);
  EXPECT_EQ(sheet.surface->lastStringWidth(true), zoomed);
  EXPECT_EQ(sheet.surface->lastStringWidth(false), zoomed);
  EXPECT_EQ(sheet.pic->Graphics()->TextSize(), 25);

  sheet.surface->useNil();
  EXPECT_EQ(sheet.surface->stringWidth(text, true), 0);
  EXPECT_EQ(sheet.surface->lastStringWidth(false), zoomed);
}

TEST(bGraphicsText, HeightsOfWrappedText) {
  Sheet sheet(100, 40);
  sheet.surface->setTextSize(12);
  const String text = "several words that need more than one line to fit";
  EXPECT_EQ(sheet.surface->stringHeight(text, 100.9), probe(12)->StringHeight(text, 100));
  sheet.zoom(1.5, 0, 0);
  EXPECT_DOUBLE_EQ(sheet.surface->stringHeight(text, 100.9), probe(18)->StringHeight(text, 151) / 1.5);
  EXPECT_EQ(make<bGraphics>()->stringHeight(text, 100), 0);
}

TEST(bGraphicsText, WrappedDrawingGoesToThePlatformAtTheZoomedWidth) {
  GlyphLibraryGuard keep;
  const String text = "several words that need more than one line \x05 to fit";
  freshGlyphTable();
  Sheet sheet(300, 200);
  sheet.surface->setTextSize(12);
  sheet.zoom(1.5, 4, 0);
  sheet.surface->drawString(text, 2, 20, 100);

  Sheet reference(300, 200);
  Ref<Graphics> g = reference.pic->Graphics();
  g->setForeColor(kInk);
  g->setTextSize(18);
  g->DrawString(text, 7, 30, 150);
  EXPECT_EQ(sheet.inked(), reference.inked());
  EXPECT_FALSE(hasColour(sheet, kGlyphInk));  // no picture glyphs in wrapped text
}

TEST(bGraphicsText, CroppingKeepsWhatIsStrictlyNarrower) {
  Sheet sheet(300, 40);
  sheet.surface->setTextSize(14);
  Ref<Graphics> g = sheet.pic->Graphics();
  g->setTextSize(14);
  const String text = "Cropping a label to the room it has";
  const Integer whole = g->StringWidth(text), en = g->StringWidth("n");

  EXPECT_EQ(sheet.surface->cropString("", 5), "");
  EXPECT_EQ(sheet.surface->cropString(text, whole + 1), text);
  EXPECT_EQ(sheet.surface->cropString(text, whole), Left(text, Len(text) - 1));
  EXPECT_EQ(sheet.surface->cropString("iiii", en - 1), "");  // even though "i" alone would fit
  for (Integer limit : {en, 3 * en, whole / 3, whole / 2, whole - 1}) {
    String cut = sheet.surface->cropString(text, limit);
    SCOPED_TRACE(limit);
    EXPECT_EQ(Left(text, Len(cut)), cut);
    EXPECT_LT(g->StringWidth(cut), limit);
    EXPECT_GE(g->StringWidth(Left(text, Len(cut) + 1)), limit);
  }
  EXPECT_EQ(make<bGraphics>()->cropString(text, 3), text);

  // Drawn cut: the same pixels as the cut text drawn on one line.
  sheet.zoom(2, 0, 0);
  sheet.surface->drawStringCropped(text, 3, 15, 50.6, -999);
  Sheet reference(300, 40);
  Ref<Graphics> r = reference.pic->Graphics();
  r->setForeColor(kInk);
  r->setTextSize(28);
  r->DrawString(sheet.surface->cropString(text, 101), 6, 30);
  EXPECT_EQ(sheet.inked(), reference.inked());
}

TEST(bGraphicsText, PictureGlyphsTakeThePlaceOfControlCharacters) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  Sheet sheet(300, 60);
  sheet.surface->setTextSize(12);
  Ref<Graphics> g = sheet.pic->Graphics();
  g->setTextSize(12);
  Ref<imageChar> folder = lowASCII::getLowAsciiImage(5);
  folder->setHeight(sheet.surface);
  const Integer advance = folder->deltaXafter();
  ASSERT_GT(advance, 0);
  const Integer wa = g->StringWidth("ab"), wc = g->StringWidth("c");

  EXPECT_EQ(sheet.surface->bLocateLowAscii("ab\x05"
                                           "c"),
            3);
  EXPECT_EQ(sheet.surface->bLocateLowAscii("éà\x05"), 3);  // characters, not bytes
  EXPECT_EQ(sheet.surface->bLocateLowAscii(""), 0);
  EXPECT_EQ(sheet.surface->bStringWidth("ab\x05"
                                        "c"),
            wa + advance + wc);
  EXPECT_EQ(sheet.surface->bStringWidth("\x05\x05"), 2 * advance);
  // A code without glyph takes no room; line ends included.
  EXPECT_EQ(sheet.surface->bStringWidth("ab\x0E\r\nc"), wa + wc);
  EXPECT_EQ(sheet.surface->stringWidth("ab\x05"
                                       "c",
                                       true),
            wa + advance + wc);

  // Drawn on one line: the picture starts right after the prefix, its top placed by the glyph.
  const Integer baseline = 40;
  sheet.surface->drawString(
      "ab\x05"
      "c",
      10, baseline, -999);
  const Integer left = 10 + wa, top = toInteger(baseline + folder->corrY);
  const Integer w = toInteger(folder->getBounds()->w()), h = toInteger(folder->getBounds()->h());
  EXPECT_EQ(sheet.at(left, top), kGlyphInk);
  EXPECT_EQ(sheet.at(left + w - 1, top + h - 1), kGlyphInk);
  EXPECT_NE(sheet.at(left - 1, top), kGlyphInk);
  EXPECT_NE(sheet.at(left + w, top + h - 1), kGlyphInk);

  // A text beginning with two glyphs: the first at x, the second side by side.
  Sheet two(300, 60);
  two.surface->setTextSize(12);
  two.surface->drawString("\x05\x1D", 10, baseline, -999);
  EXPECT_EQ(two.at(10, top), kGlyphInk);
  EXPECT_NE(two.at(9, top), kGlyphInk);
  EXPECT_EQ(two.at(10 + advance + w - 1, top), kGlyphInk);

  // With a wrap width of 0 the same text goes to the platform unchanged.
  Sheet plain(300, 60);
  plain.surface->setTextSize(12);
  plain.surface->drawString(
      "ab\x05"
      "c",
      10, baseline, 0);
  EXPECT_FALSE(hasColour(plain, kGlyphInk));
}

namespace {
// A text with control characters taken apart by hand: each stretch between them measured and drawn by the
// platform where the one before ended, each glyph sized for the surface and given its own advance.
Integer piecewise(bGraphics& s, const String& text, Integer x, Integer y, bool draw) {
  Integer cx = x;
  size_t from = 0;
  auto stretch = [&](size_t to) {
    if (to == from) return;
    const String piece = text.substr(from, to - from);
    if (draw) s.g->DrawString(piece, cx, y, 0);
    cx += s.g->StringWidth(piece);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code >= 32) continue;
    stretch(i);
    from = i + 1;
    if (Ref<imageChar> glyph = lowASCII::getLowAsciiImage(code)) {
      glyph->setHeight(selfRef(&s));
      if (draw) glyph->vDrawBlindly(selfRef(&s), double(cx), double(y));
      cx += glyph->deltaXafter();
    }
  }
  stretch(text.size());
  return cx - x;
}
}  // namespace

TEST(bGraphicsText, ControlCharactersAnywhereAreMeasuredAndDrawnStretchByStretch) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  // At the start, in the middle, at the end, side by side, alone; with and without a glyph of their own;
  // beside accented letters and a mark.
  const String texts[] = {
      "\x05"
      "abc",
      "ab\x09"
      "cd",
      "abc\x1C",
      "\x05\x09\x1D",
      "\x09",
      "\x0E",
      "a\x0E\x0E"
      "b",
      "\n\tWord\r",
      "\xC3\xA9t\x05\xC3\xA0\x1C\x1Dz\xCC\x81",
      "\x1D\xCC\x81 x\x09\x09\x09y",
      "Titre\x0B suite"};
  for (const String& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    Sheet ours(400, 60), pieces(400, 60);
    ours.surface->setTextSize(14);
    pieces.surface->setTextSize(14);
    EXPECT_EQ(ours.surface->bStringWidth(text), piecewise(*pieces.surface, text, 0, 0, false));
    ours.surface->drawString(text, 10, 40, -999);
    piecewise(*pieces.surface, text, 10, 40, true);
    EXPECT_EQ(ours.inked(), pieces.inked());
  }
}

TEST(bGraphicsText, TwoHundredThousandControlCharactersAreMeasuredDrawnAndCutInOneWalk) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  Sheet sheet(300, 60);
  sheet.surface->setTextSize(12);
  Ref<imageChar> tab = lowASCII::getLowAsciiImage(9);
  tab->setHeight(sheet.surface);
  // Tabs have a glyph, line feeds none: the width is the tabs' alone.
  const String text = testSupport::repeated("\t\n", 100000);
  EXPECT_EQ(sheet.surface->bStringWidth(text), 100000 * tab->deltaXafter());
  sheet.surface->drawString(text, 4, 40, -999);
  EXPECT_EQ(sheet.at(4 + toInteger(tab->getBounds()->w()) / 2, toInteger(40 + tab->corrY) + 1), kGlyphInk);
  const String cut = sheet.surface->cropString(text, 100);
  EXPECT_LT(sheet.surface->bStringWidth(cut), 100);
  EXPECT_GT(cut.size(), 0u);
}

TEST(bGraphicsText, GlyphsFollowTheZoomLikeTheLetters) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  Sheet sheet(300, 60);
  sheet.surface->setTextSize(7);
  sheet.zoom(3, 0, 0);
  Ref<imageChar> box = lowASCII::getLowAsciiImage(28);
  // Measured at the drawing size 21, where the glyph sizes itself for that ascent.
  double w = sheet.surface->stringWidth("a\x1C", true);
  Ref<Graphics> g = probe(21);
  Ref<bGraphics> at21 = make<bGraphics>(g);
  box->setHeight(at21);
  EXPECT_DOUBLE_EQ(w, (g->StringWidth("a") + box->deltaXafter()) / 3.0);
}

TEST(bGraphicsText, SettingsAndTheColourOfText) {
  // Unbound: textSettings stores nothing, =textSize still does.
  auto unbound = make<bGraphics>();
  unbound->textSettings("Verdana", 30, true, false, false);
  EXPECT_EQ(unbound->privTextSize, 12);
  unbound->setTextSize(30);
  EXPECT_EQ(unbound->privTextSize, 30);

  Sheet sheet(200, 60);
  Ref<Graphics> g = sheet.pic->Graphics();
  sheet.surface->textSettings("Courier", 17.5, true, true, false);
  EXPECT_EQ(g->TextFont(), "Courier");
  EXPECT_EQ(g->TextSize(), 17);
  EXPECT_TRUE(g->Bold() && g->Italic() && !g->Underline());
  EXPECT_EQ(sheet.surface->privTextSize, 17.5);
  sheet.surface->textSettings(9, false, false, true);
  EXPECT_EQ(g->TextFont(), "Courier");
  EXPECT_TRUE(!g->Bold() && g->Underline());

  g->setForeColor(Color(0x123456));
  sheet.surface->textSettings(Ref<textMetrics>());
  EXPECT_EQ(g->TextFont(), "Verdana");
  EXPECT_EQ(sheet.surface->privTextSize, 12);
  EXPECT_TRUE(!g->Bold() && !g->Italic() && !g->Underline());
  EXPECT_EQ(g->ForeColor(), Color(0));

  // A kept paint style gives text its line colour, also after a label's own colour; =foreColor drops it.
  auto red = make<paintStyle>();
  red->set(Color(0xFF0000), Color(0xFFFFFF), 1, false, false);
  sheet.surface->paintSettings(red);
  auto green = make<textMetrics>();
  green->set("", "Verdana", 20, false, false);
  green->setForecolor(Color(0x00FF00));
  sheet.surface->textSettings(green);
  EXPECT_EQ(sheet.surface->keptPaint.get(), red.get());
  EXPECT_EQ(g->ForeColor(), Color(0x00FF00));
  sheet.surface->drawString("MMM", 5, 30, 0);
  EXPECT_EQ(g->ForeColor(), Color(0xFF0000));
  EXPECT_TRUE(hasColour(sheet, Color(0xFF0000)));
  sheet.surface->setForeColor(Color(0x0000FF));
  sheet.surface->drawString("MMM", 5, 55, 0);
  EXPECT_TRUE(hasColour(sheet, Color(0x0000FF)));
}
