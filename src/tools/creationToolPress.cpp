/*
 * Answers a creating tool's two questions about a press: whether a sprite under it passes it to
 * the select tool, and which world point it hit.
 */
#include "tools/creationToolPress.h"

#include <cmath>

#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "framework/view/qelView.h"

namespace creationToolPress {

bool handedToSelecting(const Ref<uiEvent>& ev, bool& taken) {
  taken = false;
  if (!ev || !ev->sp) return false;
  Ref<uiSprite> selecting = theTools::theToolSelecting;
  ev->target = selecting;
  taken = selecting && selecting->mouseDown(ev);
  return true;
}

Ref<bPoint> pagePoint(const Ref<uiEvent>& ev, const Ref<bGContext>& ctx) {
  if (!ev) return nullptr;
  auto at = make<bPoint>(ev->mousex, ev->mousey);
  ui::mouse2world(at, ctx);
  constexpr double farthest = qelView::farthestPosition;
  // Written as a negated test so that a NaN coordinate, which fails any such comparison, is turned
  // away too.
  if (!(std::abs(at->x) <= farthest && std::abs(at->y) <= farthest)) return nullptr;
  return at;
}

}  // namespace creationToolPress
