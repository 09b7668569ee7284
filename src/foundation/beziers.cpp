#include "foundation/beziers.h"

#include <cmath>

namespace beziers {

Ref<bPoint> rotate(double x, double y, double angle) {
  Ref<bPoint> p = make<bPoint>();
  rotate(p, x, y, angle);
  return p;
}

void rotate(const Ref<bPoint>& p, double x, double y, double angle) {
  bPoint& out = *p;
  if (angle == 0) {
    out.x = x;
    out.y = y;
    return;
  }
  double theta = std::atan2(y, x);
  double r = std::sqrt(x * x + y * y);
  out.x = r * std::cos(theta + angle);
  out.y = r * std::sin(theta + angle);
}

Integer BEZIER_RESOLUTION() {
  if (bezierResolutionParDefaut == 0) bezierResolutionParDefaut = 100;
  return bezierResolutionParDefaut;
}

}  // namespace beziers
