// The page's selection, and objects entering and leaving the content with their undo records.

#include <unordered_set>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/kindCast.h"
#include "foundation/trace.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelListIndex.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace {
// The list's index of the object, looked for from the end: the objects a view has just added are there.
Integer lastIndexOf(const Ref<qelList>& list, const qelObject* obj) {
  if (!list || !obj) return -1;
  const auto& items = list->spList;
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].get() == obj) return Integer(i);
  return -1;
}

// Whether every object is a page object that the list does not hold, and none comes twice.
bool noneHeld(const Ref<qelList>& list, const std::vector<Ref<qelObject>>& objs) {
  // One object is looked for in the list as it stands, without an index of the list made for it.
  if (objs.size() == 1) return objs[0] && lastIndexOf(list, objs[0].get()) < 0;
  qelListIndex seen(list->spList);
  for (const Ref<qelObject>& o : objs)
    if (!o || !seen.add(o.get(), 0)) return false;
  return true;
}

void deselectAll(qelView& view) {
  const Ref<qelList>& selection = view.content().selection;
  for (Integer i = 0; i <= selection->uBound(); ++i) {
    if (auto* o = dynamic_cast<qelObject*>(selection->spList[size_t(i)].get())) o->setSelected(false);
    Wait::backgroundYield();
  }
  selection->removeAll();
}

// The selection becomes the wanted objects that the page still holds, in the wanted order. The page is
// indexed only when something is to come back.
void selectOnlyHeld(qelView& view, const std::vector<Ref<uiSprite>>& wanted) {
  deselectAll(view);
  if (wanted.empty()) return;
  const qelListIndex page(view.content().objects()->spList);
  const Ref<qelList>& selection = view.content().selection;
  for (const Ref<uiSprite>& s : wanted) {
    auto* o = dynamic_cast<qelObject*>(s.get());
    if (o && page.has(s.get())) {
      o->setSelected(true);
      selection->addBlindly(s);
    }
    Wait::backgroundYield();
  }
}

// Where each object ends when the objects are inserted in turn into a list of `held` entries, the i-th at
// asked[i] (negative or past the end: at the end). The last one inserted keeps its index; each earlier one
// takes, among the places the later ones leave free, the one its index names. A tree of counts over the
// places finds each in a few steps, so that the order costs what the objects are, whatever it is.
std::vector<Integer> placesAfterInsertingInTurn(size_t held, const std::vector<Integer>& asked) {
  const size_t n = asked.size(), total = held + n;
  std::vector<Integer> freeCount(total + 1, 0);
  for (size_t i = 1; i <= total; ++i) {
    freeCount[i] += 1;
    if (const size_t up = i + (i & (~i + 1)); up <= total) freeCount[up] += freeCount[i];
  }
  size_t top = 1;
  while (top * 2 <= total) top *= 2;
  std::vector<Integer> place(n);
  for (size_t i = n; i-- > 0;) {
    const size_t before = held + i;
    const Integer p = asked[i];
    Integer rest = (p < 0 || size_t(p) >= before ? Integer(before) : p) + 1;
    size_t at = 0;
    for (size_t step = top; step > 0; step >>= 1)
      if (at + step <= total && freeCount[at + step] < rest) {
        at += step;
        rest -= freeCount[at];
      }
    place[i] = Integer(at);
    for (size_t j = at + 1; j <= total; j += j & (~j + 1)) freeCount[j] -= 1;
  }
  return place;
}

}  // namespace

// --- Selection

bool qelView::isSomethingThere() {
  return content().objects()->uBound() > -1;
}

bool qelView::isSomethingSelected() {
  return content().selection->uBound() > -1;
}

Ref<qelObject> qelView::respConcerned(const Ref<qelObject>& obj) {
  // The climb stops on a container chain that loops back on itself.
  std::unordered_set<const qelObject*> seen;
  for (Ref<qelObject> o = obj; o && seen.insert(o.get()).second; o = o->container())
    if (lastIndexOf(content().objects(), o.get()) >= 0) return o;
  return nullptr;
}

