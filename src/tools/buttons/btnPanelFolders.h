#pragma once
// The toolbar tab of a study window that opens and closes the folder navigation panel in the left side
// slot, 170 pixels wide.

#include "menus/btnToolOfPanel.h"

class rollOverDisplayAble;
class trovFolderNavigPanel;

class btnPanelFolders : public btnToolOfPanel {
 public:
  // Fields only: create builds the tab and its panel.
  btnPanelFolders();
  static Ref<btnPanelFolders> create(const Ref<rollOverDisplayAble>& display);

  // The panel the tab shows.
  Ref<trovFolderNavigPanel> folderPanel() const;
};
