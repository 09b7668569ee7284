/*
 * Places, draws and reports a small handle. moveTo stores the point and recalcBounds derives from
 * it the rectangle and, for look 2, the outline; draw then paints them on the view and fills a
 * larger hit area on the finder. Mouse calls change the cursor or pass through tell to the owner's
 * action. The owner answers by moving the handle, so a drag by itself leaves loc alone.
 */
#include "framework/view/trovHandle.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/qelObject.h"
#include "graphics/bGraphics.h"

namespace {
// Every handle starts in the same blue: the colour is worked out once.
Color trovHandleColour() {
  static const Color colour = mathAndGraphics::HSB(208, 65, 100);
  return colour;
}
}  // namespace

trovHandle::trovHandle(const Ref<qelObject>& owner, Integer w, Integer h, Integer look,
                       const Ref<MouseCursor>& enterCursor, const Ref<MouseCursor>& dragCursor)
    : bounds(make<bRect>(0, 0, 0, 0)),
      loc(make<bPoint>(0, 0)),
      resp(owner),
      width(w),
      height(h),
      myLook(std::clamp<Integer>(look, 0, 2)),
      myColor(trovHandleColour()),
      mouseEnterCursor(enterCursor ? enterCursor : theCursorUTILS::cursMainOuverte),
      mouseDragCursor(dragCursor ? dragCursor : theCursorUTILS::cursTraine) {}

// Code that writes loc, isCentered or the size directly has to call recalcBounds itself, as draw
// only reads the results.
void trovHandle::moveTo(double x, double y) {
  loc->becomes(x, y);
  recalcBounds();
}

void trovHandle::recalcBounds() {
  double x = loc->x;
  double y = loc->y;
  // Centred at (100, 50), a handle 8 by 8 covers (96, 46) to (104, 54).
  if (isCentered) {
    x -= width / 2.0;
    y -= height / 2.0;
  }
  bounds->becomes(x, y, width, height);
  if (myLook != 2) return;
  // A tag pointing right.
  const Integer t = width / 3;
  const Integer left = Integer(std::trunc(bounds->x()));
  const Integer top = Integer(std::trunc(bounds->y()));
  const Integer right = left + width;
  const Integer bottom = top + Integer(std::trunc(bounds->h()));
  // A tag 12 by 12 at the origin has t = 4 and runs (0, 0), (8, 0), (12, 4), (12, 8), (8, 12), (0,
  // 12).
  poly.clear();
  generalUtils::fastPolygon(poly, 1, left, top);
  generalUtils::fastPolygon(poly, 2, left + 2 * t, top);
  generalUtils::fastPolygon(poly, 3, right, top + t);
  generalUtils::fastPolygon(poly, 4, right, bottom - t);
  generalUtils::fastPolygon(poly, 5, left + 2 * t, bottom);
  generalUtils::fastPolygon(poly, 6, left, bottom);
  // The first point again, since drawPolygon strokes only from point to point and would leave the
  // left side open.
  generalUtils::fastPolygon(poly, 7, left, top);
}

void trovHandle::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (view && view->forPrinting) return;
  if (view) {
    view->setPen(1);
    view->setForeColor(myColor);
    switch (myLook) {
      case 0:
      case 3:
        break;
      case 1:
        view->drawRect(bounds, 0, false);
        break;
      case 2:
        view->drawPolygon(poly, 0);
        break;
      default:
        view->drawOval(bounds->x(), bounds->y(), bounds->w(), bounds->h());
        break;
    }
  }
  if (finder) {
    finder->setFindColor(selfRef(this));
    // Four units more on each side, so an 8 by 8 handle is hit over 16 by 16.
    finder->fillRect(bounds->x() - 4, bounds->y() - 4, bounds->w() + 8, bounds->h() + 8, 0, false);
  }
}

void trovHandle::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>()) canvas->cursor(mouseEnterCursor);
}

bool trovHandle::mouseDown(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>()) canvas->cursor(mouseDragCursor);
  tell(ev, "mDown");
  return true;
}

void trovHandle::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  // The canvas repeats drags while the mouse is held still: the owner hears only real moves.
  if (!evNow || evNow->still) return;
  tell(evNow, "mDrag");
  mustRedraw(evNow, 0);
}

void trovHandle::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  tell(evNow, "mUP");
}

void trovHandle::tell(const Ref<uiEvent>& ev, const char* command) {
  // The reference is weak: once the owner is gone, the message is dropped.
  if (Ref<qelObject> owner = resp.lock()) owner->action(ev, selfRef(this), Variant(String(command)));
}
