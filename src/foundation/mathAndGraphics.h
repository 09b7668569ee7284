#pragma once
// Colours written as hue, saturation and brightness, the projector tone map, world-to-pixel transforms,
// the program's random numbers and the nearest-value search of the snap guides.

#include <vector>

#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "platform/Color.h"
#include "platform/Picture.h"

class Random;

namespace mathAndGraphics {

// Projector mode's new channel value for each old one (0-255); filled by calcHiContrastMap.
inline std::vector<Integer> hiContrastMap = std::vector<Integer>(256, 0);
// The neutral context: no offset, zoom 1. Read by everyone, changed by no one.
inline Ref<bGContext> PrivatePlainGC;
// The program's one random generator; set by initMath.
inline Random* theRandomGen = nullptr;

// Start-up: the neutral context, the random generator and the projector tone map.
void initMath();

// Hue in degrees, saturation and brightness in percent.
Color HSB(Integer hue, Integer saturation, Integer brightness);
// The colour shifted by degrees of hue and percent points of saturation and brightness.
Color HSB(Color colour, Integer hueShift, Integer saturationShift, Integer brightnessShift);
// A grey of the given percent (clamped to 0-100).
Color rgbPCENT(Integer percent);
void calcHiContrastMap();

Ref<bGContext> nilGContext();
double world2pixValue(double v, Integer offset, double zoom);
double pix2worldValue(double v, Integer offset, double zoom);
// These convert the object they are given, in place, and return it.
Ref<bPoint> world2pix(const Ref<bPoint>& p, const Ref<bGContext>& context);
// A nil context leaves the point untouched.
Ref<bPoint> pix2world(const Ref<bPoint>& p, const Ref<bGContext>& context);
Ref<bRect> world2pixRect(const Ref<bRect>& r, const Ref<bGContext>& context);
// 0 to n, both included.
Integer aRandom(Integer n);
// The index of the value nearest to v within maxDistance (an exact match wins whatever the distance; on
// equal distances the lower index), or -1.
Integer findNearest(const std::vector<double>& values, double v, double maxDistance);

}  // namespace mathAndGraphics

// --- Pictures: filling, copying with or without the mask, translucent copies, and the shared measuring
// picture and surface used to measure text outside any drawing (mathAndGraphics_pictures.cpp).
class bGraphics;

namespace mathAndGraphics {

// The shared 1 x 1 measuring picture and surface, made on first use.
inline Ref<Picture> PRIVgraphicsHelper;
inline Ref<bGraphics> PRIVbGraphics;

// A nil picture throws NilObjectException.
void fillWithColor(const Ref<Picture>& pic, Color colour);
// A 32-bit copy (24-bit when forced without the mask), with the source's mask when asked and present;
// nil for a nil source or when no picture can be made. The source is left as it was.
Ref<Picture> duplicatePicture(const Ref<Picture>& source, bool keepMask, bool force24);
// A 32-bit copy whose mask is the source's lightened: mask value v becomes o + (256 - o) / 256 * v. A
// source without a mask counts as fully opaque. Nil when no picture can be made; a nil source throws.
Ref<Picture> duplicatePictureTransparent(const Ref<Picture>& source, Integer opacity);
Ref<Picture> graphicsHelper();
// Bound again at every call to the measuring picture, without context and without finder.
Ref<bGraphics> bGraphicsHelper();

}  // namespace mathAndGraphics
