/*
 * Keeps one picture per size and switches pic between them, leaving the drawing to the base class.
 * loadSizes fills the slots and finds the largest one that exists; setHeight and setBounds search
 * upward to that index, so a missing size is passed over for a larger one.
 */
#include "graphics/multimageChar.h"

#include "canvas/uiBitmapLibrary.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

multimageChar::multimageChar(const String& name) {
  // The lists and the upper index must be set before loadSizes, which reads them.
  multSize = {10, 12, 14, 18, 24};
  multAsc = {12, 15, 17, 22, 29};
  multUbound = 4;
  loadSizes(name);
}

void multimageChar::change(const String& name) {
  loadSizes(name);
}

void multimageChar::loadSizes(const String& name) {
  multPic.assign(size_t(multUbound + 1), nullptr);
  for (Integer i = 0; i <= multUbound; ++i)
    multPic[size_t(i)] = uiBitmapLibrary::getAppBmpPicture("i " + name + " " + Str(multSize[size_t(i)]));
  pic = nullptr;
  lastNonNil = -1;
  for (Integer i = multUbound; i >= 0; --i) {
    if (multPic[size_t(i)]) {
      pic = multPic[size_t(i)];
      lastNonNil = i;
      break;
    }
  }
}

void multimageChar::setHeight(const Ref<bGraphics>& g) {
  if (!g || !g->g) return;
  Integer A = g->g->TextAscent();
  pic = nullptr;
  Integer asc = 0;
  for (Integer i = 0; i <= lastNonNil; ++i) {
    const Ref<Picture>& p = multPic[size_t(i)];
    // The nominal size is compared, not the pixel height: ascent 13 passes 10 and 12 and takes 14,
    // whose asc is 17. The last slot needs no test, since loadSizes found a picture there.
    if (i == lastNonNil || (p && multSize[size_t(i)] >= A)) {
      pic = p;
      asc = multAsc[size_t(i)];
      break;
    }
  }
  if (!pic) {
    trace::put("setHeight(HUH?) can't find a MULTIMAGE ??? for height = " + Str(A));
    return;
  }
  ensureBounds();
  corrX = 0;
  corrY = 0;
  double w, h;
  if (!g->forPrinting && !g->forceScaleLowAscii && !adaptive) {
    w = pic->Width();
    h = pic->Height();
    // Half the difference of the ascents goes above the text: A = 13 and asc = 17 put the top 15
    // above the baseline. The scaled case below shrinks by 13/17 and puts it 13 above.
    corrY = -(A + (asc - A) / 2.0);
  } else {
    double s = double(A) / asc;
    w = pic->Width() * s;
    h = pic->Height() * s;
    corrY = -A;
  }
  bounds->becomes(0, 0, w, h);
  showBounds->becomes(0, 0, w, h);
}

void multimageChar::setBounds(Integer x, Integer y, Integer w, Integer h) {
  imageChar::setBounds(x, y, w, h);
  pic = nullptr;
  for (Integer i = 0; i <= lastNonNil; ++i) {
    const Ref<Picture>& p = multPic[size_t(i)];
    // Here the picture's real height decides, since the caller gives a box and not a text ascent.
    if (i == lastNonNil || (p && p->Height() >= h)) {
      pic = p;
      break;
    }
  }
  if (!pic) trace::put("setBounds(HUH?) can't find a MULTIMAGE ??? for height = " + Str(h));
}
