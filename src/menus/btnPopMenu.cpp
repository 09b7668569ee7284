#include "menus/btnPopMenu.h"

#include "menus/menuAnchor.h"

btnPopMenu::btnPopMenu(const Ref<uiSprite>& responder, const Ref<menuAnchor>& anchor) : menu(anchor) {
  resp = responder;
  loc = make<bPoint>(0, 0);
}

bool btnPopMenu::mouseDown(const Ref<uiEvent>& ev) {
  if (!uiButton::mouseDown(ev)) return false;
  // Pressed and released at once: no pressed look is left and nothing is reported.
  uiButton::mouseUp(ev, ev);
  return tryOpenMenu(ev);
}

void btnPopMenu::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {}

bool btnPopMenu::tryOpenMenu(const Ref<uiEvent>& ev) {
  Ref<menuPopupTriggable> client = cast<menuPopupTriggable>(resp.lock());
  if (client) {
    if (menu) menu->myResp = client;
    if (patchBecauseBadDesign) return client->popupShow(ev, 0, 0);
  }
  if (!menu) return false;
  return menu->popupShow(ev, loc->xi() - 4, loc->yi() + 10);
}
