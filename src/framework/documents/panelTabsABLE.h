#pragma once
// A window chrome whose toolbar holds the search and style panel tabs, which the Edit menu's Find and
// the Special menu's Show Style Panel work.

#include "platform/Object.h"

class btnToolOfPanel;

class panelTabsABLE {
 public:
  virtual ~panelTabsABLE() = default;
  // Nil when the chrome has no such tab.
  virtual Ref<btnToolOfPanel> searchPanelTab() = 0;
  virtual Ref<btnToolOfPanel> stylePanelTab() = 0;
};
