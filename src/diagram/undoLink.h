#pragma once
// The undo record of a drag of one link end: where both ends were, the boxes they were on, their hooks and
// their places inside those boxes, as they stood before the drag. It has no name of its own in the Edit
// menu. The diagram page undoes it by taking a record of the present state first (for redo) and then
// putting the recorded state back.

#include <array>

#include "framework/undo/undoQEL.h"

class bPoint;
class trovBox;
class trovLink;

class undoLink : public undoQEL {
 public:
  // Both positions start at (0, 0).
  explicit undoLink(const Ref<undoABLE>& resp);

  // Copies, never the link's own points.
  std::array<Ref<bPoint>, 2> xyFoot;
  Ref<trovLink> theLink;
  // Nil for a free end.
  std::array<Ref<trovBox>, 2> linkedObjectRef;
  std::array<Integer, 2> hookIndex{-1, -1};
  // The ends' places inside their boxes (copies): an end on a box without hooks goes back to where it was.
  std::array<Ref<bPoint>, 2> pCentLoc;

  virtual void snapThis(const Ref<trovLink>& link);
  // Gives the link the recorded ends: positions, boxes with their hooks, places inside the boxes; then the
  // link re-places itself without snapping, so that each end follows its hook or its place.
  virtual void putBack();
};
