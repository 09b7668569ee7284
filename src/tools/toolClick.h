#pragma once
// The click tool: it shows the pointing finger and takes no press, so that only the sprites that handle
// their own clicks (buttons, fields, links) react.

#include "canvas/uiSprite.h"

class toolClick : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
};
