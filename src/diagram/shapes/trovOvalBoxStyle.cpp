#include "diagram/shapes/trovOvalBoxStyle.h"

#include <cmath>
#include <numbers>

#include "foundation/beziers.h"
#include "platform/Strings.h"

void trovOvalBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 8);
  lilbitSmaller = 1.0;
}

// The ellipse with the frame's proportions that passes through its corners has half axes the frame's
// half sides times the square root of 2.
Ref<bRect> trovOvalBoxStyle::extendedBounds(const Ref<bRect>& frame) const {
  const double grow = std::numbers::sqrt2 * lilbitSmaller;
  const double a = frame->w() / 2 * grow, b = frame->h() / 2 * grow;
  const double cx = frame->x() + frame->w() / 2, cy = frame->y() + frame->h() / 2;
  return make<bRect>(cx - a, cy - b, 2 * a, 2 * b);
}

void trovOvalBoxStyle::recalcInternSave(const Ref<bRect>& r, const Ref<trovBoxStyled>& box) {
  const Ref<bRect> e = extendedBounds(r);
  box->bounds->becomes(r);
  recalcShape(box, toInteger(e->w()), toInteger(e->h()));
  box->boxShape->moveTo(e->x() + e->w() / 2, e->y() + e->h() / 2);
  box->bigH = toInteger(std::abs(e->h()));
  box->bigW = toInteger(std::abs(e->w()));
}

void trovOvalBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  beziers::controlPoints points;
  beziers::changeToCircle(points, toInteger(w * lilbitSmaller), toInteger(h * lilbitSmaller));
  box->boxShape->empty();
  for (const Ref<bPointplex>& p : points) box->boxShape->append(p);
  box->boxShape->adjust(0.0, 1.0, 50);
}

// Where the ellipse meets the diagonals of its bounds, (cx +/- a / sqrt 2, cy +/- b / sqrt 2), are the
// frame's corners; the other four hooks end its axes.
void trovOvalBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 8);
  const Ref<bRect> e = extendedBounds(box->bounds);
  const double a = e->w() / 2, b = e->h() / 2;
  const double cx = e->x() + a, cy = e->y() + b;
  const double dx = a / std::numbers::sqrt2, dy = b / std::numbers::sqrt2;
  std::vector<Ref<bPoint>>& k = box->PRIVhooks;
  k[1]->becomes(cx - dx, cy - dy);
  k[2]->becomes(cx, cy - b);
  k[3]->becomes(cx + dx, cy - dy);
  k[4]->becomes(cx + a, cy);
  k[5]->becomes(cx + dx, cy + dy);
  k[6]->becomes(cx, cy + b);
  k[7]->becomes(cx - dx, cy + dy);
  k[8]->becomes(cx - a, cy);
  box->PRIVautoHooks[1] = 2;
  box->PRIVautoHooks[2] = 4;
  box->PRIVautoHooks[3] = 6;
  box->PRIVautoHooks[4] = 8;
}
