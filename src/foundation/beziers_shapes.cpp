/*
 * Builds the point lists of simple outlines and small ornaments. The rectangle, rhombus and circle
 * functions write through a pointWriter, which reuses the point objects already in the caller's
 * list; changeToSegment and the two functions that take a bShape start from an emptied target and
 * use fresh points. Closed outlines end with a point at the coordinates of the first. A point's h1
 * is the handle of the curve arriving at it, h2 that of the curve leaving it.
 */
#include <cmath>

#include "foundation/bShape.h"
#include "foundation/beziers.h"
#include "platform/Strings.h"

namespace beziers {

namespace {
Ref<bPointplex> point(double x, double y) {
  return make<bPointplex>(x, y);
}

// The coordinates after a false flag are ignored, so callers pass 0, 0 there.
Ref<bPointplex> point(double x, double y, bool in, double h1x, double h1y, bool out, double h2x, double h2y) {
  Ref<bPointplex> p = make<bPointplex>(x, y);
  if (in) p->setH1(h1x, h1y);
  if (out) p->setH2(h2x, h2y);
  return p;
}

// Rebuilds a list of control points over the points already in it: a box's shape is rebuilt on every
// layout. A point that something else still holds is replaced, never changed.
class pointWriter {
 public:
  // Room for the count of points expected is made at once rather than grown point by point.
  pointWriter(controlPoints& points, size_t expected) : points_(points) { points_.reserve(expected); }
  // Cuts off what a longer earlier list still holds past the points written: a list of 20 points
  // rebuilt as a plain rectangle ends with 5. Until this runs, stale points may remain at the
  // tail.
  ~pointWriter() { points_.resize(n_); }
  pointWriter(const pointWriter&) = delete;
  pointWriter& operator=(const pointWriter&) = delete;

  // The reference is to the list's own slot, so it holds only until a later add makes the vector
  // reallocate.
  const Ref<bPointplex>& add(double x, double y) {
    // A count of 1 means that this list is the sole holder, so no one else sees the change in
    // place.
    if (n_ < points_.size() && points_[n_] && points_[n_].shared().use_count() == 1) {
      const Ref<bPointplex>& p = points_[n_++];
      p->x = x;
      p->y = y;
      // Old handles must go, or a rectangle rebuilt over a circle's points would keep curved
      // sides.
      p->h1 = nullptr;
      p->h2 = nullptr;
      return p;
    }
    if (n_ < points_.size())
      points_[n_] = make<bPointplex>(x, y);
    else
      points_.push_back(make<bPointplex>(x, y));
    return points_[n_++];
  }
  const Ref<bPointplex>& add(double x, double y, bool in, double h1x, double h1y, bool out, double h2x,
                             double h2y) {
    const Ref<bPointplex>& p = add(x, y);
    if (in) p->setH1(h1x, h1y);
    if (out) p->setH2(h2x, h2y);
    return p;
  }
  // The path turned by the angle (radians) and moved by (dx, dy).
  void addPath(const controlPoints& path, double angle, double dx, double dy) {
    double tx = 0, ty = 0;
    // The path must be another list than the one being written, since add changes slots and may
    // reallocate during the loop.
    for (const Ref<bPointplex>& p : path) {
      rotate(tx, ty, p->x, p->y, angle);
      const Ref<bPointplex>& q = add(tx + dx, ty + dy);
      // Handles are absolute positions, not offsets from their point, so they take the same turn
      // and the same shift.
      if (p->h1) {
        rotate(tx, ty, p->h1->x, p->h1->y, angle);
        q->setH1(tx + dx, ty + dy);
      }
      if (p->h2) {
        rotate(tx, ty, p->h2->x, p->h2->y, angle);
        q->setH2(tx + dx, ty + dy);
      }
    }
  }
  // Needs at least one add before it; until then the front is a leftover point or nothing.
  const Ref<bPointplex>& first() const { return points_.front(); }

