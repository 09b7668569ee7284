/*
 * Sends toolbar commands either to the hook the application installed or, while that hook is
 * empty, to a plain fallback. For the clipboard the fallback looks at the event's canvas and picks
 * the focused editor before the page view; printing falls back on the event's document.
 */
#include "tools/buttons/toolbarActions.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/clipABLE.h"
#include "editing/uiEditUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/undo/undos.h"
#include "platform/Strings.h"

namespace toolbarActions {

namespace {
Ref<clipABLE> editorTarget(const Ref<uiCanvas>& canvas) {
  return canvas && canvas->theEditor ? cast<clipABLE>(canvas->theEditor) : nullptr;
}
Ref<clipABLE> viewTarget(const Ref<uiCanvas>& canvas) {
  return canvas && canvas->theWorld ? cast<clipABLE>(canvas->theWorld) : nullptr;
}
}  // namespace

Ref<clipABLE> clipTarget(const Ref<uiEvent>& ev, bool* isEditor) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<clipABLE> target = editorTarget(canvas);
  // Set before the fallback to the view, so false covers both a view target and none.
  if (isEditor) *isEditor = target != nullptr;
  return target ? target : viewTarget(canvas);
}

void doEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard) {
  // The hook gets the clipboard as passed, nil included; the application clipboard is filled in by
  // the plain form.
  if (editClipboard) {
    editClipboard(ev, operation, clipboard);
    return;
  }
  plainEditClipboard(ev, operation, clipboard);
}

void plainEditClipboard(const Ref<uiEvent>& ev, const String& operation, const Ref<bClipboard>& clipboard) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<clipABLE> editor = editorTarget(canvas);
  Ref<clipABLE> view = viewTarget(canvas);
  Ref<clipABLE> target = editor ? editor : view;
  if (!target) {
    trace::put("no clipboard target for " + operation);
    return;
  }
  Ref<bClipboard> clip = clipboard ? clipboard : uiEditUtils::theClipboard();
  if (sameText(operation, "clear")) {
    target->clipClear(ev);
  } else if (sameText(operation, "copy")) {
    target->clipCopy(ev, clip);
  } else if (sameText(operation, "cut")) {
    target->clipCut(ev, clip);
  } else if (sameText(operation, "paste")) {
    // Paste alone may try both: the other operations go just to target, but an editor that returns
    // false here leaves the clip to the view.
    if (editor && editor->clipPaste(ev, clip)) return;
    if (view && view->clipPaste(ev, clip)) return;
    trace::beepError();
  } else if (sameText(operation, "dup")) {
    target->clipDuplicate(ev);
  }
}

void doImportImageAndPaste(const Ref<uiEvent>& ev) {
  if (importImageAndPaste)
    importImageAndPaste(ev);
  else
    trace::beepError();
}

void doPrint(const Ref<uiEvent>& ev) {
  if (printNow) {
    printNow(ev);
    return;
  }
  // An event without a document prints nothing.
  if (Ref<qelDocument> doc = undos::getDocument(ev)) doc->print();
}

}  // namespace toolbarActions
