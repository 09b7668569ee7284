/*
 * Releases the button within its own press, parks the current tool and passes the page a point
 * near the button for its task menu.
 */
#include "workshop/manuscript/btnMenuTask.h"

#include "canvas/theTools.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "workshop/lists/plixWPview.h"

btnMenuTask::btnMenuTask(const Ref<plixWPview>& page, const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "ico ADDTASK2", false, false, nullptr) {
  view = page;
  rollOverText = generalUtils::MU("ro recMenu");
  rollover = display;
}

bool btnMenuTask::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  btnTool::mouseUp(ev, ev);
  theTools::temporaryNone();
  state = 1;
  Ref<plixWPview> page = view.lock();
  // A button at 60, 20 opens the menu at 56, 30; one without a place counts as 0, 0.
  const Integer x = loc ? loc->xi() : 0, y = loc ? loc->yi() : 0;
  if (!page) {
    // A page gone leaves no menu to answer: the tool comes back at once.
    theTools::temporaryBack();
    state = 0;
    return false;
  }
  return page->popupShow(ev, x - 4, y + 10);
}
