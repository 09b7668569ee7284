/*
 * Opens the random-draw dialog belonging to the document the click's event comes from. The
 * handover goes through the static showDialog hook, which has to be set beforehand, and each check
 * before it can end the click.
 */
#include "workshop/draw/btnMagicHat.h"

#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/undo/undos.h"
#include "platform/Modal.h"
#include "study/document/plixDocument.h"
#include "study/records/globPlix.h"

btnMagicHat::btnMagicHat(const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "ico HAZARD", false, false, nullptr) {
  rollOverText = generalUtils::MU("ro haz");
  rollover = display;
}

void btnMagicHat::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (!globPlix::hazardFolder) {
    MsgBox(generalUtils::MU("hazMissing"));
    return;
  }
  auto doc = cast<plixDocument>(undos::getDocument(ev));
  // An event that leads to no plixDocument ends here silently, with neither message nor trace.
  if (!doc) return;
  // Study documents and planners build no dialog: there is nothing to open.
  if (!doc->hazPanel || !showDialog) {
    trace::put("btnMagicHat.action: the document has no random-draw dialog");
    return;
  }
  showDialog(doc->hazPanel, ev);
}
