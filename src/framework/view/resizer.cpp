/*
 * Turns a drag on one of four corner handles into new bounds for the object the frame surrounds.
 * The handles report through action: a press saves the starting bounds and pointer, each move
 * works out bounds from that saved start, and a release switches the guides off. Working from the
 * start keeps rounding and corrections from piling up from step to step. Handles are placed
 * lazily: a step only marks them stale, and the next draw puts them around the bounds the object
 * accepted.
 */
#include "framework/view/resizer.h"

#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "framework/view/undoResize.h"
#include "graphics/gridSystem.h"
#include "platform/Strings.h"

namespace {}  // namespace

Ref<resizer> resizer::create(const Ref<resizABLE>& o, const Ref<qelView>& vv) {
  auto frame = make<resizer>();
  frame->o = o;
  frame->vv = vv;
  frame->margin = 8;
  for (auto& handle : frame->defHandles) handle = make<trovHandle>(frame, 8, 8, 1, nullptr, nullptr);
  frame->initialBounds = make<bRect>();
  frame->tmpBounds = make<bRect>(0, 0, 0, 0);
  frame->xy = make<bPoint>();
  frame->xy2 = make<bPoint>();
  frame->deltaMin = make<bPoint>(0, 0);
  return frame;
}

Integer resizer::indexOf(const Ref<uiSprite>& handle) const {
  for (size_t i = 0; i < defHandles.size(); ++i)
    if (handle && defHandles[i].get() == handle.get()) return Integer(i);
  return -1;
}

void resizer::placeHandles() {
  Ref<resizABLE> object = o.lock();
  Ref<bRect> b = object ? object->getBounds() : Ref<bRect>();
  if (!b) return;
  // Each handle is set by its top-left corner, hence the half size s. With width 8 and margin 8,
  // an object at x 100 and 50 wide gets handles at 88 and 154, centred on 92 and 158.
  const double s = toInteger(defHandles[0]->width / 2.0);
  const double m = margin;
  const double left = b->x() - m - s;
  const double right = b->x() + b->w() + m - s;
  const double top = b->y() - m - s;
  const double bottom = b->y() + b->h() + m - s;
  defHandles[0]->moveTo(left, top);
  defHandles[1]->moveTo(right, top);
  defHandles[2]->moveTo(right, bottom);
  defHandles[3]->moveTo(left, bottom);
  handlesArePositionned = true;
}

void resizer::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!handlesArePositionned) placeHandles();
  // An object that is not a qelObject has no selection to ask, so its frame is drawn.
  if (auto object = cast<qelObject>(o.lock()); object && !object->selected()) return;
  for (const Ref<trovHandle>& handle : defHandles) handle->draw(ev, view, finder);
}

void resizer::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  auto handle = cast<trovHandle>(sender);
  if (!handle) return;
  const String c = command.stringValue();
  // The handle sends "mUP" for a release, which an exact comparison with "mUp" would miss.
  if (sameText(c, "mDown"))
    handleDown(ev);
  else if (sameText(c, "mDrag"))
    handleDrag(ev, handle);
  else if (sameText(c, "mUp"))
    handleUp(ev);
}

void resizer::handleDown(const Ref<uiEvent>& ev) {
  Ref<resizABLE> object = o.lock();
  Ref<bRect> b = object ? object->getBounds() : Ref<bRect>();
  initialBounds = make<bRect>();
  if (b) initialBounds->becomes(b);
  Ref<bPoint> least = object ? object->getMinimalDimensions() : Ref<bPoint>();
  // An object 100 by 60 whose minimum is 20 by 10 gives (-80, -50), the most each side may lose.
  // When no minimum is given both are 0 and the object can only grow.
  deltaMin =
      make<bPoint>(least ? least->x - initialBounds->w() : 0, least ? least->y - initialBounds->h() : 0);
  xy = make<bPoint>(ev ? ev->mousex : 0, ev ? ev->mousey : 0);
  xy2 = make<bPoint>(xy->x, xy->y);
  dragOnce = false;
  recorded_ = false;
  oldDX = 0;
  oldDY = 0;
}

