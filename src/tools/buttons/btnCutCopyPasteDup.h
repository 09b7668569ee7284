#pragma once
// A toolbar clipboard button by code: 1 cut, 2 copy, 3 paste, 4 duplicate, 5 clear, 6 copy style, 7 paste
// style. At every frame it greys itself when its command cannot act on the canvas's clipboard target
// (the focused editor that takes the clipboard, else the page view), or while a dialog is shown.

#include "canvas/btnTool.h"

class btnCutCopyPasteDup : public btnTool {
 public:
  // The code is clamped into 1 .. 7.
  btnCutCopyPasteDup(Integer which, const Ref<rollOverDisplayAble>& rollOver);

  Integer which = 1;

  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
