#pragma once
// The elasticker tool: a click in a manuscript page sticks an elasticker at the caret. No page of the
// program is a manuscript, so the tool takes no press.

#include "canvas/uiSprite.h"

class toolElasticker : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
};
