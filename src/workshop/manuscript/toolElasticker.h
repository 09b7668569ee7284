#pragma once
// The elasticker tool: on a manuscript page a click on the text sticks the held elasticker (or a new one)
// at the start of the clicked word, or of the clicked link; a click on nothing lets the held one go. On
// any other page it does nothing.

#include "canvas/uiSprite.h"

class toolElasticker : public uiSprite {
 public:
  bool mouseDown(const Ref<uiEvent>& ev) override;
};
