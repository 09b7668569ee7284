#pragma once
// What an object that the resize frame can resize answers.

#include "foundation/bPoint.h"
#include "foundation/bRect.h"

class uiEvent;

class resizABLE {
 public:
  virtual ~resizABLE() = default;
  // The object's present bounds in world units; the frame only reads or copies them.
  virtual Ref<bRect> getBounds() = 0;
  // Takes the proposed bounds, correcting them as the object needs (its minimal size first), places the
  // frame's handles again and asks for a redraw.
  virtual void adjustDimensions(const Ref<uiEvent>& ev, const Ref<bRect>& proposed) = 0;
  // The smallest width (x) and height (y) the object accepts.
  virtual Ref<bPoint> getMinimalDimensions() = 0;
  // Square lock: both sides change by the same amount.
  virtual bool isSquare() = 0;
};
