/*
 * Shows, drags and places one end of a link. A press selects the link; the first drag step saves
 * an undo snapshot and sets the link's flyAround, and each step then goes through footDrag, which
 * moves the end, attaches or frees it by what lies under the pointer, and has the link lay itself
 * out. adjustLocation and moveLocation are a pair: one writes the end's relative place into the
 * link's pCentLoc, the other reads it back once the box has moved or changed size. The drop target
 * in couldBeLinked lasts from one step to the next, so a drag must finish with footRelease.
 */
#include "diagram/trovFoot.h"

#include <algorithm>
#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "diagram/undoLink.h"
#include "editing/uiEditor.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "tools/qelToolUtils.h"

namespace {
constexpr double trovFootDisc = 25;

// The fraction of the way from the edge across the side; a side of no length gives its middle, so that
// no division by zero reaches the stored place.
double trovFootFraction(double p, double edge, double side) {
  const double across = std::abs(side);
  if (across == 0 || !std::isfinite(across)) return 0.5;
  // An end at x 130 on a box with its left edge at 100 and a width of 120 gives 30 / 120 = 0.25;
  // moveLocation turns that back into 100 + 0.25 * 120.
  return std::abs(p - edge) / across;
}
}  // namespace

trovFoot::trovFoot(const Ref<trovLink>& link, Integer end) : boss(link), which(end) {}

// Clamping comes before the conversion, so 2.5e7 becomes 1000000 instead of overflowing. A NaN
// passes through the clamp, so mouseDrag tests its offsets first.
Integer trovFoot::wholeUnits(double v) {
  constexpr double farthest = 1e6;
  return toInteger(std::clamp(v, -farthest, farthest));
}

void trovFoot::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>& finder) {
  Ref<trovLink> link = boss.lock();
  // While the link is carried its feet stay out of the finder, so that the pointer meets the box
  // beneath instead of the end it drags.
  if (!finder || (link && link->flyAround)) return;
  finder->setFindColor(selfRef(this));
  finder->fillOval(std::trunc(loc->x - trovFootDisc / 2), std::trunc(loc->y - trovFootDisc / 2), trovFootDisc,
                   trovFootDisc);
}

void trovFoot::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursPick);
  mouseON = true;
}

void trovFoot::mouseLeave(const Ref<uiEvent>&) {
  mouseON = false;
}

void trovFoot::moveTo(double x, double y) {
  loc->becomes(x, y);
}

// boss and the drag state are left alone: the foot goes on answering to its own link.
void trovFoot::becomes(const Ref<trovFoot>& other) {
  if (!other || other.get() == this) return;
  loc->becomes(other->loc);
  which = other->which;
  hookIndex = other->hookIndex;
}

void trovFoot::adjustLocation(const Ref<trovBox>& box, Integer hook) {
  hookIndex = hook;
  if (!box) return;
  // The hook is taken before the fractions are worked out, so that they describe the hook's place
  // and not where the pointer left the end.
  if (hook > 0) loc->becomes(box->hooks(hook));
  Ref<trovLink> link = boss.lock();
  if (!link || which < 0 || which > 1) return;
  const Ref<bPoint>& place = link->pCentLoc[size_t(which)];
  if (Ref<bRect> r = box->getBounds())
    place->becomes(trovFootFraction(loc->x, r->x(), r->w()), trovFootFraction(loc->y, r->y(), r->h()));
  else
    place->becomes(0, 0);
}

void trovFoot::moveLocation(const Ref<trovBox>& box) {
  if (!box) return;
  if (hookIndex >= 1) {
    loc->becomes(box->hooks(hookIndex));
    return;
  }
  Ref<bRect> r = box->getBounds();
  Ref<trovLink> link = boss.lock();
  // Without bounds or a link the fractions cannot be used, and the end falls back to the box's
  // centre.
  if (!r || !link || which < 0 || which > 1) {
    loc->becomes(box->loc);
    return;
  }
  const Ref<bPoint>& place = link->pCentLoc[size_t(which)];
  loc->becomes(r->x() + place->x * r->w(), r->y() + place->y * r->h());
}

// --- The user's drag

void trovFoot::makeDragPoints() {
  if (!xy) xy = make<bPoint>(0, 0);
  if (!xy2) xy2 = make<bPoint>(0, 0);
}

