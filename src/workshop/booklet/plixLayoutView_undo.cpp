// Undo and redo of the booklet's layout changes: one record kind for the settings, the pages' styles and
// text positions, and a page's picture. Applying a record puts its values back and answers the reverse.

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "platform/Wait.h"
#include "store/pBitmap.h"
#include "workshop/booklet/layoutPage.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/booklet/undoLayout.h"

Ref<undoContext> plixLayoutView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  if (Ref<undoLayout> r = cast<undoLayout>(record)) return undoApply(ev, r);
  return plixView::undo(ev, record);
}

Ref<undoLayout> plixLayoutView::undoApply(const Ref<uiEvent>& ev, const Ref<undoLayout>& record) {
  if (!record) return nullptr;
  auto reverse = make<undoLayout>(Ref<undoABLE>(selfRef(this)));
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  reverse->phase = record->phase;
  undoBeforeApply(record, reverse);
  if (record->layInfo) {
    infoLayout->becomes(record->layInfo);
    changePhase(ev, 2, record->phase);
  } else if (record->ima) {
    if (!record->pg.empty() && record->pg[0]) {
      Ref<layoutPage> page = record->pg[0];
      if (!page->myImage) page->myImage = make<pBitmap>();
      page->myImage->share(record->ima);
    }
  } else {
    for (size_t i = 0; i < record->pg.size(); ++i) {
      if (const Ref<layoutPage>& page = record->pg[i]) {
        if (i < record->layStyle.size()) page->layStyle = record->layStyle[i];
        if (i < record->txtTop.size()) page->textOnTop = record->txtTop[i];
        page->prepareRect(infoLayout);
      }
      Wait::backgroundYield();
    }
    // The flow and the page blocks follow the styles put back, as they do after a style command.
    if (!record->pg.empty()) changePhase(ev, 2, 2);
  }
  winFactory::doViewActivate(ev, record);
  mustRedraw(ev, 0);
  return reverse;
}

void plixLayoutView::undoBeforeApply(const Ref<undoLayout>& record, const Ref<undoLayout>& reverse) {
  if (!record || !reverse) return;
  if (record->layInfo) {
    reverse->layInfo = make<layoutInfo>(96);
    reverse->layInfo->becomes(infoLayout);
  } else if (record->ima) {
    if (record->pg.empty()) return;
    const Ref<layoutPage>& page = record->pg[0];
    reverse->pg.push_back(page);
    reverse->ima = make<bBitmap>();
    if (page && page->myImage) reverse->ima->share(page->myImage);
  } else {
    for (const Ref<layoutPage>& page : record->pg) {
      if (!page) continue;
      reverse->pg.push_back(page);
      reverse->layStyle.push_back(page->layStyle);
      reverse->txtTop.push_back(page->textOnTop);
      Wait::backgroundYield();
    }
  }
}
