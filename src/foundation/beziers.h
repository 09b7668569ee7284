#pragma once
// Turning a point about the origin, and the resolution at which curves are flattened by default.
// Angles are radians from +x towards +y (clockwise on the screen).

#include <vector>

#include "foundation/bPoint.h"
#include "foundation/bPointplex.h"

class bShape;

namespace beziers {

// A bezier path: the anchors in order, each with its optional handles. A closed outline ends with a
// separate point on the first anchor.
using controlPoints = std::vector<Ref<bPointplex>>;

inline Integer bezierResolutionParDefaut = 0;

Ref<bPoint> rotate(double x, double y, double angle);
// Writes the turned (x, y) into p; p's own coordinates are not read. A nil p throws.
void rotate(const Ref<bPoint>& p, double x, double y, double angle);
// The same into two numbers, for the loops that turn many points.
void rotate(double& rx, double& ry, double x, double y, double angle);
Integer BEZIER_RESOLUTION();

// Outline builders. Every outline is centred on the origin (the arrow head has its tip there); y grows
// downwards. The array builders empty the array handed in, fill it and return that same array.
controlPoints& changeToRectangle(controlPoints& points, Integer w, Integer h);
controlPoints& changeToRhombus(controlPoints& points, Integer w, Integer h);
controlPoints& changeToCircle(controlPoints& points, double w, double h);
// An open curve of two points; a nil handle leaves that end without one. The arguments are only read.
controlPoints& changeToSegment(controlPoints& points, const Ref<bPoint>& start,
                               const Ref<bPoint>& startHandle, const Ref<bPoint>& endHandle,
                               const Ref<bPoint>& end);
// The shape builders empty the shape and append the outline's points to it.
void changeToFleche(const Ref<bShape>& shape, double length, double width);
void changeToBulle(const Ref<bShape>& shape, double w, double h);

// A rectangle whose corners are replaced by copies of the corner ornament and whose side centres get a
// copy of the side ornament, each turned to face its own corner or side. Empty ornaments leave the
// corners sharp and the sides plain.
controlPoints& changeToRectangle(controlPoints& points, const controlPoints& corner,
                                 const controlPoints& side, Integer w, Integer h);
// Appends a copy of the path turned by angle (radians) about its origin and moved by (dx, dy); the copy is
// made of new points, so the path itself is never changed.
controlPoints& addShapePath(controlPoints& points, const controlPoints& path, double angle, double dx,
                            double dy);
// Ornaments drawn for the top-right corner (corner) or the middle of the right side (side centre), every
// coordinate divided by d, which must not be 0.
controlPoints newCoinRond(double d);
controlPoints newFleurCoin(Integer d);
controlPoints newFleurCentre(Integer d);

}  // namespace beziers
