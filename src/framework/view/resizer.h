#pragma once
// The resize frame of a resizable object: four corner handles (0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left). Dragging one keeps the opposite corner in place, never goes below the object's minimal
// size, can change both sides by the same amount (square lock), snaps the dragged corner to the guide
// lines of the page while the snap grid is on, and records one undo entry per drag. The frame belongs to
// its object: it is never in a page's content, never stored, selected, copied or dragged.

#include <array>

#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "framework/objects/qelObject.h"
#include "framework/view/resizABLE.h"
#include "framework/view/trovHandle.h"

class qelView;

class resizer : public qelObject {
 public:
  // Two-phase: the handles name the frame as their owner. Nothing is placed yet.
  static Ref<resizer> create(const Ref<resizABLE>& o, const Ref<qelView>& vv);

  // The object owns its frame: both are back references.
  WeakRef<resizABLE> o;
  std::array<Ref<trovHandle>, 4> defHandles;
  bool handlesArePositionned = false;
  WeakRef<qelView> vv;
  // How far each handle's centre lies outside its corner on each axis.
  Integer margin = 8;
  Ref<bRect> initialBounds;
  Ref<bRect> tmpBounds;
  bool dragOnce = false;
  // Canvas pixels until the first moving step, world units from then on.
  Ref<bPoint> xy;
  Ref<bPoint> xy2;
  // Minimal dimensions less the dimensions at mouse-down: negative while the object may shrink.
  Ref<bPoint> deltaMin;
  Integer oldDX = 0;
  Integer oldDY = 0;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  // The handles' messages; the command matches without regard to case.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;

  virtual void placeHandles();
  virtual void handleDrag(const Ref<uiEvent>& ev, const Ref<trovHandle>& handle);
  virtual void prepareUndoResize(const Ref<uiEvent>& ev);
  virtual void handleDown(const Ref<uiEvent>& ev);
  virtual void handleUp(const Ref<uiEvent>& ev);
  virtual void handlePrepareGrid(const Ref<trovHandle>& handle);

 private:
  // 0 to 3, or -1 for a sprite that is not one of the frame's handles.
  Integer indexOf(const Ref<uiSprite>& handle) const;
  // The corner that snaps for the handle, from the bounds at mouse-down.
  Ref<bPoint> snapCorner(Integer index) const;
  // The step has proposed bounds other than those of mouse-down: the undo entry is on the history.
  bool recorded_ = false;
};
