/*
 * Finds which index page can move pages and lets that page open the menu, since the button has
 * none of its own. The decision whether the button is active is renewed at each draw, from the
 * page then on the canvas. The press looks the page up again and places the menu by the button's
 * corner.
 */
#include "tools/buttons/btnMenuTransfer.h"

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/objects/qelList.h"
#include "menus/menuPopupTriggable.h"
#include "study/document/globTROV.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovView.h"

namespace {
Ref<uiLayer> shownPage(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? stage->theWorld : nullptr;
}
}  // namespace

btnMenuTransfer::btnMenuTransfer(const Ref<rollOverDisplayAble>& display)
    : btnTool(nullptr, "tool", "ico menuTRANSFER", false, false, nullptr, display,
              generalUtils::MU("ro menuTRANSFER")) {}

bool btnMenuTransfer::mayMove(const Ref<uiEvent>& ev) const {
  Ref<qelDocument> doc = myDoc.lock();
  // The cast gives null both for an unlinked document and for one that is no study document, so
  // both end in the trace.
  auto* pages = dynamic_cast<globTROV::studyPagesABLE*>(doc.get());
  if (!pages) {
    trace::put("HUH?? btnMenuTransfer.myDoc == NIL ! ! !");
    return false;
  }
  Ref<trovGroupView> top = pages->studyContentIndex();
  // uBound is the last position: a single index gives 0 and is refused, two give 1.
  if (!top || top->content().objects()->uBound() < 1) return false;
  Ref<uiLayer> shown = shownPage(ev);
  // Has to come before the cast below, which the content index would pass too.
  if (!shown || shown == Ref<uiLayer>(top)) return false;
  if (auto index = cast<trovGroupView>(shown)) return index->isSomethingSelected();
  return cast<trovView>(shown) != nullptr;
}

void btnMenuTransfer::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  inactif = !mayMove(ev);
  btnTool::draw(ev, view, finder);
}

bool btnMenuTransfer::mouseDown(const Ref<uiEvent>& ev) {
  if (!btnTool::mouseDown(ev)) return false;
  btnTool::mouseUp(ev, ev);
  Ref<uiLayer> shown = shownPage(ev);
  const double x = (loc ? loc->xi() : 0) - 4;
  const double y = (loc ? loc->yi() : 0) + 10;
  if (auto client = cast<menuPopupTriggable>(shown)) {
    // Changed only once a client is found, so a press that finds none leaves the tool and state
    // alone.
    theTools::temporaryNone();
    state = 1;
    return client->popupShow(ev, x, y);
  }
  if (cast<trovView>(shown)) {
    Ref<qelDocument> doc = myDoc.lock();
    Ref<trovGroupView> index;
    if (auto* deep = dynamic_cast<globTROV::studyCurrentIndexABLE*>(doc.get()))
      index = deep->studyCurrentlyDeep();
    if (auto client = cast<menuPopupTriggable>(index)) {
      theTools::temporaryNone();
      state = 1;
      return client->popupShow(ev, x, y);
    }
  }
  trace::put("can't open the menu with current view (stage.theWorld)");
  return false;
}
