// The page view's share of undo: recording insertions, removals and drags, and reversing the records
// of its own kinds.

#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/qelObject.h"
#include "framework/qelView.h"
#include "framework/undoDrag.h"
#include "framework/undoInsert.h"
#include "framework/undoStyle.h"
#include "framework/undos.h"
#include "framework/winFactory.h"
#include "platform/Strings.h"

using generalUtils::MU;

// Answers the index looked up after the insertion, which is what actionInsertMany records; nil
// gives -1.
Integer qelView::contentObjectInsert(const Ref<qelObject>& obj, Integer index) {
  if (!obj) return -1;
  const Integer count = Integer(content->spList.size());
  // With 3 objects held, both -1 and 7 become 3, the end of the list, while 0 to 3 are used as
  // given.
  const Integer at = index < 0 || index > count ? count : index;
  content->insert(at, obj);
  obj->myView = selfRef(this);
  return content->has(obj);
}

// The object leaves the selection first, so the selection does not keep something that is off the
// page. Its myView still points here afterwards, so that link alone does not prove an object is on
// the page.
void qelView::contentObjectRemove(const Ref<qelObject>& obj) {
  if (!obj) return;
  if (selection->has(obj) >= 0) {
    selection->remove(obj);
    obj->setSelected(false);
  }
  content->remove(obj);
}

// The object is taken out before it is put back, so the index is its final place. In A B C D,
// moving B to 2 gives A C D and then A C B D. An object not held, or already at that index, is
// left alone.
void qelView::contentObjectReorder(const Ref<qelObject>& obj, Integer index) {
  const Integer at = content->has(obj);
  if (at < 0 || at == index) return;
  content->removeBlindly(at);
  content->insert(index, obj);
}

void qelView::contentPostProcessing(const std::vector<Ref<qelObject>>&, bool) {}

// Keeps each object's selected flag in step with the selection list: the old objects lose their
// flag before the list is emptied, and the new ones get it as they are added. A nil list just
// clears the selection.
void qelView::selectReplace(const Ref<qelList>& list) {
  for (const Ref<uiSprite>& s : std::vector(selection->spList))
    if (auto obj = cast<qelObject>(s)) obj->setSelected(false);
  selection->removeAll();
  if (!list) return;
  for (const Ref<uiSprite>& s : std::vector(list->spList)) {
    if (auto obj = cast<qelObject>(s)) obj->setSelected(true);
    selection->add(s);
  }
}

void qelView::actionInsert(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label) {
  actionInsertMany(ev, {obj}, label);
}

// Each selectable object replaces the selection in turn, so after several insertions only the last
// of them stays selected.
void qelView::actionInsertMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                               const String& label) {
  auto record = make<undoInsert>(selfRef(this), true);
  // Taken before the loop, because selectReplace below changes the selection that the record has
  // to remember.
  record->snapView(ev, selfRef(this));
  for (const Ref<qelObject>& obj : objects) {
    if (!obj) continue;
    // -1 appends, so three new objects on a page of five are recorded at 5, 6 and 7.
    const Integer at = contentObjectInsert(obj, -1);
    if (!obj->dontSelect) {
      Ref<qelList> alone = make<qelList>();
      alone->add(obj);
      selectReplace(alone);
    }
    record->append(obj, at);
  }
  if (!label.empty())
    record->undoDescription = label;
  else if (record->obj.size() == 1)
    record->undoDescription = MU("undoAddOne");
  else
    record->undoDescription = MU("undoAdd") + Str(Integer(record->obj.size())) + MU("undoObj");
  undos::doAdd(ev, record);
  contentPostProcessing(objects, true);
}

void qelView::actionRemove(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label) {
  actionRemoveMany(ev, {obj}, label);
}

// Works in two passes, first recording and then removing. Objects at 2 and 3 are recorded as 2 and
// 3; removing the first straight away would have moved the second to 2. undoINS puts them back in
// record order at these indexes.
void qelView::actionRemoveMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objects,
                               const String& label) {
  auto record = make<undoInsert>(selfRef(this), false);
  record->snapView(ev, selfRef(this));
  // Objects that are nil or not on this page are left out of the record, and the removal below
  // runs over the record, so they are not touched either.
  for (const Ref<qelObject>& obj : objects)
    if (obj && content->has(obj) >= 0) record->append(obj, content->has(obj));
  for (const Ref<qelObject>& obj : record->obj) contentObjectRemove(obj);
  if (!label.empty())
    record->undoDescription = label;
  else if (record->obj.size() == 1)
    record->undoDescription = MU("undoRemOne");
  else
    record->undoDescription = MU("undoRem") + Str(Integer(record->obj.size())) + MU("undoObj");
  undos::doAdd(ev, record);
  contentPostProcessing(objects, false);
}

