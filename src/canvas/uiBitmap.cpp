/*
 * Holds a picture and works out the rectangle it fills on the canvas. Both constructors get the
 * picture first and then go through place, which measures it, copies the location and derives the
 * top-left corner. Afterwards moveTo and recalc derive the corner from the location again, while
 * moveBy shifts both by the same amount. Without a picture the size stays 0 and draw does nothing.
 */
#include "canvas/uiBitmap.h"

#include <algorithm>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"

uiBitmap::uiBitmap(const String& name, const Ref<bPoint>& location, Integer in) {
  debugRememberName = name;
  pic = uiBitmapLibrary::getAppBmpPicture(name);
  place(location, in);
}

uiBitmap::uiBitmap(const Ref<uiBitmap>& source, const Ref<bPoint>& location, Integer in,
                   Integer transparency) {
  debugRememberName = source->debugRememberName + " SHADED(" + Str(transparency) + "%)";
  if (source->pic) {
    pic = transparency == 0 ? source->pic
                            : mathAndGraphics::duplicatePictureTransparent(source->pic, transparency);
    hasMask = transparency == 0 ? source->hasMask : pic != nullptr;
  }
  place(location, in);
}

void uiBitmap::place(const Ref<bPoint>& location, Integer in) {
  // The size comes first, because ajustXY takes half of it off the location.
  ajustWH();
  privLoc = make<bPoint>(0, 0);
  if (location) privLoc->becomes(location->x, location->y);
  ajustXY();
  inset = in;
}

void uiBitmap::ajustWH() {
  if (!pic) return;
  privW = pic->Width();
  privH = pic->Height();
}

void uiBitmap::ajustXY() {
  if (!privLoc) {
    privX = 0;
    privY = 0;
  } else if (regPoint) {
    privX = privLoc->xi() - regPoint->xi();
    privY = privLoc->yi() - regPoint->yi();
  } else {
    // Halves are cut off: a centre at 100 with a width of 25 gives 87.5, so the corner is 87.
    privX = Integer(privLoc->xi() - privW / 2.0);
    privY = Integer(privLoc->yi() - privH / 2.0);
  }
}

void uiBitmap::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                    const Ref<CLKIDactivable>& owner) {
  if (!pic) return;
  if (view) view->drawPicture(pic, privX, privY, privW, privH, 0, 0, privW, std::min(privH, pic->Height()));
  if (finder && owner) {
    finder->setFindColor(owner);
    finder->fillRect(privX + inset, privY + inset, privW - 2 * inset, privH - 2 * inset, 0, false);
  }
}

Ref<bPoint> uiBitmap::loc() {
  return privLoc;
}

void uiBitmap::moveTo(Integer x, Integer y) {
  if (!privLoc)
    privLoc = make<bPoint>(x, y);
  else
    privLoc->becomes(double(x), double(y));
  ajustXY();
}

void uiBitmap::moveBy(Integer dx, Integer dy) {
  privX += dx;
  privY += dy;
  if (privLoc) privLoc->becomes(privLoc->x + dx, privLoc->y + dy);
}

void uiBitmap::recalc() {
  ajustXY();
}

void uiBitmap::setForceHeight(Integer h) {
  // The corner stays where it was until recalc or moveTo centres the new height.
  if (pic) privH = h;
}
