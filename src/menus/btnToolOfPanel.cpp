#include "menus/btnToolOfPanel.h"

#include "canvas/btnGroup.h"
#include "graphics/bGraphics.h"
#include "menus/menuServices.h"
#include "menus/optionalPanel.h"
#include "platform/Strings.h"

void btnToolOfPanel::constructorFinish(Integer w, Integer slot, const Ref<bPoint>& where,
                                       const String& name) {
  tabIcon[0] = menuServices::getToolUnderTabBitmap("0", where, name);
  tabIcon[1] = menuServices::getToolUnderTabBitmap("1", where, name);
  panelWidth = w;
  whichOptPanel = slot;
}

bool btnToolOfPanel::panelShown(const Ref<uiEvent>& ev) {
  if (!stylesPanel) return false;
  Ref<optionalPanelSlot> slot = menuServices::optionalInternalPanel(ev, whichOptPanel);
  return slot && slot->slotPanel() == stylesPanel;
}

void btnToolOfPanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const bool shown = panelShown(ev);
  state = shown ? 1 : 0;
  if (!shown) {
    btnTool::draw(ev, view, finder);
    return;
  }
  // The hit area only; the tab picture and the bare icon make the look.
  btnTool::draw(ev, nullptr, finder);
  if (!view) return;
  Ref<uiBitmap> tab = pressed ? tabIcon[mOver != 0 ? 1 : 0] : tabIcon[0];
  if (tab) tab->draw(ev, view, nullptr, nullptr);
  if (icon[0]) {
    icon[0]->draw(ev, view, nullptr, nullptr);
    Ref<bGContext> ctx = view->Context();
    rollOverX = (ctx ? ctx->sx : 0) + icon[0]->loc()->xi();
  }
}

void btnToolOfPanel::moveTo(Integer x, Integer y) {
  for (const Ref<uiBitmap>& tab : tabIcon)
    if (tab) tab->moveTo(x, y + 5);
  btnTool::moveTo(x, y);
}

void btnToolOfPanel::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant& command) {
  Ref<optionalPanelSlot> slot = menuServices::optionalInternalPanel(ev, whichOptPanel);
  if (!slot) return;
  if (panelShown(ev)) {
    if (command.isString() && sameText(command.stringValue(), "FOCUStoSEARCHFLD")) {
      stylesPanel->justBeenOpened(ev);
    } else {
      slot->setSlotVisible(false);
      slot->setSlotPanel(nullptr);
    }
  } else {
    slot->setSlotVisible(true);
    slot->setSlotDimension(panelWidth);
    slot->setSlotPanel(stylesPanel);
    if (stylesPanel) stylesPanel->justBeenOpened(ev);
  }
  menuServices::synchronizeScrollersOf(ev);
  bringMeFront();
}

void btnToolOfPanel::bringMeFront() {
  if (Ref<btnGroup> row = myGroup.lock()) row->bringToFront(selfRef(this));
}
