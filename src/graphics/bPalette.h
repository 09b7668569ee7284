#pragma once
// An indexed list of colours that grows on demand; whoever makes one fills it.

#include <vector>

#include "platform/Color.h"

class bPalette : public Object {
 public:
  std::vector<Color> palette;

  // A negative index is ignored; an index past the end grows the list with black entries.
  virtual void setColour(Integer i, Color c);
  // Black outside the list; reading never grows it.
  virtual Color colour(Integer i) const;
};
