/*
 * Builds the tabs that link a group of list pages and switches the document to a tab's page when
 * it is clicked. addGroupTabs creates the tabs and hands them to the pages; checkInactive sets
 * inactif, which mouseUp then obeys.
 */
#include "workshop/booklet/plixLiDBnavigView.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undos.h"
#include "framework/view/bVContext.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/plixLiDBView.h"

Ref<plixLiDBnavigView> plixLiDBnavigView::create(const Ref<plixLiDBView>& target, const String& label) {
  auto tab = make<plixLiDBnavigView>();
  tab->Constructor(target, label);
  return tab;
}

void plixLiDBnavigView::Constructor(const Ref<plixLiDBView>& target, const String& label) {
  plixLiDBnavigator::Constructor(Ref<plixLiDBViewABLE>(target), label, -1);
  // -1 stands for the index, the same value checkInactive compares with currentRecIndex. A null
  // target gives the identifier 0.
  swapView = make<bVContext>(target ? target->pID() : 0, -1);
}

void plixLiDBnavigView::checkInactive(const Ref<uiEvent>& ev) {
  Ref<plixLiDBViewABLE> target = resp.lock();
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  const bool shown =
      target && stage && dynamic_cast<plixLiDBViewABLE*>(stage->theWorld.get()) == target.get();
  // shown is false when the target or the stage is gone, so the target is not dereferenced then
  // and the tab stays active.
  inactif = shown && target->currentRecIndex() == -1;
}

void plixLiDBnavigView::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& release) {
  if (inactif) return;
  Ref<uiCanvas> stage = release ? release->stage.lock() : nullptr;
  if (stage) stage->clearFinder();
  if (Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(release)))
    doc->viewActivate(swapView, nullptr, nullptr, nullptr);
}

void plixLiDBnavigView::addGroupTabs(const std::vector<Ref<plixLiDBView>>& pages,
                                     const std::vector<String>& labelKeys) {
  std::vector<Ref<plixLiDBnavigView>> tabs;
  // Stops at the shorter of the two vectors: 4 pages with 3 keys give 3 tabs.
  for (size_t i = 0; i < pages.size() && i < labelKeys.size(); ++i)
    tabs.push_back(create(pages[i], generalUtils::MU(labelKeys[i])));
  for (const Ref<plixLiDBView>& page : pages) {
    if (!page) continue;
    // An existing list of navigators is kept and added to, so calling this twice for one group
    // doubles its tabs. The pages share the same tab objects.
    if (!page->navigators) page->navigators = make<qelList>();
    for (const Ref<plixLiDBnavigView>& tab : tabs) page->navigators->add(tab);
  }
}
