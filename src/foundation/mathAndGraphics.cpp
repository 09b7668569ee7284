/*
 * Holds colour, coordinate, random and nearest-value helpers around three shared globals: the
 * neutral context, the random generator and the tone map. initMath sets all three at start-up;
 * only the neutral context is also made on demand. The point and rectangle transforms overwrite
 * their argument, so a caller that still needs the old coordinates must copy them first.
 */
#include "foundation/mathAndGraphics.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Strings.h"

namespace mathAndGraphics {

void initMath() {
  PrivatePlainGC = make<bGContext>();
  theRandomGen = &Random::shared();
  calcHiContrastMap();
}

Color HSB(Integer hue, Integer saturation, Integer brightness) {
  return HSV(double(hue) / 360.0, double(saturation) / 100.0, double(brightness) / 100.0);
}

Color HSB(Color colour, Integer hueShift, Integer saturationShift, Integer brightnessShift) {
  // The shifted sums reach HSV unclamped; a hue of 0.9 shifted by 72 degrees is passed as 1.1.
  return HSV(colour.Hue() + double(hueShift) / 360.0, colour.Saturation() + double(saturationShift) / 100.0,
             colour.Value() + double(brightnessShift) / 100.0);
}

Color rgbPCENT(Integer percent) {
  percent = std::clamp<Integer>(percent, 0, 100);
  Integer v = Round(double(percent) / 100.0 * 255.0);
  return RGB(v, v, v);
}

void calcHiContrastMap() {
  hiContrastMap.assign(256, 0);
  auto store = [](Integer i, Integer v) { hiContrastMap[size_t(i)] = std::clamp<Integer>(v, 0, 255); };
  // The outer thirds rise by half a step per input and the middle third by two, which stretches
  // mid-tones. Each segment starts from the stored end of the one before, so the curve has no
  // jump; 100 maps to m85 + 30.
  for (Integer i = 0; i <= 85; ++i) store(i, Round(i * 0.5));
  Integer m85 = hiContrastMap[85];
  for (Integer i = 86; i <= 170; ++i) store(i, m85 + Round((i - 85) * 2.0));
  Integer m170 = hiContrastMap[170];
  for (Integer i = 171; i <= 255; ++i) store(i, m170 + Round((i - 170) * 0.5));
}

Ref<bGContext> nilGContext() {
  if (!PrivatePlainGC) PrivatePlainGC = make<bGContext>();
  return PrivatePlainGC;
}

double world2pixValue(double v, Integer offset, double zoom) {
  return v * zoom + offset;
}

double pix2worldValue(double v, Integer offset, double zoom) {
  return (v - offset) / zoom;
}

Ref<bPoint> world2pix(const Ref<bPoint>& p, const Ref<bGContext>& context) {
  const bGContext& c = *context;
  p->x = p->x * c.z + c.sx;
  p->y = p->y * c.z + c.sy;
  return p;
}

Ref<bPoint> pix2world(const Ref<bPoint>& p, const Ref<bGContext>& context) {
  if (!context) return p;
  p->x = (p->x - context->sx) / context->z;
  p->y = (p->y - context->sy) / context->z;
  return p;
}

Ref<bRect> world2pixRect(const Ref<bRect>& r, const Ref<bGContext>& context) {
  const bGContext& c = *context;
  r->setX(r->x() * c.z + c.sx);
  r->setY(r->y() * c.z + c.sy);
  // Sizes only scale, since the offset moves position alone: with z 2 and sx 5, x 10 becomes 25
  // but w 10 becomes 20.
  r->setW(r->w() * c.z);
  r->setH(r->h() * c.z);
  return r;
}

Integer aRandom(Integer n) {
  if (!theRandomGen) throw NilObjectException("Random");
  return theRandomGen->InRange(0, n);
}

Integer findNearest(const std::vector<double>& values, double v, double maxDistance) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == v) return Integer(i);
  }
  Integer taken = -1;
  double best = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    double d = std::fabs(values[i] - v);
    // taken < 0 admits the first candidate while best is still 0. The strict comparison then keeps
    // the lower index on ties: {10, 14} with v 12 and maxDistance 3 gives 0.
    if (d <= maxDistance && (taken < 0 || d < best)) {
      taken = Integer(i);
      best = d;
    }
  }
  return taken;
}

}  // namespace mathAndGraphics
