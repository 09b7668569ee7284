/*
 * Colours are built by packing clamped bytes, and HSV goes through RGB to do so. Hue, saturation
 * and value are computed back from those bytes, so a round trip can differ slightly from the
 * numbers given.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
int clampByte(int v) {
  return std::clamp(v, 0, 255);
}
}  // namespace

Color RGB(int r, int g, int b) {
  return Color((uint32_t(clampByte(r)) << 16) | (uint32_t(clampByte(g)) << 8) | uint32_t(clampByte(b)));
}

Color HSV(double h, double s, double v) {
  // NaN would pass through clamp and make the integer conversions below undefined.
  if (!std::isfinite(h)) h = 0;
  if (!std::isfinite(s)) s = 0;
  if (!std::isfinite(v)) v = 0;
  // Keeps the fraction of a turn: 1.25 gives 0.25 and -0.25 gives 0.75.
  h = h - std::floor(h);
  s = std::clamp(s, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
  double r, g, b;
  if (s == 0) {
    r = g = b = v;
  } else {
    double h6 = h * 6.0;
    // A tiny negative hue can round to exactly 1 above, making h6 equal 6; the modulo brings it
    // back to sector 0.
    int i = int(std::floor(h6)) % 6;
    double f = h6 - std::floor(h6);
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
      case 0:
        r = v, g = t, b = p;
        break;
      case 1:
        r = q, g = v, b = p;
        break;
      case 2:
        r = p, g = v, b = t;
        break;
      case 3:
        r = p, g = q, b = v;
        break;
      case 4:
        r = t, g = p, b = v;
        break;
      default:
        r = v, g = p, b = q;
        break;
    }
  }
  return RGB(int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255)));
}

double Color::Value() const {
  return std::max({Red(), Green(), Blue()}) / 255.0;
}

double Color::Saturation() const {
  int mx = std::max({Red(), Green(), Blue()});
  int mn = std::min({Red(), Green(), Blue()});
  return mx == 0 ? 0.0 : double(mx - mn) / mx;
}

double Color::Hue() const {
  int r = Red(), g = Green(), b = Blue();
  int mx = std::max({r, g, b});
  int mn = std::min({r, g, b});
  // Greys leave here, before the division by a zero spread.
  if (mx == mn) return 0.0;
  double d = mx - mn;
  double h;
  if (mx == r) {
    h = (g - b) / d;
  } else if (mx == g) {
    h = 2 + (b - r) / d;
  } else {
    h = 4 + (r - g) / d;
  }
  h /= 6.0;
  // Negative only when red leads and blue exceeds green: (255, 0, 255) gives -1/6, which becomes
  // 5/6.
  if (h < 0) h += 1;
  return h;
}

String Color::toText() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&h00%02X%02X%02X", Red(), Green(), Blue());
  return buf;
}
