// Routing of the orthogonal line style: which of three forms a route takes, and its bends.

#include <cmath>

#include "diagram/shapes/trovLinkStyle.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "foundation/bShape.h"
#include "platform/Strings.h"

namespace {

// A side code as a direction: which axis it leaves on and which way is outward.
struct orthoSide {
  bool vertical = false;  // "UB" and "DB"
  int out = 0;            // -1 toward smaller coordinates, +1 toward larger; 0 for an unknown code
};

orthoSide orthoSideOf(const String& code) {
  if (code == "UB") return {true, -1};
  if (code == "DB") return {true, 1};
  if (code == "LB") return {false, -1};
  if (code == "RB") return {false, 1};
  return {};
}

// A whole-numbered point of the smooth route.
struct orthoCell {
  Integer x = 0;
  Integer y = 0;
  bool operator==(const orthoCell&) const = default;
};

// The end moved m outward from its side, each coordinate dropped to a whole number.
orthoCell orthoExit(double px, double py, const orthoSide& side, double m) {
  const double sx = side.vertical ? 0 : side.out * m, sy = side.vertical ? side.out * m : 0;
  return orthoCell{toInteger(px + sx), toInteger(py + sy)};
}

// How far b lies beyond a in the outward direction of the side (positive: beyond).
double orthoBeyond(const orthoCell& a, const orthoCell& b, const orthoSide& side) {
  const double d = side.vertical ? double(b.y) - double(a.y) : double(b.x) - double(a.x);
  return side.out * d;
}

}  // namespace

bool trovLinkOrtho::orthoBothAttached(const trovOrthoEnds& boxes) const {
  return boxes[0] && boxes[1];
}

void trovLinkOrtho::calcLineShape(const Ref<trovLink>& link) {
  if (!link) return;
  Ref<bShape> shape = link->linkLine;
  const Ref<bPoint>& a = link->foot[0]->loc;
  const Ref<bPoint>& b = link->foot[1]->loc;
  p0x = a->x;
  p0y = a->y;
  p1x = b->x;
  p1y = b->y;
  dx = p1x - p0x;
  dy = p1y - p0y;
  // Both ends on one point: nothing to route; the line and the label point stay as they were.
  if (dx != 0 || dy != 0) {
    const trovOrthoEnds& boxes = link->linkedObjectRef;
    if (boxes[0]) w0 = boxes[0]->whichBounds(p0x, p0y);
    if (boxes[1]) w1 = boxes[1]->whichBounds(p1x, p1y);
    trovOrthoSides scratch;
    trovOrthoBends points;
    if (getSmoothDirection(boxes, scratch))
      points = linkSmoothDirections(boxes, link);
    else if (areConvergentDirections(boxes))
      points = linkConvergentDirections(boxes, link);
    else if (areDivergentDirections(boxes))
      points = linkDivergentDirections(boxes, link);
    else
      points = linkSmoothDirections(boxes, link);
    shape = createLinkLine(link, points, shape);
  }
  shape->adjustAsIs(1);
  calcLineBounds(link);
}

// --- Side pairs

bool trovLinkOrtho::getConvergentDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides) {
  if (orthoBothAttached(boxes)) return false;
  if (std::fabs(dx) > std::fabs(dy))
    sides = p0x <= p1x ? trovOrthoSides{"RB", "LB"} : trovOrthoSides{"LB", "RB"};
  else
    sides = p0y <= p1y ? trovOrthoSides{"DB", "UB"} : trovOrthoSides{"UB", "DB"};
  return true;
}

bool trovLinkOrtho::getDivergentDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides) {
  return getConvergentDirection(boxes, sides);
}

