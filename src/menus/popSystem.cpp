/*
 * Detaches the menu from its canvas and clears its choice before hiding it, so that the close
 * reports no entry.
 */
#include "menus/popSystem.h"

#include "canvas/uiCanvas.h"
#include "menus/menuPopup.h"

namespace popSystem {

void hidePop(const Ref<uiEvent>& ev) {
  if (!ev) return;
  Ref<uiCanvas> stage = ev->stage.lock();
  if (!stage) return;
  Ref<menuPopup> menu = cast<menuPopup>(stage->thePopup);
  if (!menu) return;
  stage->showPopup(nullptr);
  menu->currentSelected = nullptr;
  menu->hide(ev);
  stage->drawRemote();
}

}  // namespace popSystem
