/*
 * Draws a layer in a fixed order: background, slots, floating sprite, overlay. The slots go
 * straight to the canvas's pictures or, when privateCached is set, through drawCachedVisible,
 * which redraws its two pictures only when they are new or redrawNeeded is set. Both paths share
 * BVG and BFG, which are aimed at one target after another, so the order of the use calls matters.
 * Many of the other methods are empty hooks for derived layers.
 */
#include "canvas/uiLayer.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"

namespace {
size_t slot(Integer i) {
  // Index -1 reaches slot 0 and index 7 reaches slot 2, so no caller can leave the array.
  return size_t(std::clamp<Integer>(i, 0, 2));
}
}  // namespace

void uiLayer::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Compared before the new size is stored, since adjustResized depends on the difference.
  const bool sizeChanged = view->width() != width || view->height() != height;
  width = view->width();
  height = view->height();
  if (view->forPrinting) {
    // Printing leaves the cache and redrawNeeded alone, but width and height now hold the printed
    // size, so a screen draw of another size calls adjustResized again.
    drawVisibleAndMore(ev, view, nullptr);
    return;
  }
  if (sizeChanged) adjustResized(ev);
  if (!dontDrawBackground) drawBackground(ev, view, finder, true);
  if (!BVG) {
    BVG = make<bGraphics>();
    BFG = make<bGraphics>();
  }
  if (!privateCached) {
    BVG->use(view, ctx);
    BFG->use(finder, ctx);
    drawVisibleAndMore(ev, BVG, finder ? BFG : Ref<bGraphics>());
  } else {
    drawCachedVisible(ev, view, finder);
  }
  if (spriteFlotting) spriteFlotting->draw(ev, BVG, finder ? BFG : Ref<bGraphics>());
  drawOverlay(ev, view, finder);
  redrawNeeded = false;
}

void uiLayer::drawCachedVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  Ref<uiCanvas> canvas = ev->stage.lock();
  if ((canvas && canvas->justResized) || !bufferView) {
    trace::put("LAYER is creating its cache! " + codeOfView());
    lowMem = false;
    bufferFinder = nullptr;
    // The view cache has the resolution of the view it is copied onto.
    const double ratio = canvas ? canvas->viewRatio() : 1.0;
    bufferView = Picture::create(width, height, 32, ratio);
    if (!bufferView) {
      lowMem = true;
    } else {
      bufferFinder = Picture::create(width, height, 32);
      if (!bufferFinder) {
        // The pictures exist as a pair or not at all, which lets the test of bufferView below
        // stand for both.
        bufferView = nullptr;
        lowMem = true;
      } else {
        // Sprites are looked up by exact pixel colour; a smoothed edge would mix colours that name
        // no sprite or a wrong one.
        bufferFinder->Graphics()->setAntiAlias(false);
      }
    }
    // The new pictures hold no drawing yet, so they must be filled even if the content has not
    // changed.
    redrawNeeded = true;
  }
  if (!bufferView) {
    // Cleared before draw is called again; otherwise draw would come straight back here without
    // end.
    privateCached = false;
    draw(ev, view, finder);
    return;
  }
  if (redrawNeeded) {
    BVG->use(bufferView, ctx, nullptr);
    // The cache's colours go into a table of the layer's own, handed to the canvas finder below.
    BFG->use(bufferFinder, ctx, nullptr);
    // A fresh table for each redraw drops the colours of sprites that are no longer drawn.
    cacheIdentifiers = make<Dictionary>();
    BFG->idALL = cacheIdentifiers;
    drawVisibleAndMore(ev, BVG, finder ? BFG : Ref<bGraphics>());
    // Detached once the slots are drawn, so the cached table keeps their identifiers alone.
    BFG->idALL = nullptr;
    // Aimed back at the canvas's pictures, because draw paints the floating sprite through BVG and
    // BFG after this returns.
    BVG->use(view, ctx);
    BFG->use(finder, ctx);
  }
  view->drawPicture(bufferView, 0, 0);
  if (finder) {
    finder->drawPicture(bufferFinder, 0, 0);
    if (cacheIdentifiers && finder->idALL)
      for (Integer i = 0; i < cacheIdentifiers->Count(); ++i)
        finder->idALL->setValue(cacheIdentifiers->Key(i), cacheIdentifiers->valueAt(i));
  }
}

