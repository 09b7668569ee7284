#include "foundation/bBitmap.h"

#include "foundation/mathAndGraphics_pictures.h"
#include "foundation/trace.h"
#include "platform/Graphics.h"

void bBitmap::addMask(const Ref<Picture>& mask) {
  if (!pic || !mask) return;
  // The argument must draw in full, whatever mask it has itself.
  if (mask->HasMask()) mathAndGraphics::fillWithColor(mask->Mask(), Color(0x000000));
  if (pic->Depth() == 32) {
    Ref<Picture> own = pic->Mask();
    if (!own) return;
    mathAndGraphics::fillWithColor(own, Color(0xFFFFFF));
    own->Graphics()->DrawPicture(mask, 0, 0, own->Width(), own->Height());
  } else {
    Ref<Picture> wide = Picture::create(pic->Width(), pic->Height(), 32);
    if (!wide) return;
    Ref<Picture> own = wide->Mask();
    if (!own) return;
    wide->Graphics()->DrawPicture(pic, 0, 0);
    mathAndGraphics::fillWithColor(own, Color(0xFFFFFF));
    own->Graphics()->DrawPicture(mask, 0, 0, own->Width(), own->Height());
    pic = wide;
  }
  hasMask = isPicHasMask();
}

void bBitmap::removeMask() {
  if (!pic) return;
  if (pic->Depth() == 32) {
    if (pic->HasMask()) mathAndGraphics::fillWithColor(pic->Mask(), Color(0x000000));
    hasMask = false;
  } else {
    trace::put("...?? il n'y a pas de masque.");
  }
}

void bBitmap::setBitmap(const Ref<Picture>& p) {
  pic = mathAndGraphics::duplicatePicture(p, true, false);
  hasMask = isPicHasMask();
}

void bBitmap::share(const Ref<bBitmap>& other) {
  pic = other->pic;
  hasMask = other->hasMask;
}

bool bBitmap::isPicHasMask() const {
  return pic && pic->HasMask();
}
