#pragma once
// An off-screen picture with a surface and a context of its own: content drawn into it is cut at the
// picture's edges, and can be scrolled and zoomed through the cache's context without touching the view's.
// The owner copies the picture into the view at the area's place.

#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

class clippingCache : public Object {
 public:
  clippingCache(Integer w, Integer h);

  Ref<bGContext> ctx;
  // 24-bit; nil when it could not be made.
  Ref<Picture> picBuffer;
  Ref<bGraphics> BVG;
  bool bad = false;
  Integer width = 0;
  Integer height = 0;

  // Shows the world rectangle r whole and centred in the picture; with fit it is shrunk to fit, never
  // enlarged.
  virtual void prepareContextViewAll(const Ref<bRect>& r, bool fit);
  // No offset, zoom 1.
  virtual void prepareContextClean();
  // Fills the whole picture directly, leaving the surface's context, pen and kept style alone.
  virtual void clean(Color c);
  // A new picture in place of the old one (its content is dropped), even at the same size.
  virtual void resize(Integer w, Integer h);
  // Everything drawn into the cache is recorded in the master's identifier table.
  virtual void shareFindcolors(const Ref<bGraphics>& master);
  // The cache draws through c itself from now on, so that caches sharing it scroll and zoom together.
  virtual void shareContext(const Ref<bGContext>& c);

 private:
  // The constructor's step, also what resize does.
  void makePicture(Integer w, Integer h);
};
