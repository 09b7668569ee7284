#pragma once
// A library picture placed on a canvas by its centre (or by a registration point): it draws itself into
// the view and fills its clickable area into the finder in its owner's identifier colour. Not a sprite:
// buttons and panels own them and draw them from their own draw.

#include "foundation/bBitmap.h"
#include "foundation/bPoint.h"

class bGraphics;
class uiEvent;
class CLKIDactivable;

class uiBitmap : public bBitmap {
 public:
  // The library's picture of that name (shared, not copied; nil when missing), placed at location.
  uiBitmap(const String& name, const Ref<bPoint>& location, Integer inset);
  // A copy of source's picture: the same picture with transparency 0, else a faded new one.
  uiBitmap(const Ref<uiBitmap>& source, const Ref<bPoint>& location, Integer inset, Integer transparency);

  Integer privH = 0;
  Ref<bPoint> privLoc;
  Integer privW = 0;
  Integer privX = 0;
  Integer privY = 0;
  // The clickable area is this much smaller than the picture on each side.
  Integer inset = 0;
  // The location's offset from the picture's top-left corner; nil: the location is the centre.
  Ref<bPoint> regPoint;
  String debugRememberName;

  // Without an owner nothing goes into the finder.
  virtual void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                    const Ref<CLKIDactivable>& owner);
  // The location object itself.
  virtual Ref<bPoint> loc();
  virtual void moveTo(Integer x, Integer y);
  // Shifts the placed rectangle and the location without placing again.
  virtual void moveBy(Integer dx, Integer dy);
  virtual Integer width() const { return privW; }
  virtual Integer height() const { return privH; }
  virtual Integer top() const { return privY; }
  virtual Integer left() const { return privX; }
  virtual void recalc();
  // A smaller height shows the top rows, a larger one stretches; ignored without a picture.
  virtual void setForceHeight(Integer h);

 private:
  void ajustWH();
  void ajustXY();
  void place(const Ref<bPoint>& location, Integer in);
};
