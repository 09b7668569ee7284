// Styles of the selection: applying a style to the editor in edition and the selected objects with one
// undo step, and reading the page's current style back.

#include "canvas/uiEvent.h"
#include "editing/styleABLE.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Wait.h"

Ref<someParams> qelView::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  // Between two drawings the style of the last one stands.
  out->merge(omniCurrentStyle(ev));
  return out;
}

void qelView::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style) return;
  styleApplyOnce(ev, style);
}

void qelView::styleApplyOnce(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  auto record = make<undoStyle>(selfRef(this));
  // The text parts record their own text changes: they become parts of the page's record, so that one
  // style change is one step of the history, however many objects take it.
  {
    undos::gathering texts(ev);
    // The editor the user types in; a style-panel field that holds the focus for a moment is not it, so a
    // panel's own field never restyles itself.
    Ref<styleABLE> editing = uiEditUtils::getRealEditorInEdition(ev);
    if (editing) editing->styleApply(ev, style);
    record->snapView(ev, selfRef(this));
    const std::vector<Ref<uiSprite>> selected = content().selection->spList;
    // The parts' records share the page's place.
    const undoQEL::sharedSelection place(selfRef(this));
    for (const Ref<uiSprite>& s : selected) {
      // A selected object that is itself the editor has its style already, and its former one is gone.
      if (auto taker = cast<styleABLE>(s); taker && taker != editing) {
        record->objStyles->setValue(Variant(s), Variant(taker->styleExtractFor(ev, style)));
        taker->styleApply(ev, style);
      }
      Wait::backgroundYield();
    }
    record->parts = std::move(texts.changes);
    // Nothing took the style: no undo step and no change to the document.
    if (!editing && record->objStyles->Count() == 0 && record->parts.empty()) return;
  }
  record->undoDescription = generalUtils::MU("undoStyle");
  undos::doAdd(ev, record);
  if (ev && ev->stage.lock()) mustRedraw(ev, 0);
}
