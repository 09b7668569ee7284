#pragma once
// A picture, or a line of text, at a rectangle: the cells of the choice grids (line widths, box shapes,
// placements). The grid draws it into its cell picture and takes the clicks itself; the item fills the
// finder only when made clickable.

#include "canvas/uiSprite.h"

class Picture;

class uiClickPicture : public uiSprite {
 public:
  // The library's picture of that name (a 0 x 0 text item showing the name when missing).
  uiClickPicture(const String& name, Integer x, Integer y);
  uiClickPicture(const Ref<Picture>& picture, Integer x, Integer y);
  // A text item of that size.
  uiClickPicture(const String& text, Integer x, Integer y, Integer w, Integer h);

  Ref<bRect> bounds;
  bool clickable = false;
  // Nil for a text item.
  Ref<Picture> pic;
  // The picture's name, or the text of a text item.
  String icoName;
  Integer curColor = 0;
  Color colors[2] = {Color(0), Color(0)};
  Integer txtmarg = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The rectangle itself: moving it moves the item.
  Ref<bRect> getBounds() override;
  // The top-left corner; the size stays.
  virtual void moveTo(Integer x, Integer y);
  // Nil turns the item into a text item with a 0 x 0 rectangle.
  virtual void change(const Ref<Picture>& picture, Integer x, Integer y);
};
