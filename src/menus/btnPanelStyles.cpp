#include "menus/btnPanelStyles.h"

#include "foundation/generalUtils.h"
#include "menus/menuServices.h"
#include "menus/optionalPanel.h"

btnPanelStyles::btnPanelStyles() : btnToolOfPanel(nullptr, "tool", "ico STYLEPAN", true, false, nullptr) {}

Ref<btnPanelStyles> btnPanelStyles::create(const Ref<rollOverDisplayAble>& rollover, const Ref<btnTool>&) {
  auto tab = make<btnPanelStyles>();
  menuServices::registerTexts();
  tab->rollOverText = generalUtils::MU("ro PALETstyle");
  tab->rollover = rollover;
  tab->stylesPanel = menuServices::makeStylePanel();
  tab->constructorFinish(179, 3, nullptr, "TOPTOOLTAB");
  return tab;
}

void btnPanelStyles::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  btnToolOfPanel::action(ev, sender, command);
  if (Ref<fontMenuABLE> panel = cast<fontMenuABLE>(stylesPanel)) panel->initMenuFont();
}
