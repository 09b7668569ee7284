#pragma once
// The plan-item tool: a click on a story plan page adds a plan item there, open for typing; on any other
// page the click is not taken.

#include "canvas/uiSprite.h"

class toolElasPlanner : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The elasticker cursor, as the elasticker tool shows.
  void mouseEnter(const Ref<uiEvent>& ev) override;
};
