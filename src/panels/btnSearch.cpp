/*
 * Makes a bare tab and then fills it in: create assigns the rollover and a new trovSearchPanel
 * before it calls constructorFinish, so that call already finds them set.
 */
#include "panels/btnSearch.h"

#include "foundation/generalUtils.h"
#include "panels/trovSearchPanel.h"
#include "study/chrome/trovInterface.h"

btnSearch::btnSearch() : btnToolOfPanel(nullptr, "tool", "ico SEARCH2", true, false, nullptr) {}

Ref<btnSearch> btnSearch::create(const Ref<rollOverDisplayAble>& rollover) {
  auto tab = make<btnSearch>();
  tab->rollOverText = generalUtils::MU("ro findText");
  tab->rollover = rollover;
  tab->stylesPanel = qelStylePanel::create<trovSearchPanel>();
  tab->constructorFinish(225, 3, nullptr, "TOPTOOLTAB");
  return tab;
}
