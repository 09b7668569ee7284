/*
 * Ties together an off-screen picture, the surface that draws into it and the context that places
 * its content. The constructor and resize both go through makePicture, which replaces the picture
 * and attaches it to the same BVG. The prepare methods write into ctx, so after shareContext they
 * move the content of every cache that shares it.
 */
#include "graphics/clippingCache.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

clippingCache::clippingCache(Integer w, Integer h) : ctx(make<bGContext>()) {
  makePicture(w, h);
}

void clippingCache::prepareContextViewAll(const Ref<bRect>& r, bool fit) {
  double rw = r->w(), rh = r->h();
  double zoom = 1;
  // A 400 by 100 item in a 200 by 200 picture gets zoom 0.5, so ox is 0 and oy is 75.
  if (fit) zoom = std::min({1.0, width / rw, height / rh});
  Integer ox = Round(std::abs(width - rw * zoom) / 2);
  Integer oy = Round(std::abs(height - rh * zoom) / 2);
  // The item's own origin is taken off, so that an item anywhere in the world is shown centred.
  ctx->sx = toInteger(ox - r->x() * zoom);
  ctx->sy = toInteger(oy - r->y() * zoom);
  ctx->z = zoom;
}

void clippingCache::prepareContextClean() {
  ctx->sx = 0;
  ctx->sy = 0;
  ctx->z = 1;
}

void clippingCache::clean(Color c) {
  if (bad || !picBuffer) return;
  Ref<Graphics> g = BVG->graphics();
  if (!g) return;
  g->setForeColor(c);
  g->FillRect(0, 0, width, height);
}

void clippingCache::resize(Integer w, Integer h) {
  makePicture(w, h);
}

void clippingCache::makePicture(Integer w, Integer h) {
  picBuffer = Picture::create(w, h, 24);
  bad = picBuffer == nullptr;
  if (!BVG) BVG = make<bGraphics>();
  BVG->use(picBuffer, ctx, nullptr);
  width = w;
  height = h;
}

void clippingCache::shareFindcolors(const Ref<bGraphics>& master) {
  if (!master) {
    trace::put(" ? ? ? ? ? ? ? ? ? ? ? ---masterFinder == NIL--- ? ? ? ? ? ? ? ? ?");
    return;
  }
  BVG->useGraphics(nullptr, master);
}

void clippingCache::shareContext(const Ref<bGContext>& c) {
  ctx = c;
  BVG->use(picBuffer, ctx, nullptr);
}
