#include "foundation/bShape.h"

#include <algorithm>

#include "foundation/beziers.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Strings.h"

void bShape::adjust(double angle, double scale, Integer resolution) {
  // The adjusted points are reused from one layout to the next, as adjustAsIs does: a shape is laid out
  // again on every change of its box.
  lineTemp.resize(line.size());
  polygon.assign(1, 0.0);
  double tx = 0, ty = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const Ref<bPointplex>& source = line[i];
    if (!lineTemp[i]) lineTemp[i] = make<bPointplex>();
    const Ref<bPointplex>& p = lineTemp[i];
    beziers::rotate(tx, ty, source->x, source->y, angle);
    p->x = tx * scale;
    p->y = ty * scale;
    if (source->h1) {
      beziers::rotate(tx, ty, source->h1->x, source->h1->y, angle);
      p->setH1(tx * scale, ty * scale);
    } else {
      p->h1 = nullptr;
    }
    if (source->h2) {
      beziers::rotate(tx, ty, source->h2->x, source->h2->y, angle);
      p->setH2(tx * scale, ty * scale);
    } else {
      p->h2 = nullptr;
    }
  }
  calcBezier(resolution);
}

void bShape::empty() {
  line.clear();
  polygon.clear();
}

void bShape::calcCurve(const Ref<bPointplex>& a, const Ref<bPointplex>& b, double resolution, bool isLast) {
  addpoly(a);
  // A missing handle is its point itself.
  const double p1x = a->h2 ? a->h2->x : a->x, p1y = a->h2 ? a->h2->y : a->y;
  const double p2x = b->h1 ? b->h1->x : b->x, p2y = b->h1 ? b->h1->y : b->y;
  double t = 0;
  for (Integer k = 1; k <= resolution - 1; ++k) {
    t += 1 / resolution;
    double u = 1 - t;
    polygon.push_back(u * u * u * a->x + 3 * t * u * u * p1x + 3 * t * t * u * p2x + t * t * t * b->x);
    polygon.push_back(u * u * u * a->y + 3 * t * u * u * p1y + 3 * t * t * u * p2y + t * t * t * b->y);
  }
  if (isLast) addpoly(b);
}

void bShape::adjust() {
  adjust(0, 1, beziers::BEZIER_RESOLUTION());
}

void bShape::adjust(double angle) {
  adjust(angle, 1, beziers::BEZIER_RESOLUTION());
}

void bShape::adjust(double angle, double scale) {
  adjust(angle, scale, beziers::BEZIER_RESOLUTION());
}

void bShape::dump() const {
  trace::put("polygon");
  String xs = "x:", ys = "y:";
  for (size_t i = 1; i < polygon.size(); i += 2) xs += Str(polygon[i]) + "   ";
  for (size_t i = 2; i < polygon.size(); i += 2) ys += Str(polygon[i]) + "   ";
  trace::put(xs);
  trace::put(ys);
  trace::put("");
}

void bShape::append(const Ref<bPointplex>& p) {
  line.push_back(p);
}

void bShape::dumpLine(const std::vector<Ref<bPointplex>>& points) const {
  trace::put("The line of the shape ITSELF");
  for (const Ref<bPointplex>& p : points) trace::put("   " + p->toStr());
  trace::put("");
}

void bShape::pointDraw(const Ref<bGraphics>& g) {
  for (const Ref<bPointplex>& p : lineTemp) p->pointDraw(g);
}

void bShape::moveTo(double dx, double dy) {
  for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
    polygon[i] += dx;
    polygon[i + 1] += dy;
  }
}

void bShape::setStamp() {
  privStamp = Microseconds();
}

void bShape::calcBezier(Integer resolution) {
  polygon.assign(1, 0.0);
  bool previousCurved = false;
  size_t n = lineTemp.size();
  // A new shape takes its whole polygon at once, instead of growing it a curve point at a time.
  size_t values = 1;
  for (size_t i = 0; i + 1 < n; ++i) {
    const bool curved = lineTemp[i]->h2 != nullptr || lineTemp[i + 1]->h1 != nullptr;
    const size_t points = curved ? size_t(std::max<Integer>(resolution, 1)) + (i + 2 == n ? 1 : 0)
                                 : (i == 0 || previousCurved ? 2 : 1);
    values += 2 * points;
    previousCurved = curved;
  }
  polygon.reserve(values);
  previousCurved = false;
  for (size_t i = 0; i + 1 < n; ++i) {
    const Ref<bPointplex>& a = lineTemp[i];
    const Ref<bPointplex>& b = lineTemp[i + 1];
    bool curved = a->h2 != nullptr || b->h1 != nullptr;
    if (curved) {
      calcCurve(a, b, double(resolution), i + 2 == n);
    } else {
      if (i == 0 || previousCurved) addpoly(a);
      addpoly(b);
    }
    previousCurved = curved;
  }
}

void bShape::append(const Ref<bPoint>& p) {
  line.push_back(make<bPointplex>(p));
}

void bShape::lineDraw(const Ref<bGraphics>& g) {
  if (line.size() < 2) return;
  g->setPen(1);
  g->setForeColor(RGB(170, 170, 170));
  size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    const Ref<bPointplex>& a = line[i];
    const Ref<bPointplex>& b = line[(i + 1) % n];
    double fx = a->x, fy = a->y;
    if (a->h2) {
      g->drawLine(fx, fy, a->h2->x, a->h2->y, true);
      fx = a->h2->x;
      fy = a->h2->y;
    }
    if (b->h1) {
      g->drawLine(fx, fy, b->h1->x, b->h1->y, true);
      fx = b->h1->x;
      fy = b->h1->y;
    }
    g->drawLine(fx, fy, b->x, b->y, true);
  }
  trace::put("");
}

void bShape::adjustAsIs(Integer resolution) {
  if (line.empty()) return;
  lineTemp.resize(line.size());
  polygon.assign(1, 0.0);
  for (size_t i = 0; i < line.size(); ++i) {
    if (!lineTemp[i]) lineTemp[i] = make<bPointplex>();
    lineTemp[i]->becomes(line[i]);
  }
  calcBezier(resolution);
}

Ref<bShape> bShape::duplicate() const {
  Ref<bShape> copy = make<bShape>();
  for (const Ref<bPointplex>& p : line) {
    Ref<bPointplex> q = make<bPointplex>();
    q->becomes(p);
    copy->line.push_back(q);
  }
  return copy;
}

void bShape::addpoly(const Ref<bPoint>& p) {
  polygon.push_back(p->x);
  polygon.push_back(p->y);
}
