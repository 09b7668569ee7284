// Scrolling by the bars, the wheel and the page keys, the five zoom steps, the page's ground and
// overlay, and keeping the page centred in the window's free area.

#include <algorithm>

#include "canvas/scrollMetrics.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "store/pGContext.h"

namespace {
// Pixel values become Integers toward zero; an offset a damaged page would need beyond the Integer range
// saturates.
Integer truncated(double v) {
  return toInteger(v);
}
}  // namespace

void qelView::getScrollData(const Ref<scrollMetrics>& metrics, Integer orientation) {
  if (!metrics || !ctx) return;
  Ref<bRect> b = getBounds();
  const double z = ctx->z != 0 ? ctx->z : 1;
  // In Doubles: a stored offset at the end of the Integer range has no opposite among the Integers.
  if (orientation == 0)
    metrics->worldChanged(b->x(), b->w(), -(double(ctx->sx) - interfaceLeftWidth) / z,
                          (double(width) - interfaceLeftWidth - interfaceRightWidth) / z);
  else
    metrics->worldChanged(b->y(), b->h(), -(double(ctx->sy) - interfaceTopHeight) / z,
                          (double(height) - interfaceTopHeight - interfaceBotHeight) / z);
}

void qelView::scrollDirectThumb(const Ref<uiEvent>& ev, double v, Integer orientation) {
  if (!ctx) return;
  Integer sx = ctx->sx;
  Integer sy = ctx->sy;
  if (orientation == 0)
    sx = truncated(interfaceLeftWidth - v * ctx->z);
  else
    sy = truncated(interfaceTopHeight - v * ctx->z);
  scrollTo(ev, sx, sy, false);
}

void qelView::scrollDeltaLine(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& given, Integer count,
                              Integer orientation) {
  Ref<scrollMetrics> metrics = given ? given : viewScrollHelper[orientation == 0 ? 0 : 1];
  if (!metrics) return;
  double k = double(count) * 16 * metrics->factor;
  k = count < 0 ? std::min(-1.0, k) : std::max(1.0, k);
  const double v = metrics->moveThumbBy(truncated(k));
  scrollDirectThumb(ev, v, orientation);
}

void qelView::scrollDeltaPage(const Ref<uiEvent>& ev, const Ref<scrollMetrics>& given, Integer count,
                              Integer orientation) {
  Ref<scrollMetrics> metrics = given ? given : viewScrollHelper[orientation == 0 ? 0 : 1];
  if (!metrics) return;
  const Integer step = (orientation == 0 ? width : height) / 4;
  const Integer k = truncated(double(count) * step * metrics->factor);
  const double v = metrics->moveThumbBy(k);
  scrollDirectThumb(ev, v, orientation);
}

void qelView::zoomDirectSet(const Ref<uiEvent>& ev, Integer step) {
  step = std::clamp<Integer>(step, 0, 4);
  curZoom = step;
  if (ctx) ctx->z = zoomScale[size_t(step)];
  mustRedraw(ev, 0);
}

Integer qelView::zoomDirectGet(bool) {
  const double z = ctx ? ctx->z : 1;
  Integer step = 4;
  for (Integer i = 1; i <= 4; ++i)
    if (z < zoomScale[size_t(i)]) {
      step = i - 1;
      break;
    }
  curZoom = step;
  return step;
}

void qelView::scrollCentered(const Ref<uiEvent>& ev) {
  adjustCentered(ev, true, true);
}

// --- Ground, overlay and centring

void qelView::drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&,
                             bool fill) {
  if (!fill || !view || view->forPrinting || !view->g) return;
  view->g->setForeColor(backgroundColor);
  view->g->FillRect(0, 0, width, height);
}

void qelView::drawOverlay(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!dragOutRect || dragOutRect->undefined()) return;
  if (!ev || !ev->mousedown) {
    dragOutRect->empty();
    return;
  }
  const Integer px = truncated(ev->mousex);
  const Integer py = truncated(ev->mousey);
  // Edges count as inside.
  const bool inside = px >= dragOutRect->x() && px <= dragOutRect->x() + dragOutRect->w() &&
                      py >= dragOutRect->y() && py <= dragOutRect->y() + dragOutRect->h();
  if (inside || !view || !view->g) return;
  view->g->setPenWidth(1);
  view->g->setPenHeight(1);
  view->g->setForeColor(mathAndGraphics::HSB(0, 60, 100));
  view->g->DrawRect(truncated(dragOutRect->x()), truncated(dragOutRect->y()), truncated(dragOutRect->w()),
                    truncated(dragOutRect->h()));
}

