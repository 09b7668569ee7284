#pragma once
// The toolbar's undo or redo button: greyed while the document has nothing to undo (redo) and while a
// dialog is shown, checked at every frame.

#include "canvas/btnTool.h"

class btnUndoRedo : public btnTool {
 public:
  btnUndoRedo(bool isUndo, const Ref<rollOverDisplayAble>& rollOver);

  bool isUndoBtn = true;

  void nextFrame(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
