/*
 * Ties each tab to the page it opens and compares that page's identifier with the one on the
 * event's canvas. The base class gets the document's window interface and picture codes, and
 * checkInactive then sets inactif and state together. The group tab adds a remembered member,
 * vCUR, which checkInactive moves and viewInfo reads.
 */
#include "workshop/manuscript/btnPlixSections.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/view/bVContext.h"
#include "framework/view/qelView.h"
#include "study/document/workshopPages.h"
#include "study/records/plixLiDBView.h"

namespace {
Ref<qelInterface> sectionsChrome(const Ref<qelDocument>& document) {
  return document ? cast<qelInterface>(document->winInterface) : nullptr;
}
}  // namespace

btnPlixSections::btnPlixSections(const Ref<qelDocument>& document, const String& code,
                                 const String& shadowCode, Integer viewID, const String& label)
    : btnViewNavigator(sectionsChrome(document), code, shadowCode, label) {
  // An identifier of 0 leaves the context as the base class made it.
  if (viewID != 0) viewRepresented->viewID = viewID;
}

btnPlixSections::btnPlixSections(const Ref<qelDocument>& document, const String& code, Integer viewID,
                                 const String& label)
    : btnPlixSections(document, code, code, viewID, label) {}

btnPlixSections::btnPlixSections(groupTab, const Ref<qelDocument>& document, const String& code,
                                 const String& shadowCode, const String& label)
    : btnViewNavigator(sectionsChrome(document), code, shadowCode, label) {}

bool btnPlixSections::dialogShown(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas && canvas->theDialog;
}

Ref<uiSprite> btnPlixSections::pageOnScreen(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  return canvas ? Ref<uiSprite>(canvas->theWorld) : nullptr;
}

void btnPlixSections::checkInactive(const Ref<uiEvent>& ev) {
  if (dialogShown(ev)) {
    inactif = true;
  } else {
    Ref<qelView> page = cast<qelView>(pageOnScreen(ev));
    // With no page view on screen the tab stays clickable.
    inactif = page && viewRepresented && page->pID() == viewRepresented->viewID;
  }
  state = inactif ? 1 : 0;
}

// Until a member has been seen on screen, vCUR stays 0 and the tab opens view0.
btnPlixSectionsGRP::btnPlixSectionsGRP(const Ref<qelDocument>& document, const String& code,
                                       const String& shadowCode, Integer view0, Integer view1, Integer view2,
                                       const String& label)
    : btnPlixSections(groupTab{}, document, code, shadowCode, label) {
  grpViews[0] = make<bVContext>(view0, -999);
  grpViews[1] = make<bVContext>(view1, -999);
  grpViews[2] = make<bVContext>(view2, -999);
  vCUR = 0;
  viewRepresented = grpViews[0];
}

void btnPlixSectionsGRP::checkInactive(const Ref<uiEvent>& ev) {
  // A dialog leaves vCUR and viewRepresented as they were, so the remembered member survives it.
  if (dialogShown(ev)) {
    inactif = true;
  } else {
    inactif = false;
    // With members 5, 8 and 0, page 8 on screen sets vCUR to 1 and the tab refuses clicks; on page
    // 12 nothing matches, vCUR stays 1 and a click reopens 8.
    if (Ref<plixLiDBView> page = cast<plixLiDBView>(pageOnScreen(ev))) {
      const Integer id = page->pID();
      for (Integer i = 0; i < 3; ++i)
        // A member of identifier 0 is no page.
        if (grpViews[i]->viewID != 0 && grpViews[i]->viewID == id) {
          vCUR = i;
          inactif = true;
          break;
        }
    }
    viewRepresented = grpViews[vCUR];
  }
  state = inactif ? 1 : 0;
}

Ref<bVContext> btnPlixSectionsGRP::viewInfo() {
  // Taken afresh from vCUR, so the answer does not depend on checkInactive having run first.
  viewRepresented = grpViews[vCUR];
  return viewRepresented;
}
