#pragma once
// The pop-up menu of a canvas: one column of entries over a background, shown in the canvas's pop-up
// layer above everything else, in canvas pixels. It follows the mouse and the keys until an entry is
// chosen or the menu is dismissed, and then tells its receiver once. While it is shown an invisible
// shield fills the rest of the finder, so that a press anywhere else closes the menu and goes no further.
// A menu taller than the canvas scrolls while the pointer is in a strip along the top or bottom edge.

#include <vector>

#include "canvas/btnFantom.h"
#include "canvas/uiList.h"
#include "foundation/bPoint.h"
#include "foundation/bVeil.h"
#include "menus/menuPopupTriggable.h"
#include "menus/menuPopupable.h"

class menuPopup : public uiSprite {
 public:
  // Fields only: create also makes the shield, whose responder is the menu.
  menuPopup();
  static Ref<menuPopup> create();

  Ref<bVeil> veil;
  // The content: the union of the entries' rectangles, placed at the frame's origin plus the margins.
  Ref<bRect> bounds;
  Ref<btnFantom> shield;
  Ref<bPoint> margins;
  Ref<menuPopupable> currentSelected;
  // The receiver during an opening; nil once told. It owns the menu, so it is not kept alive by it.
  WeakRef<menuPopupTriggable> waitingForMe;
  Color backSelectColor{0};
  // The anchor's own list, handed over at each opening.
  Ref<uiList> items;
  Color backColor{0};
  // The frame: the content plus the margins; it keeps its place between openings.
  Ref<bRect> outBounds;
  // Microseconds: three seconds after the opening press.
  double delai = 0;
  bool hasDragEnough = false;
  double ex = 0;
  double ey = 0;
  // From placing the menu until the press that opened it reaches it.
  bool firstDown = false;
  double cx = 0;
  double cy = 0;
  bool canClickAgain = false;
  // Scroll steps by the pointer's depth into a strip, 1 to 12.
  std::vector<Integer> scrollSteps{0, 6, 12, 36, 36, 36, 36, 48, 48, 48, 72, 72, 144};
  // The distance kept from the canvas edges, and the height of the scroll strips.
  Integer margeScroll = 16;
  // The position of currentSelected in items found by the latest drawing; -1 for none.
  Integer indexSelected = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  void mouseMove(const Ref<uiEvent>& ev) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  bool keyDown(const Ref<uiEvent>& ev, const String& key) override;
  bool mouseWheel(const Ref<uiEvent>& ev, Integer deltaX, Integer deltaY) override;

  // point: the wanted top-left corner of the frame; the frame is kept inside the canvas.
  virtual void show(const Ref<uiEvent>& ev, const Ref<bPoint>& point);
  // Tells the receiver once, with currentSelected.
  virtual void hide(const Ref<uiEvent>& ev);
  virtual void recalcBounds();
  // currentSelected becomes the sprite when it is a selectable entry of items, nil otherwise; true when
  // that changed the selection.
  virtual bool overItem(const Ref<uiEvent>& ev, const Ref<uiSprite>& sprite);
  virtual Ref<menuPopupable> thisItem(Integer index);
  virtual void prepare(const Ref<uiList>& entries, const Ref<uiSprite>& preselected,
                       const Ref<menuPopupTriggable>& receiver);
  // True once the pointer went more than 6 pixels from the opening press, across or down.
  virtual bool dragFarEnough(const Ref<uiEvent>& ev);
  virtual void moveBy(const Ref<uiEvent>& ev, Integer delta, Integer axis);
  virtual void checkScrollNeeded(const Ref<uiEvent>& ev);

 private:
  Integer entryCount() const;
  // The event's canvas size; 0 without a canvas.
  static Integer canvasWidth(const Ref<uiEvent>& ev);
  static Integer canvasHeight(const Ref<uiEvent>& ev);
};
