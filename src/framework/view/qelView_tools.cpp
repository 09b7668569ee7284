// The tool of a click on the page (with the temporary tools of held keys), dragging the selection with
// its snapping, drop feedback and undo, and the double click that opens an object's editor.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/kindCast.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelListIndex.h"
#include "framework/objects/qelObject.h"
#include "framework/undo/undoDrag.h"
#include "framework/undo/undoInsert.h"
#include "framework/undo/undos.h"
#include "framework/view/qelView.h"
#include "graphics/gridSystem.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

// --- Choosing the tool

Ref<uiSprite> qelView::tool(const Ref<uiEvent>& ev) {
  Ref<uiSprite> cur = theTools::curTool();
  // While the button is down the tool stays, so pressing or releasing a modifier in mid-drag does
  // not switch it.
  if (ev && ev->mousedown) return cur;
  // lastTool is the chosen tool underneath a temporary one. A differing current tool is adopted as
  // the new choice only when no temporary tool was in force. With selecting chosen and command
  // held, editing becomes current but lastTool stays selecting, so releasing the key brings
  // selecting back below.
  if (!lastTool || (!wasSpecialTool && lastTool != cur)) lastTool = cur;
  Ref<uiSprite> t = lastTool;
  wasSpecialTool = false;
  if (Ref<uiSprite> m = toolWhileModifiers(ev, t)) {
    wasSpecialTool = true;
    t = m;
  }
  if (t && t != cur) {
    theTools::setTool(t);
    t->mouseEnter(ev);
  }
  return t;
}

// Returns null when the held keys call for no temporary tool. The space bar is tested first, so
// space with command zooms and never reaches the command rule.
Ref<uiSprite> qelView::toolWhileModifiers(const Ref<uiEvent>& ev, const Ref<uiSprite>& chosen) {
  if (!ev) return nullptr;
  if (ev->spacebarDown) {
    Ref<uiCanvas> canvas = ev->stage.lock();
    if (canvas && canvas->theEditor) return nullptr;
    return ev->commandDown ? theTools::theToolZooming : theTools::theToolPanning;
  }
  // Compares with the chosen tool, not the current one: the current tool is already the temporary
  // one on the next call, and the answer would flip back and forth while the key is held.
  if (ev->commandDown)
    return chosen == theTools::theToolSelecting ? theTools::theToolEditing : theTools::theToolSelecting;
  return nullptr;
}

// Makes the tool the chosen one as well as the current one, so that the next call of tool() does
// not put the former choice back.
void qelView::toolForce(const Ref<uiEvent>& ev, const Ref<uiSprite>& t) {
  lastTool = t;
  wasSpecialTool = false;
  if (t && t != theTools::curTool()) {
    theTools::setTool(t);
    t->mouseEnter(ev);
  }
}

// --- Dragging the selection

namespace {
// The view whose drag is beginning: the objects joining it are given their places in the content at the
// end, in one walk of the content for all of them.
const qelView* beginning = nullptr;
}  // namespace

