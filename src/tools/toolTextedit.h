#pragma once
// The text tool: a press on an object's text selects that object alone, gives its editor the focus and
// places the caret at the pointer; a press on empty space ends the editing and clears the selection. It
// creates and moves nothing, and keeps no state of its own.

#include "canvas/uiSprite.h"

class toolTextedit : public uiSprite {
 public:
  toolTextedit() = default;

  // May hand the press on to the object or its editor by making it the event's target.
  bool mouseDown(const Ref<uiEvent>& click) override;
  void mouseEnter(const Ref<uiEvent>& over) override;
  void mouseDrag(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
  void mouseUpDouble(const Ref<uiEvent>& click, const Ref<uiEvent>& over) override;
};
