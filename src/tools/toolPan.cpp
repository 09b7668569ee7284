/*
 * A press records the page, its context and its scroll offsets; each drag step then scrolls to
 * those offsets plus the pointer's distance from the press.
 */
#include "tools/toolPan.h"

#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/theCursorUTILS.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

bool toolPan::mouseDown(const Ref<uiEvent>& ev) {
  Ref<qelView> view = qelToolUtils::pageViewOf(ev);
  if (!view) return false;
  curView = view;
  if (!view->ctx) return false;
  ctx = view->ctx;
  ox = ctx->sx;
  oy = ctx->sy;
  justStarting = true;
  qelToolUtils::showCursor(ev, theCursorUTILS::cursPris);
  return true;
}

void toolPan::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursPrends);
}

void toolPan::mouseDrag(const Ref<uiEvent>& click, const Ref<uiEvent>& over) {
  Ref<qelView> page = curView.lock();
  if (over->still || !page) return;
  const Integer dx = Integer(over->mousex - click->mousex);
  const Integer dy = Integer(over->mousey - click->mousey);
  // With ox 40, a press at x 100 and the pointer at 130, the page goes to 70. justStarting is
  // passed as true for the first scroll after a press only.
  page->scrollTo(over, ox + dx, oy + dy, justStarting);
  justStarting = false;
  mustRedraw(over, 0);
}

void toolPan::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  qelToolUtils::showCursor(over, theCursorUTILS::cursPrends);
}
