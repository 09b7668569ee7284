#pragma once
// The top toolbar's print button: opens the print of the window's document; faded and unclickable while
// a dialog is shown. A side-panel tab without a panel, so that the study toolbar keeps it in its row.

#include "menus/btnToolOfPanel.h"

class btnPrintNow : public btnToolOfPanel {
 public:
  explicit btnPrintNow(const Ref<rollOverDisplayAble>& display);

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual void checkInactive(const Ref<uiEvent>& ev);
};
