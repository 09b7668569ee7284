#pragma once
// The manuscript toolbar's button that opens the linking-words dialog; it shows pressed until the dialog
// closes.

#include "canvas/btnTool.h"

class plixEditView;

class btnRewo : public btnTool {
 public:
  btnRewo(const Ref<plixEditView>& view, const Ref<rollOverDisplayAble>& rollover);

  WeakRef<plixEditView> view;

  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& value) override;
};
