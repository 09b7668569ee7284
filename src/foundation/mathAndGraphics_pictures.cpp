#include "foundation/mathAndGraphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/RGBSurface.h"
#include "platform/Strings.h"

namespace mathAndGraphics {

void fillWithColor(const Ref<Picture>& pic, Color colour) {
  Ref<Graphics> g = pic->Graphics();
  g->setForeColor(colour);
  g->FillRect(0, 0, pic->Width(), pic->Height());
}

namespace {
// The source's mask as a grey picture: a copy of the mask, or all black when it has none.
Ref<Picture> maskCopy(const Ref<Picture>& source) {
  Ref<Picture> temp = Picture::create(source->Width(), source->Height(), 32, source->DevicePixelRatio());
  if (!temp) return nullptr;
  if (source->HasMask())
    temp->Graphics()->DrawPicture(source->Mask(), 0, 0);
  else
    fillWithColor(temp, Color(0x000000));
  return temp;
}

// Draws every pixel of the source into the copy whatever its transparency; the source's mask is put
// back afterwards from the saved grey copy.
void drawOpaque(const Ref<Picture>& source, const Ref<Picture>& copy, const Ref<Picture>& savedMask) {
  if (source->HasMask()) {
    fillWithColor(source->Mask(), Color(0x000000));
    copy->Graphics()->DrawPicture(source, 0, 0);
    source->Mask()->Graphics()->DrawPicture(savedMask, 0, 0);
  } else {
    copy->Graphics()->DrawPicture(source, 0, 0);
  }
}

Ref<Picture> plainCopy(const Ref<Picture>& source, bool keepMask, bool force24) {
  Ref<Picture> copy;
  if (force24 && !keepMask) {
    trace::put("SPECIAL: creating a 24 bits duplicate picture...");
    copy = Picture::create(source->Width(), source->Height(), 24, source->DevicePixelRatio());
  } else {
    copy = Picture::create(source->Width(), source->Height(), 32, source->DevicePixelRatio());
  }
  if (!copy) return nullptr;
  if (source->HasMask() && keepMask) {
    Ref<Picture> temp = maskCopy(source);
    if (!temp) return nullptr;
    drawOpaque(source, copy, temp);
    Ref<Picture> copyMask = copy->Mask();
    if (!copyMask) return nullptr;
    copyMask->Graphics()->DrawPicture(temp, 0, 0);
  } else {
    copy->Graphics()->DrawPicture(source, 0, 0);
    trace::put("duplicatePicture BUT SOURCE hasMask=false!!!");
  }
  return copy;
}

// A copy of a picture that has a sharper form for dense screens gets a copy of that form made the same
// way. Copying touches the source's mask and puts it back, so the source is given its form again.
template <class Copy>
Ref<Picture> withDenseCopy(const Ref<Picture>& source, const Copy& copyOf) {
  Ref<Picture> dense = source->Dense();
  Ref<Picture> copy = copyOf(source);
  if (dense) {
    source->setDense(dense);
    if (copy) copy->setDense(copyOf(dense));
  }
  return copy;
}

Ref<Picture> transparentCopy(const Ref<Picture>& source, Integer opacity) {
  std::vector<Integer> table(256);
  for (Integer v = 0; v < 256; ++v) {
    double t = opacity + (256.0 - opacity) / 256.0 * v;
    table[size_t(v)] = std::clamp<Integer>(toInteger(std::floor(t + 0.5)), 0, 255);
  }
  Ref<Picture> copy = Picture::create(source->Width(), source->Height(), 32, source->DevicePixelRatio());
  if (!copy) return nullptr;
  Ref<Picture> temp = maskCopy(source);
  if (!temp) return nullptr;
  drawOpaque(source, copy, temp);
  temp->RGBSurface()->Transform(table);
  Ref<Picture> copyMask = copy->Mask();
  if (!copyMask) return nullptr;
  copyMask->Graphics()->DrawPicture(temp, 0, 0);
  return copy;
}
}  // namespace

Ref<Picture> duplicatePicture(const Ref<Picture>& source, bool keepMask, bool force24) {
  if (!source) return nullptr;
  return withDenseCopy(source, [&](const Ref<Picture>& from) { return plainCopy(from, keepMask, force24); });
}

Ref<Picture> duplicatePictureTransparent(const Ref<Picture>& source, Integer opacity) {
  return withDenseCopy(source, [&](const Ref<Picture>& from) { return transparentCopy(from, opacity); });
}

Ref<Picture> graphicsHelper() {
  if (!PRIVgraphicsHelper) {
    PRIVgraphicsHelper = Picture::create(1, 1, 8);
    if (PRIVgraphicsHelper) PRIVgraphicsHelper->Graphics()->setAntiAlias(true);
  }
  return PRIVgraphicsHelper;
}

Ref<bGraphics> bGraphicsHelper() {
  if (!PRIVbGraphics) PRIVbGraphics = make<bGraphics>();
  Ref<Picture> pic = graphicsHelper();
  PRIVbGraphics->use(pic ? pic->Graphics() : Ref<Graphics>(), nullptr, nullptr);
  return PRIVbGraphics;
}

}  // namespace mathAndGraphics
