// The page view's undo dispatch: each record kind of the page goes to its applier; and the reversals of a
// resize and of a style change.

#include "canvas/uiCanvas.h"
#include "editing/bEContext.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undoStyle.h"
#include "framework/undo/undoTextEdit.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "framework/view/resizABLE.h"
#include "framework/view/undoProp.h"
#include "framework/view/undoResize.h"
#include "platform/Strings.h"
#include "text/paragObj.h"

using generalUtils::MU;

namespace {
// A part of a style change is reversed where the change's own record has brought the window back already:
// it keeps only the caret of its editor when that editor is the one typed in, so that many parts do not
// each put the page, its scroll and its whole selection back once more.
void qelViewLeavePlaceToStyle(const Ref<undoContext>& part) {
  auto record = cast<undoQEL>(part);
  if (!record) return;
  record->holdPlaceAgain();
  record->sel = nullptr;
  record->ctx = nullptr;
  Ref<undoABLE> owner = record->undoResp.lock();
  const Ref<bEContext>& caret = record->editCtx;
  if (caret && caret->ed && owner && dynamic_cast<undoABLE*>(caret->ed.get()) == owner.get()) return;
  record->editCtx = nullptr;
  record->viewID = 0;
}

// A text that a part gave back holds the paragraphs of that part's snapshot themselves: the part takes a
// copy before the styles restyle the text, so that it still holds what it gave back.
void qelViewDetachSnapshot(const Ref<undoContext>& part) {
  auto edit = cast<undoTextEdit>(part);
  if (!edit || !edit->added || !edit->added->batardStyleObject) return;
  auto copy = make<textObj>();
  copy->batardStyleObject = true;
  copy->chops.reserve(edit->added->chops.size());
  for (const Ref<paragObj>& p : edit->added->chops) copy->chops.push_back(p ? p->duplicate() : nullptr);
  edit->added = copy;
}
}  // namespace

Ref<undoContext> qelView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  auto record = cast<undoQEL>(change);
  if (!record) return nullptr;
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->activateEditor(ev, nullptr, false);
  if (auto r = cast<undoResize>(record)) return undoRSZ(ev, r);
  if (auto r = cast<undoInsert>(record)) return undoINS(ev, r);
  if (auto r = cast<undoDrag>(record)) return undoDRG(ev, r);
  if (auto r = cast<undoStyle>(record)) return undoSTY(ev, r);
  if (auto r = cast<undoProp>(record)) return undoPRP(ev, r);
  trace::put("Don't know the UNDO yet...??");
  return nullptr;
}

Ref<undoResize> qelView::undoRSZ(const Ref<uiEvent>& ev, const Ref<undoResize>& record) {
  if (!record) return nullptr;
  Ref<resizABLE> object = record->beenResized;
  if (!object) {
    trace::put("qelView.undoRSZ: the record names no object");
    return nullptr;
  }
  auto reverse = make<undoResize>(Ref<undoABLE>(selfRef(this)), object, object->getBounds());
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  object->adjustDimensions(ev, record->lastBounds);
  return reverse;
}

Ref<undoStyle> qelView::undoSTY(const Ref<uiEvent>& ev, const Ref<undoStyle>& record) {
  auto reverse = make<undoStyle>(selfRef(this));
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  const undoQEL::sharedSelection place(selfRef(this));
  for (const Ref<undoContext>& part : record->parts) qelViewDetachSnapshot(part);
  for (const Variant& key : record->objStyles->Keys()) {
    auto taker = cast<styleABLE>(key.objectValue());
    if (!taker) continue;
    // The reverse keeps the present values of the same keys, so that redoing restores what undoing changes.
    Ref<someParams> former = cast<someParams>(record->objStyles->Value(key).objectValue());
    reverse->objStyles->setValue(key, Variant(taker->styleExtractFor(ev, former)));
    taker->styleApply(ev, former);
  }
  // Taken in the reverse order, so that the reverse reverses them the other way round.
  for (auto part = record->parts.rbegin(); part != record->parts.rend(); ++part) {
    Ref<undoABLE> resp = *part ? (*part)->undoResp.lock() : nullptr;
    qelViewLeavePlaceToStyle(*part);
    if (Ref<undoContext> back = resp ? resp->undo(ev, *part) : nullptr) reverse->parts.push_back(back);
  }
  return reverse;
}
