/*
 * Turns a press into a new plan item and sets the pointer on entry.
 */
#include "workshop/lists/toolElasPlanner.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "tools/qelToolUtils.h"
#include "workshop/lists/plixPlanView.h"

bool toolElasPlanner::mouseDown(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  // The cast is the page test: a null event, a lost stage and another kind of page all end in
  // false.
  Ref<plixPlanView> page = stage ? cast<plixPlanView>(stage->theWorld) : nullptr;
  if (!page) return false;
  page->placeNewElastiPlan(ev);
  return true;
}

void toolElasPlanner::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursElasti);
}
