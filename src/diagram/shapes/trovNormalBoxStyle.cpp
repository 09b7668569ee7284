/*
 * Builds the outlines of the rectangular boxes from a width and height, and places their hooks
 * from the box's bounds. Hooks are numbered from 1, and the auto hook table names one hook for
 * each side: 1 top, 2 right, 3 bottom, 4 left. The bounds must therefore be up to date before the
 * hooks are placed.
 */
#include "diagram/shapes/trovNormalBoxStyle.h"

#include "graphics/bGraphics.h"

void trovNormalBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 12);
}

void trovNormalBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 12);
  const Ref<bRect>& r = box->bounds;
  const double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  std::vector<Ref<bPoint>>& k = box->PRIVhooks;
  // Leaves hooks 9 to 12, the edge middles, to the lines below.
  placeQuarterHooks(box);
  k[9]->becomes(x + w / 2, y);
  k[10]->becomes(x + w / 2, y + h);
  k[11]->becomes(x, y + h / 2);
  k[12]->becomes(x + w, y + h / 2);
  box->PRIVautoHooks[1] = 9;
  box->PRIVautoHooks[2] = 12;
  box->PRIVautoHooks[3] = 10;
  box->PRIVautoHooks[4] = 11;
}

void trovNormalBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  beziers::changeToRectangle(box->boxShape->line, w, h);
  box->boxShape->adjust(0.0, 1.0, 1);
}

void trovRoundRectBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  // Made only once, as the corner does not depend on the size of any box.
  if (coin.empty()) coin = beziers::newCoinRond(0.75);
  beziers::changeToRectangle(box->boxShape->line, coin, beziers::controlPoints(), w, h);
  // The curved corners need 20 steps where straight edges do with one.
  box->boxShape->adjust(0.0, 1.0, 20);
}

void trovUnderlineBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 3);
  isMadeWithBizarreShape = true;
}

void trovUnderlineBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 3);
  const Ref<bRect>& r = box->bounds;
  const double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  box->PRIVhooks[1]->becomes(x, y + h);
  box->PRIVhooks[2]->becomes(x + w / 2, y + h);
  box->PRIVhooks[3]->becomes(x + w, y + h);
  // With no hook on the upper edge, top and left share the left end, while right and bottom share
  // the right end.
  box->PRIVautoHooks[1] = 1;
  box->PRIVautoHooks[2] = 3;
  box->PRIVautoHooks[3] = 3;
  box->PRIVautoHooks[4] = 1;
}

void trovUnderlineBoxStyle::drawBizarreShape(const Ref<uiEvent>&, const Ref<bGraphics>& view,
                                             const Ref<bGraphics>& finder, const Ref<trovBoxStyled>& box) {
  if (!view) return;
  view->paintShape(box->boxShape, finder, 9, true);
  const Ref<bRect>& r = box->bounds;
  // Drawn after the fill, which would otherwise cover half of the rule.
  view->drawLine(r->x(), r->y() + r->h(), r->x() + r->w(), r->y() + r->h(), true);
}
