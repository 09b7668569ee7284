/*
 * Draws a link between two boxes in one press, drag and release. Hovering marks the object under
 * the pointer; the press creates a link that is not yet on the page; the first real drag step
 * fixes end 0 at the press point, and later steps move end 1. The release either inserts the link
 * or, when no drag took place, gives way to the select tool. The dragOnce flag separates these two
 * outcomes, so it must be reset with each gesture.
 */
#include "diagram/toolLink.h"

#include <cmath>

#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "diagram/trovTopoView.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

toolLink::toolLink() : xy(make<bPoint>(0, 0)), xy2(make<bPoint>(0, 0)) {}

bool toolLink::goodView(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>();
  Ref<uiLayer> world = canvas ? canvas->theWorld : nullptr;
  Ref<qelView> page = cast<qelView>(world);
  // Also stored when null, so a page seen earlier is not used by mistake.
  curView = page;
  return page != nullptr;
}

Ref<qelObject> toolLink::giveMeAGoodObject(const Ref<uiSprite>& sprite) {
  if (Ref<qelObject> obj = cast<qelObject>(sprite)) return obj;
  if (Ref<uiEditor> editor = cast<uiEditor>(sprite)) return cast<qelObject>(editor->resp.lock());
  return nullptr;
}

void toolLink::mouseEnter(const Ref<uiEvent>& ev) {
  if (goodView(ev)) {
    currentLinkAutoMode = 1;
    qelToolUtils::showCursor(ev, theCursorUTILS::cursJusteIci);
    Ref<qelObject> over = giveMeAGoodObject(ev->sp);
    Ref<qelObject> before = flyingOver.lock();
    // Marks change only when the pointer reaches another object, and the old mark goes before the
    // new one is set.
    if (over != before) {
      if (before) before->dropOver(false);
      flyingOver = over;
      if (over) {
        over->dropOver(true);
        if (Ref<trovBox> box = cast<trovBox>(over)) {
          if (Ref<trovTopoView> topo = cast<trovTopoView>(curView.lock())) topo->cleanUpFlewed = true;
          // With a mode of 1 or more, trovBox::drawHooks leaves out the hook circles of the
          // hovered box.
          box->flewedFarMode = currentLinkAutoMode;
        }
      }
    }
  }
  mustRedraw(ev, 0);
}

void toolLink::mouseMove(const Ref<uiEvent>& ev) {
  if (cast<trovBox>(flyingOver.lock())) mustRedraw(ev, 0);
}

bool toolLink::mouseDown(const Ref<uiEvent>& ev) {
  if (!goodView(ev)) return false;
  Ref<qelView> page = curView.lock();
  // The box under the press keeps its hover mark until the drag begins.
  flyingOver.reset();
  page->selectClear(ev);
  newLink = trovLink::create(page, nullptr);
  // Both points are still in canvas pixels here; the first real drag step converts the press
  // point.
  xy->becomes(ev->mousex, ev->mousey);
  xy2->becomes(ev->mousex, ev->mousey);
  draggedFoot = newLink->foot[1];
  dragOnce = false;
  mustRedraw(ev, 0);
  return true;
}

void toolLink::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (!evNow || evNow->still) return;
  // A second click of a quick series starts only once the pointer leaves the multiple-click margin round
  // the series' first press. The canvas's flag alone says only that the press fell within it, and stays set
  // for the whole gesture.
  if (!dragOnce && evNow->toleranceForDblClick && evClick &&
      evNow->notMovedEnough(evClick, generalUtils::multipleClickMarge))
    return;
  Ref<qelView> page = curView.lock();
  if (!page || !newLink || !draggedFoot) return;
  // A pointer the platform cannot place makes no step.
  if (!std::isfinite(evNow->mousex) || !std::isfinite(evNow->mousey)) return;
  qelToolUtils::showCursor(evNow, theCursorUTILS::cursPickDrag);
  xy2->becomes(evNow->mousex, evNow->mousey);
  ui::mouse2world(xy2, page->ctx);
  if (!dragOnce) {
    // Converted only once per gesture, since a second conversion would take page units for pixels.
    // xy2 is refilled with pixels at every step, so it is converted every time.
    ui::mouse2world(xy, page->ctx);
    const Ref<trovFoot>& tail = newLink->foot[0];
    // End 0 is dragged to the press point and released there with the press event, before end 1
    // first moves.
    tail->footDrag(evClick, trovFoot::wholeUnits(xy->x), trovFoot::wholeUnits(xy->y));
    tail->footRelease(evClick);
    if (Ref<uiCanvas> canvas = evNow->stage.lock()) canvas->activateEditor(evClick, nullptr, false);
    // Until the release the link only floats over the page and is not one of its objects.
    page->spriteFlotting = newLink;
    newLink->flyAround = true;
    dragOnce = true;
  }
  draggedFoot->footDrag(evNow, trovFoot::wholeUnits(xy2->x), trovFoot::wholeUnits(xy2->y));
  mustRedraw(evNow, 0);
}

void toolLink::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  Ref<qelView> page = curView.lock();
  if (page) page->spriteFlotting = nullptr;
  if (Ref<qelObject> over = flyingOver.lock()) over->dropOver(false);
  // When the page has gone during a drag, neither branch runs and the link is dropped below.
  if (!dragOnce) {
    trace::put("toolLink.mouseUP.....nothing happen (didnt drag enough)");
    if (page) {
      page->toolForce(evNow, theTools::theToolSelecting);
      page->selectClear(evNow);
    }
  } else if (page && newLink) {
    // Only now does the link join the page's objects; end 1 is released after that, and the link
    // stops flying last.
    page->placeNewObject(evNow, newLink);
    if (draggedFoot) draggedFoot->footRelease(evNow);
    newLink->flyAround = false;
  }
  // The tool keeps nothing of the gesture: the link belongs to its page now, or to no one.
  newLink = nullptr;
  draggedFoot = nullptr;
  dragOnce = false;
  mustRedraw(evNow, 0);
}
