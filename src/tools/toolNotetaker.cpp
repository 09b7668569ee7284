#include "tools/toolNotetaker.h"

#include "canvas/uiEvent.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/view/qelView.h"
#include "tools/qelToolUtils.h"

bool toolNotetaker::mouseDown(const Ref<uiEvent>& ev) {
  if (qelToolUtils::pageViewOf(ev)) return true;
  trace::beepError();
  return false;
}

void toolNotetaker::mouseEnter(const Ref<uiEvent>& ev) {
  qelToolUtils::showCursor(ev, theCursorUTILS::cursNote);
}

void toolNotetaker::mouseUp(const Ref<uiEvent>& click, const Ref<uiEvent>& over) {
  // The note goes where the button went down, whatever the pointer did since.
  if (Ref<qelView> view = qelToolUtils::pageViewOf(over)) view->noteApplying(click);
}
