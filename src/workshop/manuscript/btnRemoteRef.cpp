#include "workshop/manuscript/btnRemoteRef.h"

#include "editing/uiTextEditor.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/globNotes.h"
#include "framework/undo/undos.h"
#include "study/document/plixDocument.h"
#include "study/records/qelFldText.h"
#include "text/textLocator.h"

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
