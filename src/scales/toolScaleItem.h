#pragma once
// The item tool of scale pages ("flag+"): a press on empty page space adds an item at the value under the
// pointer, a point above the line and a span below it, opened for typing; a press on an object is the
// select tool's. Made once for the whole program by the start-up (initScaleItemTool).

#include "canvas/uiSprite.h"

class toolScaleItem : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
};

namespace globScale {
// Nil until the start-up makes it.
inline Ref<toolScaleItem> PRIVtheScaleItemCreator;
// The tool as the start-up made it; nil before it, and nothing is made on asking.
Ref<toolScaleItem> theScaleItemCreator();
// Start-up, once the standard tools exist: makes the item tool and registers it under the key "-". The
// scale toolbars' button "flag+" stands for it.
void initScaleItemTool();
}  // namespace globScale
