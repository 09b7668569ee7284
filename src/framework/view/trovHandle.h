#pragma once
// A small drag handle that an object shows on a page so that one point of it can be grabbed. The handle
// draws itself (never on a printed page), shows its own cursors and reports every press, drag and release
// on it to its owner as an action with the command "mDown", "mDrag" or "mUP", itself as the sender. It
// changes nothing by itself: the owner decides what a drag means and moves the handle.

#include <vector>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/Color.h"
#include "platform/MouseCursor.h"

class qelObject;

class trovHandle : public uiSprite {
 public:
  // Looks other than 0 (nothing drawn, still hit), 1 (outlined rectangle) and 2 (a tag pointing right)
  // are held to the nearest of them. Nil cursors take the open hand on entering and the dragging hand while
  // pressed.
  trovHandle(const Ref<qelObject>& resp, Integer width, Integer height, Integer look,
             const Ref<MouseCursor>& enterCursor, const Ref<MouseCursor>& dragCursor);

  // World units; (0, 0, 0, 0) until the first moveTo.
  Ref<bRect> bounds;
  // The top-left corner, or the centre when isCentered.
  Ref<bPoint> loc;
  // The owner keeps its handles: a back reference.
  WeakRef<qelObject> resp;
  Integer width = 0;
  Integer height = 0;
  Integer myLook = 1;
  // The tag outline of look 2, as x, y pairs from element 1.
  std::vector<double> poly;
  Color myColor;
  bool isCentered = false;
  Ref<MouseCursor> mouseEnterCursor;
  Ref<MouseCursor> mouseDragCursor;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  Ref<bRect> getBounds() override { return bounds; }

  virtual void recalcBounds();
  virtual void moveTo(double x, double y);

 private:
  void tell(const Ref<uiEvent>& ev, const char* command);
};
