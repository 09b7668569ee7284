#pragma once
// A button-shaped gap in a button row: with a width below 1 the thin handle drawn between clusters of
// buttons, otherwise an invisible spacer of that width that others may draw over. It never reacts to the
// pointer: it draws nothing into the finder.

#include "canvas/btnTool.h"

class btnSeparTool : public btnTool {
 public:
  btnSeparTool(Integer height, Integer width);

  // The separator's largest height, to which its picture is forced.
  Integer limitHeight = 0;
  // The view context's horizontal offset at the latest draw, for whoever draws over a spacer.
  Integer keepCtxX = 0;

  void calcWH() override;
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;

 private:
  void sizeFromHandle();
};
