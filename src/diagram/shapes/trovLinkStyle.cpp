/*
 * Lays out a link's line from its two ends and leaves the result in the link: the two-point path,
 * its flattened polygon and the label point. The straight style writes page coordinates directly.
 * The curve style builds its path in a frame centred on the origin, turns it by the angle of the
 * ends and then shifts it to the link's location. A handle drag runs the other way, turning the
 * dragged points back into the link's stored control points, so both ways must use the same angle
 * or the curve would jump at its next layout.
 */
#include "diagram/shapes/trovLinkStyle.h"

#include <algorithm>
#include <cmath>

#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "foundation/bShape.h"
#include "foundation/beziers.h"
#include "framework/view/trovHandle.h"
#include "platform/Strings.h"

namespace {
// Puts the path's two points at a and b with the given handles (nil: none), reusing the points it has:
// lines are rebuilt at every step of a drag.
void linkStyleSegment(const Ref<bShape>& line, double ax, double ay, const Ref<bPoint>& ha,
                      const Ref<bPoint>& hb, double bx, double by) {
  std::vector<Ref<bPointplex>>& points = line->line;
  // A path with another number of points, or with a null one, is rebuilt from scratch.
  if (points.size() != 2 || !points[0] || !points[1]) {
    points.clear();
    points.reserve(2);
    points.push_back(make<bPointplex>(ax, ay));
    points.push_back(make<bPointplex>(bx, by));
  } else {
    points[0]->becomes(ax, ay);
    points[1]->becomes(bx, by);
  }
  if (ha) points[0]->setH2(ha->x, ha->y);
  if (hb) points[1]->setH1(hb->x, hb->y);
}

// The angle of the line from end 0 to end 1.
double linkStyleAngle(const Ref<trovLink>& link) {
  // Two ends at the same place give atan2(0, 0), which is 0, so the frame is then not turned at
  // all.
  const Ref<bPoint>& p0 = link->foot[0]->loc;
  const Ref<bPoint>& p1 = link->foot[1]->loc;
  return std::atan2(p1->y - p0->y, p1->x - p0->x);
}
}  // namespace

void trovLinkStyle::calcLineBounds(const Ref<trovLink>& link) {
  if (!link || !link->bounds) return;
  // Starting from the location means an empty polygon still adds one valid point.
  double left = link->loc->x, right = left, top = link->loc->y, bottom = top;
  const std::vector<double>& poly = link->linkLine->polygon;
  // Coordinates start at index 1, x at odd and y at even indexes; an incomplete last pair is left
  // out.
  for (size_t i = 1; i + 1 < poly.size(); i += 2) {
    left = std::min(left, poly[i]);
    right = std::max(right, poly[i]);
    top = std::min(top, poly[i + 1]);
    bottom = std::max(bottom, poly[i + 1]);
  }
  link->bounds->addXY(left, top);
  link->bounds->addXY(right, bottom);
}

void trovLinkStraight::calcLineShape(const Ref<trovLink>& link) {
  if (!link) return;
  const double x0 = link->foot[0]->loc->x, y0 = link->foot[0]->loc->y;
  const double x1 = link->foot[1]->loc->x, y1 = link->foot[1]->loc->y;
  link->editorPosition->becomes((x0 + x1) / 2, (y0 + y1) / 2);
  linkStyleSegment(link->linkLine, x0, y0, nullptr, nullptr, x1, y1);
  link->linkLine->adjustAsIs(1);
}

void trovLinkCurve::calcLineShape(const Ref<trovLink>& link) {
  if (!link) return;
  const Ref<bPoint>& p0 = link->foot[0]->loc;
  const Ref<bPoint>& p1 = link->foot[1]->loc;
  const double dx = p1->x - p0->x, dy = p1->y - p0->y;
  const double angle = std::atan2(dy, dx);
  const double d = std::sqrt(dx * dx + dy * dy);
  const Ref<bShape>& shape = link->linkLine;
  // In this frame, ends 100 apart put the two points at x -50 and 50, both at y 0.
  linkStyleSegment(shape, -d / 2, 0, link->hPoint[0], link->hPoint[1], d / 2, 0);
  shape->adjust(angle, 1.0, resol);
  const Ref<bPoint>& at = link->loc;
  shape->moveTo(at->x, at->y);
  if (shape->lineTemp.size() == 2) {
    // The turned points are relative to the link's location, so it is added to place the handles
    // on the page.
    const Ref<bPoint> h0 = shape->lineTemp[0]->valH2(), h1 = shape->lineTemp[1]->valH1();
    const std::array<Ref<trovHandle>, 2>& handles = link->curveHandles();
    handles[0]->moveTo(h0->x + at->x, h0->y + at->y);
    handles[1]->moveTo(h1->x + at->x, h1->y + at->y);
  }
  // Bounds and label both read the polygon, so they come after the turn and the shift.
  calcLineBounds(link);
  recenterEditorOnShape(link);
}

void trovLinkCurve::recenterEditorOnShape(const Ref<trovLink>& link) {
  if (!link) return;
  const std::vector<double>& poly = link->linkLine->polygon;
  if (poly.size() < 3) return;
  // The index must be odd to land on an x. With 31 points the array holds 63 entries, and k = 31
  // is the x of the 16th point, the middle one; with 4 points it holds 9, and k = 4 moves up to 5,
  // the third point.
  Integer k = Integer(poly.size() - 1) / 2;
  if (k % 2 == 0) k += 1;
  if (size_t(k) + 1 >= poly.size()) return;
  link->editorPosition->becomes(poly[size_t(k)], poly[size_t(k) + 1]);
}

void trovLinkCurve::action(const Ref<uiEvent>&, const Ref<uiSprite>& sprite, const Variant& command,
                           const Ref<bPoint>& point, const Ref<trovLink>& link) {
  if (!link) return;
  const String cmd = command.stringValue();
  if (sameText(cmd, "mUp")) {
    link->recalcAllOtherPositions();
    return;
  }
  const Ref<bShape>& shape = link->linkLine;
  // A line never laid out as a curve has no turned points to drag yet.
  if (shape->lineTemp.size() != 2) calcLineShape(link);
  if (shape->lineTemp.size() != 2) return;
  const Ref<bPoint>& at = link->loc;
  if (sameText(cmd, "mDrag") && point && sprite) {
    if (sprite.get() == static_cast<uiSprite*>(link->hPointHandle[0].get())) {
      link->hPointHandle[0]->moveTo(point->x, point->y);
      shape->lineTemp[0]->setH2(point->x - at->x, point->y - at->y);
    } else if (sprite.get() == static_cast<uiSprite*>(link->hPointHandle[1].get())) {
      link->hPointHandle[1]->moveTo(point->x, point->y);
      shape->lineTemp[1]->setH1(point->x - at->x, point->y - at->y);
    }
  }
  // Undoes the turn made by calcLineShape. With end 1 straight below end 0 the angle is a quarter
  // turn, and a dragged offset of (0, 30) is stored as (30, 0).
  const double angle = linkStyleAngle(link);
  const Ref<bPoint> h0 = shape->lineTemp[0]->valH2(), h1 = shape->lineTemp[1]->valH1();
  beziers::rotate(link->hPoint[0], h0->x, h0->y, -angle);
  beziers::rotate(link->hPoint[1], h1->x, h1->y, -angle);
  shape->calcBezier(resol);
  shape->moveTo(at->x, at->y);
  recenterEditorOnShape(link);
}
