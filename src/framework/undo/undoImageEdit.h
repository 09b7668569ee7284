#pragma once
// The undo record of one picture change: the place where it happened and the picture that was there
// before it (nil when there was none).

#include "framework/undo/undoQEL.h"
#include "platform/Picture.h"

class undoImageEdit : public undoQEL {
 public:
  using undoQEL::undoQEL;

  Ref<Picture> deled;
};
