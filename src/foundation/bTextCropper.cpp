#include "foundation/bTextCropper.h"

#include <cmath>

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

bTextCropper::bTextCropper() : cacheCTX(make<bGContext>()), cacheBG(make<bGraphics>()) {
  cacheBG->useContext(cacheCTX);
  cacheLastHeight = -1;
  cacheLowMem = false;
}

bool bTextCropper::textCachePrepare(double width, double height, double zoom, Color colour, bool onPicture) {
  cacheCTX->z = zoom;
  bool rebuild = !cachePic || width != cacheLastWidth || height != cacheLastHeight;
  cacheLastWidth = width;
  cacheLastHeight = height;
  Integer W = toInteger(std::floor(width)), H = toInteger(std::floor(height));
  if (rebuild) {
    cachePic = Picture::create(W, H, 32);
    Ref<Picture> mask = cachePic && !onPicture ? cachePic->Mask() : nullptr;
    if (!cachePic || (!onPicture && !mask)) {
      cachePic = nullptr;
      cacheLowMem = true;
      // Unbound rather than left on the previous picture, which the cache no longer holds.
      cacheBG->use(Ref<Graphics>(), cacheCTX, nullptr);
    } else {
      cacheLowMem = false;
      mathAndGraphics::fillWithColor(cachePic, colour);
      cacheBG->useGraphics(onPicture ? cachePic->Graphics() : mask->Graphics(), nullptr);
    }
  }
  if (cachePic) {
    if (onPicture)
      mathAndGraphics::fillWithColor(cachePic, colour);
    else
      mathAndGraphics::fillWithColor(cachePic->Mask(), Color(0xFFFFFF));
  }
  return !cacheLowMem;
}
