#pragma once
// The roll-over display a button tells that the pointer entered, left or pressed it.

#include "platform/Object.h"

class uiEvent;

class rollOverDisplayAble {
 public:
  virtual ~rollOverDisplayAble() = default;
  // now true (a press): the tip goes at once; false: after the display's closing delay.
  virtual void leaveSprite(const Ref<uiEvent>& ev, bool now) = 0;
  // The tip text, where to show it (canvas pixels) and how often it was entered before; answers count + 1.
  virtual Integer enterSprite(const Ref<uiEvent>& ev, const String& text, Integer x, Integer y,
                              Integer count) = 0;
  virtual void prepareRoll(const Ref<uiEvent>& ev) = 0;
};
