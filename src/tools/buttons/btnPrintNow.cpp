/*
 * Sends a click to the shared print action and, before each draw, looks again whether a shown
 * dialog makes the button inactive.
 */
#include "tools/buttons/btnPrintNow.h"

#include "foundation/generalUtils.h"
#include "tools/buttons/toolbarActions.h"
#include "tools/buttons/toolbarButtons.h"

btnPrintNow::btnPrintNow(const Ref<rollOverDisplayAble>& display)
    : btnToolOfPanel(nullptr, "tool", "ico PRINT2", false, false, nullptr, display,
                     generalUtils::MU("ro print")) {}

void btnPrintNow::checkInactive(const Ref<uiEvent>& ev) {
  inactif = toolbarButtons::dialogShown(ev);
}

void btnPrintNow::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Must precede the base draw, so that the look matches the flag just set.
  checkInactive(ev);
  btnToolOfPanel::draw(ev, view, finder);
}

void btnPrintNow::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  toolbarActions::doPrint(ev);
}