// The record is filled with the starting places before anything moves, and undoDRG moves the
// objects back to them. It stays in cancelDrag, so toolSelectDragAddObject can append further
// objects to it during the drag.
void qelView::toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>&) {
  cancelDrag = make<undoDrag>(selfRef(this));
  cancelDrag->snapView(ev, selfRef(this));
  // Empties the arrays, since toolSelectDragAddObject appends its entries rather than setting them
  // by index.
  cancelDrag->snapPrepare(-1);
  for (const Ref<uiSprite>& s : std::vector(selection->spList)) {
    auto obj = cast<qelObject>(s);
    if (obj && !obj->dontDrag) toolSelectDragAddObject(ev, obj);
  }
  const Integer count = Integer(cancelDrag->obj.size());
  // With nothing to move, no undo step is added; cancelDrag remains as an empty record.
  if (count == 0) return;
  cancelDrag->snapPrepare(count - 1);
  cancelDrag->undoDescription = MU("undoObDrag") + Str(count) + MU("undoObj?");
  undos::doAdd(ev, cancelDrag);
}

void qelView::toolSelectDragAddObject(const Ref<uiEvent>&, const Ref<qelObject>& obj) {
  if (!obj || !cancelDrag) return;
  // An object already in the record keeps its first starting place; a second entry would hold a
  // later one.
  for (const Ref<qelObject>& o : cancelDrag->obj)
    if (o == obj) return;
  const double x = obj->loc ? obj->loc->x : 0;
  const double y = obj->loc ? obj->loc->y : 0;
  obj->flyAround = true;
  cancelDrag->snapThis(content->has(obj), obj, x, y);
}

// Picks the handler by the record's type. The handler applies the old state and answers a record
// of the same type holding the state it replaced, so the answer can be passed in here again to go
// the other way.
Ref<undoContext> qelView::undo(const Ref<uiEvent>& ev, const Ref<undoContext>& change) {
  auto record = cast<undoQEL>(change);
  if (!record) return nullptr;
  // The stage is left without an active editor before the objects under it are moved, removed or
  // restyled.
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->activateEditor(ev, nullptr, false);
  if (auto r = cast<undoInsert>(record)) return undoINS(ev, r);
  if (auto r = cast<undoDrag>(record)) return undoDRG(ev, r);
  if (auto r = cast<undoStyle>(record)) return undoSTY(ev, r);
  trace::put("Don't know the UNDO yet...??");
  return nullptr;
}

Ref<undoDrag> qelView::undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& record) {
  auto reverse = make<undoDrag>(selfRef(this));
  reverse->snapREDO(record);
  // The reverse gets as many entries as the record, because the indexed snapThis ignores entries
  // outside the prepared size. Entry i then means the same object in both.
  reverse->snapPrepare(record->uBound());
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  for (Integer i = 0; i <= record->uBound(); ++i) {
    const Ref<qelObject>& obj = record->obj[size_t(i)];
    if (!obj) continue;
    // The present place is read before the move. An object now at 120, 40 and recorded at 20, 40
    // leaves 120, 40 in the reverse and goes back to 20, 40.
    reverse->snapThis(i, content->has(obj), obj, obj->loc ? obj->loc->x : 0, obj->loc ? obj->loc->y : 0);
    obj->moveTo(record->x[size_t(i)], record->y[size_t(i)]);
    contentObjectReorder(obj, record->pos[size_t(i)]);
  }
  return reverse;
}

// Undoing an insertion removes the objects, and undoing a removal inserts them again.
Ref<undoInsert> qelView::undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record) {
  auto reverse = make<undoInsert>(selfRef(this), false);
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  // The flag is flipped, so the answer to an undone insertion counts as a removal and takes the
  // inserting branch when it is applied in turn.
  reverse->wasInsertAction = !record->wasInsertAction;
  winFactory::doViewActivate(ev, record);
  if (!record->wasInsertAction) {
    for (size_t i = 0; i < record->obj.size(); ++i) {
      const Ref<qelObject>& obj = record->obj[i];
      if (!obj) continue;
      contentObjectInsert(obj, record->pos[i]);
      reverse->append(obj, record->pos[i]);
    }
    contentPostProcessing(record->obj, true);
  } else {
    for (const Ref<qelObject>& obj : record->obj) {
      const Integer at = obj ? content->has(obj) : -1;
      // An object no longer on the page is skipped, so the reverse lists just what is taken out
      // here.
      if (at < 0) continue;
      reverse->append(obj, at);
      contentObjectRemove(obj);
    }
    contentPostProcessing(record->obj, false);
  }
  return reverse;
}

Ref<undoStyle> qelView::undoSTY(const Ref<uiEvent>& ev, const Ref<undoStyle>& record) {
  auto reverse = make<undoStyle>(selfRef(this));
  reverse->snapREDO(record);
  reverse->undoDescription = record->undoDescription;
  winFactory::doViewActivate(ev, record);
  // The keys are the objects themselves, so each former style goes back to its own object whatever
  // is selected now.
  for (const Variant& key : record->objStyles->Keys()) {
    auto taker = cast<styleABLE>(key.objectValue());
    if (!taker) continue;
    // Must come before the next step, which replaces the style being saved.
    reverse->objStyles->setValue(key, Variant(taker->styleExtract(ev, nullptr)));
    taker->styleApply(ev, cast<someParams>(record->objStyles->Value(key).objectValue()));
  }
  currentStyle = nullptr;
  return reverse;
}
