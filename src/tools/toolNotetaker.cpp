#include "tools/toolNotetaker.h"

#include "canvas/theTools.h"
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
  Ref<qelView> view = qelToolUtils::pageViewOf(over);
  if (!view) return;
  // The note goes where the button went down, whatever the pointer did since.
  view->noteApplying(click);
  // Opening the note's text hands the page the text tool; the note tool stays current instead, so that
  // each further click makes another note.
  if (theTools::curTool().get() != this) view->toolForce(over, selfRef(this));
}
