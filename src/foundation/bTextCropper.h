#pragma once
// An off-screen text cache: a picture with its own drawing surface and context. Whatever is drawn
// through the surface after textCachePrepare lands in the picture, cut off at its size, either on a
// background of one colour or (drawing into the mask) as shapes on a transparent ground.

#include "foundation/bGContext.h"
#include "platform/Color.h"
#include "platform/Picture.h"

class bGraphics;

class bTextCropper : public Object {
 public:
  bTextCropper();

  Ref<bGContext> cacheCTX;
  // Height asked for by the last textCachePrepare; -1 before the first.
  double cacheLastHeight = -1;
  double cacheLastWidth = 0;
  // The last attempt to make the picture failed.
  bool cacheLowMem = false;
  // 32-bit, so that it has a mask.
  Ref<Picture> cachePic;
  Ref<bGraphics> cacheBG;

  // Sizes and clears the cache and binds the surface to the picture (onPicture) or to its mask. False
  // when no picture could be made: the surface is then bound to nothing and must not be drawn through.
  virtual bool textCachePrepare(double width, double height, double zoom, Color colour, bool onPicture);
};
