#pragma once
// The record of a style change: each styled object (the key) with its style before the change, and the
// changes the objects recorded on the way (their texts restyled), reversed with it as one step.

#include <vector>

#include "foundation/someParams.h"
#include "framework/undo/undoQEL.h"

class undoStyle : public undoQEL {
 public:
  explicit undoStyle(const Ref<undoABLE>& resp);

  Ref<someParams> objStyles;
  // Reversed after the styles are put back, the newest first: a text's own record gives back each of its
  // runs as it was, which the style of the whole text cannot.
  std::vector<Ref<undoContext>> parts;

  virtual void set() {}
};
