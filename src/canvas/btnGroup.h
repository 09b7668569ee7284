#pragma once
// A row layout of buttons and nested groups: each member is placed at the layout cursor when it is added,
// relative to the group's origin; the origin itself is worked out at every draw from the surface's size
// (left, centred or right; top, middle or bottom, with outer margins). The group takes no clicks of its
// own: its members fill the finder and receive the mouse from the canvas.

#include "canvas/uiList.h"

class bGContext;
class btnTool;
class menuMatrix;
class uiButton;
class uiField;

class btnGroup : public uiList {
 public:
  btnGroup(Integer margeX, Integer margeY, Integer alignX, Integer alignY);

  Ref<bGraphics> BGF;
  Ref<bGraphics> BGV;
  // Its offsets are the group's origin in pixels.
  Ref<bGContext> ctxDraw;
  Integer renduX = 0;
  Integer renduY = 0;
  // Gap after each member and space; negative gaps make neighbours overlap.
  Integer margeX = 0;
  Integer margeY = 0;
  Integer biggestHeight = 0;
  // 1 left, 2 centred, 3 right; anything else leaves the origin's x as it is.
  Integer alignX = 0;
  Integer outMargeX = 0;
  Integer outMargeY = 0;
  // 1 top, 2 middle, 3 bottom.
  Integer alignY = 0;
  Integer fixedPartX = 0;
  Integer fixedPartTot = 0;
  // The largest right edge of a button placed so far; spaces and nested groups do not count.
  Integer biggestWidth = 0;
  bool dontShowAtAll = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;

  virtual void newLine(Integer minHeight);
  // With addToList false the button is only placed again.
  virtual void addButton(const Ref<uiButton>& b, bool addToList);
  virtual Ref<btnTool> createButton(const Ref<ActionnABLE>& responder, const String& kind, bool toggle,
                                    bool noInactiveIcon, const String& iconName);
  virtual void addSpace(Integer w);
  virtual Integer height();
  virtual Integer width();
  virtual void setMarges(Integer outX, Integer outY);
  // w and h: the size of the surface the group is drawn on.
  virtual void prepareCtx(Integer w, Integer h);
  virtual void fixedPartHere();
  virtual void fixedPartClean();
  // Replaces the members after the fixed part: tool buttons are added, anything else leaves a space.
  virtual void fixedPartAdd(const Ref<uiList>& list, Integer spaceWidth);
  virtual void drawPrepare(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void addPanel(const Ref<btnGroup>& g);
  // A text field at the cursor: its text origin, or its frame's top-left corner when it places itself
  // from there. Fields leave the group's width alone.
  virtual void addField(const Ref<uiField>& f);
  // A choice grid with its cell area inset from the cursor. Grids leave the group's width alone.
  virtual void addMatrix(const Ref<menuMatrix>& m);
  // The members in order, except that one asking to be in front comes last.
  virtual void drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // Of the members that can ask to be in front, only the given one does.
  virtual void bringToFront(const Ref<uiSprite>& sprite);
};
