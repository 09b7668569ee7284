#pragma once
// The background strip of a window's toolbar (along the top edge) or zone bar (along the bottom edge): as
// wide as the surface, of a fixed height, it paints its background, catches the pointer over its area and
// draws the groups it holds inside its content area, which it reports to them as their surface's size.
// The first look has a veil background and a handle line, cached per width; the second look draws a slice
// of its picture at every redraw. A handle line is a decorative strip stretched across the surface.

#include "canvas/btnSprite.h"
#include "canvas/uiList.h"

class bGContext;
class bVeil;

class btnHandleline : public btnSprite {
 public:
  btnHandleline(const Ref<ActionnABLE>& responder, const String& kind, const String& pictureName);

  // Nil when the library lacks the picture: the line then draws nothing and is 0 high.
  Ref<bVeil> theLine;
  // The strip's centre line, from the last moveTo.
  Integer posY = 0;
  Integer posX = 0;
  // How far the strip reaches left of the surface's origin.
  Integer dansMargeX = 0;
  // Above 0: the strip's width instead of the surface's.
  Integer limitWidth = 0;

  // Into the view only: the line never takes the mouse.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void moveTo(Integer x, Integer y) override;
  // 0 on both axes: a group puts the line's reference point on its cursor.
  Integer delta(Integer axis) override;
  virtual void drawFantom(const Ref<uiEvent>& ev, const Ref<bGraphics>& finder);
  virtual void drawIcone(const Ref<uiEvent>& ev, const Ref<bGraphics>& view);
};

class btnPanel : public uiSprite {
 public:
  // The first look; h is the content height.
  explicit btnPanel(Integer h);
  // The second look; h is the whole height.
  btnPanel(Integer h, bool isTop);

  Ref<bVeil> bgVeil;
  Integer bgHeight = 0;
  Ref<Picture> bgPicture;
  Ref<btnHandleline> myLine;
  // False: hangs from the top edge; true: stands on the bottom edge.
  bool bottomAttached = false;
  Ref<bGraphics> bgCache;
  Ref<bGraphics> BGV;
  Ref<bGraphics> BGF;
  Ref<uiList> btnList;
  Ref<bGContext> ctx;
  bool versionSimplifiee = false;
  // Only entry 0 is used: the second look's background when its picture is missing.
  Ref<bBitmap> backgroundImage[2];
  Ref<uiBitmap> navig2007;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual void add(const Ref<uiSprite>& s);
  virtual Integer height();
  virtual void drawV2(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);

 private:
  void makeSurfaces();
};
