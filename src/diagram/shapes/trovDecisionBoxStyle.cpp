/*
 * Builds the rhombus and reads the hooks back from its polygon, so the outline must be built and
 * moved before recalcHooks runs.
 */
#include "diagram/shapes/trovDecisionBoxStyle.h"

#include "foundation/beziers.h"
#include "platform/Strings.h"

void trovDecisionBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 4);
}

void trovDecisionBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  // A 100 x 40 frame gives a rhombus of 125 x 50.
  beziers::changeToRhombus(box->boxShape->line, toInteger(1.25 * w), toInteger(1.25 * h));
  box->boxShape->adjust(0.0, 1.0, 1);
}

// The hooks are the vertices of the outline just placed, top first and clockwise.
void trovDecisionBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 4);
  const std::vector<double>& poly = box->boxShape->polygon;
  // Vertex 4 ends at entry 8; with a shorter polygon the hooks stay put.
  if (poly.size() < 9) return;
  for (size_t n = 1; n <= 4; ++n) {
    box->PRIVhooks[n]->becomes(poly[2 * n - 1], poly[2 * n]);
    box->PRIVautoHooks[n] = Integer(n);
  }
}
