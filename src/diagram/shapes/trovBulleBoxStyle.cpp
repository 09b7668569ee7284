/*
 * Shapes the speech bubble and sets its hooks. The outline follows the size it is given, but the
 * hooks are computed from the box's bounds, so those must be saved first.
 */
#include "diagram/shapes/trovBulleBoxStyle.h"

#include "foundation/beziers.h"

void trovBulleBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 8);
}

void trovBulleBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  beziers::changeToBulle(box->boxShape, w, h);
  box->boxShape->adjust(0.0, 1.0, 20);
}

void trovBulleBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 8);
  const Ref<bRect>& r = box->bounds;
  const double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  std::vector<Ref<bPoint>>& k = box->PRIVhooks;
  k[1]->becomes(x + w / 2, y);
  // The tail's tip lies below the frame: for a 100 x 40 frame at (0, 0) it is (40, 48).
  k[2]->becomes(x + w / 2 - w / 10, y + h + h / 5);
  k[3]->becomes(x, y + h / 2);
  k[4]->becomes(x + w, y + h / 2);
  k[5]->becomes(x + w / 10, y + h / 10);
  k[6]->becomes(x + w - w / 10, y + h / 10);
  k[7]->becomes(x + w - w / 10, y + h - h / 10);
  k[8]->becomes(x + w / 10, y + h - h / 10);
  // Automatic links from below attach to the tail's tip, the other sides to their middles.
  box->PRIVautoHooks[1] = 1;
  box->PRIVautoHooks[2] = 4;
  box->PRIVautoHooks[3] = 2;
  box->PRIVautoHooks[4] = 3;
}