bool trovLinkOrtho::getSmoothDirection(const trovOrthoEnds& boxes, trovOrthoSides& sides) {
  const double m = minDistPx;
  if (!orthoBothAttached(boxes)) {
    if (std::fabs(dy) < m || std::fabs(dx) < m) return false;
    // An L whose leg into end 1 runs along the larger distance; the real side of an attached end is
    // not looked at.
    if (std::fabs(dx) > std::fabs(dy))
      sides = trovOrthoSides{dy > 0 ? "DB" : "UB", dx > 0 ? "LB" : "RB"};
    else
      sides = trovOrthoSides{dx > 0 ? "RB" : "LB", dy > 0 ? "UB" : "DB"};
    return true;
  }
  if (!(std::fabs(dy) < m && std::fabs(dx) < m)) return false;
  // Facing sides that come close: round the side rather than through both boxes.
  if ((w0 == "UB" && w1 == "DB" && p1y < p0y) || (w0 == "DB" && w1 == "UB" && p0y < p1y)) {
    sides = trovOrthoSides{"LB", "LB"};
    return true;
  }
  if ((w0 == "LB" && w1 == "RB" && p1x < p0x) || (w0 == "RB" && w1 == "LB" && p0x < p1x)) {
    sides = trovOrthoSides{"UB", "UB"};
    return true;
  }
  return false;
}

// --- Case tests

void trovLinkOrtho::orthoFacingSides(bool chosen, trovOrthoSides& sides) const {
  if (!chosen) sides = trovOrthoSides{w0, w1};
}

bool trovLinkOrtho::areConvergentDirections(const trovOrthoEnds& boxes) {
  trovOrthoSides sides;
  orthoFacingSides(getConvergentDirection(boxes, sides), sides);
  const double m = minDistPx;
  if (sides[0] == "UB" && sides[1] == "DB") return p1y + m <= p0y - m;
  if (sides[0] == "DB" && sides[1] == "UB") return p0y + m <= p1y - m;
  if (sides[0] == "LB" && sides[1] == "RB") return p1x + m <= p0x - m;
  if (sides[0] == "RB" && sides[1] == "LB") return p0x + m <= p1x - m;
  return false;
}

bool trovLinkOrtho::areDivergentDirections(const trovOrthoEnds& boxes) {
  trovOrthoSides sides;
  orthoFacingSides(getDivergentDirection(boxes, sides), sides);
  const double m = minDistPx;
  if (sides[0] == "UB" && sides[1] == "DB") return p0y - m < p1y + m;
  if (sides[0] == "DB" && sides[1] == "UB") return p1y - m < p0y + m;
  if (sides[0] == "LB" && sides[1] == "RB") return p0x - m < p1x + m;
  if (sides[0] == "RB" && sides[1] == "LB") return p1x - m < p0x + m;
  return false;
}

// --- Routes

trovOrthoBends trovLinkOrtho::linkConvergentDirections(const trovOrthoEnds& boxes,
                                                       const Ref<trovLink>& link) {
  trovOrthoSides sides;
  const String& s0 = getConvergentDirection(boxes, sides) ? sides[0] : w0;
  trovOrthoBends bends;
  // The middle leg lies floor(|d| / 2) from end 0, so both bends share it for a whole distance.
  if (s0 == "UB") {
    bends.add(p0x, p0y + std::ceil(dy / 2));
    bends.add(p1x, p1y - std::floor(dy / 2));
  } else if (s0 == "DB") {
    bends.add(p0x, p0y + std::floor(dy / 2));
    bends.add(p1x, p1y - std::ceil(dy / 2));
  } else if (s0 == "LB") {
    bends.add(p0x + std::ceil(dx / 2), p0y);
    bends.add(p1x - std::floor(dx / 2), p1y);
  } else if (s0 == "RB") {
    bends.add(p0x + std::floor(dx / 2), p0y);
    bends.add(p1x - std::ceil(dx / 2), p1y);
  }
  if (bends.count == 2 && link)
    link->editorPosition->becomes((bends.at[0].x + bends.at[1].x) / 2, (bends.at[0].y + bends.at[1].y) / 2);
  return bends;
}