void qelView::toolSelectDragBegin(const Ref<uiEvent>& ev, const Ref<qelObject>& picked) {
  originX.clear();
  originY.clear();
  dragObjects->removeAll();
  dropRecipients->removeAll();
  cancelDrag = make<undoDrag>(Ref<undoABLE>(selfRef(this)));
  cancelDrag->snapView(ev, selfRef(this));
  cancelDrag->snapPrepare(-1);
  pickIndex = -1;
  {
    // The former value is put back after the loop, so toolSelectDragAddObject defers its search
    // only for objects added by this loop.
    const qelView* before = beginning;
    beginning = this;
    const std::vector<Ref<uiSprite>> chosen = content().selection->spList;
    for (const Ref<uiSprite>& s : chosen) {
      auto o = cast<qelObject>(s);
      if (o && !o->dontDrag) toolSelectDragAddObject(ev, o);
      Wait::backgroundYield();
    }
    beginning = before;
    std::vector<Integer>& places = cancelDrag->pos;
    // Places still at -1 are filled in by one pass over the content, with the index leading from
    // an object to its slot in the record.
    qelListIndex joined(places.size());
    for (size_t j = 0; j < places.size(); ++j)
      if (places[j] < 0 && cancelDrag->obj[j]) joined.add(cancelDrag->obj[j].get(), Integer(j));
    // The first place of each, as a search of the content finds it.
    const std::vector<Ref<uiSprite>>& objects = content().objects()->spList;
    for (size_t i = 0; i < objects.size() && places.size(); ++i)
      if (const Integer j = joined.find(objects[i].get()); j >= 0 && places[size_t(j)] < 0)
        places[size_t(j)] = Integer(i);
  }
  // With nothing to drag, no record reaches the history.
  if (dragObjects->uBound() < 0) return;
  pickIndex = picked ? dragObjects->has(picked) : -1;
  cancelDrag->undoDescription = countedText("undoObDrag", dragObjects->spList.size(), "undoObj?");
  // Kept so that a drag that ends where it began can leave the history and the changed mark as they were.
  dragSavedChanged_ = false;
  dragSavedRedo_.clear();
  if (Ref<qelDocument> doc = undos::getDocument(ev)) {
    dragSavedChanged_ = doc->changed();
    dragSavedLevels_ = {doc->historyLevel, doc->savedLevel};
  }
  // Copied before doAdd, so that it shows the history without this drag.
  if (Ref<undoStack> history = undos::getUndoStack(ev)) dragSavedRedo_ = history->redoHistory;
  undos::doAdd(ev, cancelDrag);
  toolSelectPick(ev, true);
  // Comes after the objects have joined, because their flyAround flags keep them out of the snap
  // points and the drop recipients.
  toolSelectPrepareGridlock(picked, pickIndex, nullptr);
}

void qelView::toolSelectDragAddObject(const Ref<uiEvent>&, const Ref<qelObject>& obj) {
  if (!obj || !obj->loc) return;
  // The drag's objects are flagged: a flagged object is in the drag already.
  if (obj->flyAround && dragObjects->has(obj) >= 0) return;
  // dragObjects, originX and originY grow together: index i means the same object in all three,
  // and the later steps of the drag rely on it.
  dragObjects->addBlindly(obj);
  originX.push_back(obj->loc->x);
  originY.push_back(obj->loc->y);
  obj->flyAround = true;
  Integer at = -1;
  if (beginning == this) {
    // Found with the others once they have all joined.
  } else {
    at = content().objects()->has(obj);
  }
  cancelDrag->snapThis(at, obj, obj->loc->x, obj->loc->y);
}

// Fills the shared grid with the snap points of the objects that stay put, and pickGrid with those
// of the point or, without one, of the picked object. Drop recipients are gathered even when
// snapping is off.
void qelView::toolSelectPrepareGridlock(const Ref<qelObject>& obj, Integer pick, const Ref<bPoint>& point) {
  Ref<gridSystem> shared = theSnapSystem();
  const bool snapping = theSnapGridIsOn(nullptr) && shared;
  bool gather = false;
  if (snapping) {
    shared->clear();
    shared->adaptColor(backgroundColor);
    if (pick >= 0 || point) {
      if (!pickGrid) pickGrid = make<gridSystem>(0, false);
      pickGrid->clear();
      if (point)
        pickGrid->addXY(point->x, point->y);
      else if (obj)
        obj->addSnapPoints(pickGrid);
      shared->isActive = true;
      gather = true;
    } else {
      // Nothing was picked and no point given, so there is nothing to align with the grid.
      shared->isActive = false;
    }
  }
  const std::vector<Ref<uiSprite>>& objects = content().objects()->spList;
  for (size_t i = 0; i < objects.size(); ++i) {
    qelObject* o = kindCast<qelObject>(objects[i].get());
    if (o && !o->flyAround) {
      if (gather) o->addSnapPoints(shared);
      if (o->dropAcceptable(dragObjects)) dropRecipients->addBlindly(objects[i]);
    }
    Wait::backgroundYield();
  }
}

