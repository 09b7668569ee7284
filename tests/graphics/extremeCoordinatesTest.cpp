// Values from a damaged file (±1e300, ±inf, NaN, offsets near the Integer limits) reach the drawing
// surface as world coordinates, sizes, pens, zooms and scroll offsets. They must draw nothing or draw
// clamped, and never overflow on the way to the platform.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>

#include "foundation/bBitmap.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"
#include "sheetSupport.h"

namespace {

// Stand for what damaged numbers turn into: kInf and kNaN as coordinates, sizes or pens, kMax and
// kMin as scroll offsets that overflow as soon as an Integer is added on the wrong side.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

// Gives a new 6 x 4 bitmap filled with kInk, so that a single pixel of it reaching a sheet shows
// up as ink.
Ref<bBitmap> solidBitmap() {
  Ref<bBitmap> b = make<bBitmap>();
  b->pic = Picture::create(6, 4, 32);
  b->pic->Graphics()->setForeColor(kInk);
  b->pic->Graphics()->FillRect(0, 0, 6, 4);
  return b;
}

}  // namespace

TEST(WorldToPixel, MapsAndPullsInWhatNoSurfaceShows) {
  const double far = bGraphics::kFarPixel;
  struct Case {
    double v, zoom, offset, want;
  };
  // The mapping is v * zoom + offset: 2.5 * 2 + 3 = 8 and -4 * 0.5 + 10 = 8. Results beyond
  // kFarPixel on either side are pulled in to it. NaN compares false with everything, so it needs
  // a definite answer of its own; it goes to the negative end, whether it comes from the value or
  // the zoom.
  for (Case k : std::vector<Case>{{2.5, 2, 3, 8},
                                  {-4, 0.5, 10, 8},
                                  {1e300, 1, 0, far},
                                  {-1e300, 1, 0, -far},
                                  {kInf, 1, 0, far},
                                  {-kInf, 1, 0, -far},
                                  {kNaN, 1, 0, -far},
                                  {1, kNaN, 0, -far},
                                  {0, 1, double(kMax), far},
                                  {0, 1, double(kMin), -far},
                                  {1, 1e300, 0, far}}) {
    EXPECT_EQ(bGraphics::toPixel(k.v, k.zoom, k.offset), k.want)
        << k.v << " x " << k.zoom << " + " << k.offset;
  }
  // Room is left for the pen arithmetic that follows.
  EXPECT_LT(4 * far, double(kMax));
}

