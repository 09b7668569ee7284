/*
 * Plays a press as a complete click, releasing the tool button at once, then has the stage's world
 * open its popup, provided that world is a menuPopupTriggable.
 */
#include "planner/btnAddKBmenu.h"

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "foundation/trace.h"
#include "menus/menuPopupTriggable.h"
#include "platform/Strings.h"

bool btnAddKBmenu::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  btnTool::mouseUp(ev, ev);
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  auto client = stage && stage->theWorld
                    ? std::dynamic_pointer_cast<menuPopupTriggable>(stage->theWorld.shared())
                    : nullptr;
  if (!client) {
    trace::put("can't open the menu with current view (stage.theWorld)");
    return false;
  }
  theTools::temporaryNone();
  state = 1;
  // A button centred at (100, 50) asks for the menu at (96, 60).
  return client->popupShow(ev, double(toInteger(loc->x) - 4), double(toInteger(loc->y) + 10));
}
