#pragma once
// The item tool of scale pages ("flag+"): a press on empty page space adds an item at the value under the
// pointer, a point above the line and a span below it, opened for typing; a press on an object is the
// select tool's. Made once for the whole program on its first request (theScaleItemCreator).

#include "canvas/uiSprite.h"

class toolScaleItem : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
};

namespace globScale {
inline Ref<toolScaleItem> PRIVtheScaleItemCreator;
// Registered with the tool registry on the first call.
Ref<toolScaleItem> theScaleItemCreator();
}  // namespace globScale