bool uiLayer::keyDown(const Ref<uiEvent>& ev, const String& key) {
  for (Integer i = 3; i-- > 0;) {
    Ref<uiSprite> s = spriteVisible(i);
    if (s && s->keyDown(ev, key)) return true;
  }
  return false;
}

void uiLayer::nextFrame(const Ref<uiEvent>& ev) {
  for (Integer i = 0; i < 3; ++i) {
    Ref<uiSprite> s = spriteVisible(i);
    if (s) s->nextFrame(ev);
  }
}

void uiLayer::mustRedraw(const Ref<uiEvent>& ev, Integer n) {
  redrawNeeded = true;
  uiSprite::mustRedraw(ev, n);
}

void uiLayer::cached(bool on) {
  // Turning the cache on makes no picture here; the next draw does. Turning it on again keeps
  // existing pictures but marks them stale.
  privateCached = on && !lowMem;
  if (!privateCached) {
    bufferView = nullptr;
    bufferFinder = nullptr;
    cacheIdentifiers = nullptr;
  }
  redrawNeeded = true;
}

void uiLayer::gettingFocus(const Ref<uiEvent>&) {}
void uiLayer::loosingFocus(const Ref<uiEvent>&) {}

void uiLayer::print(const Ref<uiEvent>& ev, const Ref<bGraphics>& g) {
  drawVisibleAndMore(ev, g, nullptr);
}

void uiLayer::adjustResized(const Ref<uiEvent>&) {}

void uiLayer::scrollTo(const Ref<uiEvent>&, Integer x, Integer y, bool) {
  // redrawNeeded stays as it was: with a cache, the slots appear at the new offsets only after
  // something like mustRedraw marks it stale.
  if (ctx && (ctx->sx != x || ctx->sy != y)) {
    ctx->sx = x;
    ctx->sy = y;
  }
}

void uiLayer::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  for (Integer i = 0; i < 3; ++i) {
    Ref<uiSprite> s = spriteVisible(i);
    if (s) s->draw(ev, view, finder);
  }
}

void uiLayer::setSpriteVisible(const Ref<uiSprite>& s) {
  // Goes through the virtual two-argument form, so an override of that one serves this call too.
  setSpriteVisible(1, s);
}
Ref<uiSprite> uiLayer::spriteVisible() {
  return spriteVisible(1);
}
void uiLayer::setSpriteVisible(Integer i, const Ref<uiSprite>& s) {
  spriteContent[slot(i)] = s;
}
Ref<uiSprite> uiLayer::spriteVisible(Integer i) {
  return spriteContent[slot(i)];
}

Ref<uiSprite> uiLayer::tool(const Ref<uiEvent>&) {
  // With nil the canvas keeps the sprite it found as the event's target.
  return nullptr;
}
void uiLayer::beforeFirstDraw(const Ref<uiEvent>&) {}
void uiLayer::beforeFirstDrawAction(const Ref<uiEvent>&) {}
Integer uiLayer::pID() {
  return 0;
}
String uiLayer::codeOfView() {
  return String();
}
void uiLayer::setCodeOfView(const String&) {}
void uiLayer::drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&, bool) {}
void uiLayer::drawOverlay(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}
void uiLayer::recalcBounds() {}

void uiLayer::drawVisibleAndMore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  // Printing skips this, so bounds worked out for the screen are not replaced by a print pass.
  if (!view->forPrinting) recalcBounds();
  drawVisible(ev, view, finder);
}
