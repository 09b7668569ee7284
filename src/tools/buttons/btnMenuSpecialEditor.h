#pragma once
// The template authors' toolbar button: a pop-up menu of authoring switches (the super edit mode, the
// knowledge-base mark, restriction flags and looks of the object or field being edited). Made only where
// the marker file "se.ok" stands beside the program.

#include "canvas/btnTool.h"
#include "menus/menuPopupTriggable.h"

class menuAnchor;
class someParams;

class btnMenuSpecialEditor : public btnTool, public menuPopupTriggable {
 public:
  // Two phases: the menu names the button as its client, which it cannot be while being made.
  static Ref<btnMenuSpecialEditor> create(const Ref<rollOverDisplayAble>& display);
  explicit btnMenuSpecialEditor(const Ref<rollOverDisplayAble>& display);

  Ref<menuAnchor> menu;
  Ref<someParams> menuItemStyle;
  // The view context's horizontal offset at the latest draw.
  Integer keepCtxX = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& m, const Ref<menuPopupable>& item) override;
  bool popupShow(const Ref<uiEvent>& ev, double x, double y) override;

  // Whether the marker file stands in the application folder.
  static bool wanted();
};
