#pragma once
// An editor that edits nothing: page objects whose editing should lead somewhere else hand it out as
// their editor. It refuses the focus, takes every press, and at the release tells its destination
// "uiJumpEditor".

#include "canvas/ActionnABLE.h"
#include "editing/uiEditor.h"

class uiJumperEditor : public uiEditor {
 public:
  explicit uiJumperEditor(const Ref<ActionnABLE>& destination);

  // The owner that made it: a back reference, since the owner holds the editor.
  WeakRef<ActionnABLE> jumpDestination;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  // Wherever the pointer is at the release.
  void mouseUp(const Ref<uiEvent>& press, const Ref<uiEvent>& release) override;
};
