/*
 * Copies a view's state into a place and later hands it to the document to go back there. The snap
 * methods and becomes fill the four fields, and jumpNow passes them on without changing them. They
 * differ in what an absent value does: some keep the old field, others clear it, and jumpNow needs
 * both viewInfo and editCtx.
 */
#include "framework/documents/rrContext.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocWindow.h"
#include "framework/documents/qelDocument.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"

namespace {
// Refills the object the place already has and makes one only when there is none, so the source is
// never shared with the place.
Ref<bGContext> copyOf(const Ref<bGContext>& from, Ref<bGContext> into) {
  if (!into) into = make<bGContext>();
  into->becomes(from);
  return into;
}

Ref<qelList> copyOf(const Ref<qelList>& from, Ref<qelList> into) {
  if (!into) into = make<qelList>();
  into->becomes(from);
  return into;
}

// Makes a new pair each time; from must not be nil.
Ref<bVContext> copyOf(const Ref<bVContext>& from) {
  return make<bVContext>(from->viewID, from->pageID);
}
}  // namespace

void rrContext::snapAllViewState(const Ref<uiEvent>& ev, const Ref<qelView>& view) {
  if (!view) return;
  viewInfo = view->viewInfo();
  // A view without a context or selection leaves the earlier copy in place, whereas a missing
  // editor clears editCtx, and jumpNow then goes nowhere.
  if (view->ctx) ctx = copyOf(view->ctx, ctx);
  if (view->content().selection) sel = copyOf(view->content().selection, sel);
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<uiTextEditor> editor = canvas ? cast<uiTextEditor>(canvas->theEditor) : nullptr;
  editCtx = editor ? make<bEContext>(editor) : nullptr;
}

void rrContext::becomes(const Ref<rrContext>& other) {
  if (!other) return;
  if (other->viewInfo) viewInfo = copyOf(other->viewInfo);
  if (other->ctx) ctx = copyOf(other->ctx, ctx);
  if (other->sel) sel = copyOf(other->sel, sel);
  if (other->editCtx) {
    if (!editCtx) editCtx = make<bEContext>();
    editCtx->becomes(other->editCtx);
  }
}

// Unlike becomes, an absent value here clears its field, so nothing of an earlier place survives.
void rrContext::snapThese(const Ref<qelView>& view, const Ref<bGContext>& gctx, const Ref<qelList>& list,
                          const Ref<bEContext>& ectx) {
  viewInfo = view ? view->viewInfo() : nullptr;
  ctx = gctx ? copyOf(gctx, ctx) : nullptr;
  sel = list ? copyOf(list, sel) : nullptr;
  if (ectx) {
    editCtx = make<bEContext>();
    editCtx->becomes(ectx);
  } else {
    editCtx = nullptr;
  }
}

void rrContext::snapThisTextLocations(const Ref<uiTextEditor>& editor, const Ref<textLocator>& start,
                                      const Ref<textLocator>& end) {
  if (!editCtx) editCtx = make<bEContext>();
  editCtx->ed = editor;
  // A nil start keeps the beginning that was there before.
  if (start) editCtx->chBegin->becomes(start);
  if (end) {
    editCtx->chEnd->becomes(end);
  } else {
    // A caret: no end to the selection.
    editCtx->chEnd->inactive = true;
  }
}

void rrContext::jumpNow(const Ref<uiEvent>& ev) {
  if (editCtx && !trace::PUTTRACEOFF) editCtx->dump();
  // Every owner fills both before its button can be clicked; a place without them goes nowhere.
  if (!viewInfo || !editCtx) return;
  Ref<qelDocument> doc = undos::getDocument(ev);
  // The view is named by its numbers, not by a reference, so the place does not keep it alive; ctx
  // and sel may be nil here.
  if (!doc) return;
  // The document's selection replacement keeps only the objects still on the page.
  doc->viewActivate(viewInfo->viewID, viewInfo->pageID, ctx, sel, editCtx);
}