// dx and dy count from the start of the drag: each call places the objects at their origin plus
// the delta, so repeated calls do not add up. One delta, snapped or held to an axis, serves all
// objects and keeps their distances.
void qelView::toolSelectDragDuring(const Ref<uiEvent>& ev, const Ref<bPoint>&, const Ref<bPoint>& current,
                                   double dx, double dy, const Ref<qelObject>& grabbed) {
  if (dragObjects->uBound() < 0) return;
  if (!(ev && ev->shiftDown)) {
    Ref<gridSystem> shared = theSnapSystem();
    if (theSnapGridIsOn(ev) && pickIndex >= 0 && shared && pickGrid) {
      dx = shared->adjustDeltaX(pickGrid, dx);
      dy = shared->adjustDeltaY(pickGrid, dy);
    }
  } else {
    const Integer ax = Integer(std::trunc(std::fabs(dx)));
    const Integer ay = Integer(std::trunc(std::fabs(dy)));
    // The axis is chosen anew while both distances are under 10, then stays. A delta of 3.7 and
    // -8.2 gives 3 and 8, hence vertical, and dx becomes 0; at 2 and 25 the last choice holds. A
    // tie goes to the horizontal.
    if (ax < 10 && ay < 10) {
      shiftDragWhich = ay > ax ? 1 : 0;
      trace::put(shiftDragWhich == 0 ? "qelView: the drag keeps to the horizontal axis"
                                     : "qelView: the drag keeps to the vertical axis");
    }
    if (shiftDragWhich == 0)
      dy = 0;
    else
      dx = 0;
  }
  for (Integer i = 0; i <= dragObjects->uBound(); ++i) {
    if (Ref<qelObject> o = dragObjects->getObj(i))
      o->moveTo(originX[size_t(i)] + dx, originY[size_t(i)] + dy);
    Wait::backgroundYield();
  }
  // Tested after the move, so the grabbed object's bounds are those of its new position; without
  // bounds the current point decides.
  if (dropRecipients->uBound() >= 0 && grabbed) {
    Ref<bRect> b = grabbed->getBounds();
    for (Integer i = 0; i <= dropRecipients->uBound(); ++i) {
      Ref<qelObject> r = dropRecipients->getObj(i);
      if (!r) continue;
      r->dropOver(b ? r->isTouchedBy(b) : r->isTouchedBy(current));
    }
  }
}

void qelView::toolSelectDragEnd(const Ref<uiEvent>& ev) {
  if (dragObjects->uBound() < 0) return;
  bool moved = false;
  for (Integer i = 0; i <= dragObjects->uBound(); ++i) {
    Ref<qelObject> o = dragObjects->getObj(i);
    if (!o) continue;
    o->flyAround = false;
    // Compares with the starting places, so a drag that wandered and came back counts as not
    // moved.
    if (o->loc && (o->loc->x != originX[size_t(i)] || o->loc->y != originY[size_t(i)])) moved = true;
    Wait::backgroundYield();
  }
  std::vector<Ref<uiSprite>> kept;
  for (const Ref<uiSprite>& s : dropRecipients->spList) {
    auto r = cast<qelObject>(s);
    if (r && r->flewedOver) {
      r->flewedOver = false;
      kept.push_back(r);
    }
  }
  // Only the recipients flown over at the end remain for toolSelectDrop, which must run before
  // pickIndex and dragObjects are reset, since it passes both on.
  dropRecipients->spList = kept;
  toolSelectDrop(ev, true);
  // A drag that ends where it began changed nothing: its record leaves the history.
  if (!moved && kept.empty()) dragTakeBack(ev);
  if (Ref<gridSystem> shared = theSnapSystem()) shared->isActive = false;
  pickIndex = -1;
  originX.clear();
  originY.clear();
  dragObjects->removeAll();
  dropRecipients->removeAll();
  dragSavedRedo_.clear();
}

void qelView::toolSelectDrop(const Ref<uiEvent>&, bool) {
  // A copy, so that dropReceive may alter the recipients without disturbing the loop.
  const std::vector<Ref<uiSprite>> recipients = dropRecipients->spList;
  for (const Ref<uiSprite>& s : recipients)
    if (auto r = cast<qelObject>(s)) r->dropReceive(dragObjects, pickIndex);
}