bool trovFoot::mouseDown(const Ref<uiEvent>& ev) {
  Ref<trovLink> link = boss.lock();
  if (link)
    if (Ref<qelView> page = link->myView.lock()) page->selectAddAlone(link);
  mustRedraw(ev, 0);
  const double x = ev ? ev->mousex : 0, y = ev ? ev->mousey : 0;
  makeDragPoints();
  // Both points are still in window coordinates here; the first drag step converts xy, once only,
  // to page coordinates.
  xy->becomes(x, y);
  xy2->becomes(x, y);
  dragOnce = false;
  return true;
}

void trovFoot::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (!evNow || evNow->still) return;
  // A pointer the platform cannot place makes no step.
  if (!std::isfinite(evNow->mousex) || !std::isfinite(evNow->mousey)) return;
  Ref<trovLink> link = boss.lock();
  if (!link) return;
  Ref<qelView> page = link->myView.lock();
  Ref<bGContext> ctx = page ? page->ctx : nullptr;
  makeDragPoints();
  xy2->becomes(evNow->mousex, evNow->mousey);
  ui::mouse2world(xy2, ctx);
  if (!dragOnce) {
    originX = wholeUnits(loc->x);
    originY = wholeUnits(loc->y);
    qelToolUtils::showCursor(evNow, theCursorUTILS::cursPickDrag);
    if (page) {
      // The snapshot has to be taken before footDrag below changes the end and its attachment, or
      // undo would bring back a link already altered.
      auto record = make<undoLink>(Ref<undoABLE>(page));
      record->snapThis(link);
      undos::doAdd(evNow, record);
    }
    link->flyAround = true;
    ui::mouse2world(xy, ctx);
    dragOnce = true;
  }
  // The offset runs from the press, not from the previous step, so rounding does not add up:
  // origin 100, press at 103 and pointer at 120 give 117.
  const double dx = xy2->x - xy->x, dy = xy2->y - xy->y;
  if (std::isfinite(dx) && std::isfinite(dy))
    footDrag(evNow, wholeUnits(originX + dx), wholeUnits(originY + dy));
  mustRedraw(evNow, 0);
}

void trovFoot::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& evNow) {
  if (dragOnce) {
    footRelease(evNow);
    if (Ref<trovLink> link = boss.lock()) link->flyAround = false;
  } else {
    trace::put("trovFoot.mouseUp: pressed without dragging, the link stays as it was");
  }
  mustRedraw(evNow, 0);
}

// --- Moving the end

void trovFoot::footDrag(const Ref<uiEvent>& ev, Integer x, Integer y) {
  Ref<trovLink> link = boss.lock();
  if (link) link->spatialConfig = 0;
  moveTo(x, y);
  footDragOver(ev);
  // Comes last because it works from the place and the attachment set just above.
  if (link) link->recalcIntern(true);
}

void trovFoot::footDragOver(const Ref<uiEvent>& ev) {
  Ref<trovLink> link = boss.lock();
  Ref<qelObject> over = footDragOverIntern(ev);
  if (!link) return;
  if (Ref<trovBox> box = cast<trovBox>(over)) {
    link->footAttach(which, box);
    box->flewedFarMode = link->automaticShortDistMode;
    // The hook taken at the previous step: the one the box draws larger.
    box->flewedFarIndex = hookIndex;
  } else {
    link->footDetach(which);
  }
}

Ref<qelObject> trovFoot::footDragOverIntern(const Ref<uiEvent>& ev) {
  // The old mark goes first, whatever is found next, so that this foot leaves no mark on a box the
  // pointer has left.
  if (couldBeLinked) {
    couldBeLinked->dropOver(false);
    couldBeLinked = nullptr;
  }
  Ref<uiSprite> under = ev ? ev->sp : nullptr;
  if (!under) return nullptr;
  Ref<trovLink> link = boss.lock();
  if (!link) return nullptr;
  Ref<qelObject> candidate = cast<qelObject>(under);
  if (!candidate || !link->objectAccept(candidate)) {
    candidate = nullptr;
    // The text of a box stands for its box.
    if (Ref<uiEditor> editor = cast<uiEditor>(under))
      if (Ref<qelObject> owner = cast<qelObject>(editor->resp.lock()); owner && link->objectAccept(owner))
        candidate = owner;
  }
  if (!candidate) return nullptr;
  couldBeLinked = candidate;
  candidate->dropOver(true);
  return candidate;
}

// Only the mark goes; the attachment made by the last drag step stays.
void trovFoot::footRelease(const Ref<uiEvent>&) {
  if (!couldBeLinked) return;
  couldBeLinked->dropOver(false);
  couldBeLinked = nullptr;
}
