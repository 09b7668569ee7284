// One-line labels: alignment in a box, vertical centring, wrapping when the box is too narrow, the
// underline, and the width measured at the surface's zoom.

#include <gtest/gtest.h>

#include "glyphSupport.h"
#include "graphics/textMetrics.h"
#include "sheetSupport.h"

namespace {
Ref<textMetrics> label(const String& text, Integer align) {
  auto l = make<textMetrics>();
  l->set(text, "Verdana", 14, false, false);
  l->setForecolor(kInk);
  l->align = align;
  return l;
}
// The pixels of the label drawn plainly with its left end at (x, baseline).
PixelSet plainAt(const String& text, double x, double baseline) {
  Sheet s(300, 80);
  auto l = label(text, 0);
  l->applyTo(s.surface);
  s.surface->drawString(text, x, baseline, -999);
  return s.inked();
}
}  // namespace

TEST(textMetrics, AlignsInItsBox) {
  const String text = "Aligned";
  auto probe = label(text, 0);
  probe->recalc();
  const Integer W = probe->width;
  ASSERT_GT(W, 0);
  struct Case {
    Integer align, boxWidth, expectedLeft;
  };
  const Integer x = 40;
  // A difference of 5 moves a centred text by 2: the half is truncated.
  for (const Case& c :
       {Case{3, W + 20, x + 20}, Case{2, W + 20, x + 10}, Case{1, W + 20, x}, Case{0, W + 20, x},
        Case{2, W + 5, x + 2}, Case{3, 0, x - W}, Case{2, 0, toInteger(x - W / 2.0)}}) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " box " << c.boxWidth);
    Sheet sheet(300, 80);
    label(text, c.align)->draw(sheet.surface, x, 40, c.boxWidth, 0);
    EXPECT_EQ(sheet.inked(), plainAt(text, c.expectedLeft, 40));
  }
}

TEST(textMetrics, CentresTheLineInABoxHeight) {
  const String text = "Centred";
  Sheet sheet(300, 80);
  auto l = label(text, 0);
  l->draw(sheet.surface, 10, 5, 0, 30);
  const double expectedBaseline =
      toInteger(5 + (30 - sheet.surface->textHeight()) / 2 + sheet.surface->textAscent());
  EXPECT_EQ(sheet.inked(), plainAt(text, 10, expectedBaseline));
  EXPECT_EQ(l->height, toInteger(sheet.surface->textHeight()));
  EXPECT_EQ(l->ascent, toInteger(sheet.surface->textAscent()));
}

TEST(textMetrics, TooWideForTheBoxIsWrappedByThePlatform) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  const String text = "\x05 a label much wider than its box";
  Sheet sheet(300, 120);
  auto l = label(text, 3);
  l->draw(sheet.surface, 10, 20, 60, 0);

  Sheet reference(300, 120);
  Ref<Graphics> g = reference.pic->Graphics();
  g->setForeColor(kInk);
  g->setTextFont("Verdana");
  g->setTextSize(14);
  g->DrawString(text, 10, 20, 65);
  EXPECT_EQ(sheet.inked(), reference.inked());
  for (auto [x, y] : sheet.inked()) ASSERT_NE(sheet.at(x, y), kGlyphInk);
}

TEST(textMetrics, DrawsAtItsPositionAndUnderlined) {
  GlyphLibraryGuard keep;
  freshGlyphTable();
  const String text = "mm\x1Dmm";
  auto l = label(text, 0);
  l->xy(20, 30);
  Sheet sheet(300, 80);
  l->draw(sheet.surface);
  EXPECT_EQ(sheet.inked(), plainAt(text, 20, 30));
  bool glyph = false;
  for (auto [x, y] : sheet.inked()) glyph = glyph || sheet.at(x, y) == kGlyphInk;
  EXPECT_TRUE(glyph);

  // The line is as long as asked, one unit under the baseline, whatever the alignment.
  Sheet under(300, 80);
  l->align = 3;
  const Integer width = l->width;
  l->width = -1;
  l->drawUnderlined(under.surface, width + 30);
  EXPECT_EQ(l->width, -1);  // not measured
  EXPECT_EQ(under.at(20 + width + 25, 31), kInk);
  EXPECT_EQ(under.at(20 + width + 33, 31), kWhiteInk);
  PixelSet withoutLine = minus(under.inked(), box(20, 31, width + 31, 1));
  EXPECT_EQ(withoutLine, minus(plainAt(text, 20, 30), box(20, 31, width + 31, 1)));
}

TEST(textMetrics, WidthFollowsTheSurfaceZoom) {
  auto l = label("Zoomed label", 0);
  l->tUnderline = true;
  l->tColor = Color(0x00FF00);
  l->set("Zoomed label", "Verdana", 14, true, false);
  EXPECT_FALSE(l->tUnderline);
  EXPECT_EQ(l->forecolor(), Color(0));
  EXPECT_EQ(l->width, 0);  // set measures nothing
  l->recalc();
  const Integer atOne = l->width;

  Sheet sheet(300, 80);
  sheet.zoom(2, 0, 0);
  l->draw(sheet.surface, 5, 20, 0, 0);
  EXPECT_EQ(l->width, toInteger(sheet.surface->stringWidth("Zoomed label", true)));
  EXPECT_GT(atOne, 0);

  // On an unbound surface nothing is drawn and the width becomes 0.
  l->draw(make<bGraphics>(), 5, 20, 0, 0);
  EXPECT_EQ(l->width, 0);

  // Made from a style: its attributes and metrics, not its identifier.
  auto style = make<textStyle>();
  style->ID = 5;
  style->tSize = 22;
  style->height = 26;
  auto copy = make<textMetrics>("copied", style);
  EXPECT_EQ(copy->tData, "copied");
  EXPECT_EQ(copy->tSize, 22);
  EXPECT_EQ(copy->height, 26);
  EXPECT_EQ(copy->ID, 0);
  EXPECT_THROW(make<textMetrics>("x", Ref<textStyle>()), NilObjectException);
}
