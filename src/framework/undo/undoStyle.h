#pragma once
// The record of a style change: each styled object (the key) with its style before the change.

#include "foundation/someParams.h"
#include "framework/undo/undoQEL.h"

class undoStyle : public undoQEL {
 public:
  explicit undoStyle(const Ref<undoABLE>& resp);

  Ref<someParams> objStyles;

  virtual void set() {}
};