void qelView::selectAdd(const Ref<qelObject>& obj) {
  Ref<qelObject> r = respConcerned(obj);
  if (r) selectTake(r, !r->dontSelect && lastIndexOf(content().selection, r.get()) >= 0);
}

void qelView::selectTake(const Ref<qelObject>& r, bool held) {
  if (r->dontSelect) {
    r->setSelected(false);
    return;
  }
  if (!held) content().selection->addBlindly(r);
  r->setSelected(true);
}

void qelView::selectAddAlone(const Ref<qelObject>& obj) {
  // Every selected object gives up its selection. An object is selected only through the selection, which
  // it leaves only deselected: the selection's objects are all there are to ask, however large the page.
  const std::vector<Ref<uiSprite>> selected = content().selection->spList;
  for (const Ref<uiSprite>& s : selected) {
    if (qelObject* o = kindCast<qelObject>(s.get()); o && o->isSelected) o->setSelected(false);
    Wait::backgroundYield();
  }
  Ref<qelObject> r = respConcerned(obj);
  if (!r) return;
  if (content().selection->uBound() == 0 && content().selection->get(0) == Ref<uiSprite>(r)) {
    r->setSelected(true);
    return;
  }
  if (r->dontSelect) {
    content().selection->removeAll();
    return;
  }
  content().selection->removeAllBut(r);
  r->setSelected(true);
}

void qelView::selectAll(const Ref<uiEvent>& ev) {
  // The objects before the clearing: a page built now brings its stored selection, which the clearing
  // drops, rather than selecting an object twice.
  const Ref<qelList> objects = content().objects();
  selectClear(ev);
  for (Integer i = 0; i <= objects->uBound(); ++i) {
    Ref<qelObject> o = objects->getObj(i);
    // An object of the content answers for itself.
    if (o && !o->dontSelect) {
      o->setSelected(true);
      content().selection->addBlindly(o);
    }
    Wait::backgroundYield();
  }
  mustRedraw(ev, 0);
}

void qelView::selectClear(const Ref<uiEvent>&) {
  for (Integer i = 0; i <= content().selection->uBound(); ++i) {
    if (Ref<qelObject> o = content().selection->getObj(i)) o->setSelected(false);
    Wait::backgroundYield();
  }
  content().selection->removeAll();
}

void qelView::selectionToFront(const Ref<qelList>& list) {
  content().objects()->orderToFront(list);
}

void qelView::selectRemove(const Ref<qelObject>& obj) {
  Ref<qelObject> r = respConcerned(obj);
  if (!r) return;
  content().selection->remove(r);
  r->setSelected(false);
}

void qelView::selectReplace(const Ref<qelList>& list) {
  // A kept selection may name objects that have left the page since: only those still here come back. The
  // list may be the selection itself, which is emptied first: its objects are copied.
  const std::vector<Ref<uiSprite>> wanted = list ? list->spList : std::vector<Ref<uiSprite>>();
  selectOnlyHeld(*this, wanted);
}

bool qelView::isThisObjectSelectable(const Ref<qelObject>& obj, const Ref<uiEditor>& editor) {
  if (editor) return true;
  return obj && !obj->dontSelect;
}

// --- Plain list operations

Integer qelView::contentObjectInsert(const Ref<qelObject>& obj, Integer index) {
  if (!obj) return -1;
  // The content never holds an object twice: one inserted again moves to its new place. An object of
  // another page cannot be in this one, so copies coming from there skip the search.
  Ref<qelView> owner = obj->myView.lock();
  if ((!owner || owner.get() == this) && lastIndexOf(content().objects(), obj.get()) >= 0)
    content().objects()->remove(obj);
  return contentObjectInsertNew(obj, index);
}

