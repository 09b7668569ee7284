#pragma once
// The zoom tool: each click changes the page's zoom by one eighth, towards 2 or, with Alt held at the
// press, towards 0.5, keeping the page point under the pointer in place. It writes the zoom directly and
// leaves the page's five zoom steps alone.

#include "canvas/uiSprite.h"

class qelView;

class toolZoom : public uiSprite {
 public:
  // Alt was down at the press: the release zooms out.
  bool zoomOUT = false;
  // The page of the last accepted press; not kept alive by the tool, which outlives every page.
  WeakRef<qelView> curView;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
};
