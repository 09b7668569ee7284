/*
 * Handles the whole click inside the press: the button is released, the current tool parked, the
 * button set to its pressed state, and the page asked to show the menu beside it.
 */
#include "workshop/manuscript/btnMenuElastickers.h"

#include "canvas/theTools.h"
#include "foundation/bPoint.h"
#include "foundation/generalUtils.h"
#include "tools/delegateToolChanger.h"
#include "tools/qelToolUtils.h"
#include "workshop/manuscript/plixEditView.h"

btnMenuElastickers::btnMenuElastickers(const Ref<plixEditView>& page, const Ref<rollOverDisplayAble>& display)
    : btnTool(qelToolUtils::delegateChanger, "tool", "ico ELASMENU", true, false, nullptr, display,
              generalUtils::MU("ro elas?")),
      view(page) {
  toolRepresented = theTools::isToolRegistered(qelToolUtils::theToolElasticker);
}

bool btnMenuElastickers::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  btnTool::mouseUp(ev, ev);
  theTools::temporaryNone();
  state = 1;
  Ref<plixEditView> page = view.lock();
  if (!page) {
    // A page gone leaves no menu to answer: the tool comes back at once.
    theTools::temporaryBack();
    state = 0;
    return false;
  }
  // With loc at 100, 40 the menu opens at 96, 50; a button without a place yet counts as 0, 0.
  const Integer x = loc ? loc->xi() : 0, y = loc ? loc->yi() : 0;
  return page->popupShow(ev, double(x - 4), double(y + 10));
}
