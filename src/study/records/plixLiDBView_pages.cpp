/*
 * Switches between the index page and the record pages, and adds records and fields with their
 * undo. A switch points the content at the list of the stack or of one record, updates the current
 * record and index, swaps the layers and raises needDecoration; redecorateNow does the arranging
 * later. Inserting a record, or undoing that, first makes the stack's list the content, since the
 * base operations work on the current content, and then restores a suitable page.
 */
#include "canvas/btnTool.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelList.h"
#include "framework/undo/undoInsert.h"
#include "platform/Strings.h"
#include "study/records/plixLiDBView.h"
#include "study/records/qelDecorator.h"
#include "study/records/qelFldText.h"
#include "study/records/qelRecord.h"
#include "study/records/qelStack.h"

void plixLiDBView::setAddFieldInactive(bool inactive) {
  if (btnAddField) btnAddField->inactif = inactive;
}

void plixLiDBView::showIndex() {
  content().setObjects(stack->content);
  selectClear(nullptr);
  currentRecord = nullptr;
  currentRecIndexLiDB = -1;
  showTheseLayers(stkDecorator, navigators, content().objects());
  needDecoration = true;
  setAddFieldInactive(true);
}

void plixLiDBView::showRecord(const Ref<qelRecord>& rec) {
  if (!rec) return;
  const Integer position = stack->content->has(rec);
  selectClear(nullptr);
  content().setObjects(rec->content);
  currentRecord = rec;
  currentRecIndexLiDB = position;
  showTheseLayers(recDecorator, navigators, content().objects());
  needDecoration = true;
  setAddFieldInactive(false);
}

void plixLiDBView::showRecord(Integer index) {
  const Integer last = stack->content->uBound();
  if (last < 0) {
    showIndex();
    return;
  }
  // The index is clamped: with three records, 7 shows the last one and -4 the first. An empty
  // stack has already gone to the index page.
  index = std::max<Integer>(0, std::min(last, index));
  Ref<qelRecord> rec = cast<qelRecord>(stack->content->getBlindly(index));
  if (!rec) {
    showIndex();
    return;
  }
  showRecord(rec);
  // The asked position replaces the one found by search, which matters if the same record stands
  // in the stack more than once.
  currentRecIndexLiDB = index;
}

Integer plixLiDBView::currentPage() const {
  if (!currentRecord) return -1;
  // The position is searched anew instead of read from currentRecIndexLiDB, so it stays right
  // after records before the shown one have come or gone.
  return stack->content->has(currentRecord);
}

void plixLiDBView::setCurrentPage(Integer page) {
  // Values of -999 and below mean that no page was given and change nothing; -998 to -1 mean the
  // index page.
  if (page <= -999) {
    trace::put("LiDB view Activation of PAGE: none given (" + Str(page) + ")");
    return;
  }
  if (page < 0) {
    if (decorator != stkDecorator) showIndex();
    return;
  }
  Ref<qelRecord> rec =
      page <= stack->content->uBound() ? cast<qelRecord>(stack->content->getBlindly(page)) : nullptr;
  if (!rec) {
    trace::put("LiDB view Activation of PAGE: RECORD NOT FOUND!! (-1)");
    setCurrentPage(-1);
    return;
  }
  // A page already shown is not opened again, which keeps its selection.
  if (rec == currentRecord && decorator == recDecorator) return;
  showRecord(rec);
}

void plixLiDBView::actionNavig(const Ref<uiEvent>& ev, const Ref<uiSprite>&, Integer page) {
  // This comes before the switch, while the page that the finder and the editor refer to is still
  // the one shown.
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) {
    stage->clearFinder();
    stage->activateEditor(ev, nullptr, false);
  }
  if (page == -1)
    showIndex();
  else
    showRecord(page);
  mustRedraw(ev, 0);
}

void plixLiDBView::redecorateNow() {
  // Several changes in a row only raise the flag, so they cost one arrangement here.
  if (!needDecoration) return;
  if (decorator) decorator->arrange();
  needDecoration = false;
}

void plixLiDBView::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  needDecoration = true;
  mustRedraw(ev, 1);
}

void plixLiDBView::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool) {
  stack->setContainer(nullptr);
  needDecoration = true;
}

