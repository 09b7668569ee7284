#include "menus/optionalPanel.h"

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"

void optionalPanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                   const Ref<bGraphics>& finder, const Ref<bRect>& area) {
  if (!area) return;
  drawFrame = area;
  drawPrepare(ev, view, finder);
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
