#pragma once
// Whatever can reverse a recorded change: it answers the record that reverses the reversal (the redo of
// an undo, the undo of a redo), or nil when nothing could be done.

#include "platform/Object.h"

class uiEvent;
class undoContext;

class undoABLE {
 public:
  virtual ~undoABLE() = default;
  virtual Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) = 0;
};
