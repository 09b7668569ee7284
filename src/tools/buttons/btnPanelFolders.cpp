/*
 * Builds the folder tab together with the panel it opens, setting the tip and panel before
 * constructorFinish completes the tab.
 */
#include "tools/buttons/btnPanelFolders.h"

#include "foundation/generalUtils.h"
#include "tools/trovFolderNavigPanel.h"

btnPanelFolders::btnPanelFolders()
    : btnToolOfPanel(nullptr, "tool", "ico PAGEVIEW index", true, false, nullptr) {}

Ref<btnPanelFolders> btnPanelFolders::create(const Ref<rollOverDisplayAble>& display) {
  auto tab = make<btnPanelFolders>();
  tab->rollOverText = generalUtils::MU("ro navIndex");
  tab->rollover = display;
  tab->stylesPanel = qelStylePanel::create<trovFolderNavigPanel>();
  tab->constructorFinish(170, 2, nullptr, "TOPTOOLTAB");
  return tab;
}

// Nil when the tab holds no panel or one of another type.
Ref<trovFolderNavigPanel> btnPanelFolders::folderPanel() const {
  return cast<trovFolderNavigPanel>(stylesPanel);
}
