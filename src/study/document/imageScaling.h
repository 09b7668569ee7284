#pragma once
// The bounds of a picture's scaling value in each scaling mode (1 width, 2 height, 3 percentage, 4 area),
// as the style panel and the stored values of pictured objects keep them.

#include <algorithm>
#include <cmath>

#include "platform/Object.h"

namespace imageScaling {
// Any other mode takes the area's bounds.
inline void bounds(Integer mode, double& low, double& high) {
  low = 256, high = 250000;
  if (mode == 1 || mode == 2) {
    low = 32, high = 640;
  } else if (mode == 3) {
    low = 1, high = 400;
  }
}
// A stored value the picture can be scaled by: within the mode's bounds, its least for NaN.
inline double saneValue(Integer mode, double value) {
  double low = 0, high = 0;
  bounds(mode, low, high);
  if (std::isnan(value)) return low;
  return std::clamp(value, low, high);
}
}  // namespace imageScaling
