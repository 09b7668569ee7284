/*
 * Makes text edits on a page undoable and converts mouse positions to page units before the base
 * editor sees them. An edit gathers in the open record, cancel: cancelPrepare starts it, the key
 * and set calls fill it, cancelRegister puts it on the history while it may still grow, and
 * cancelClose names it and lets it go. Undoing a record answers its mirror image, which can be
 * undone in turn.
 */
#include "framework/objects/qelTextEditor.h"

#include <algorithm>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "framework/documents/winFactory.h"
#include "framework/undo/undoTextEdit.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"

using generalUtils::MU;

namespace {
Ref<qelView> worldView(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? cast<qelView>(stage->theWorld) : nullptr;
}

bool holdsText(const Ref<textObj>& t) {
  return t != nullptr;
}

// The names of the records, hashed once: each text a style reaches opens and closes a record.
struct textRecordKeys {
  Dictionary::HashedKey typing{"undoTyp"}, replacing{"undoRep"}, deleting{"undoDel"}, cutting{"undoCut"},
      pasting{"undoPas"}, styling{"undoSty"};
};

const textRecordKeys& textRecordNames() {
  static const textRecordKeys made;
  return made;
}
}  // namespace

qelTextEditor::qelTextEditor() : uiTextEditor() {
  toolSheep = true;
}

qelTextEditor::qelTextEditor(const Ref<textPresenter>& text, const Ref<bPoint>& location, Integer align)
    : uiTextEditor(text, location, align) {
  toolSheep = true;
}

Ref<uiTextEditor> qelTextEditor::clone() {
  auto copy = make<qelTextEditor>();
  copy->becomes(selfRef(this));
  return copy;
}

// --- the open record

void qelTextEditor::closeOpenRecord() {
  // Reverses the holdPlaceWeakly of cancelPrepare before this editor drops its reference.
  if (cancel) cancel->holdPlaceAgain();
  cancel = nullptr;
}

void qelTextEditor::cancelPrepare(const Ref<uiEvent>& ev, Integer position) {
  // An open record is reused and its texts are cleared below. The callers here come with no record
  // or an empty one, so no recorded text is lost.
  if (!cancel) {
    cancel = make<undoTextEdit>(selfRef(this));
    ++recordsMade;
  }
  cancel->undoDescription = MU(textRecordNames().typing);
  cancel->ch = position;
  cancel->deled = nullptr;
  cancel->added = nullptr;
  // The snapshot is taken again, and held weakly while this editor keeps the record open.
  cancel->snapView(ev, worldView(ev));
  cancel->holdPlaceWeakly();
}

void qelTextEditor::cancelKeyAdd(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited) {
  if (!cancel) cancelPrepare(ev, position);
  cancel->keyAdd(position, edited);
  // Named for what it holds already, so that the Edit menu reads right while the run goes on.
  if (cancel->deled) cancel->undoDescription = MU(textRecordNames().replacing);
  cancelRegister(ev);
}

void qelTextEditor::cancelKeyDel(const Ref<uiEvent>& ev, Integer position, const Ref<textObj>& edited) {
  if (!cancel) cancelPrepare(ev, position);
  cancel->keyDel(position, edited);
  cancel->undoDescription = MU(cancel->added ? textRecordNames().replacing : textRecordNames().deleting);
  cancelRegister(ev);
}

void qelTextEditor::cancelSetDeleted(const Ref<uiEvent>& ev, const Ref<textObj>& removed) {
  // Character positions count from 1, which is also the fallback when there is no caret.
  if (!cancel) cancelPrepare(ev, chBegin ? chBegin->ch : 1);
  cancel->deled = removed;
}

void qelTextEditor::cancelSetInserted(const Ref<uiEvent>& ev, const Ref<textObj>& inserted) {
  if (!cancel) cancelPrepare(ev, chBegin ? chBegin->ch : 1);
  cancel->added = inserted;
}

void qelTextEditor::cancelRegister(const Ref<uiEvent>& ev) {
  if (!cancel) return;
  // Three calls of cancelKeyAdd on one open record give one history entry: the first call adds it,
  // the other two report that it grew.
  if (!cancel->registered) {
    undos::doAdd(ev, cancel);
    cancel->registered = true;
  } else {
    // The record on the history grew: the document has changed since it was recorded.
    undos::doGrew(ev);
  }
}

