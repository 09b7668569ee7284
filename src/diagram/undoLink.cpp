/*
 * Holds copies of both ends of a link and writes them back on request, finishing with a single
 * recalculation of the link.
 */
#include "diagram/undoLink.h"

#include "diagram/trovBox.h"
#include "diagram/trovFoot.h"
#include "diagram/trovLink.h"
#include "foundation/bPoint.h"

undoLink::undoLink(const Ref<undoABLE>& resp) : undoQEL(resp) {
  xyFoot[0] = make<bPoint>(0, 0);
  xyFoot[1] = make<bPoint>(0, 0);
  pCentLoc[0] = make<bPoint>(0.5, 0.5);
  pCentLoc[1] = make<bPoint>(0.5, 0.5);
}

void undoLink::snapThis(const Ref<trovLink>& link) {
  theLink = link;
  if (!link) return;
  for (size_t i = 0; i < 2; ++i) {
    hookIndex[i] = link->foot[i]->hookIndex;
    xyFoot[i]->becomes(link->xyFoot[i]);
    linkedObjectRef[i] = link->linkedObjectRef[i];
    pCentLoc[i]->becomes(link->pCentLoc[i]);
  }
}

void undoLink::putBack() {
  const Ref<trovLink>& link = theLink;
  if (!link) return;
  // Both feet stand at their recorded places before either end is attached or detached, so neither
  // step works beside a stale end.
  for (size_t i = 0; i < 2; ++i) link->foot[i]->moveTo(xyFoot[i]->x, xyFoot[i]->y);
  for (size_t i = 0; i < 2; ++i) {
    const Integer end = Integer(i);
    if (!linkedObjectRef[i]) {
      link->footDetach(end);
      continue;
    }
    link->foot[i]->hookIndex = hookIndex[i];
    link->footAttach(end, linkedObjectRef[i]);
    // Comes after footAttach, so recalcIntern starts from the recorded place whatever attaching
    // left there.
    link->pCentLoc[i]->becomes(pCentLoc[i]);
  }
  link->recalcIntern(false);
}
