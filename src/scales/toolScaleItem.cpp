#include "scales/toolScaleItem.h"

#include <cmath>

#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bPoint.h"
#include "foundation/theCursorUTILS.h"
#include "scales/trovScaleView.h"

bool toolScaleItem::mouseDown(const Ref<uiEvent>& ev) {
  if (!ev) return false;
  // A press on something is the select tool's, drags and release included.
  if (ev->sp) {
    Ref<uiSprite> selecting = theTools::theToolSelecting;
    ev->target = selecting;
    return selecting && selecting->mouseDown(ev);
  }
  Ref<uiCanvas> canvas = ev->stage.lock();
  Ref<trovScaleView> page = canvas ? cast<trovScaleView>(canvas->theWorld) : nullptr;
  if (!page) return false;
  auto at = make<bPoint>(ev->mousex, ev->mousey);
  ui::mouse2world(at, page->ctx);
  constexpr double farthest = qelView::farthestPosition;
  if (!(std::abs(at->x) <= farthest && std::abs(at->y) <= farthest)) return false;
  page->addItemAt(ev, at->x, at->y);
  return true;
}

void toolScaleItem::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (!ev->sp) {
    if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->cursor(theCursorUTILS::cursElasti);
    return;
  }
  if (Ref<uiSprite> selecting = theTools::theToolSelecting) selecting->mouseEnter(ev);
}

namespace globScale {
Ref<toolScaleItem> theScaleItemCreator() {
  if (!PRIVtheScaleItemCreator) {
    PRIVtheScaleItemCreator = make<toolScaleItem>();
    theTools::registerTool(PRIVtheScaleItemCreator, "-");
  }
  return PRIVtheScaleItemCreator;
}
}  // namespace globScale
