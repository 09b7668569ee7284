#include "workshop/manuscript/btnRemoteRef.h"

#include "editing/uiTextEditor.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/globNotes.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/undo/undos.h"
#include "study/document/plixDocument.h"
#include "study/records/qelFldText.h"
#include "text/textLocator.h"
#include "workshop/manuscript/plixEditView.h"
#include "workshop/manuscript/plixPage.h"

btnRemoteRef::btnRemoteRef(const Ref<uiSprite>& owner, double side)
    : btnLiCircle(owner, 1, side == 0 ? globNotes::margeHead - 3 : side, "t", 0, -2) {
  isRound = true;
  ownerless = !owner;
  labas = make<rrContext>();
}

void btnRemoteRef::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  if (!labas) return;
  if (ownerless) {
    labas->jumpNow(ev);
    return;
  }
  // An owner gone takes the place with it.
  if (Ref<uiSprite> owner = resp.lock()) owner->action(ev, selfRef(this), Variant(labas));
}

void btnRemoteRef::initMaker() {
  // The text searched is the manuscript page's text of the event's workshop document, when it has one.
  qelFldText::manuscriptOf = [](const Ref<uiEvent>& ev) -> Ref<uiTextEditor> {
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
    button->labas->snapThese(doc ? doc->editView : nullptr, nullptr, nullptr, nullptr);
    if (manuscript && manuscript->src) {
      // The found text selected: from before its first character to after its last.
      auto from = make<textLocator>(), to = make<textLocator>();
      manuscript->char2Loc(start - 1, from);
      manuscript->char2Loc(start - 1 + length, to);
      button->labas->snapThisTextLocations(manuscript, from, to);
    }
    return button;
  };
}