// Puts the objects back at their recorded positions and places, and returns a record of how they
// stood just before, with the same slots, for the opposite step.
Ref<undoDrag> qelView::undoDRG(const Ref<uiEvent>& ev, const Ref<undoDrag>& u) {
  if (!u) return nullptr;
  const Integer n = Integer(u->obj.size()) - 1;
  auto r = make<undoDrag>(Ref<undoABLE>(selfRef(this)));
  r->snapREDO(u);
  r->snapPrepare(n);
  r->undoDescription = u->undoDescription;
  winFactory::doViewActivate(ev, u);
  // Built before any reordering, so the places noted for the reverse record all describe the same
  // order.
  const qelListIndex index(content().objects()->spList);
  std::vector<Integer> order;
  for (Integer i = 0; i <= n; ++i) {
    const Ref<qelObject>& o = u->obj[size_t(i)];
    if (!o) continue;
    const Integer now = index.find(o.get());
    // Must come before moveTo, which overwrites the position being noted.
    r->snapThis(i, now, o, o->loc ? o->loc->x : 0, o->loc ? o->loc->y : 0);
    o->moveTo(u->x[size_t(i)], u->y[size_t(i)]);
    order.push_back(i);
    Wait::backgroundYield();
  }
  // Put back at their places in the drawing order, the lowest place first, so that a place filled
  // stays filled (a redo lists its objects in another order than their places); one already there
  // leaves the order alone.
  std::stable_sort(order.begin(), order.end(),
                   [&](Integer a, Integer b) { return u->pos[size_t(a)] < u->pos[size_t(b)]; });
  // Places 4, 1 and -1 are handled as -1, 1, 4. The negative one means the object was not found in
  // the content, so its order is left alone.
  for (Integer i : order) {
    const Ref<qelObject>& o = u->obj[size_t(i)];
    const Integer want = u->pos[size_t(i)];
    if (want >= 0 && content().objects()->getBlindly(want) != Ref<uiSprite>(o)) contentObjectReorder(o, want);
    Wait::backgroundYield();
  }
  return r;
}

// --- Double click and editors

bool qelView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  Ref<uiSprite> s = ev ? ev->sp : Ref<uiSprite>();
  if (!s) return false;
  Ref<qelObject> o = cast<qelObject>(s);
  if (!o) {
    auto editor = cast<uiEditor>(s);
    if (!editor) return false;
    // The click may have landed on an editor; the object it answers to is then the one to open. An
    // editor answering to no qelObject takes the caret directly, with the selection cleared.
    o = cast<qelObject>(editor->resp.lock());
    if (!o) {
      selectClear(ev);
      editor->moveCaret(ev, nullptr);
      toolForce(ev, theTools::theToolEditing);
      mustRedraw(ev, 0);
      return true;
    }
  }
  selectAndOpenEditor(ev, o, false);
  return true;
}

// The canvas's active editor is set to none before the selection changes and the new editor opens.
void qelView::selectAndOpenEditor(const Ref<uiEvent>& ev, const Ref<qelObject>& o, bool b) {
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->activateEditor(ev, nullptr, false);
  selectAddAlone(o);
  selectionToFront(content().selection);
  openEditor(ev, o, b, true);
}

// Either moves the caret without a click or replays the event on the editor as a press, followed
// by a release only if the press was accepted. A double click takes the second way. An object
// without an editor changes nothing, not even the tool.
void qelView::openEditor(const Ref<uiEvent>& ev, const Ref<qelObject>& o, bool useOpeningSelection,
                         bool forceTextTool) {
  Ref<uiEditor> editor = o ? o->hasEditor() : Ref<uiEditor>();
  if (!editor) return;
  if (useOpeningSelection) {
    editor->moveCaret(ev, nullptr);
  } else if (editor->mouseDown(ev)) {
    editor->mouseUp(ev, ev);
  }
  if (forceTextTool) toolForce(ev, theTools::theToolEditing);
  mustRedraw(ev, 0);
}
