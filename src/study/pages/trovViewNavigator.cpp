/*
 * Lights or disables a page tab from what its window shows, and turns a click into a page
 * activation. checkInactive compares the canvas's world layer with the tab's page and leaves the
 * result in inactif and state. A click runs through action to showView, which activates
 * viewRepresented's identifier directly unless myView is an index. For an index, the document is
 * asked, as a trovNavigationHost, which index and which of its pages to open, and firstShow
 * separates the first successful search from later clicks.
 */
#include "study/pages/trovViewNavigator.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/qelInterface.h"
#include "framework/undo/undos.h"
#include "framework/view/bVContext.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovLiDBview.h"
#include "study/pages/trovNavigationHost.h"
#include "study/pages/trovView.h"
#include "study/pages/trovViewObject.h"

namespace {
Ref<qelInterface> navigatorChromeOf(const Ref<qelDocument>& doc) {
  return doc ? cast<qelInterface>(doc->winInterface) : Ref<qelInterface>();
}
}  // namespace

trovViewNavigator::trovViewNavigator(const Ref<qelDocument>& doc, const String& word, const String& rollOver,
                                     const Ref<qelView>& view)
    : trovViewNavigator(doc, word, word, rollOver, view) {}

trovViewNavigator::trovViewNavigator(const Ref<qelDocument>& doc, const String& word, const String& shadow,
                                     const String& rollOver, const Ref<qelView>& view)
    : btnViewNavigator(navigatorChromeOf(doc), word, shadow, rollOver) {
  if (view) {
    myView = view;
    viewRepresented->viewID = view->pID();
  }
  myDoc = doc;
  firstShow = true;
}

// Nil when the document is gone or is not a navigation host, so callers test the answer before
// using it.
Ref<trovNavigationHost> trovViewNavigator::host() const {
  return cast<trovNavigationHost>(myDoc.lock());
}

void trovViewNavigator::checkInactive(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  Ref<uiLayer> page = canvas ? canvas->theWorld : nullptr;
  Ref<uiSprite> dialog = canvas ? canvas->theDialog : nullptr;
  bool dialogCounts = dialog != nullptr;
  inactif = false;
  Ref<trovNavigationHost> doc = host();
  Ref<qelView> quiz = doc ? doc->navGameGroupView() : nullptr;
  if (Ref<trovLiDBview> cards = cast<trovLiDBview>(page)) {
    inactif = cards->pID() == viewRepresented->viewID;
  } else if (Ref<trovView> study = cast<trovView>(page)) {
    // Every index and content page of a document carries the top index's code.
    Ref<trovView> mine = cast<trovView>(myView);
    // The match is by code and not by identity, so the content tab stays lit on a page deep inside
    // a sub-index, where page and myView are different objects.
    inactif = mine && mine->groupID == study->groupID;
  } else if (page && quiz && page == quiz) {
    inactif = myView && page == myView;
    // The quiz asks its questions in a sprite of the dialog slot: that is no dialog for the tabs.
    Ref<uiSprite> own = doc->navQuizPseudoDialog();
    if (dialog && own && dialog == own) dialogCounts = false;
  }
  if (dialogCounts) {
    inactif = true;
    // A dialog overrides the tests above: the tab of the page on show goes from state 1 to 0, but
    // still takes no click.
    state = 0;
  } else {
    state = inactif ? 1 : 0;
  }
}

void trovViewNavigator::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) {
  btnViewNavigator::draw(ev, view, finder);
  if (!cast<trovGroupView>(myView)) return;
  // The counter follows the open index whichever top page is shown.
  if (Ref<trovNavigationHost> doc = host())
    if (Ref<trovGroupView> deep = doc->getCurrentlyDeep())
      doc->drawNavigator(deep, ev, doc->navSpaceToShowPageNumber(), view, finder);
}

void trovViewNavigator::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<qelDocument> doc = myDoc.lock();
  if (!doc) doc = undos::getDocument(ev);
  showView(doc);
}

void trovViewNavigator::showView(const Ref<qelDocument>& doc) {
  if (!doc) return;
  if (!cast<trovGroupView>(myView)) {
    // A tab whose page is not an index has one fixed target, the identifier the constructor copied
    // from the view.
    doc->viewActivate(viewRepresented->viewID, nullptr, nullptr, nullptr);
    return;
  }
  Ref<trovNavigationHost> study = cast<trovNavigationHost>(doc);
  if (!study) return;
  Ref<trovGroupView> g;
  Ref<trovViewObject> p;
  if (firstShow) {
    g = study->getFirstAvailableGroup();
    if (g) {
      p = g->getSubViewToActivate();
      // Lowered only once an index is found: with none, the top index is shown and the next click
      // searches again.
      firstShow = false;
    } else {
      trace::put("Oups! y a pu d'index!!");
      g = study->navAllGroupView();
    }
  } else {
    // Later clicks return to the page last viewed in the open index; if it has none, p stays nil
    // and the index itself is activated below.
    g = study->getCurrentlyDeep();
    if (g) p = g->currentlyViewed;
  }
  if (!g) return;
  if (!p) {
    trace::put("Must show the index of the deepest group ...= " + g->myTitle());
    doc->viewActivate(g->pID(), nullptr, nullptr, nullptr);
    return;
  }
  if (p->cocoonedView)
    trace::put("Showing the truly last viewd page!!!   page = " + p->cocoonedView->myTitle());
  else
    trace::put("HUH?? cocoonedView == NIL");
  doc->viewActivate(p->insideID(), nullptr, nullptr, nullptr);
}
