/*
 * Draws a strip of five cells and turns a mouse position into a cell number. draw stores the
 * strip's left edge in realX and locate measures from it, so a draw has to come before a click can
 * be located.
 */
#include "workshop/booklet/btnStylePanel.h"

#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiEvent.h"
#include "foundation/bBitmap.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"

btnStylePanel::btnStylePanel(const Ref<ActionnABLE>& responder) {
  resp = responder;
  ima[0] = uiBitmapLibrary::getAppBmp("ico 5pagesTop");
  ima[1] = uiBitmapLibrary::getAppBmp("ico 5pagesBot");
  topOrBot = 0;
  loc = make<bPoint>(0, 0);
  if (ima[0] && ima[0]->pic) {
    // Both pictures are drawn at the size of the first one.
    width = ima[0]->pic->Width();
    height = ima[0]->pic->Height();
  } else {
    // Without its picture the button keeps the five cells' grid, so that it can still be clicked.
    width = 4 * cellStep + cellWidth;
    height = cellStep;
  }
}

void btnStylePanel::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
}

void btnStylePanel::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Integer x = loc ? Integer(loc->x) : 0, y = loc ? Integer(loc->y) : 0;
  realX = x + Integer(view->sx());
  const Ref<bBitmap>& picture = ima[topOrBot != 0 ? 1 : 0];
  if (picture && picture->pic) view->drawBitmapSXSY(picture, x, y, width, height, 0, 0, width, height);
  winFactory::drawSelectionHalo(view, double(x + cellStep * style + 1), double(y), double(cellWidth),
                                double(height), 0);
  if (!finder) return;
  finder->setFindColor(selfRef(this));
  for (Integer k = 0; k < 5; ++k)
    finder->fillRect(double(x + cellStep * k), double(y), double(cellWidth), double(height), 0, false);
}

Integer btnStylePanel::locate(const Ref<uiEvent>& ev) const {
  Integer d = ev ? Integer(ev->mousex) - realX : 0;
  // With d = 100 the steps give 100, 53 and 6, and 6 is below 40, so the cell is 2. The 7 pixels
  // between two cells count for the right one: 43 becomes -4 and gives cell 1.
  for (Integer k = 0; k < 5; ++k) {
    if (d < cellWidth) return k;
    d -= cellStep;
  }
  return 4;
}

void btnStylePanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  const Integer k = locate(ev);
  if (k == style) return;
  // Stored before the call, so that the responder already reads the new style.
  style = k;
  if (Ref<ActionnABLE> r = resp.lock()) r->action(ev, selfRef(this), Variant());
}
