/*
 * Sets its own pressed state and passes the click on to the page.
 */
#include "workshop/manuscript/btnRewo.h"

#include "foundation/generalUtils.h"
#include "workshop/manuscript/plixEditView.h"

btnRewo::btnRewo(const Ref<plixEditView>& page, const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", generalUtils::MU("WORELA"), false, false, nullptr, display,
              generalUtils::MU("ro morel")),
      view(page) {}

void btnRewo::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  // Set before the page shows its dialog; nothing in this class sets it back to 0.
  state = 1;
  if (Ref<plixEditView> page = view.lock()) page->marqRelaShow(ev);
  mustRedraw(ev, 0);
}