Integer qelView::contentObjectInsertNew(const Ref<qelObject>& obj, Integer index) {
  if (!obj) return -1;
  Integer result = index;
  if (index < 0) {
    content().objects()->addNew(obj);
    result = content().objects()->uBound();
  } else {
    content().objects()->insert(index, obj);
  }
  // The object takes this view as its own here.
  newIDforObject(obj);
  contentObjectInsertPostProcessing(obj, result);
  return result;
}

Integer qelView::contentObjectInsertThere(const Ref<qelObject>& obj, double x, double y, Integer index) {
  Integer result = contentObjectInsert(obj, index);
  if (obj) obj->moveTo(x, y);
  return result;
}

void qelView::contentObjectRemove(const Ref<qelObject>& obj) {
  if (!obj) return;
  contentObjectRemovePreProcessing(obj);
  content().objects()->remove(obj);
}

void qelView::contentObjectRemoveMany(const std::vector<Ref<qelObject>>& objs) {
  std::vector<Ref<qelObject>> present;
  present.reserve(objs.size());
  for (const Ref<qelObject>& o : objs) {
    if (!o) continue;
    contentObjectRemovePreProcessing(o);
    present.push_back(o);
    Wait::backgroundYield();
  }
  content().objects()->removeMany(present);
}

void qelView::contentObjectReorder(const Ref<qelObject>& obj, Integer index) {
  if (!obj) return;
  content().objects()->remove(obj);
  content().objects()->insert(index, obj);
  obj->myView = selfRef(this);
}

// --- Actions with undo

Ref<undoInsert> qelView::insertRecord(const Ref<uiEvent>& ev, bool inserting) {
  auto record = make<undoInsert>(Ref<undoABLE>(selfRef(this)), inserting);
  record->snapView(ev, selfRef(this));
  return record;
}

void qelView::actionInsert(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label) {
  if (obj) actionInsertMany(ev, {obj}, label);
}

void qelView::actionInsertMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objs,
                               const String& label) {
  if (objs.empty()) return;
  String text = label;
  if (text.empty())
    text = objs.size() == 1 ? generalUtils::MU("undoAddOne") : countedText("undoAdd", objs.size(), "undoObj");
  Ref<undoInsert> record = insertRecord(ev, true);
  if (noneHeld(content().objects(), objs)) {
    // Objects the page does not hold yet, each once: appended without a search, and the last one that may
    // be selected is selected alone, as selecting each alone in turn leaves it.
    Ref<qelObject> chosen;
    for (const Ref<qelObject>& o : objs) {
      const Integer index = contentObjectInsertNew(o, -1);
      if (!o->dontSelect) chosen = o;
      record->append(o, index);
      Wait::backgroundYield();
    }
    if (chosen) selectAddAlone(chosen);
  } else {
    for (const Ref<qelObject>& o : objs) {
      if (!o) continue;
      Integer index = contentObjectInsert(o, -1);
      if (!o->dontSelect) selectAddAlone(o);
      record->append(o, index);
      Wait::backgroundYield();
    }
  }
  record->undoDescription = text;
  undos::doAdd(ev, record);
  contentPostProcessing(objs, true);
}

void qelView::actionRemove(const Ref<uiEvent>& ev, const Ref<qelObject>& obj, const String& label) {
  // Removing what is not on the page changes nothing, so nothing is recorded.
  if (!obj || lastIndexOf(content().objects(), obj.get()) < 0) return;
  const String text = label.empty() ? generalUtils::MU("undoRemOne") : label;
  Ref<undoInsert> record = insertRecord(ev, false);
  record->append(obj, content().objects()->has(obj));
  contentObjectRemove(obj);
  record->undoDescription = text;
  undos::doAdd(ev, record);
  contentRemoveDependances(ev, {obj});
  contentPostProcessing({obj}, false);
}

