// Returning to the place of an undone change: the document shows the recorded view again and puts
// back its page, zoom and scroll, selection and caret.

#include "canvas/uiCanvas.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undoQEL.h"

namespace winFactory {

void doViewActivate(const Ref<uiEvent>& ev, const Ref<undoQEL>& record) {
  if (!ev || !record) return;
  Ref<uiCanvas> stage = ev->stage.lock();
  auto w = stage ? cast<qelDocWindow>(stage->ParentWindowOfControl()) : nullptr;
  Ref<qelDocument> doc = w ? w->theDocument.lock() : nullptr;
  if (!doc) return;
  // Objects removed since and caret positions beyond the text as it stands now are not put back.
  record->clampPlace();
  doc->viewActivate(record->viewID, record->pageID, record->ctx, record->sel, record->editCtx);
}

}  // namespace winFactory
