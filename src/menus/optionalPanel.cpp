/*
 * Draws a panel into the rectangle its slot hands over, by holding that rectangle in drawFrame for
 * the length of one draw. drawPrepare reads it to choose between the slot's layout and the
 * ordinary button-row layout, so it must be set before and cleared after.
 */
#include "menus/optionalPanel.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "menus/resultListBox.h"

void optionalPanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                   const Ref<bGraphics>& finder, const Ref<bRect>& area) {
  if (!area) return;
  drawFrame = area;
  drawPrepare(ev, view, finder);
  // The fill comes before the widgets, so that their own hit areas lie over the panel's.
  BGF->setFindColor(selfRef(this));
  BGF->fillRect(-outMargeX, -outMargeY, area->w(), area->h(), 0, false);
  uiList::draw(ev, BGV, BGF);
  drawFrame = nullptr;
}

void optionalPanel::drawPrepare(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                const Ref<bGraphics>& finder) {
  if (!drawFrame) {
    btnGroup::drawPrepare(ev, view, finder);
    return;
  }
  prepareCtx(Integer(drawFrame->w()), Integer(drawFrame->h()));
  ctxDraw->add(Integer(drawFrame->x()), Integer(drawFrame->y()));
  BGV->use(view, ctxDraw);
  BGF->use(finder, ctxDraw);
}

bool optionalPanel::mouseDown(const Ref<uiEvent>& ev) {
  trace::put("click on optional panel background");
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->activateEditor(ev, nullptr, true);
  return false;
}

void optionalPanel::justBeenOpened(const Ref<uiEvent>&) {}

bool optionalPanel::resizedSince(const Ref<bRect>& kept, const Ref<bRect>& area) {
  return area && (!kept || kept->w() != area->w() || kept->h() != area->h());
}

void optionalPanel::refitList(Ref<bRect>& kept, const Ref<bRect>& area, const Ref<resultListBox>& list,
                              Integer minHeight) {
  if (!area) return;
  kept = make<bRect>(area->x(), area->y(), area->w(), area->h());
  if (!list) return;
  // With the list at y 60, an area 400 high gives 400 - 60 - 9 = 331; one 150 high gives 81, which
  // a minHeight of 100 raises to 100.
  const Integer h = Integer(area->h()) - Integer(list->viewRect->y()) - 9;
  list->resize(Integer(list->viewRect->w()), std::max<Integer>(h, minHeight));
}
