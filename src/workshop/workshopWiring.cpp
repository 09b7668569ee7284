/*
 * Fills static hooks and the page registry of other classes with functions that name the
 * workshop's concrete pages, buttons and dialogs. wire() runs the five lend functions, then adds
 * the last two pages and the layout test; it stores functions and makes no page itself. The stored
 * functions run later, on demand, and test by cast the documents, views and sprites handed to
 * them. The paper and first-draw functions at the end work on their own: they keep run-wide state
 * in globLiDB, one rectangle and one flag for each of two page families.
 */
#include "workshop/workshopWiring.h"

#include "canvas/uiList.h"
#include "editing/uiTextEditor.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "store/ddID.h"
#include "store/pTextLocator.h"
#include "study/document/plixDocument.h"
#include "study/document/workshopPages.h"
#include "study/records/globLiDB.h"
#include "study/records/globPlix.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelFldText.h"
#include "text/textLocator.h"
#include "workshop/booklet/plixDecoratorIndex.h"
#include "workshop/booklet/plixLayoutView.h"
#include "workshop/booklet/plixLiDBnavigView.h"
#include "workshop/draw/btnMagicHat.h"
#include "workshop/draw/hazDialog.h"
#include "workshop/lists/plixCharView.h"
#include "workshop/lists/plixHintView.h"
#include "workshop/lists/plixPlaceView.h"
#include "workshop/lists/plixPlanView.h"
#include "workshop/lists/plixProjView.h"
#include "workshop/lists/plixPropView.h"
#include "workshop/lists/plixTargetSprite.h"
#include "workshop/lists/plixVocaView.h"
#include "workshop/lists/plixWPview.h"
#include "workshop/manuscript/btnPlixSections.h"
#include "workshop/manuscript/btnRemoteRef.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixElasticker.h"
#include "workshop/manuscript/plixPage.h"

