/*
 * A press works out two canvas points, the middle of the page area and the point to bring there,
 * and adds their difference to the page's scroll offsets as the goal of an animated scroll. The
 * tool then takes the page's floating sprite slot, and draw empties that slot once the view
 * reports no pan animation. A weak reference to the page is all that links the press to those
 * later draws.
 */
#include "tools/toolCenter.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "tools/qelToolUtils.h"

toolCenter::toolCenter() : milieuScr(make<bPoint>(0, 0)), targetScr(make<bPoint>(0, 0)) {}

bool toolCenter::mouseDown(const Ref<uiEvent>& ev) {
  trace::put("ToolCentering.mousedown()");
  Ref<qelView> view = qelToolUtils::pageViewOf(ev);
  if (!view) return false;
  curView = view;
  Ref<bGContext> C = view->ctx;
  if (!C) return false;
  auto P = make<bPoint>(0, 0);
  double w = 0, h = 0;
  // The context's own size wins over the canvas size. With a left interface width of 100 and w of
  // 800, the middle falls at x 500.
  if (C->wh) {
    w = C->wh->x;
    h = C->wh->y;
  } else if (Ref<uiCanvas> canvas = ev->stage.lock()) {
    w = canvas->Width();
    h = canvas->Height();
  }
  milieuScr->x = view->interfaceLeftWidth + w / 2;
  milieuScr->y = view->interfaceTopHeight + h / 2;
  targetScr->x = ev->mousex;
  targetScr->y = ev->mousey;
  if (ev->sp) {
    Ref<qelObject> O;
    if (auto o = cast<qelObject>(ev->sp)) {
      O = view->respConcerned(o);
    } else if (auto editor = cast<uiEditor>(ev->sp)) {
      if (auto owner = cast<qelObject>(editor->resp.lock())) O = view->respConcerned(owner);
    }
    if (O) {
      Ref<bPoint> farEnd;
      if (linkFarEnd) {
        // A fresh point is handed over, so milieuScr stays in canvas pixels for the subtraction
        // below.
        Ref<bPoint> Q = mathAndGraphics::pix2world(make<bPoint>(milieuScr->x, milieuScr->y), C);
        farEnd = linkFarEnd(O, Q);
      }
      if (farEnd) {
        P->becomes(farEnd);
      } else if (Ref<bRect> B = O->getBounds()) {
        B->center(P);
      } else if (O->loc) {
        P->becomes(O->loc);
      }
      // P is in page units, so it is converted to pixels before it replaces the pointer position.
      // When no object is found, the pointer position stays the target.
      targetScr->becomes(mathAndGraphics::world2pix(P, C));
    }
  }
  const double dx = milieuScr->x - targetScr->x;
  const double dy = milieuScr->y - targetScr->y;
  trace::put("Panning distance to recentring : " + Str(dx) + ", " + Str(dy));
  // A middle at x 500 and a target at 300 give dx 200, so the content moves 200 pixels to the
  // right.
  view->animScroll(Integer(C->sx + dx), Integer(C->sy + dy));
  view->spriteFlotting = selfRef(this);
  mustRedraw(ev, 0);
  return true;
}

void toolCenter::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {
  // The slot is emptied only while this tool still holds it, so a sprite that has taken it since
  // is left in place.
  if (Ref<qelView> view = curView.lock(); view && !view->panAnimated && view->spriteFlotting.get() == this)
    view->spriteFlotting = nullptr;
}

void toolCenter::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursCenter);
}

void toolCenter::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) {}
