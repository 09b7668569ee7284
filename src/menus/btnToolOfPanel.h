#pragma once
// A toolbar tab that shows and hides one optional panel in one side slot of its window: clicked while
// its panel is hidden it puts the panel into the slot at the panel's width; clicked while shown it hides
// the slot. While its panel is shown it draws as an open tab, its tab picture under its icon, on top of
// its neighbours in the row.

#include "canvas/btnTool.h"
#include "canvas/inFrontAskable.h"

class btnGroup;
class optionalPanel;

class btnToolOfPanel : public btnTool, public inFrontAskable {
 public:
  using btnTool::btnTool;

  // The row that holds the tab; it owns the tab.
  WeakRef<btnGroup> myGroup;
  // 0 normal, 1 pressed.
  Ref<uiBitmap> tabIcon[2];
  Ref<optionalPanel> stylesPanel;
  Integer panelWidth = 0;
  // The index of the slot the tab controls.
  Integer whichOptPanel = 0;
  bool isAskingToBeInFront = false;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // A click (command nil), or "FOCUStoSEARCHFLD" from the Edit menu's search command.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  // The tab pictures go 5 pixels below the button's point.
  void moveTo(Integer x, Integer y) override;
  virtual void bringMeFront();
  // The tab pictures "btn " + name + " 0" and " 1" at where, the panel's width and the slot.
  virtual void constructorFinish(Integer width, Integer slot, const Ref<bPoint>& where, const String& name);
  // Whether the tab's panel is the one the slot of the event's window hosts.
  virtual bool panelShown(const Ref<uiEvent>& ev);

  bool asksToBeInFront() const override { return isAskingToBeInFront; }
  void setAskingToBeInFront(bool inFront) override { isAskingToBeInFront = inFront; }
};
