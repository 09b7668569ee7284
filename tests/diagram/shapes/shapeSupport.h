/*
 * Turns a shape's flat list of coordinates into points, which the extent and the point search are
 * both worked out from, so only one function knows the list's layout.
 */
#pragma once
// Reading flattened outlines in the shape tests: the polygon's points and its extent.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/bShape.h"

namespace shapeSupport {

inline std::vector<std::pair<double, double>> pointsOf(const Ref<bShape>& shape) {
  std::vector<std::pair<double, double>> out;
  // Slot 0 is skipped, then x and y alternate: 11 slots give five points.
  for (size_t i = 1; i + 1 < shape->polygon.size(); i += 2)
    out.push_back({shape->polygon[i], shape->polygon[i + 1]});
  return out;
}

struct Extent {
  // Inverted limits, so the first point replaces them all; an empty outline keeps them.
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
};

inline Extent extentOf(const Ref<bShape>& shape) {
  Extent e;
  for (auto [x, y] : pointsOf(shape)) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

// The tolerance applies to each axis separately.
inline bool hasPoint(const Ref<bShape>& shape, double x, double y, double tolerance = 1e-6) {
  for (auto [px, py] : pointsOf(shape))
    if (std::abs(px - x) <= tolerance && std::abs(py - y) <= tolerance) return true;
  return false;
}

}  // namespace shapeSupport
