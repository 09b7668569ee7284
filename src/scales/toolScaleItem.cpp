/*
 * Turns a press on a scale page into a new item, once the select tool has had first refusal, and
 * holds the start-up of the one shared tool.
 */
#include "scales/toolScaleItem.h"

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bPoint.h"
#include "foundation/theCursorUTILS.h"
#include "scales/trovScaleView.h"
#include "tools/creationToolPress.h"

bool toolScaleItem::mouseDown(const Ref<uiEvent>& ev) {
  bool taken = false;
  // With no event, taken is still false and the press is answered as not taken.
  if (!ev || creationToolPress::handedToSelecting(ev, taken)) return taken;
  Ref<uiCanvas> canvas = ev->stage.lock();
  // On a canvas whose world is no scale page the cast gives nil, and the press is left untaken.
  Ref<trovScaleView> page = canvas ? cast<trovScaleView>(canvas->theWorld) : nullptr;
  if (!page) return false;
  Ref<bPoint> at = creationToolPress::pagePoint(ev, page->ctx);
  if (!at) return false;
  page->addItemAt(ev, at->x, at->y);
  return true;
}

void toolScaleItem::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (!ev->sp) {
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->cursor(theCursorUTILS::cursElasti);
    return;
  }
  // Over a sprite the select tool handles the hover.
  if (Ref<uiSprite> selecting = theTools::theToolSelecting) selecting->mouseEnter(ev);
}

namespace globScale {
Ref<toolScaleItem> theScaleItemCreator() {
  return PRIVtheScaleItemCreator;
}

void initScaleItemTool() {
  PRIVtheScaleItemCreator = make<toolScaleItem>();
  theTools::registerTool(PRIVtheScaleItemCreator, "-");
}
}  // namespace globScale