void qelTextEditor::cancelClose(const Ref<uiEvent>& ev, Integer kind) {
  if (!cancel) return;
  const bool inserted = holdsText(cancel->added);
  const bool removed = holdsText(cancel->deled);
  // An empty record is neither recorded nor closed; the next insertion or deletion starts it
  // afresh at its own position.
  if (!inserted && !removed) return;
  switch (kind) {
    case 1:
      cancel->undoDescription = MU(textRecordNames().cutting);
      break;
    case 3:
      cancel->undoDescription = MU(textRecordNames().pasting);
      break;
    // Kind 4 keeps the description the record already has, as does the default case when text was
    // only inserted.
    case 4:
      break;
    case 5:
      cancel->undoDescription = MU(textRecordNames().deleting);
      break;
    case 6:
      cancel->undoDescription = MU(textRecordNames().styling);
      break;
    default:
      if (inserted && removed)
        cancel->undoDescription = MU(textRecordNames().replacing);
      else if (removed)
        cancel->undoDescription = MU(textRecordNames().deleting);
      break;
  }
  // Texts set through cancelSetDeleted and cancelSetInserted reach the history here at the latest,
  // since those calls do not register the record.
  if (!cancel->registered) {
    undos::doAdd(ev, cancel);
    cancel->registered = true;
  }
  closeOpenRecord();
}

void qelTextEditor::cancelCloseInsert(const Ref<uiEvent>& ev, Integer position) {
  if (!cancel) {
    cancelPrepare(ev, position);
    return;
  }
  // A record that holds only deleted text stays open, so the insertion joins it and one undo
  // reverses the whole replacement. One that already holds inserted text is closed first.
  if (holdsText(cancel->added)) {
    cancelClose(ev, 0);
    cancelPrepare(ev, position);
  } else if (!holdsText(cancel->deled)) {
    // An empty record left open since the caret moved: it starts here, with the caret as it is now.
    cancelPrepare(ev, position);
  }
}

void qelTextEditor::cancelCloseDelete(const Ref<uiEvent>& ev, Integer position) {
  if (!cancel) {
    cancelPrepare(ev, position);
    return;
  }
  // Only a pure deletion is closed here. A record with inserted text stays open, so deleting right
  // after typing belongs to the same undo step.
  if (holdsText(cancel->deled) && !holdsText(cancel->added)) {
    cancel->undoDescription = MU(textRecordNames().deleting);
    cancelClose(ev, 0);
    cancelPrepare(ev, position);
  } else if (!holdsText(cancel->deled) && !holdsText(cancel->added)) {
    cancelPrepare(ev, position);
  }
}

// --- undo and redo

Ref<undoContext> qelTextEditor::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  Ref<qelView> view = worldView(ev);
  auto what = cast<undoTextEdit>(change);
  if (!view || !what || !src) return nullptr;
  // The record being undone may be the open one: typing after the undo starts a new record.
  cancelClose(ev, 0);
  auto reverse = make<undoTextEdit>(selfRef(this));
  reverse->snapView(ev, view);
  reverse->undoDescription = what->undoDescription;
  reverse->ch = what->ch;
  // The two texts change places. If "ab" was typed over "xyz", the reverse record has "xyz" as
  // added and "ab" as deleted, so undoing it brings "ab" back.
  reverse->added = what->deled;
  reverse->deled = what->added;

  // Removed text that carries a batardStyleObject goes back through undoParagsPaste, without the
  // clear and paste of the other branch.
  if (what->deled && what->deled->batardStyleObject) {
    src->undoParagsPaste(what->deled);
    chBegin->needChar2Loc();
    chEnd->inactive = true;
  } else {
    // The place after the last character is a valid position, and the length to clear is cut to
    // what remains. In a text of 10 characters, last is 11; a record at 8 with 5 added characters
    // clears 3.
    const Integer last = src->length() + 1;
    Integer p = std::clamp<Integer>(what->ch, 1, last);
    if (what->added) src->clear(p, std::min(what->added->length(), last - p));
    if (what->deled) {
      src->paste(p, 0, what->deled);
      // The caret ends up behind the restored text, or at the place of the cleared text when
      // nothing is restored.
      p += what->deled->length();
    }
    char2Loc(p, chBegin);
    chEnd->inactive = true;
  }
  winFactory::doViewActivate(ev, what);
  blinkVisible = true;
  blink = 0;
  recalc(ev);
  mustRedraw(ev, 0);
  return reverse;
}

// --- mouse, in page units

bool qelTextEditor::mouseDown(const Ref<uiEvent>& ev) {
  Ref<qelView> view = worldView(ev);
  if (!view) return false;
  // The view and its context are kept for the drag and the release that follow, which do not look
  // them up again.
  curView = view;
  ctx = view->ctx;
  ui::mouse2world(ev, ctx);
  return uiTextEditor::mouseDown(ev);
}

void qelTextEditor::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (!evNow || evNow->still) return;
  if (Ref<qelView> view = curView.lock()) {
    // The view gets the pointer for scrolling before the event is converted to page units.
    if (view->scrollForDragging(evNow)) mustRedraw(evNow, 0);
  }
  ui::mouse2world(evNow, ctx);
  uiTextEditor::mouseDrag(evClick, evNow);
}

void qelTextEditor::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  ui::mouse2world(evNow, ctx);
  uiTextEditor::mouseUp(evClick, evNow);
}
