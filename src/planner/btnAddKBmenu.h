#pragma once
// The planner toolbar's "Work in..." button: a press opens the page's subjects menu just below and left
// of the button; the release fires no command.

#include "canvas/btnTool.h"

class btnAddKBmenu : public btnTool {
 public:
  using btnTool::btnTool;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
};
