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
  rotate(out.x, out.y, x, y, angle);
}

void rotate(double& rx, double& ry, double x, double y, double angle) {
  if (angle == 0) {
    rx = x;
    ry = y;
    return;
  }
  double theta = std::atan2(y, x);
  double r = std::sqrt(x * x + y * y);
  rx = r * std::cos(theta + angle);
  ry = r * std::sin(theta + angle);
}

Integer BEZIER_RESOLUTION() {
  if (bezierResolutionParDefaut == 0) bezierResolutionParDefaut = 100;
  return bezierResolutionParDefaut;
}

}  // namespace beziers
