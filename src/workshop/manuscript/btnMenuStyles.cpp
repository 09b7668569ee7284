/*
 * Works out at each drawing whether the button is active, and on a press parks the current tool
 * and hands a point near the button to the shower callback.
 */
#include "workshop/manuscript/btnMenuStyles.h"

#include <utility>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "framework/objects/qelTextObjectPart.h"
#include "workshop/manuscript/plixPage.h"

btnMenuStyles::btnMenuStyles(const Ref<plixPage>& p, menuShower s, const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "ico STYLE", true, false, nullptr, display, generalUtils::MU("ro styleMenu")),
      page(p),
      shower(std::move(s)) {}

void btnMenuStyles::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  Ref<plixPage> manuscript = page.lock();
  // The focus must be on the very editor object of the page, compared by address, so typing in a
  // note or an elasticker leaves the button inactive.
  const bool editing = stage && !stage->theDialog && manuscript && manuscript->myEditor &&
                       stage->theEditor.get() == static_cast<focusABLE*>(manuscript->myEditor.get());
  // Set before the base draws, so this drawing already has the new value.
  inactif = !editing;
  btnTool::draw(ev, view, finder);
}

bool btnMenuStyles::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  mouseUp(ev, ev);
  theTools::temporaryNone();
  state = 1;
  if (!shower || !loc) return false;
  return shower(ev, double(loc->xi() - 4), double(loc->yi() + 10));
}