trovOrthoBends trovLinkOrtho::linkDivergentDirections(const trovOrthoEnds& boxes, const Ref<trovLink>& link) {
  trovOrthoSides sides;
  const String& s0 = getDivergentDirection(boxes, sides) ? sides[0] : w0;
  const double m = minDistPx;
  trovOrthoBends bends;
  if (s0 == "UB") {
    bends.add(p0x, p0y - m);
    bends.add(p0x + std::floor(dx / 2), p0y - m);
    bends.add(p1x - std::ceil(dx / 2), p1y + m);
    bends.add(p1x, p1y + m);
  } else if (s0 == "DB") {
    bends.add(p0x, p0y + m);
    bends.add(p0x + std::ceil(dx / 2), p0y + m);
    bends.add(p1x - std::floor(dx / 2), p1y - m);
    bends.add(p1x, p1y - m);
  } else if (s0 == "LB") {
    bends.add(p0x - m, p0y);
    bends.add(p0x - m, p0y + std::floor(dy / 2));
    bends.add(p1x + m, p1y - std::ceil(dy / 2));
    bends.add(p1x + m, p1y);
  } else if (s0 == "RB") {
    bends.add(p0x + m, p0y);
    bends.add(p0x + m, p0y + std::ceil(dy / 2));
    bends.add(p1x - m, p1y - std::floor(dy / 2));
    bends.add(p1x - m, p1y);
  }
  if (bends.count == 4 && link)
    link->editorPosition->becomes((bends.at[1].x + bends.at[2].x) / 2, (bends.at[1].y + bends.at[2].y) / 2);
  return bends;
}

trovOrthoBends trovLinkOrtho::linkSmoothDirections(const trovOrthoEnds& boxes, const Ref<trovLink>& link) {
  trovOrthoSides chosen;
  const bool smooth = getSmoothDirection(boxes, chosen);
  const orthoSide s0 = orthoSideOf(smooth ? chosen[0] : w0);
  const orthoSide s1 = orthoSideOf(smooth ? chosen[1] : w1);
  const double m = minDistPx;
  orthoCell x0 = orthoExit(p0x, p0y, s0, m);
  orthoCell x1 = orthoExit(p1x, p1y, s1, m);
  // Strictly beyond from end 0's side, at or beyond from end 1's.
  const bool reach0 = orthoBeyond(x0, x1, s0) > 0;
  const bool reach1 = orthoBeyond(x1, x0, s1) >= 0;
  const bool v0 = !(s0.vertical && !reach0), h0 = !(!s0.vertical && !reach0);
  const bool v1 = !(s1.vertical && !reach1), h1 = !(!s1.vertical && !reach1);
  const orthoCell ka{x0.x, x1.y}, kb{x1.x, x0.y};
  orthoCell k;
  if (s0.vertical && reach0)
    k = h1 ? ka : kb;
  else
    k = v1 && h0 ? kb : ka;
  // Centre one leg between the ends. A bend on end 1's exit point is left alone: moving it with that point
  // would tilt the leg that comes to it from end 0.
  if (!(k == x1)) {
    const Integer mx = toInteger(p0x + std::floor(dx / 2)), my = toInteger(p0y + std::floor(dy / 2));
    if (x0.x == k.x && h0 && h1 && double(x0.y) == p0y) {
      x0.x = mx;
      k.x = mx;
    } else if (k.x == x1.x && h0 && h1 && double(x1.y) == p1y) {
      k.x = mx;
      x1.x = mx;
    } else if (x0.y == k.y && v0 && v1 && double(x0.x) == p0x) {
      x0.y = my;
      k.y = my;
    } else if (k.y == x1.y && v0 && v1 && double(x1.x) == p1x) {
      k.y = my;
      x1.y = my;
    }
  }
  trovOrthoBends bends;
  bends.add(x0.x, x0.y);
  bends.add(k.x, k.y);
  bends.add(x1.x, x1.y);
  if (link) link->editorPosition->becomes(k.x, k.y);
  return bends;
}

Ref<bShape> trovLinkOrtho::createLinkLine(const Ref<trovLink>&, const trovOrthoBends& points,
                                          const Ref<bShape>& shape) {
  if (!shape) return shape;
  // The line's points are reused when their number stays: a route is rebuilt at every step of a drag.
  std::vector<Ref<bPointplex>>& line = shape->line;
  const size_t n = points.count + 2;
  bool reuse = line.size() == n;
  for (size_t i = 0; reuse && i < n; ++i) reuse = line[i] != nullptr;
  if (!reuse) {
    line.clear();
    for (size_t i = 0; i < n; ++i) line.push_back(make<bPointplex>());
  }
  // Setting the position hides any handle left by another style.
  line[0]->becomes(p0x, p0y);
  for (size_t i = 0; i < points.count; ++i) line[i + 1]->becomes(points.at[i].x, points.at[i].y);
  line[n - 1]->becomes(p1x, p1y);
  return shape;
}
