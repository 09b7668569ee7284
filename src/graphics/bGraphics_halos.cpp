// Halos, target marks and editor backgrounds: they mark objects rather than draw them, so their widths
// are pixels and do not follow the zoom.

#include <algorithm>

#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "platform/Strings.h"

namespace {
constexpr Color kHaloWhite{0xFFFFFF};

// Sets the platform pen alone; the surface's own penWidth field keeps its value, so
// drawHaloPolygon sets both.
void platformPen(Graphics& g, Integer w) {
  g.setPenWidth(w);
  g.setPenHeight(w);
}
}  // namespace

// Strokes the same rectangle twice: c1 three wide first, then c2 one wide over it, so c1 shows as
// a rim. In the other order c1 would cover c2.
void bGraphics::drawHalo(double x, double y, double w, double h, Color c1, Color c2) {
  if (!g) return;
  Integer px = Round(pixX(x)), py = Round(pixY(y)), pw = Round(pixLength(w)), ph = Round(pixLength(h));
  g->setForeColor(c1);
  platformPen(*g, 3);
  g->DrawRect(px, py, pw, ph);
  g->setForeColor(c2);
  platformPen(*g, 1);
  g->DrawRect(px, py, pw, ph);
}

void bGraphics::drawHaloLine(double x1, double y1, double x2, double y2, Color c1, Color c2) {
  if (!g) return;
  // The width is read before keptPaint is emptied, as afterwards only penWidth would be left. With
  // a lineSize of 2 the strokes are toPixel(8) in c2 and toPixel(6) in c1 on top.
  double w = keptPaint ? keptPaint->lineSize : penWidth;
  Ref<paintStyle> kept = keptPaint;
  keptPaint = nullptr;
  g->setForeColor(c2);
  platformPen(*g, Round(toPixel(w + 6)));
  drawLine(x1, y1, x2, y2, false);
  g->setForeColor(c1);
  platformPen(*g, Round(toPixel(w + 4)));
  drawLine(x1, y1, x2, y2, false);
  keptPaint = kept;
}

void bGraphics::drawHaloPolygon(const std::vector<double>& pts, Color c1, Color c2) {
  if (!g || pts.size() < 3) return;
  double w = keptPaint ? keptPaint->lineSize : penWidth;
  Ref<paintStyle> kept = keptPaint;
  keptPaint = nullptr;
  // The points are converted once, and both passes draw the same pix.
  precalcPolygon(pts, 0, true);
  g->setForeColor(c2);
  penWidth = Round(toPixel(w + 6));
  platformPen(*g, Round(toPixel(w + 6)));
  drawPolygonDirect(pix, false);
  g->setForeColor(c1);
  penWidth = Round(toPixel(w + 4));
  platformPen(*g, Round(toPixel(w + 4)));
  drawPolygonDirect(pix, false);
  keptPaint = kept;
}

void bGraphics::drawCircleHalo(double x, double y, Integer d, Color c1, Color c2,
                               const Ref<bGraphics>& finder) {
  if (!g) return;
  Integer s = Round(toPixel(d));
  // x and y are the centre: with s = 20 the oval starts 10 pixels left of and above it.
  Integer r = Round(s / 2.0);
  Integer left = Round(pixX(x)) - r, top = Round(pixY(y)) - r;
  // On a separate finder, rings of 20, 18 and 16 pixels are drawn here and the finder gets the
  // inner 16. When this surface is the finder itself, no ring is drawn and the full 20 are filled.
  if (finder.get() != this) {
    platformPen(*g, 1);
    g->setForeColor(c2);
    g->DrawOval(left, top, s, s);
    g->setForeColor(c1);
    g->DrawOval(left + 1, top + 1, s - 2, s - 2);
    g->DrawOval(left + 2, top + 2, s - 4, s - 4);
    left += 2;
    top += 2;
    s -= 4;
  }
  // The fill takes whatever fore colour the finder has at this moment.
  if (finder && finder->g) finder->g->FillOval(left, top, s, s);
}

void bGraphics::drawTarget(double x, double y, Color c, bool world) {
  if (!g) return;
  // The colour parameter c hides the context field of the same name, hence this->c.
  if (world && this->c) {
    x = pixX(x);
    y = pixY(y);
  } else {
    x = toPixel(x);
    y = toPixel(y);
  }
  auto whole = [](double v) { return toInteger(v); };
  setPen(1);
  platformPen(*g, 1);
  g->setForeColor(c);
  // At 100, 100 the arms run from 94 to 107 and the disc covers 98 to 102.
  g->DrawLine(whole(x), whole(y - 6), whole(x), whole(y + 7));
  g->DrawLine(whole(x - 6), whole(y), whole(x + 7), whole(y));
  g->setForeColor(kHaloWhite);
  g->FillOval(whole(x - 2), whole(y - 2), 5, 5);
  g->setForeColor(c);
  g->DrawOval(whole(x - 2), whole(y - 2), 5, 5);
}

void bGraphics::fillEditor(double x, double y, double w, double h, Color col) {
  if (!g) return;
  g->setForeColor(col);
  double px = pixX(x), py = pixY(y), pw = pixLength(w), ph = pixLength(h);
  // An editor much taller than the window never hands the platform a rectangle far beyond the surface.
  const double topLimit = -50, bottomLimit = height() + 50.0;
  if (py + ph < topLimit || py > bottomLimit) return;
  // The top is cut first, because the bottom cut works from the moved py. With a height of 600, py
  // = -1000 and ph = 3000 become -50 and 2050, and then ph becomes 700.
  if (py < topLimit) {
    ph = std::max(0.0, ph - (topLimit - py));
    py = topLimit;
  }
  if (py + ph > bottomLimit) ph = std::max(0.0, bottomLimit - py);
  if (ph < 1) return;
  g->FillRect(Round(px), Round(py), Round(pw), Round(ph));
}
