#pragma once
// One picture glyph: an interface picture standing in a text for a control character, sized to the text
// ascent of the surface it is measured or drawn on. The size and offsets are those of the last
// setHeight, so whoever measures or draws a glyph sizes it for its surface right before.

#include "foundation/bRect.h"
#include "platform/Picture.h"

class bGraphics;
class uiEvent;

class imageChar : public Object {
 public:
  imageChar() = default;
  // The interface picture of that name, standing in a character cell pseudoHeight pixels high (0: none).
  imageChar(const String& name, Integer pseudoHeight);
  ~imageChar() override = default;

  Ref<Picture> pic;
  // The laid-out rectangle: its size, and a position where one was given.
  Ref<bRect> bounds;
  Integer pseudoHeight = 0;
  // From the drawing point (the baseline) to the picture's top-left corner.
  double corrX = 0;
  double corrY = 0;
  // Where the picture was last drawn.
  Ref<bRect> showBounds;

  // pic becomes the interface picture of that name, or nil (traced).
  virtual void change(const String& name);
  // Draws the picture in its bounds on the view, and fills the bounds on the finder when given.
  virtual void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  // The bounds object itself.
  virtual Ref<bRect> getBounds() const { return bounds; }
  virtual void setBounds(Integer x, Integer y, Integer w, Integer h);
  // At (x, y) in world coordinates of g, or in pixels when inPixels.
  virtual void vDraw(const Ref<bGraphics>& g, double x, double y, bool inPixels);
  // The advance after the glyph in whole pixels; 0 before any sizing.
  virtual Integer deltaXafter() const;
  // Sizes the glyph for the text ascent on g's platform Graphics.
  virtual void setHeight(const Ref<bGraphics>& g);
  virtual void moveTo(Integer x, Integer y);
  // At pixel x with the text baseline at pixel y, straight on the platform Graphics (no zoom or offset).
  virtual void vDrawBlindly(const Ref<bGraphics>& g, double x, double y);

 protected:
  // showBounds placed at the drawing point; false when there is nothing to draw.
  bool placeAt(double x, double y);
  // Both rectangles exist afterwards.
  void ensureBounds();

 private:
  // The constructor's step, also what change does.
  void loadPicture(const String& name);
};
