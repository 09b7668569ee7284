// The link's label filled from the shared menu of relation words.

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "diagram/trovLink.h"
#include "editing/bClipboard.h"
#include "foundation/bGContext.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "menus/btnPopMenu.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "platform/Strings.h"
#include "text/textPresenter.h"

bool trovLink::popupShow(const Ref<uiEvent>& ev, double, double) {
  Ref<menuAnchor> menu = menuButton()->menu;
  if (!ev || !menu || !myEditor) return false;
  // Whole units first, then pixels: the menu's corner lands on the same pixel whatever the fraction.
  Integer x = toInteger(myEditor->topX + myEditor->topW + 1.0);
  Integer y = toInteger(myEditor->topY);
  Ref<uiCanvas> stage = ev->stage.lock();
  if (Ref<bGContext> ctx = stage && stage->theWorld ? stage->theWorld->ctx : nullptr) {
    x = toInteger(mathAndGraphics::world2pixValue(x, ctx->sx, ctx->z));
    y = toInteger(mathAndGraphics::world2pixValue(y, ctx->sy, ctx->z));
  }
  // The menu is shared by every link: the choice must come back to this one.
  menu->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menu->popupShow(ev, x, y);
}

void trovLink::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&, const Ref<menuPopupable>& item) {
  Ref<menuPopupText> word = cast<menuPopupText>(item);
  if (!word) {
    trace::put("trovLink.popupSelect: no relation word chosen");
    return;
  }
  if (!myEditor || !myEditor->src) return;
  auto clip = make<bClipboard>();
  clip->cString = word->myText;
  myEditor->selectAll(ev);
  if (myEditor->clipPaste(ev, clip)) recalcAllOtherPositions();
}
