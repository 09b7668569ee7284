// Which editor of the page takes the focus: the tool changer closing the open editor, and Tab walking
// from editor to editor through the page in content order.

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/Wait.h"

void qelView::toolJustChangedByUser(const Ref<uiEvent>& ev, const Ref<uiSprite>& tool) {
  if (!tool || tool != theTools::theToolSelecting) return;
  if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
    canvas->activateEditor(ev, nullptr, false);
}

Ref<uiEditor> qelView::getNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  Ref<qelObject> start;
  Ref<uiEditor> after;
  if (!current) {
    start = selection->uBound() >= 0 ? selection->getObj(0) : getNextObject(ev, nullptr);
  } else {
    auto owner = cast<qelObject>(current->resp.lock());
    if (!owner) return nullptr;
    if (content->has(owner) < 0) {
      start = getNextObject(ev, nullptr);
    } else {
      start = owner;
      after = current;
    }
  }
  if (!start) return nullptr;
  if (Ref<uiEditor> own = start->hasNextEditor(after, false)) {
    own->moveCaret(ev, nullptr);
    mustRedraw(ev, 0);
    return own;
  }
  // Each object of the page is asked once; a start object that is not in the page (a stale selection)
  // never comes round again, so the count ends the walk as well.
  Ref<qelObject> visited = start;
  for (size_t steps = 0; steps <= content->spList.size(); ++steps) {
    Ref<qelObject> next = getNextObject(ev, visited);
    const bool backAtStart = !next || next == start;
    if (backAtStart) next = start;
    Ref<uiEditor> found = next->hasNextEditor(nullptr, false);
    if (backAtStart) {
      trace::beepError();
      return found;
    }
    if (found) return found;
    Wait::backgroundYield();
    visited = next;
  }
  trace::beepError();
  return nullptr;
}

bool qelView::selectAndOpenNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  Ref<uiEditor> editor = getNextEditor(ev, current);
  if (!editor) {
    if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
      canvas->activateEditor(ev, nullptr, false);
    selectClear(ev);
    return false;
  }
  if (auto owner = cast<qelObject>(editor->resp.lock())) {
    selectAddAlone(owner);
    selectionToFront(selection);
  } else {
    selectClear(ev);
  }
  editor->moveCaret(ev, nullptr);
  toolForce(ev, theTools::theToolEditing);
  mustRedraw(ev, 0);
  return true;
}
