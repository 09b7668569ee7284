#pragma once
// The record of a change of a page's own properties: the page (the key) with its properties before the
// change.

#include "foundation/someParams.h"
#include "framework/undo/undoQEL.h"

class undoProp : public undoQEL {
 public:
  explicit undoProp(const Ref<undoABLE>& resp);

  Ref<someParams> objProp;
};
