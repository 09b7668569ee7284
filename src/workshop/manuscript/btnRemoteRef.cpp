/*
 * Sends a click on a saved place either straight to the jump or to the owner's action, with the
 * place as its value.
 */
#include "workshop/manuscript/btnRemoteRef.h"

#include "editing/uiTextEditor.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "study/document/plixDocument.h"
#include "study/records/qelFldText.h"
#include "text/textLocator.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

btnRemoteRef::btnRemoteRef(const Ref<uiSprite>& owner, double side)
    : btnLiCircle(owner, 1, side == 0 ? globNotes::margeHead - 3 : side, "t", 0, -2) {
  isRound = true;
  // Noted once at construction, because the owner is held weakly: an owner that is gone later must
  // not look like a button made without one.
  ownerless = !owner;
  labas = make<rrContext>();
}

void btnRemoteRef::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (!labas) return;
  if (ownerless) {
    labas->jumpNow(ev);
    return;
  }
  // An owner gone takes the place with it.
  if (Ref<uiSprite> owner = resp.lock()) owner->action(ev, selfRef(this), Variant(labas));
}