 private:
  controlPoints& points_;
  size_t n_ = 0;
};
}  // namespace

controlPoints& changeToRectangle(controlPoints& points, Integer w, Integer h) {
  // Dividing by 2.0 keeps the half of an odd size: w = 5, h = 4 gives corners at x = ±2.5, y = ±2.
  double a = w / 2.0, b = h / 2.0;
  {
    pointWriter out(points, 5);
    out.add(a, -b);
    out.add(a, b);
    out.add(-a, b);
    out.add(-a, -b);
    out.add(a, -b);
  }
  return points;
}

controlPoints& changeToRhombus(controlPoints& points, Integer w, Integer h) {
  double a = w / 2.0, b = h / 2.0;
  {
    pointWriter out(points, 5);
    out.add(0, -b);
    out.add(a, 0);
    out.add(0, b);
    out.add(-a, 0);
    out.add(0, -b);
  }
  return points;
}

controlPoints& changeToCircle(controlPoints& points, double w, double h) {
  // The usual ratio of handle length to radius for drawing a quarter circle as one cubic curve.
  // With w = 200 and h = 100, the handles reach about 55.2 along x and 27.6 along y.
  const double k = 0.5522847;
  double a = w / 2, b = h / 2, kx = a * k, ky = b * k;
  {
    pointWriter out(points, 5);
    // The points run round the opposite way to those of the rectangle and the rhombus. The first
    // and last coincide, so each carries just the handle on its own side of the join.
    out.add(0, -b, false, 0, 0, true, -kx, -b);
    out.add(-a, 0, true, -a, -ky, true, -a, ky);
    out.add(0, b, true, -kx, b, true, kx, b);
    out.add(a, 0, true, a, ky, true, a, -ky);
    out.add(0, -b, true, kx, -b, false, 0, 0);
  }
  return points;
}

// A nil handle leaves that end of the segment without one; start and end must not be nil.
controlPoints& changeToSegment(controlPoints& points, const Ref<bPoint>& start,
                               const Ref<bPoint>& startHandle, const Ref<bPoint>& endHandle,
                               const Ref<bPoint>& end) {
  points.clear();
  points.reserve(2);
  Ref<bPointplex> first = point(start->x, start->y);
  if (startHandle) first->setH2(startHandle->x, startHandle->y);
  points.push_back(first);
  Ref<bPointplex> last = point(end->x, end->y);
  if (endHandle) last->setH1(endHandle->x, endHandle->y);
  points.push_back(last);
  return points;
}

void changeToFleche(const Ref<bShape>& shape, double length, double width) {
  shape->empty();
  // The tip lies at the origin and the arrow extends towards negative x, with a notch two thirds
  // of the way back. Length 9 and width 6 give (0, 0), (-9, 3), (-6, 0), (-9, -3), (0, 0).
  double t = toInteger(length / 3), s = toInteger(width / 2);
  shape->append(point(0, 0));
  shape->append(point(-length, s));
  shape->append(point(-2 * t, 0));
  shape->append(point(-length, -s));
  shape->append(point(0, 0));
}

void changeToBulle(const Ref<bShape>& shape, double w, double h) {
  // With w = 100 and h = 50, the body spans x ±50 and y ±25, each rounded corner passes through
  // one point at (±40, ±20), and the tail leaves the edge between x = 6 and -6 to end at (-10,
  // 35). The tail thus goes beyond the height asked for by h / 5.
  double A = w / 2, xa = A - w / 10, xb = A - w / 5, xt = (w / 100) * 6;
  double B = h / 2, ya = B - h / 10, yb = B - h / 5, yt = B + h / 10, ytip = B + h / 5;
  shape->empty();
  shape->append(point(0, -B));
  shape->append(point(xa, -ya, true, xb, -B, true, A, -yb));
  shape->append(point(A, 0));
  shape->append(point(xa, ya, true, A, yb, true, xb, B));
  shape->append(point(xt, B));
  shape->append(point(-w / 10, ytip, true, xt, yt, true, 0, yt));
  shape->append(point(-xt, B));
  shape->append(point(-xa, ya, true, -xb, B, true, -A, yb));
  shape->append(point(-A, 0));
  shape->append(point(-xa, -ya, true, -A, -yb, true, -xb, -B));
  shape->append(point(0, -B));
}

// Appends after the points already there and always makes new ones, so the path's own points are
// never shared with the result.
controlPoints& addShapePath(controlPoints& points, const controlPoints& path, double angle, double dx,
                            double dy) {
  auto place = [&](double x, double y) {
    Ref<bPoint> p = rotate(x, y, angle);
    return std::pair<double, double>(p->x + dx, p->y + dy);
  };
  for (const Ref<bPointplex>& p : path) {
    auto [x, y] = place(p->x, p->y);
    Ref<bPointplex> copy = point(x, y);
    if (p->h1) {
      auto [hx, hy] = place(p->h1->x, p->h1->y);
      copy->setH1(hx, hy);
    }
    if (p->h2) {
      auto [hx, hy] = place(p->h2->x, p->h2->y);
      copy->setH2(hx, hy);
    }
    points.push_back(copy);
  }
  return points;
}

controlPoints& changeToRectangle(controlPoints& points, const controlPoints& corner,
                                 const controlPoints& side, Integer w, Integer h) {
  double a = w / 2.0, b = h / 2.0;
  // Corner and side paths are drawn around the origin for the corner (a, -b) and the side at x =
  // a; each further step adds a quarter turn and moves to the next corner or side. The paths are
  // not scaled to w and h.
  const double cornerX[4] = {a, a, -a, -a}, cornerY[4] = {-b, b, b, -b};
  const double sideX[4] = {a, 0, -a, 0}, sideY[4] = {0, b, 0, -b};
  bool plainCorners = corner.empty(), plainSides = side.empty();
  {
    // Corners of 3 points and sides of 4 need 4 * (3 + 4) + 1 = 29 places; with both paths empty
    // the count is 5.
    pointWriter out(points, 4 * ((plainCorners ? 1 : corner.size()) + side.size()) + 1);
    for (int i = 0; i < 4; ++i) {
      double angle = (i * 90) / 57.29577951308232;
      if (plainCorners)
        out.add(cornerX[i], cornerY[i]);
      else
        out.addPath(corner, angle, cornerX[i], cornerY[i]);
      if (!plainSides) out.addPath(side, angle, sideX[i], sideY[i]);
    }
    // Closes the outline by position only: the closing point gets no handles.
    out.add(out.first()->x, out.first()->y);
  }
  return points;
}

controlPoints newCoinRond(double d) {
  // A larger d gives a smaller ornament, and d must not be 0. With d = 3 the curve goes from (-3,
  // 0) to (0, 3), with handles at (-1, 0) and (0, 1), which rounds off the corner.
  return {point(-9 / d, 0, false, 0, 0, true, -3 / d, 0), point(0, 9 / d, true, 0, 3 / d, false, 0, 0)};
}

controlPoints newFleurCoin(Integer d) {
  // The conversion avoids an integer division: d = 2 gives 7.5, not 7.
  double s = 15 / double(d);
  return {point(-s, 0, false, 0, 0, true, -s, -s), point(0, -s, true, -s, -s, true, s, -s),
          point(s, 0, true, s, -s, true, s, s), point(0, s, true, s, s, false, 0, 0)};
}

controlPoints newFleurCentre(Integer d) {
  // Held as a double for the same reason. With d = 5 the path starts at (0, -3) and ends at (0,
  // 3), bulging towards positive x in between, in the direction in which the rectangle's first
  // side runs.
  double D = d;
  return {point(0, -15 / D, false, 0, 0, true, 0, -40 / D),
          point(0, -5 / D, true, 20 / D, -30 / D, true, 20 / D, -30 / D),
          point(0, 5 / D, true, 20 / D, 30 / D, true, 20 / D, 30 / D),
          point(0, 15 / D, true, 0, 40 / D, false, 0, 0)};
}

}  // namespace beziers
