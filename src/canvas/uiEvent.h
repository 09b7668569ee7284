#pragma once
// The record of one mouse, key or frame event of a canvas.

#include "platform/Object.h"

class uiCanvas;

class uiEvent : public Object {
 public:
  // The canvas on which the event happened. The canvas keeps its events, so this is a back reference.
  WeakRef<uiCanvas> stage;
};
