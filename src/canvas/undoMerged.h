#pragma once
// Two changes undone and redone as one step; the record is its own responder.

#include "canvas/undoContext.h"

class undoMerged : public undoContext, public undoABLE {
 public:
  undoMerged();
  static Ref<undoMerged> create();

  // The newer change, then the older one. Either may be nil when its reversal failed: it is skipped.
  Ref<undoContext> u1;
  Ref<undoContext> u2;

  // Undoes the newer change first; the answer redoes the older one first. Never nil.
  Ref<undoContext> undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) override;
};
