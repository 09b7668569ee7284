#pragma once
// How a diagram link's line runs between its two ends. One instance serves every link of its name, so a
// line style keeps nothing of any link: every call gets the link it works on, reads its ends and control
// points and writes its line, label point and bounds.

#include <array>

#include "platform/Object.h"
#include "platform/Variant.h"

class bPoint;
class bShape;
class trovBox;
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

// The boxes of a link's two ends, nil for a free end.
using trovOrthoEnds = std::array<Ref<trovBox>, 2>;
// The side codes of end 0 and end 1, as trovBox::whichBounds names them: "UB" top, "DB" bottom, "LB" left,
// "RB" right.
using trovOrthoSides = std::array<String, 2>;

// The bends of a route in order from end 0 toward end 1, without the two ends. Held by value: a route is
// built again at every step of a drag.
struct trovOrthoBends {
  struct XY {
    double x = 0;
    double y = 0;
  };
  std::array<XY, 4> at{};
  size_t count = 0;
  void add(double x, double y) {
    if (count < at.size()) at[count++] = XY{x, y};
  }
};

// A line of right angles: the legs next to an attached end leave its box square to the side the end lies
// on, and stand off it by minDistPx before they turn. The route depends on the two ends, their sides and
// minDistPx alone; it never looks at other boxes. One instance serves every link of the style, so the
// fields below minDistPx are the scratch of the route being built and are overwritten by every call.
class trovLinkOrtho : public trovLinkStyle {
 public:
  // How far a route stands off a side before it turns, and how close the ends may come before it changes
  // form; page units at every zoom.
  Integer minDistPx = 20;
  double p0y = 0;
  double p0x = 0;
  double p1x = 0;
  double p1y = 0;
  // The sides of the ends' boxes on which the ends lie; written only while that end is attached.
  String w0;
  String w1;
  double dx = 0;
  double dy = 0;

  void calcLineShape(const Ref<trovLink>& link) override;
  String getStyleName() override { return "ortho"; }
  // Facing sides closer than two stand-offs, or ends in the wrong order: an S that stands off each end.
  virtual bool areDivergentDirections(const trovOrthoEnds& boxes);
  // Facing sides with room for two stand-offs between them: a Z crossing the gap halfway.
  virtual bool areConvergentDirections(const trovOrthoEnds& boxes);
  virtual trovOrthoBends linkDivergentDirections(const trovOrthoEnds& boxes, const Ref<trovLink>& link);
  // The line through end 0, the bends and end 1, corners sharp; the shape itself is answered.
  virtual Ref<bShape> createLinkLine(const Ref<trovLink>& link, const trovOrthoBends& points,
                                     const Ref<bShape>& shape);
  virtual trovOrthoBends linkConvergentDirections(const trovOrthoEnds& boxes, const Ref<trovLink>& link);
  // One bend between the two points that stand off the ends: sides that do not face each other, facing
  // sides that come very close, and a free end far off in both directions.
  virtual trovOrthoBends linkSmoothDirections(const trovOrthoEnds& boxes, const Ref<trovLink>& link);
  // Whether the one-bend route is taken whatever the ends' real sides, with the sides it takes.
  virtual bool getSmoothDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides);
  // With a free end: the facing sides along the larger distance.
  virtual bool getConvergentDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides);
  virtual bool getDivergentDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides);

 private:
  // The sides a case test weighs: those chosen for a free end, else the real ones.
  void orthoFacingSides(bool chosen, trovOrthoSides& sides) const;
  bool orthoBothAttached(const trovOrthoEnds& boxes) const;
};
