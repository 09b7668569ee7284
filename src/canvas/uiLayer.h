#pragma once
// A whole plane of a window (the page being shown, or the window chrome): up to three visible sprites in
// fixed slots and one floating sprite, drawn through the layer's own graphic context. The layer routes
// keys and frames to its slots, names the current tool (page views do), and can keep its slots' drawing
// in a pair of cached pictures so that a canvas redraw only copies them while the content is unchanged.

#include <array>

#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"

class uiLayer : public uiSprite {
 public:
  // Slot 0 at the back, slot 2 in front.
  std::array<Ref<uiSprite>, 3> spriteContent;
  // Drawn over the slots on every draw, never into the cache; gets no keys and no frames.
  Ref<uiSprite> spriteFlotting;
  Ref<Picture> bufferFinder;
  Ref<Picture> bufferView;
  bool redrawNeeded = false;
  // The last attempt to make the cache pictures failed; caching stays off.
  bool lowMem = false;
  bool privateCached = false;
  Integer width = 0;
  Integer height = 0;
  Ref<bGContext> ctx;
  Ref<bGraphics> BFG;
  Ref<bGraphics> BVG;
  bool hasBeenDrawnOnce = false;
  bool dontDrawBackground = false;
  // The identifier colours the slots registered while the cache was last drawn: every canvas redraw
  // empties the canvas finder's table, so a copy of the cached finder registers them again.
  Ref<Dictionary> cacheIdentifiers;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // Offered to slot 2, 1, then 0; true as soon as one takes it.
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  // Marks the cache stale, then asks the canvas for the redraw.
  void mustRedraw(const Ref<uiEvent>& ev, Integer n) override;

  virtual void cached(bool on);
  virtual void gettingFocus(const Ref<uiEvent>& ev);
  virtual void loosingFocus(const Ref<uiEvent>& ev);
  // The slots only: no finder, background, floating sprite or overlay.
  virtual void print(const Ref<uiEvent>& ev, const Ref<bGraphics>& g);
  virtual void adjustResized(const Ref<uiEvent>& ev);
  // Sets the context's offsets; no redraw is asked.
  virtual void scrollTo(const Ref<uiEvent>& ev, Integer x, Integer y, bool b);
  virtual void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The one-argument forms address the middle slot; indexes are clamped to 0 .. 2. The layer draws its
  // slots, and hands them keys and frames, through spriteVisible(i).
  virtual void setSpriteVisible(const Ref<uiSprite>& s);
  virtual Ref<uiSprite> spriteVisible();
  virtual void setSpriteVisible(Integer i, const Ref<uiSprite>& s);
  virtual Ref<uiSprite> spriteVisible(Integer i);
  // The sprite of the current tool; nil in the base.
  virtual Ref<uiSprite> tool(const Ref<uiEvent>& ev);
  virtual void beforeFirstDraw(const Ref<uiEvent>& ev);
  virtual void beforeFirstDrawAction(const Ref<uiEvent>& ev);
  virtual Integer pID();
  // The inner page shown (a record card of a list page, -1 its index); -999, no page, for a plain layer.
  virtual Integer currentPage() const { return -999; }
  virtual bool hasInnerPages() const { return false; }
  // The page a copy records: -999 unless the layer has inner pages (a plain page view answers -1).
  Integer copiedPage() const { return hasInnerPages() ? currentPage() : -999; }
  virtual String codeOfView();
  virtual void setCodeOfView(const String& code);
  virtual void drawCachedVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder);
  virtual void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder, bool b);
  virtual void drawOverlay(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void recalcBounds();
  // Whether drawing the layer on the screen paints every pixel of the view without letting any through,
  // so that the view need not be cleared under it.
  virtual bool paintsTheWholeView() const { return false; }
  virtual void drawVisibleAndMore(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                  const Ref<bGraphics>& finder);
};
