#pragma once
// The plan-item tool: a click on a story plan page adds a plan item. No page of the program is a plan page,
// so the tool takes no press.

#include "canvas/uiSprite.h"

class toolElasPlanner : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
};
