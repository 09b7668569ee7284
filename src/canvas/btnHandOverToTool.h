#pragma once
// Clicks on this sprite's area are served by a tool as if they were made on the responder sprite.

#include "canvas/uiSprite.h"

class btnHandOverToTool : public uiSprite {
 public:
  btnHandOverToTool(const Ref<uiSprite>& responder, const Ref<uiSprite>& tool);

  // The hand-over belongs to the responder: reached without being kept alive.
  WeakRef<uiSprite> resp;
  Ref<uiSprite> tool;

  // The tool becomes the target and answers; the event names the responder.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
};
