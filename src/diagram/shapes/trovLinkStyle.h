#pragma once
// How a diagram link's line runs between its two ends. One instance serves every link of its name, so a
// line style keeps nothing of any link: every call gets the link it works on, reads its ends and control
// points and writes its line, label point and bounds.

#include "platform/Object.h"
#include "platform/Variant.h"

class bPoint;
class trovLink;
class uiEvent;
class uiSprite;

class trovLinkStyle : public Object {
 public:
  // Straight segments per bezier span when a curved line is flattened.
  Integer resol = 30;

  // Rebuilds the link's line (its polygon in page coordinates) and its label point.
  virtual void calcLineShape(const Ref<trovLink>&) {}
  virtual String getStyleName() { return ""; }
  // A drag of one of the link's control-point handles; point is the pointer in page coordinates.
  virtual void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&, const Ref<bPoint>&,
                      const Ref<trovLink>&) {}
  // Grows the link's bounds to hold its location and every point of its line; never shrinks them.
  virtual void calcLineBounds(const Ref<trovLink>& link);
};

// One segment from end 0 to end 1, labelled at its middle.
class trovLinkStraight : public trovLinkStyle {
 public:
  void calcLineShape(const Ref<trovLink>& link) override;
  String getStyleName() override { return "straight"; }
  // The ends' rectangle holds the segment already.
  void calcLineBounds(const Ref<trovLink>&) override {}
};

// One cubic span from end 0 to end 1 whose two control points belong to the link, in the link's own frame
// (origin at the middle of the ends, x from end 0 to end 1), so the curve turns and shifts with its ends.
class trovLinkCurve : public trovLinkStyle {
 public:
  void calcLineShape(const Ref<trovLink>& link) override;
  String getStyleName() override { return "curve"; }
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sprite, const Variant& command,
              const Ref<bPoint>& point, const Ref<trovLink>& link) override;
  // The label goes to the middle point of the flattened line.
  virtual void recenterEditorOnShape(const Ref<trovLink>& link);
};

class trovLinkOrtho : public trovLinkStyle {
 public:
  String getStyleName() override { return "ortho"; }
};
