#include "diagram/shapes/trovArrowStyle.h"

#include "foundation/bShape.h"
#include "foundation/beziers.h"

namespace {

void arrowStyleTake(const Ref<bShape>& shape, const beziers::controlPoints& points) {
  shape->empty();
  for (const Ref<bPointplex>& p : points) shape->append(p);
}

}  // namespace

void trovArrowStd::calcArrowShape(const Ref<bShape>& shape) {
  beziers::changeToFleche(shape, 14, 8);
}

void trovArrowRhombus::calcArrowShape(const Ref<bShape>& shape) {
  beziers::controlPoints points;
  arrowStyleTake(shape, beziers::changeToRhombus(points, 12, 12));
}

void trovArrowCircle::calcArrowShape(const Ref<bShape>& shape) {
  beziers::controlPoints points;
  arrowStyleTake(shape, beziers::changeToCircle(points, 12, 12));
}
