/*
 * Measures and draws one line of text in the label's own style. Both drawing routes apply the
 * style to the surface first, because the measuring and drawing calls that follow are given only
 * the text. Drawing in a box also stores the measured width in the label.
 */
#include "graphics/textMetrics.h"

#include "graphics/bGraphics.h"
#include "platform/Strings.h"

textMetrics::textMetrics(const String& text, const Ref<textStyle>& style) {
  copyStyle(style);
  tData = text;
}

void textMetrics::recalc() {
  recalc(tData);
}

void textMetrics::set(const String& text, const String& font, Integer size, bool bold, bool italic) {
  set(font, size, bold, italic, false, Color(0x000000));
  tData = text;
}

void textMetrics::xy(Integer x, Integer y) {
  dx = x;
  dy = y;
}

void textMetrics::draw(const Ref<bGraphics>& g) {
  // With a box of no size dy is the baseline and dx the alignment point: right-aligned text ends
  // there and centred text has its middle there.
  draw(g, dx, dy, 0, 0);
}

void textMetrics::draw(const Ref<bGraphics>& g, Integer x, Integer y, Integer w, Integer h) {
  applyTo(g);
  width = toInteger(g->stringWidth(tData, true));
  double yy = y;
  // With h = 20, text height 14 and ascent 11, the baseline comes 3 + 11 = 14 below y.
  if (h > 0) yy = toInteger(y + (h - g->textHeight()) / 2 + g->textAscent());
  // Text too wide for the box starts at x whatever its alignment; a w of 0 sets no limit.
  if (w >= 1 && width > w) {
    g->drawString(tData, x, yy, w + 5);
    return;
  }
  double lx = x;
  // For x = 10, w = 100 and width = 40, right alignment starts at 70 and centring at 40.
  if (align == 3)
    lx = x - width + w;
  else if (align == 2)
    lx = toInteger(x + (w - width) / 2.0);
  g->drawString(tData, lx, yy, -999);
}

void textMetrics::drawUnderlined(const Ref<bGraphics>& g, Integer w) {
  // Alignment plays no part here, so text and line both start at dx.
  applyTo(g);
  g->drawString(tData, dx, dy, -999);
  g->drawLine(dx, dy + 1, dx + w, dy + 1, true);
}
