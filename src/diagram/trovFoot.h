#pragma once
// One end of a diagram link. It has no look of its own: it is a disc in the finder picture around the end,
// so that a press near the end of a selected link grabs it. It sits either on a hook of a box, at a place
// inside a box remembered as fractions of the box's bounds (kept by its link), or free on the page.

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"

class qelObject;
class trovBox;
class trovLink;

class trovFoot : public uiSprite {
 public:
  trovFoot(const Ref<trovLink>& link, Integer end);

  // The link owns its feet.
  WeakRef<trovLink> boss;
  // The box marked as drop target while the end is dragged.
  Ref<qelObject> couldBeLinked;
  // 0 or 1: indexes the link's per-end fields.
  Integer which = 0;
  Ref<bPoint> loc = make<bPoint>(0, 0);
  bool dragOnce = false;
  // -1 never placed on a box, 0 on a box without a hook, 1..N the box's hook.
  Integer hookIndex = -1;
  bool mouseON = false;
  // The press point, then the pointer during a drag: made at the first press or drag, (0, 0) until then,
  // so that the feet of the many links a page holds or a paste copies carry none.
  Ref<bPoint> xy;
  Ref<bPoint> xy2;
  Integer originX = 0;
  Integer originY = 0;

  // The disc goes into the finder only; nothing is painted in the view.
  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseLeave(const Ref<uiEvent>& ev) override;
  // Selects the link alone; always takes the press.
  bool mouseDown(const Ref<uiEvent>& ev) override;
  // The first step records the link's ends for undo and carries the link; each step moves the end by the
  // pointer's offset, in whole page units.
  void mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;
  void mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) override;

  virtual void moveTo(double x, double y);
  // Position (copied), end number and hook.
  virtual void becomes(const Ref<trovFoot>& other);
  // Takes the hook (when above 0) and remembers where the end lies inside the box.
  virtual void adjustLocation(const Ref<trovBox>& box, Integer hook);
  // Goes where the hook, or the remembered place, now lies on the box.
  virtual void moveLocation(const Ref<trovBox>& box);

  // Moves the end to the page point, attaches it to the box under the pointer or frees it, and lets the
  // link snap its ends. The link tool drives new links through it too.
  virtual void footDrag(const Ref<uiEvent>& ev, Integer x, Integer y);
  virtual void footDragOver(const Ref<uiEvent>& ev);
  // The box under the pointer (or under its text) that the link accepts, marked as drop target.
  virtual Ref<qelObject> footDragOverIntern(const Ref<uiEvent>& ev);
  // Takes the drop-target mark away.
  virtual void footRelease(const Ref<uiEvent>& ev);

  // A page coordinate as whole units, kept within the reach the link stores its ends in, whatever the
  // pointer reports; the link tool places its new ends with it too.
  static Integer wholeUnits(double v);

 private:
  void makeDragPoints();
};
