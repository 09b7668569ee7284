#pragma once
// The picture functions of mathAndGraphics: filling, copying with or without the mask, translucent
// copies, and the shared measuring picture and surface used to measure text outside any drawing.

#include "platform/Color.h"
#include "platform/Picture.h"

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
