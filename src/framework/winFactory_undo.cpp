// Returning to the place of an undone change. Until the document switches views itself, only the view
// its window shows can be returned to.

#include "canvas/uiCanvas.h"
#include "framework/qelDocument.h"
#include "framework/qelView.h"
#include "framework/undoQEL.h"
#include "framework/undos.h"
#include "framework/winFactory.h"

namespace winFactory {

void doViewActivate(const Ref<uiEvent>& ev, const Ref<undoQEL>& record) {
  if (!record || !undos::getDocument(ev)) return;
  Ref<uiCanvas> stage = ev->stage.lock();
  Ref<qelView> view = stage ? cast<qelView>(stage->theWorld) : nullptr;
  if (!view || view->pID() != record->viewID) return;
  record->clampPlace();
  if (record->pageID != -999) view->setCurrentPage(record->pageID);
  if (record->ctx && view->ctx) view->ctx->becomes(record->ctx);
  if (record->sel) view->selectReplace(record->sel);
  if (record->editCtx && record->editCtx->ed) {
    Ref<uiTextEditor> editor = record->editCtx->ed;
    record->editCtx->apply(editor);
    stage->activateEditor(ev, editor, false);
    // Taking the focus may have moved the caret.
    record->editCtx->apply(editor);
    view->scrollForEditor(ev, nullptr, editor);
  }
  stage->pleaseRedraw(0);
}

}  // namespace winFactory
