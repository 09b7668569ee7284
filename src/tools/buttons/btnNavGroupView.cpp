/*
 * Makes the navigation buttons from a table, routes their clicks and works out which are inactive.
 * A click goes to exactly one receiver: the responder, or else the open index of the study
 * document. updateNavigator sets the inactive flags for the whole list, and draw relies on them to
 * drop the hover mark.
 */
#include "tools/buttons/btnNavGroupView.h"

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undos.h"
#include "study/pages/trovGroupView.h"
#include "study/pages/trovNavigationHost.h"

Ref<btnNavGroupView> btnNavGroupView::create(Integer slot) {
  struct Entry {
    Integer slot;
    const char* picture;
    const char* tip;
  };
  static const Entry entries[] = {{previousPage, "ico PAGEVIEW Prev", "ro PrevSheet"},
                                  {nextPage, "ico PAGEVIEW Next", "ro NextSheet"},
                                  {newPage, "ico PAGEVIEW new", "ro NEW!sheet"},
                                  {newIndex, "ico PAGEVIEW newFolder", "ro NEW!folder"},
                                  {upIndex, "ico PAGEVIEW up", "ro up!folder"}};
  // Slot 3 has no entry, so it runs through the loop and yields nil.
  for (const Entry& e : entries) {
    if (e.slot != slot) continue;
    const Ref<rollOverDisplayAble>& display =
        slot == newIndex ? winFactory::ROtoptoolDisplay : winFactory::RObottoolDisplay;
    return make<btnNavGroupView>(nullptr, "tool", e.picture, false, false, nullptr, display,
                                 generalUtils::MU(e.tip));
  }
  return nullptr;
}

void btnNavGroupView::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // Cleared before the base draws, so that a button turned inactive under the pointer loses its
  // hover look.
  if (inactif) mOver = 0;
  btnTool::draw(ev, view, finder);
}

void btnNavGroupView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  Ref<uiSprite> me = selfRef(this);
  // The button sends itself and its own command, not the sender and command it was given.
  const Variant command(doThisPlease);
  if (Ref<ActionnABLE> r = resp.lock()) {
    r->action(ev, me, command);
    return;
  }
  Ref<qelDocument> doc = myDoc.lock();
  // The linked document wins; the event's window is asked only when the link is nil or its
  // document is gone.
  if (!doc) doc = undos::getDocument(ev);
  Ref<trovNavigationHost> study = cast<trovNavigationHost>(doc);
  Ref<trovGroupView> deep = study ? study->getCurrentlyDeep() : nullptr;
  if (!deep) {
    trace::put("btnNavGroupView: no study document to tell");
    return;
  }
  deep->action(ev, me, command);
}

void btnNavGroupView::updateNavigator(const std::vector<Ref<btnNavGroupView>>& slots, bool notAStudyPage,
                                      const Ref<trovNavigationHost>& doc) {
  Ref<trovGroupView> deep = doc ? doc->getCurrentlyDeep() : nullptr;
  Ref<trovGroupView> top = doc ? doc->navAllGroupView() : nullptr;
  const bool noPage = notAStudyPage || !deep;
  // Without an open index this is true as well, so new page and up are then inactive.
  const bool atTop = noPage || deep == top;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<btnNavGroupView>& b = slots[i];
    if (!b) continue;
    // The position in the list is the slot number, so the list must keep the enum's order, with
    // its gap.
    switch (Integer(i)) {
      case previousPage:
      case nextPage:
        // noPage is tested first because deep may be nil. With the top index open and a current
        // page, previous and next stay active while new page and up do not.
        b->inactif = noPage || !deep->currentlyViewed;
        break;
      case newPage:
      case upIndex:
        b->inactif = atTop;
        break;
      case newIndex:
        b->inactif = notAStudyPage;
        break;
      default:
        break;
    }
  }
}
