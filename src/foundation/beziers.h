#pragma once
// Turning a point about the origin, and the resolution at which curves are flattened by default.
// Angles are radians from +x towards +y (clockwise on the screen).

#include "foundation/bPoint.h"

namespace beziers {

inline Integer bezierResolutionParDefaut = 0;

Ref<bPoint> rotate(double x, double y, double angle);
// Writes the turned (x, y) into p; p's own coordinates are not read. A nil p throws.
void rotate(const Ref<bPoint>& p, double x, double y, double angle);
Integer BEZIER_RESOLUTION();

}  // namespace beziers