void resizer::handleDrag(const Ref<uiEvent>& ev, const Ref<trovHandle>& handle) {
  if (!ev || ev->still) return;
  const Integer which = indexOf(handle);
  Ref<resizABLE> object = o.lock();
  Ref<qelView> view = vv.lock();
  if (which < 0 || !object || !view) return;
  xy2 = make<bPoint>(ev->mousex, ev->mousey);
  ui::mouse2world(xy2, view->ctx);
  // The press point is converted once: converting it again at the next step would apply the zoom
  // and scroll twice.
  if (!dragOnce) {
    ui::mouse2world(xy, view->ctx);
    handlePrepareGrid(handle);
    dragOnce = true;
  }
  Integer dx = Integer(std::floor(xy2->x - xy->x));
  Integer dy = Integer(std::floor(xy2->y - xy->y));
  if (dx == oldDX && dy == oldDY) return;
  if (view->theSnapGridIsOn(ev) && view->pickGrid) {
    if (Ref<gridSystem> guides = view->theSnapSystem()) {
      dx = toInteger(guides->adjustDeltaX(view->pickGrid, dx));
      dy = toInteger(guides->adjustDeltaY(view->pickGrid, dy));
    }
  }
  // The growth of each side: the left and top handles grow their sides by moving left and up.
  Integer gx = (which == 0 || which == 3) ? -dx : dx;
  Integer gy = (which == 0 || which == 1) ? -dy : dy;
  // With the lock, the smaller growth serves both sides: handle 0 dragged by (-10, -4) gives
  // growths 10 and 4, and both become 4.
  if (object->isSquare()) {
    if (gx < gy)
      gy = gx;
    else
      gx = gy;
  }
  // A width of 100 with a minimum of 20 has a limit of -80, so a growth of -95 becomes -80.
  if (gx < deltaMin->x) gx = toInteger(deltaMin->x);
  if (gy < deltaMin->y) gy = toInteger(deltaMin->y);
  // Back to movements: for handle 0 or 3 a growth of -80 is a move of 80, so x + 80 and w - 80
  // keep the right edge where it was.
  dx = (which == 0 || which == 3) ? -gx : gx;
  dy = (which == 0 || which == 1) ? -gy : gy;
  oldDX = dx;
  oldDY = dy;
  const double x = initialBounds->x();
  const double y = initialBounds->y();
  const double w = initialBounds->w();
  const double h = initialBounds->h();
  switch (which) {
    case 0:
      tmpBounds->becomes(x + dx, y + dy, w - dx, h - dy);
      break;
    case 1:
      tmpBounds->becomes(x, y + dy, w + dx, h - dy);
      break;
    case 2:
      tmpBounds->becomes(x, y, w + dx, h + dy);
      break;
    default:
      tmpBounds->becomes(x + dx, y, w - dx, h + dy);
      break;
  }
  // The entry is made before the first step that proposes other bounds than those of mouse-down, so a
  // drag that never changes the size leaves the history as it was.
  if (!recorded_ && (dx != 0 || dy != 0)) {
    prepareUndoResize(ev);
    recorded_ = true;
  }
  // tmpBounds is filled afresh from the mouse-down bounds at each step, so whatever the object
  // corrects in it is not carried into the next.
  object->adjustDimensions(ev, tmpBounds);
  handlesArePositionned = false;
  mustRedraw(ev, 0);
}

Ref<bPoint> resizer::snapCorner(Integer index) const {
  const double x = initialBounds->x();
  const double y = initialBounds->y();
  const double w = initialBounds->w();
  const double h = initialBounds->h();
  switch (index) {
    case 0:
      return make<bPoint>(x, y);
    case 1:
      return make<bPoint>(x + w, y);
    case 2:
      return make<bPoint>(x + w, y + h);
    default:
      return make<bPoint>(x, y + h);
  }
}

void resizer::handlePrepareGrid(const Ref<trovHandle>& handle) {
  Ref<qelView> view = vv.lock();
  if (!view) return;
  view->toolSelectPrepareGridlock(nullptr, 0, snapCorner(indexOf(handle)));
  if (Ref<gridSystem> guides = view->theSnapSystem()) guides->isActive = true;
}

void resizer::handleUp(const Ref<uiEvent>&) {
  if (Ref<qelView> view = vv.lock())
    if (Ref<gridSystem> guides = view->theSnapSystem()) guides->isActive = false;
  if (!dragOnce) trace::put("handle didn't moved finally!");
}

void resizer::prepareUndoResize(const Ref<uiEvent>& ev) {
  Ref<qelView> view = vv.lock();
  Ref<resizABLE> object = o.lock();
  if (!view || !object) return;
  // The view is the record's owner, so undoing it comes back to the view's undoRSZ. The bounds are
  // those of mouse-down, so one undo takes back the whole drag.
  auto record = make<undoResize>(Ref<undoABLE>(view), object, initialBounds);
  record->snapView(ev, view);
  record->undoDescription = generalUtils::MU("undoResize");
  undos::doAdd(ev, record);
}
