/*
 * Gives a shape the outline of an arrow head. Each head hands takeOutline a builder, which runs
 * only while the style's stored outline is empty; after that a call just copies the stored point
 * references into the shape.
 */
#include "diagram/shapes/trovArrowStyle.h"

#include "foundation/bShape.h"
#include "foundation/beziers.h"

namespace {

// In one step: the points are shared, and the shape keeps room of its own for them.
void arrowStyleTake(const Ref<bShape>& shape, const beziers::controlPoints& points) {
  shape->empty();
  shape->line.assign(points.begin(), points.end());
}

}  // namespace

void trovArrowStyle::takeOutline(const Ref<bShape>& shape, void (*build)(const Ref<bShape>&)) {
  if (outline_.empty()) {
    auto made = make<bShape>();
    build(made);
    // Only the points are kept; the scratch shape the builder worked on is dropped, so the
    // caller's shape never passes through a builder.
    outline_ = std::move(made->line);
  }
  arrowStyleTake(shape, outline_);
}

void trovArrowStd::calcArrowShape(const Ref<bShape>& shape) {
  takeOutline(shape, [](const Ref<bShape>& made) { beziers::changeToFleche(made, 14, 8); });
}

void trovArrowRhombus::calcArrowShape(const Ref<bShape>& shape) {
  takeOutline(shape, [](const Ref<bShape>& made) { beziers::changeToRhombus(made->line, 12, 12); });
}

void trovArrowCircle::calcArrowShape(const Ref<bShape>& shape) {
  takeOutline(shape, [](const Ref<bShape>& made) { beziers::changeToCircle(made->line, 12, 12); });
}
