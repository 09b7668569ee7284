#pragma once
// What a month grid asks of its owner for each day cell it paints: extra marks in the cell (x, y, w, h)
// of that strip day number.

#include "platform/Object.h"

class bGraphics;
class uiEvent;

class dayPresentable {
 public:
  virtual ~dayPresentable() = default;
  virtual void drawSpecialDay(const Ref<uiEvent>& event, const Ref<bGraphics>& surface, Integer x, Integer y,
                              Integer w, Integer h, Integer dayIndex) = 0;
};