// Runs each drawing on a fresh 40 x 40 sheet. Finishing without an abort is enough for a case that
// may leave clamped ink; a case marked nothing must also leave the sheet without ink, or its child
// exits with 3 and the test fails.
TEST(WorldToPixel, ExtremeValuesDrawNothingOrClampedWithoutOverflow) {
  struct Case {
    const char* what;
    std::function<void(Sheet&)> draw;
    // Off the surface or empty: not one pixel may change.
    bool nothing;
  };
  // Several cases capture this by reference, so they must run before the test returns.
  auto thickPen = [](Sheet& s) { s.surface->setPen(3); };
  std::vector<Case> cases = {
      {"a rectangle far right", [](Sheet& s) { s.surface->drawRect(1e300, 5, 10, 10, 0, false); }, true},
      {"a rectangle at -inf", [](Sheet& s) { s.surface->fillRect(-kInf, 5, 10, 10, 0, false); }, true},
      {"a NaN corner", [](Sheet& s) { s.surface->fillRect(kNaN, kNaN, 10, 10, 0, false); }, true},
      {"a NaN size", [](Sheet& s) { s.surface->fillRect(5, 5, kNaN, kNaN, 0, false); }, true},
      {"a radius of -1e300", [](Sheet& s) { s.surface->drawRect(5, 5, 20, 20, -1e300, false); }, false},
      {"a radius of -inf filled", [](Sheet& s) { s.surface->fillRect(5, 5, 20, 20, -kInf, false); }, false},
      {"an oval of infinite size", [](Sheet& s) { s.surface->drawOval(5, 5, kInf, kInf); }, false},
      {"a thick line to -1e300",
       [&](Sheet& s) {
         thickPen(s);
         s.surface->drawLine(5, 5, -1e300, -1e300, true);
       },
       false},
      {"a thick line in pixels to -1e300",
       [&](Sheet& s) {
         thickPen(s);
         s.surface->drawRect(2, 2, 10, 10, 0, false);
         s.surface->drawLine(-1e300, 5, 20, -kInf, false);
       },
       false},
      {"a pen of 1e300",
       [](Sheet& s) {
         // The start lies off the sheet, but a pen this wide may still cover it, so ink is
         // allowed.
         s.surface->setPen(1e300);
         s.surface->drawLine(-5, -5, 10, 10, true);
       },
       false},
      {"a pen of inf around a rectangle",
       [](Sheet& s) {
         s.surface->setPen(kInf);
         s.surface->drawRect(5, 5, 10, 10, 0, false);
       },
       false},
      {"a zoom of 1e300",
       [](Sheet& s) {
         // At this zoom the ends -1 and 1 map to -1e300 and 1e300, on opposite sides of the sheet.
         // The shapes may therefore cross it even after clamping.
         s.zoom(1e300, 0, 0);
         s.surface->drawLine(-1, -1, 1, 1, true);
         s.surface->drawRect(-1, -1, 2, 2, 3, false);
       },
       false},
      {"a thick polygon through -1e300",
       [&](Sheet& s) {
         thickPen(s);
         s.zoom(1, 0, 0);
         // Points are x, y pairs from index 1 on, and the leading 0 only fills index 0. This one
         // runs through (5, 5), (-1e300, -1e300), (30, inf) and (NaN, 20).
         s.surface->drawPolygon({0, 5, 5, -1e300, -1e300, 30, kInf, kNaN, 20}, 0);
         s.surface->fillPolygon({0, 5, 5, -1e300, -1e300, 30, kInf}, 0);
       },
       false},
      {"a polygon without context through 1e300",
       [&](Sheet& s) {
         thickPen(s);
         s.surface->drawPolygon({0, 5, 5, 1e300, -1e300, 30, 30}, 0);
       },
       false},
      {"scroll offsets at the lowest Integer",
       [&](Sheet& s) {
         thickPen(s);
         s.zoom(1, kMin, kMin);
         s.surface->drawLine(0, 0, 10, 10, true);
         s.surface->drawPolygon({0, 0, 0, 10, 10}, 0);
         // -10 added to the lowest Integer falls below the range. Wrapped round, it would become a
         // large positive position, so the sum has to be clamped before it is turned into an
         // Integer.
         s.surface->drawBitmapSXSY(solidBitmap(), -10, -10, 6, 4, 0, 0, 6, 4);
       },
       true},
      {"scroll offsets at the highest Integer",
       [&](Sheet& s) {
         thickPen(s);
         // The mirror case: 10 added to the highest Integer passes the top of the range. The
         // stretched bitmap below also has kMax as its width, so its right edge would overflow
         // even from a small position.
         s.zoom(1, kMax, kMax);
         s.surface->drawLine(0, 0, 10, 10, true);
         s.surface->drawBitmapSXSY(solidBitmap(), 10, 10, 6, 4, 0, 0, 6, 4);
         s.surface->drawBitmapStretchedW(solidBitmap(), 10, 10, kMax);
         s.surface->drawTarget(1, 1, kInk, true);
       },
       true},
      {"a circle halo at -1e300",
       [](Sheet& s) { s.surface->drawCircleHalo(-1e300, -1e300, 9, kInk, kInk, nullptr); }, true},
      {"a circle halo of the lowest diameter",
       [](Sheet& s) { s.surface->drawCircleHalo(10, 10, kMin, kInk, kInk, nullptr); }, true},
      {"a halo with a pen of 1e300",
       [](Sheet& s) {
         // The wide pen applies to both halo calls, whose points all lie on the sheet; only the
         // pen arithmetic is extreme, and ink is allowed.
         s.surface->setPen(1e300);
         s.surface->drawHaloLine(5, 5, 20, 20, kInk, kInk);
         s.surface->drawHaloPolygon({0, 5, 5, 20, 20, 5, 20}, kInk, kInk);
       },
       false},
      {"a halo and an editor at 1e300",
       [](Sheet& s) {
         s.surface->drawHalo(1e300, 1e300, 10, 10, kInk, kInk);
         s.surface->fillEditor(1e300, 5, 10, 10, kInk);
       },
       true},
      {"points and pictures at -1e300",
       [](Sheet& s) {
         s.surface->setDrawPoint(-1e300, -1e300, kInk);
         s.surface->setFillPoint(kNaN, kNaN, kInk);
         s.surface->drawPicture(solidBitmap()->pic, -1e300, 5);
         // A single NaN coordinate is enough to keep the picture off the sheet, though the other
         // one, 5, lies on it.
         s.surface->drawPicture(solidBitmap()->pic, 5, kNaN, 10, 10);
         s.surface->drawCache(solidBitmap()->pic, -kInf, -kInf);
       },
       true},
      {"a text with a control character at 1e300",
       [](Sheet& s) {
         s.surface->setTextSize(12);
         // The literal is split because a hex escape takes every hex digit that follows: written
         // in one piece, c and d would become part of the escape.
         s.surface->drawString(
             "ab\x01"
             "cd",
             1e300, 20, -999);
         s.surface->drawString("ab", kNaN, 20, 0);
       },
       true},
      {"a thick finder outline at the lowest Integer",
       [](Sheet& s) {
         // Set on the field itself, not through setPen, so the drawing code has to cope with the
         // raw value. The distance from kMin to kMax in the next line does not fit an Integer
         // either.
         s.surface->penWidth = 1e300;
         s.surface->drawPolygonDirect({0, kMin, kMin, kMax, kMax}, false);
       },
       false},
  };
  // The sheet is made inside the child, so no case sees ink, pen or zoom left by another, and the
  // loop goes on to the next case after a failure.
  for (const Case& k : cases) {
    // Drawn in a child process, so that an overflow aborts the child and fails this test alone.
    EXPECT_EXIT(
        {
          Sheet s(40, 40);
          k.draw(s);
          bool ok = !k.nothing || s.inked().empty();
          _exit(ok ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "")
        << k.what;
  }
}
