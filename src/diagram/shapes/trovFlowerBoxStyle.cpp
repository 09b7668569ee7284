/*
 * Draws the ornamented frame from two ornaments that the style keeps, and sets hooks from the
 * bounds.
 */
#include "diagram/shapes/trovFlowerBoxStyle.h"

void trovFlowerBoxStyle::initHooks(const Ref<trovBoxStyled>& box) {
  makeHooks(box, 8);
}

void trovFlowerBoxStyle::recalcShape(const Ref<trovBoxStyled>& box, Integer w, Integer h) {
  // Both ornaments are made together, so coin alone tells whether they exist.
  if (coin.empty()) {
    coin = beziers::newFleurCoin(3);
    centre = beziers::newFleurCentre(2);
  }
  beziers::changeToRectangle(box->boxShape->line, coin, centre, w, h);
  box->boxShape->adjust(0.0, 1.0, 20);
}

void trovFlowerBoxStyle::recalcHooks(const Ref<trovBoxStyled>& box) {
  ensureHooks(box, 8);
  placeQuarterHooks(box);
  // Each side uses the first of its two hooks met going clockwise.
  box->PRIVautoHooks[1] = 1;
  box->PRIVautoHooks[2] = 7;
  box->PRIVautoHooks[3] = 4;
  box->PRIVautoHooks[4] = 6;
}
