#pragma once
// The style panel's tab in a document window's toolbar: slot 3, 179 pixels wide (the search tab shares
// the slot, so opening one replaces the other). Every click has the style panel rebuild its font menu.

#include "menus/btnToolOfPanel.h"

// A panel with a font menu to rebuild.
class fontMenuABLE {
 public:
  virtual ~fontMenuABLE() = default;
  virtual void initMenuFont() = 0;
};

class btnPanelStyles : public btnToolOfPanel {
 public:
  // Fields only: create builds the tab.
  btnPanelStyles();
  // other is not used.
  static Ref<btnPanelStyles> create(const Ref<rollOverDisplayAble>& rollover, const Ref<btnTool>& other);

  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
