/*
 * Makes the one application clipboard on first request and times its exchanges with the system
 * clipboard: a picture snapshot goes out through close, leaving the foreground exports only
 * changed content, and coming back just sets a counter. It also finds the editor that style
 * commands should reach.
 */
#include "editing/uiEditUtils.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/styleABLE.h"

#include "foundation/generalUtils.h"
#include "foundation/picFileUtils.h"
#include "platform/Application.h"

namespace uiEditUtils {

void wire() {
  picFileUtils::pictureToClipboard = [](const Ref<Picture>& pic) {
    Ref<bClipboard> clip = theClipboard();
    // open empties the clipboard, so the picture has to be set after it and before close exports.
    clip->open();
    clip->cPic = pic;
    clip->close();
  };
}

Ref<bClipboard> theClipboard() {
  if (!PRIVclipboard) {
    PRIVclipboard = make<bClipboard>();
    PRIVclipboard->isApplicationClipboard = true;
    // It may hold pictures: they go with the application, not after it.
    if (Application* app = Application::instance()) app->atEnd([] { PRIVclipboard = nullptr; });
  }
  return PRIVclipboard;
}

void applicationActivation() {
  generalUtils::OS9clipboardCheck = 2;
}

void applicationDeactivation() {
  // Reads the pointer itself, because theClipboard() would make a clipboard here.
  if (!PRIVclipboard) return;
  if (PRIVclipboard->changedSinceExchange) PRIVclipboard->setSystemClipboard();
}

Ref<styleABLE> getRealEditorInEdition(const Ref<uiEvent>& ev) {
  if (!ev) return nullptr;
  Ref<uiCanvas> stage = ev->stage.lock();
  if (!stage) return nullptr;
  Ref<focusABLE> editor = stage->theEditor;
  if (editor && editor->isTemporary()) editor = stage->theEditorOnHold;
  if (!editor || editor->isTemporary()) return nullptr;
  return cast<styleABLE>(editor);
}

bool isRealEditorInEdition(const Ref<uiEvent>& ev) {
  return bool(getRealEditorInEdition(ev));
}

}  // namespace uiEditUtils
