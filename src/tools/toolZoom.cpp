/*
 * The press stores the page and the direction, and the release does the work: it finds the page
 * point under the pointer, changes the zoom and scrolls so that this point lands on the same
 * pixel.
 */
#include "tools/toolZoom.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "foundation/bGContext.h"
#include "foundation/theCursorUTILS.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

bool toolZoom::mouseDown(const Ref<uiEvent>& ev) {
  Ref<qelView> view = qelToolUtils::pageViewOf(ev);
  if (!view) return false;
  curView = view;
  if (!view->ctx) return false;
  zoomOUT = ev->optionDown;
  return true;
}

void toolZoom::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, ev->optionDown ? theCursorUTILS::cursZoomOut : theCursorUTILS::cursZoomIn);
}

void toolZoom::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  Ref<qelView> page = curView.lock();
  if (!page || !page->ctx) return;
  Ref<bGContext> ctx = page->ctx;
  const double mx = over->mousex, my = over->mousey;
  const double z = ctx->z != 0 ? ctx->z : 1;
  // The page point under the pointer stays there.
  const double X = (mx - ctx->sx) / z;
  const double Y = (my - ctx->sy) / z;
  const double z2 = zoomOUT ? std::max(0.5, z - 0.125) : std::min(2.0, z + 0.125);
  // The zoom is written before scrollTo, because the offsets below are computed for the new value.
  ctx->z = z2;
  // This equals mx - X * z2. With mx 300, sx 100 and z 1, X is 200; at z2 1.125 the offset becomes
  // 75, and 200 * 1.125 + 75 is 300 again.
  const Integer sx = Integer(std::round((mx / z2 - X) * z2));
  const Integer sy = Integer(std::round((my / z2 - Y) * z2));
  page->scrollTo(over, sx, sy, false);
  mustRedraw(over, 0);
}
