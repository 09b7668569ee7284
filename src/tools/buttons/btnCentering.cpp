/*
 * Passes the button's action on to the page view of the event's canvas, and does nothing when the
 * event, the canvas or the page view is missing.
 */
#include "tools/buttons/btnCentering.h"

#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "framework/view/qelView.h"

btnCentering::btnCentering(const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "mode CENTER", false, false, nullptr, display, generalUtils::MU("ro cent")) {}

void btnCentering::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (Ref<qelView> page = canvas ? cast<qelView>(canvas->theWorld) : nullptr) page->scrollCentered(ev);
}
