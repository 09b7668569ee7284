#pragma once
// The record of one resize: the object and the bounds to give it back.

#include "foundation/bRect.h"
#include "framework/undo/undoQEL.h"

class resizABLE;

class undoResize : public undoQEL {
 public:
  // Keeps a copy of the bounds.
  undoResize(const Ref<undoABLE>& resp, const Ref<resizABLE>& object, const Ref<bRect>& bounds);

  Ref<bRect> lastBounds;
  // The record lives on the history after the object left its page: it keeps the object.
  Ref<resizABLE> beenResized;
};
