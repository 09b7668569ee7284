#pragma once
// Everything that can be clicked on a canvas: it draws itself into the finder picture under an
// identifier colour, from which the canvas reads what lies under the mouse.

#include "platform/Color.h"

class CLKIDactivable {
 public:
  virtual ~CLKIDactivable() = default;
  // The identifier colour; a new unique one is taken first when renew is true or when there is none yet.
  virtual Color activeColor(bool renew) = 0;
};
