#include "diagram/shapes/trovFlowerBoxStyle.h"

void trovFlowerBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 8);
}

void trovFlowerBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  if (coin.empty()) {
    coin = beziers::newFleurCoin(3);
    centre = beziers::newFleurCentre(2);
  }
  beziers::changeToRectangle(box->boxShape->line, coin, centre, w, h);
  box->boxShape->adjust(0.0, 1.0, 20);
}

void trovFlowerBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 8);
  const Ref<bRect>& r = box->bounds;
  const double x = r->x(), y = r->y(), w = r->w(), h = r->h();
  std::vector<Ref<bPoint>>& k = box->PRIVhooks;
  k[1]->becomes(x + w / 4, y);
  k[2]->becomes(x + 3 * (w / 4), y);
  k[3]->becomes(x + w / 4, y + h);
  k[4]->becomes(x + 3 * (w / 4), y + h);
  k[5]->becomes(x, y + h / 4);
  k[6]->becomes(x, y + 3 * (h / 4));
  k[7]->becomes(x + w, y + h / 4);
  k[8]->becomes(x + w, y + 3 * (h / 4));
  box->PRIVautoHooks[1] = 1;
  box->PRIVautoHooks[2] = 7;
  box->PRIVautoHooks[3] = 4;
  box->PRIVautoHooks[4] = 6;
}