void qelView::actionRemoveMany(const Ref<uiEvent>& ev, const std::vector<Ref<qelObject>>& objs,
                               const String& label) {
  // Only objects of the page, each once: what is not here is not removed and not recorded.
  std::vector<Ref<qelObject>> present;
  std::vector<Integer> positions;
  {
    const qelListIndex index(content().objects()->spList);
    qelListIndex taken(objs.size());
    for (const Ref<qelObject>& o : objs) {
      Integer i = o ? index.find(o.get()) : -1;
      if (i >= 0 && taken.add(o.get(), i)) {
        present.push_back(o);
        positions.push_back(i);
      }
      Wait::backgroundYield();
    }
  }
  if (present.empty()) return;
  String text = label;
  if (text.empty())
    text = present.size() == 1 ? generalUtils::MU("undoRemOne")
                               : countedText("undoRem", present.size(), "undoObj");
  Ref<undoInsert> record = insertRecord(ev, false);
  record->pos = positions;
  contentObjectRemoveMany(present);
  record->obj = present;
  record->undoDescription = text;
  undos::doAdd(ev, record);
  contentRemoveDependances(ev, present);
  contentPostProcessing(present, false);
}

// --- Undo

Ref<undoInsert> qelView::undoINS(const Ref<uiEvent>& ev, const Ref<undoInsert>& record) {
  if (!record) return nullptr;
  auto inverse = make<undoInsert>(Ref<undoABLE>(selfRef(this)), !record->wasInsertAction);
  inverse->snapREDO(record);
  inverse->undoDescription = record->undoDescription;
  // Returning to the record's place drops the selected objects that are not on the page yet; the ones
  // this undo puts back are selected again afterwards.
  const std::vector<Ref<uiSprite>> recordedSelection =
      record->sel ? record->sel->spList : std::vector<Ref<uiSprite>>();
  winFactory::doViewActivate(ev, record);
  if (!record->wasInsertAction) {
    const size_t n = record->obj.size();
    if (noneHeld(content().objects(), record->obj)) {
      // Objects the page does not hold (a cut, a removal): they go where inserting them in turn at their
      // recorded indexes puts them, all in one pass over the page.
      std::vector<Integer> asked(n, -1);
      for (size_t i = 0; i < n && i < record->pos.size(); ++i) asked[i] = record->pos[i];
      const std::vector<Integer> at = placesAfterInsertingInTurn(content().objects()->spList.size(), asked);
      content().objects()->insertManyAt(record->obj, at);
      inverse->obj.reserve(n);
      inverse->pos.reserve(n);
      for (size_t i = 0; i < n; ++i) {
        const Ref<qelObject>& o = record->obj[i];
        inverse->append(o, asked[i]);
        // The object takes this view as its own here.
        newIDforObject(o);
        contentObjectInsertPostProcessing(o, at[i]);
        Wait::backgroundYield();
      }
    } else {
      for (size_t i = 0; i < n; ++i) {
        const Ref<qelObject>& o = record->obj[i];
        const Integer p = i < record->pos.size() ? record->pos[i] : -1;
        inverse->append(o, p);
        contentObjectInsert(o, p);
        Wait::backgroundYield();
      }
    }
    contentPostProcessing(record->obj, true);
  } else {
    std::vector<Ref<qelObject>> noted;
    std::vector<Integer> at;
    {
      const qelListIndex index(content().objects()->spList);
      for (const Ref<qelObject>& o : record->obj) {
        Integer i = o ? index.find(o.get()) : -1;
        if (i >= 0) {
          noted.push_back(o);
          at.push_back(i);
        }
        Wait::backgroundYield();
      }
    }
    contentObjectRemoveMany(noted);
    inverse->obj.insert(inverse->obj.end(), noted.begin(), noted.end());
    inverse->pos.insert(inverse->pos.end(), at.begin(), at.end());
    contentPostProcessing(record->obj, false);
  }
  // The recorded selection again, now that its objects are back (or gone): only those on the page.
  if (record->sel && record->viewID == pID()) {
    selectOnlyHeld(*this, recordedSelection);
  }
  return inverse;
}
