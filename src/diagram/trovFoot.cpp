#include "diagram/trovFoot.h"

#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "diagram/trovBox.h"
#include "diagram/trovLink.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"

namespace {
constexpr double trovFootDisc = 25;

// The fraction of the way from the edge across the side; a side of no length gives its middle, so that
// no division by zero reaches the stored place.
double trovFootFraction(double p, double edge, double side) {
  const double across = std::abs(side);
  if (across == 0 || !std::isfinite(across)) return 0.5;
  return std::abs(p - edge) / across;
}
}  // namespace

trovFoot::trovFoot(const Ref<trovLink>& link, Integer end) : boss(link), which(end) {}

void trovFoot::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>& finder) {
  Ref<trovLink> link = boss.lock();
  if (!finder || (link && link->flyAround)) return;
  finder->setFindColor(selfRef(this));
  finder->fillOval(std::trunc(loc->x - trovFootDisc / 2), std::trunc(loc->y - trovFootDisc / 2), trovFootDisc,
                   trovFootDisc);
}

void trovFoot::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->cursor(theCursorUTILS::cursPick);
  mouseON = true;
}

void trovFoot::mouseLeave(const Ref<uiEvent>&) {
  mouseON = false;
}

void trovFoot::moveTo(double x, double y) {
  loc->becomes(x, y);
}

void trovFoot::becomes(const Ref<trovFoot>& other) {
  if (!other || other.get() == this) return;
  loc->becomes(other->loc);
  which = other->which;
  hookIndex = other->hookIndex;
}

void trovFoot::adjustLocation(const Ref<trovBox>& box, Integer hook) {
  hookIndex = hook;
  if (!box) return;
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
  if (!r || !link || which < 0 || which > 1) {
    loc->becomes(box->loc);
    return;
  }
  const Ref<bPoint>& place = link->pCentLoc[size_t(which)];
  loc->becomes(r->x() + place->x * r->w(), r->y() + place->y * r->h());
}