void plixLiDBView::viewEntering(const Ref<uiEvent>& ev) {
  plixView::viewEntering(ev);
  if (stack) stack->startSession(ev);
  // The button may come from a list shared through the window's interface, so another view can
  // have left it in the wrong state.
  setAddFieldInactive(decorator == stkDecorator);
}

void plixLiDBView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  if (Ref<btnTool> button = cast<btnTool>(sender)) {
    if (sameText(button->kind, "ico NEWRECORD")) {
      addNewRecord(ev, true);
      return;
    }
    if (sameText(button->kind, "ico NEWFIELD")) {
      // On the index page the command is taken but does nothing; it is not passed on to the base.
      if (decorator == recDecorator && currentRecord) addNewField(ev);
      return;
    }
  }
  plixView::action(ev, sender, command);
}

Ref<qelRecord> plixLiDBView::recordNew(const Ref<qelRecord>& model, bool asTemplate) {
  Ref<qelRecord> from = model;
  // A given model goes before the current template. With neither, or with currentTemplate out of
  // range, the result is nil and addNewRecord refuses the command.
  if (!from && currentTemplate >= 0 && currentTemplate < Integer(templates.size()))
    from = templates[currentTemplate];
  if (!from) return nullptr;
  return asTemplate ? from->cloneTemplate() : cast<qelRecord>(from->clone());
}

void plixLiDBView::addNewRecord(const Ref<uiEvent>& ev, bool autoName) {
  Ref<qelRecord> rec = recordNew(nullptr, true);
  if (!rec) {
    // No template to make the record from: the command is refused.
    trace::beepError();
    return;
  }
  selectClear(ev);
  // The content must be the stack's list before actionInsert, or a record added from a record page
  // would land among that record's fields.
  content().setObjects(stack->content);
  // The record is not in the stack yet, hence the 2: with three records uBound is 2 and a prefix
  // "Card " gives "Card 4".
  if (autoName) rec->setValue(colPrincipale, colAutoTag0 + Str(stack->content->uBound() + 2));
  newIDforObject(rec);
  actionInsert(ev, rec, generalUtils::MU("undoNewRec"));
  rec->setContainer(stack);
  if (decorator == recDecorator)
    showRecord(rec);
  else
    content().setObjects(stack->content);
  needDecoration = true;
  mustRedraw(ev, 0);
  lastRecordAdded = rec;
}

void plixLiDBView::addNewField(const Ref<uiEvent>& ev) {
  if (!currentRecord) return;
  selectClear(ev);
  Ref<qelFldText> fld = addCreateNewField();
  // The insertion goes into the current content, which on a record page is the field list of
  // currentRecord.
  actionInsert(ev, fld, generalUtils::MU("undoNewFld"));
  fld->setContainer(currentRecord);
  needDecoration = true;
  selectAndOpenEditor(ev, fld, true);
}

String plixLiDBView::findFieldValue(const String& name) {
  return stack ? stack->value(name) : String();
}

Ref<undoInsert> plixLiDBView::undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record) {
  bool records = false;
  if (record)
    for (const Ref<qelObject>& o : record->obj)
      if (cast<qelRecord>(o)) records = true;
  if (!records) return plixView::undoINS(ev, record);
  // The page the record names first, so that the base's own return to it changes nothing; then the
  // records are taken from (or put back into) the stack, and the page shown stays or falls back.
  winFactory::doViewActivate(ev, record);
  // Read only after the activation above, which may itself have changed the page.
  Ref<qelRecord> shown = decorator == recDecorator ? currentRecord : nullptr;
  content().setObjects(stack->content);
  Ref<undoInsert> inverse = plixView::undoINS(ev, record);
  // A shown record that is still in the stack gets its page back. If the undo took it away, the
  // page named by the undo record is tried, and setCurrentPage falls back to the index when no
  // record is there.
  if (shown && stack->content->has(shown) >= 0)
    showRecord(shown);
  else if (shown)
    setCurrentPage(record->pageID >= 0 ? record->pageID : -1);
  // On the index page the content is the stack's list already, with the selection the base put back.
  needDecoration = true;
  return inverse;
}