namespace workshopWiring {

namespace {
template <class V>
workshopPages::pageMaker page() {
  // The lambda captures nothing and calls V::create when a page is wanted. V therefore needs a
  // static create that takes the ID and gives something convertible to Ref<qelView>.
  return [](const Ref<ddID>& id) -> Ref<qelView> { return V::create(id); };
}

void lendListPages() {
  // The list pages' target marker, made before any shared value or page.
  globPlix::targetSpriteMaker = [] { return Ref<uiSprite>(make<plixTargetSprite>()); };
  // The decorator is stored under plixLiDBView's own code, so the two sides agree on the key
  // through that constant.
  plixLiDBView::indexDecorators().add(
      plixLiDBView::indexDecoratorCode,
      [](const Ref<plixLiDBView>& view, const Ref<bRect>& room, const std::vector<String>& headers,
         const std::vector<Integer>& widths, Integer colFlexible,
         const String& headerSorted) -> Ref<plixDecoratorPlain> {
        return plixDecoratorIndex::create(view, room, headers, widths, colFlexible, headerSorted);
      });
  workshopPages::registerPage("zon6", page<plixWPview>());
  // The character, place, prop, vocabulary and hint pages.
  workshopPages::registerPage("zon3a", page<plixCharView>());
  workshopPages::registerPage("zon3b", page<plixPlaceView>());
  workshopPages::registerPage("zon3c", page<plixPropView>());
  workshopPages::registerPage("zon4a", page<plixVocaView>());
  workshopPages::registerPage("zon4b", page<plixHintView>());
}

// Lends the two halves of a text search: which editor to search, and which button to show for one
// place found in it.
void lendFoundPlaces() {
  // The text searched is the manuscript page's text of the event's workshop document, when it has one.
  qelFldText::manuscriptOf = [](const Ref<uiEvent>& ev) -> Ref<uiTextEditor> {
    // A document of another class, or one without an edit view or page, ends in null here, so the
    // search gets no editor instead of a broken one.
    Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
    Ref<plixEditView> edit = doc ? cast<plixEditView>(doc->editView) : nullptr;
    if (!edit || !edit->thePage) return nullptr;
    return edit->thePage->myEditor;
  };
  qelFldText::foundPlaceButton = [](const Ref<uiEvent>& ev, const Ref<qelFldText>& field,
                                    const Ref<uiTextEditor>& manuscript, Integer start,
                                    Integer length) -> Ref<btnLiCircle> {
    auto button = make<btnRemoteRef>(field, 0);
    Ref<plixDocument> doc = cast<plixDocument>(undos::getDocument(ev));
    // The button first gets the view to open, null when the event has no workshop document. The
    // text range is added separately below, and is left out when there is no manuscript or it has
    // no src.
    button->labas->snapThese(doc ? doc->editView : nullptr, nullptr, nullptr, nullptr);
    if (manuscript && manuscript->src) {
      // The found text selected: from before its first character to after its last.
      auto from = make<textLocator>(), to = make<textLocator>();
      // Start counts characters from 1, while char2Loc is given the number of characters before
      // the location. A find at start 5 of length 3 gives 4 and 7, which encloses characters 5, 6
      // and 7.
      manuscript->char2Loc(start - 1, from);
      manuscript->char2Loc(start - 1 + length, to);
      button->labas->snapThisTextLocations(manuscript, from, to);
    }
    return button;
  };
}

void lendProjectCard() {
  // The story project card, and the jumps to its fields through the workshop document.
  workshopPages::registerPage("zon1", page<plixProjView>());
  // Returns false with page untouched when the document is not a workshop document or has no title
  // view. Otherwise page receives the card, its position and the functions that act on it.
  globPlix::projectPageOf = [](const Ref<qelDocument>& d, globPlix::projectPage& page) {
    auto doc = cast<plixDocument>(d);
    Ref<plixLiDBView> card = doc ? doc->titleView : nullptr;
    if (!card) return false;
    page.position = doc->viewID2index(card->pID());
    page.view = card;
    page.targetField = doc->theTargetField;
    // The lambda holds the document and the card by reference count, so both live as long as the
    // stored function. The card's first-draw preparation runs before the view is activated.
    page.activate = [doc, card](const Ref<uiEvent>& ev, Integer position) {
      card->beforeFirstDrawAction(ev);
      doc->viewOnlyActivate(ev, position, -999);
    };
    page.showRecord = [card](Integer record) { card->showRecord(record); };
    page.findField = [card](const String& label) { return card->findField(label); };
    return true;
  };
}

void lendManuscript() {
  // The manuscript page, and its elastickers lent to the plan page.
  workshopPages::registerPage("zon5", page<plixEditView>());
  plixDocument::isManuscriptPage = [](const Ref<qelView>& v) { return bool(cast<plixEditView>(v)); };
  // An editor belongs to the manuscript when its resp is a plixPage; the text part's own class
  // does not tell.
  plixDocument::isManuscriptEditor = [](const Ref<Object>& o) {
    Ref<qelTextObjectPart> part = cast<qelTextObjectPart>(o);
    return part && bool(cast<plixPage>(part->resp.lock()));
  };
  // Gives one tab per elasticker, in the order of the view's sprite list. An elasticker without a
  // plan ID gets 0, and a view without a list or page gives an empty vector.
  plixPlanView::manuscriptTabs = [](const Ref<qelView>& manuscript) {
    std::vector<plixPlanView::manuscriptTab> tabs;
    Ref<plixEditView> v = cast<plixEditView>(manuscript);
    if (!v || !v->elasLIST || !v->thePage) return tabs;
    for (const Ref<uiSprite>& sp : v->elasLIST->spList)
      if (Ref<plixElasticker> e = cast<plixElasticker>(sp))
        tabs.push_back({e->elastiPlanID ? e->elastiPlanID->no : 0, v->thePage->myEditor, e->attach});
    return tabs;
  };
  plixPlanView::manuscriptGoTo = [](const Ref<uiEvent>& ev, const Ref<qelView>& manuscript,
                                    Integer position) {
    Ref<plixEditView> v = cast<plixEditView>(manuscript);
    if (!v || !v->elasLIST) return;
    // The position is looked up in elasLIST itself, not in the tab vector above, which skips
    // sprites of other classes. A sprite that is no elasticker is ignored.
    if (Ref<plixElasticker> e = cast<plixElasticker>(v->elasLIST->get(position))) e->movePage(ev);
  };
}

void lendZoneBar() {
  // The magic-hat button opens the random-draw dialog as the dialog takes over the canvas.
  btnMagicHat::showDialog = [](const Ref<Object>& dialog, const Ref<uiEvent>& ev) {
    // The hook takes a plain Object, so the cast decides: anything but a hazDialog is ignored.
    if (Ref<hazDialog> d = cast<hazDialog>(dialog)) d->screenGrabControl(ev);
  };
  workshopPages::registerRandomDraw(
      [](const Ref<hazardable>& owner) -> Ref<Object> { return hazDialog::createForWorkshop(owner); });
  // The zone bar's tabs: "page" one page's, "group" a group of pages'.
  workshopPages::registerSectionTab("page",
                                    [](const Ref<qelDocument>& doc, const String& code,
                                       const std::vector<Integer>& ids, const String& label) -> Ref<btnTool> {
                                      // A page's tab uses the first ID; an empty list gives 0
                                      // instead of reading past its end.
                                      return make<btnPlixSections>(doc, code, ids.empty() ? 0 : ids[0],
                                                                   label);
                                    });
  workshopPages::registerSectionTab("group",
                                    [](const Ref<qelDocument>& doc, const String& code,
                                       const std::vector<Integer>& ids, const String& label) -> Ref<btnTool> {
                                      // Missing IDs become 0, so the button gets its three numbers
                                      // whatever the list's length: {7, 8} gives 7, 8 and 0.
                                      auto id = [&](size_t i) { return i < ids.size() ? ids[i] : 0; };
                                      return make<btnPlixSectionsGRP>(doc, code, "LIDB", id(0), id(1), id(2),
                                                                      label);
                                    });
  workshopPages::registerGroupTabs(plixLiDBnavigView::addGroupTabs);
}
}  // namespace

void wire() {
  lendListPages();
  lendFoundPlaces();
  lendProjectCard();
  lendManuscript();
  lendZoneBar();
  // The story plan and the booklet layout page.
  workshopPages::registerPage("zon2", page<plixPlanView>());
  workshopPages::registerPage("zon9", page<plixLayoutView>());
  plixDocument::isLayoutPage = [](const Ref<qelView>& v) { return bool(cast<plixLayoutView>(v)); };
}

// The callback runs while the shared slot is empty; later callers get the same object and their
// own callback is not called. A change made to the rectangle through one page is therefore seen by
// the others. Should the callback return null, the slot stays empty and the next caller tries
// again.
Ref<bRect> sharedCharPaper(const std::function<Ref<bRect>()>& firstPaper) {
  if (!globLiDB::charPaperZone) globLiDB::charPaperZone = firstPaper();
  return globLiDB::charPaperZone;
}

// Works on a slot of its own, so setting up the character family's paper leaves this one empty,
// and the other way round.
Ref<bRect> sharedVocaPaper(const std::function<Ref<bRect>()>& firstPaper) {
  if (!globLiDB::vocaPaperZone) globLiDB::vocaPaperZone = firstPaper();
  return globLiDB::vocaPaperZone;
}

// The flag is set after prepare returns. If prepare throws, the next page drawn runs its own
// prepare; for the same reason prepare must not come back here, as it would be run again.
void onFirstCharDraw(const std::function<void()>& prepare) {
  if (globLiDB::charViewInitedOnce) return;
  prepare();
  globLiDB::charViewInitedOnce = true;
}

// The same order of call and flag as for the character family, with a separate flag, so each
// family is prepared once.
void onFirstVocaDraw(const std::function<void()>& prepare) {
  if (globLiDB::vocaViewInitedOnce) return;
  prepare();
  globLiDB::vocaViewInitedOnce = true;
}

}  // namespace workshopWiring
