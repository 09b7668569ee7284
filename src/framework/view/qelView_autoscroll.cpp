// The page scrolls by itself to keep an edited object in sight and while a drag nears an edge of the
// free area. Both work in canvas pixels and move the page at once, without animation.

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "text/textLocator.h"

namespace {
// Room kept between a rectangle brought into sight and the edges of the free area.
constexpr double kEditorMargin = 24;
// The depth into the drag band counts up to this many pixels, each worth two pixels of scrolling.
constexpr double kDragDepthCap = 20;
constexpr double kDragSpeed = 2;

// Moves the page by whole pixels at once; false when there is less than a pixel to move. A damaged page can
// hold an object billions of units away, or at no number at all: an offset that would bring it into sight
// does not fit the view's context, and the page stays where it is.
bool scrollByPixels(qelView& view, const Ref<uiEvent>& ev, double dx, double dy) {
  const Ref<bGContext>& ctx = view.ctx;
  if (!fitsInteger(ctx->sx + dx) || !fitsInteger(ctx->sy + dy)) return false;
  if (std::floor(dx) == 0 && std::floor(dy) == 0) return false;
  view.scrollTo(ev, toInteger(ctx->sx + dx), toInteger(ctx->sy + dy), false);
  return true;
}
}  // namespace

bool qelView::scrollForEditor(const Ref<uiEvent>& ev, const Ref<bRect>& area, const Ref<uiEditor>& editor) {
  if (!ctx || width == 0 || height == 0) return false;
  Ref<bRect> r = area ? area : (editor ? editor->getBounds() : Ref<bRect>());
  if (!r) return false;
  if (!tempB) tempB = make<bRect>();
  tempB->becomes(r);
  mathAndGraphics::world2pixRect(tempB, ctx);
  const double px = tempB->x();
  const double py = tempB->y();
  const double pw = tempB->w();
  const double ph = tempB->h();

  double cx = px + pw / 2;
  double cy = py + ph / 2;
  if (Ref<textLocator> caret = editor ? editor->caret() : Ref<textLocator>()) {
    cx = mathAndGraphics::world2pixValue(editor->topX + caret->x, ctx->sx, ctx->z);
    cy = mathAndGraphics::world2pixValue(editor->topY + caret->y + caret->h / 2, ctx->sy, ctx->z);
  }
  auto text = cast<uiTextEditor>(editor);
  const bool keepCentred = text && text->specialKeepCaretCenteredY;

  const double left = interfaceLeftWidth;
  const double top = interfaceTopHeight;
  const double right = width - interfaceRightWidth;
  const double bottom = height - interfaceBotHeight;
  const double l = left + kEditorMargin;
  const double rr = right - kEditorMargin;
  const double t = top + kEditorMargin;
  const double b = bottom - kEditorMargin;

  double dx = 0;
  if (pw <= right - left) {
    // The right edge first: an area wider than the band ends with its right edge at the band.
    if (px + pw > rr)
      dx = rr - (px + pw);
    else if (px < l)
      dx = l - px;
  } else if (!(l < cx && cx < rr)) {
    dx = (left + right) / 2 - cx;
  }
  double dy = 0;
  if (ph <= bottom - top) {
    if (py + ph > b)
      dy = b - (py + ph);
    else if (py < t)
      dy = t - py;
  } else if (keepCentred || !(t < cy && cy < b)) {
    dy = (top + bottom) / 2 - cy;
  }
  return scrollByPixels(*this, ev, dx, dy);
}

bool qelView::scrollForDragging(const Ref<uiEvent>& ev) {
  if (!ctx || width == 0 || height == 0 || !ev) return false;
  const double left = interfaceLeftWidth;
  const double top = interfaceTopHeight;
  const double right = width - interfaceRightWidth;
  const double bottom = height - interfaceBotHeight;
  if (!dragOutRectStop) dragOutRectStop = make<bRect>();
  if (!dragOutRect) dragOutRect = make<bRect>();
  dragOutRectStop->becomes(left, top, right - left, bottom - top);
  const double m = winFactory::margeDragOut;
  const double l = left + m;
  const double r = right - m;
  const double t = top + m;
  const double b = bottom - m;
  dragOutRect->becomes(l, t, r - l, b - t);

  const double x = ev->mousex;
  const double y = ev->mousey;
  // Edges count as inside; out over the chrome or out of the window the scrolling stops.
  if (x < left || x > right || y < top || y > bottom) {
    trace::put("qelView.scrollForDragging: the pointer is outside the page (" + Str(x) + ", " + Str(y) + ")");
    return false;
  }
  double dx = 0;
  if (x < l)
    dx = kDragSpeed * std::min(kDragDepthCap, l - x);
  else if (x > r)
    dx = kDragSpeed * std::max(-kDragDepthCap, r - x);
  double dy = 0;
  if (y < t)
    dy = kDragSpeed * std::min(kDragDepthCap, t - y);
  else if (y > b)
    dy = kDragSpeed * std::max(-kDragDepthCap, b - y);
  return scrollByPixels(*this, ev, dx, dy);
}