void qelView::adjustCentered(const Ref<uiEvent>& ev, bool recentre, bool animate) {
  if (!ctx) return;
  // Only the system's own first centring waits to place the page; the centring button is the pupil's.
  if (!recentre && !ctx->wh) firstShowPending = true;
  if (recentre) firstShowPending = false;
  // The page the program placed, or not placed yet, stays the program's; one the pupil scrolled stays his.
  auto* record = dynamic_cast<pGContext*>(ctx.get());
  const bool placed = record && (!record->offsetsPlaced || record->standsWherePlaced());
  moveCentred(ev, recentre, animate);
  if (!recentre && placed) record->offsetsPlaced = record->offsetsNow();
  if (firstShowPending) {
    firstShownSX = ctx->sx;
    firstShownSY = ctx->sy;
  }
}

void qelView::moveCentred(const Ref<uiEvent>& ev, bool recentre, bool animate) {
  const Integer freeW = width - interfaceLeftWidth - interfaceRightWidth;
  const Integer freeH = height - interfaceTopHeight - interfaceBotHeight;
  Integer tx = 0;
  Integer ty = 0;
  bool move = false;
  if (!recentre && ctx->wh) {
    const Integer dx = truncated((freeW - ctx->wh->x) / 2.0);
    const Integer dy = truncated((freeH - ctx->wh->y) / 2.0);
    ctx->wh->becomes(freeW, freeH);
    if (dx != 0 || dy != 0) {
      tx = truncated(double(ctx->sx) + dx);
      ty = truncated(double(ctx->sy) + dy);
      move = true;
    }
  } else {
    if (ctx->wh)
      ctx->wh->becomes(freeW, freeH);
    else
      ctx->wh = make<bPoint>(freeW, freeH);
    const Integer hx = freeW / 2;
    const Integer hy = freeH / 2;
    if (hx != 0 || hy != 0) {
      tx = hx + interfaceLeftWidth;
      ty = hy + interfaceTopHeight;
      move = true;
    }
  }
  if (!move) return;
  if (animate)
    animScroll(tx, ty);
  else
    scrollTo(ev, tx, ty, false);
}

namespace {
// The offset along one axis that opens the page on its content, which runs from `from` over `extent`
// world units, in the free run of `room` pixels from pixel `start`: the offset as it stands when the
// content shows whole with it, the content centred when it fits, else the page's margin at the start.
Integer openingOffset(Integer offset, double z, double from, double extent, double margin, Integer start,
                      Integer room) {
  const double first = from * z + double(offset);
  const double last = first + extent * z;
  if (extent * z <= double(room)) {
    if (first >= start && last <= double(start) + room) return offset;
    return truncated(double(start) + (double(room) - extent * z) / 2 - from * z);
  }
  return truncated(double(start) - (from - margin) * z);
}
}  // namespace

bool qelView::placeWhenFirstShown(const Ref<uiEvent>& ev, bool lastChance) {
  if (!firstShowPending || !ctx) return false;
  if (ctx->sx != firstShownSX || ctx->sy != firstShownSY) {
    // Scrolled, or given back a place of its own, since: that place stands.
    firstShowPending = false;
    return false;
  }
  const Integer freeW = width - interfaceLeftWidth - interfaceRightWidth;
  const Integer freeH = height - interfaceTopHeight - interfaceBotHeight;
  // A window not laid out yet has no free area to open the page in.
  if (freeW <= 0 || freeH <= 0) return false;
  recalcBounds();
  if (!bounds || bounds->undefined()) {
    // Some pages know their extent only once drawn; a page without content keeps its centring.
    if (lastChance) firstShowPending = false;
    return false;
  }
  firstShowPending = false;
  const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
  Ref<bRect> page = getBounds();
  const double z = ctx->z > 0 ? ctx->z : 1;
  const Integer sx = openingOffset(ctx->sx, z, x, w, x - page->x(), interfaceLeftWidth, freeW);
  const Integer sy = openingOffset(ctx->sy, z, y, h, y - page->y(), interfaceTopHeight, freeH);
  if (sx == ctx->sx && sy == ctx->sy) return false;
  auto* record = dynamic_cast<pGContext*>(ctx.get());
  const bool placed = record && record->standsWherePlaced();
  scrollTo(ev, sx, sy, false);
  if (placed) record->offsetsPlaced = record->offsetsNow();
  return true;
}
