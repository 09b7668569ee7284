// Which editor of the page takes the focus: the tool changer closing the open editor, and Tab walking
// from editor to editor through the page in content order, Shift+Tab the other way.

#include <optional>
#include <unordered_map>

#include "canvas/theTools.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiEditor.h"
#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "framework/view/qelView.h"
#include "platform/ValueKept.h"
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
    // Tab starts at the selection; the order itself starts at the first object.
    const bool fromSelection = !tabOrderProbe_ && content().selection->uBound() >= 0;
    start = fromSelection ? content().selection->getObj(0) : getNextObject(ev, nullptr);
  } else {
    auto owner = cast<qelObject>(current->resp.lock());
    if (!owner) return nullptr;
    // Along a walk the owner is the object the last step stood on.
    const std::vector<Ref<uiSprite>>& list = content().objects()->spList;
    const bool atHint = nextObjectHint_ < list.size() && list[nextObjectHint_].get() == owner.get();
    if (!atHint && content().objects()->has(owner) < 0) {
      start = getNextObject(ev, nullptr);
    } else {
      start = owner;
      after = current;
    }
  }
  if (!start) return nullptr;
  if (Ref<uiEditor> own = start->hasNextEditor(after, false)) {
    if (!tabOrderProbe_) {
      own->moveCaret(ev, nullptr);
      mustRedraw(ev, 0);
    }
    return own;
  }
  // Each object of the page is asked once; a start object that is not in the page (a stale selection)
  // never comes round again, so the count ends the walk as well.
  Ref<qelObject> visited = start;
  for (size_t steps = 0; steps <= content().objects()->spList.size(); ++steps) {
    Ref<qelObject> next = getNextObject(ev, visited);
    const bool backAtStart = !next || next == start;
    if (backAtStart) next = start;
    Ref<uiEditor> found = next->hasNextEditor(nullptr, false);
    if (backAtStart) {
      if (!tabOrderProbe_) trace::beepError();
      return found;
    }
    if (found) return found;
    Wait::backgroundYield();
    visited = next;
  }
  if (!tabOrderProbe_) trace::beepError();
  return nullptr;
}

Ref<uiEditor> qelView::getPreviousEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  // The page's order is whatever its getNextEditor says (a page may put editors of its own first): it is
  // followed once from its start until it comes round to an editor met before, and the editor met just
  // before the current one is the answer. Before the first comes the last, as Tab wraps round.
  std::vector<Ref<uiEditor>> order;
  std::unordered_map<const uiEditor*, size_t> at;
  std::optional<ValueKept<bool>> probing(std::in_place, tabOrderProbe_, true);
  for (Ref<uiEditor> e = getNextEditor(ev, nullptr); e && at.emplace(e.get(), order.size()).second;
       e = getNextEditor(ev, e))
    order.push_back(e);
  // An editor off that walk (a field's label, say) stands just before the one Tab goes to from it.
  auto it = current ? at.find(current.get()) : at.end();
  if (current && it == at.end())
    if (Ref<uiEditor> after = getNextEditor(ev, current)) it = at.find(after.get());
  probing.reset();
  // No editor at all: the walk fails as Tab's does.
  if (order.empty()) return getNextEditor(ev, current);
  const size_t i = it == at.end() ? 0 : it->second;
  Ref<uiEditor> before = i > 0 ? order[i - 1] : order.back();
  if (before == current) trace::beepError();
  return before;
}

bool qelView::selectAndOpenNextEditor(const Ref<uiEvent>& ev, const Ref<uiEditor>& current) {
  // Shift+Tab walks back, as on every desktop.
  Ref<uiEditor> editor = ev && ev->shiftDown ? getPreviousEditor(ev, current) : getNextEditor(ev, current);
  if (!editor) {
    if (Ref<uiCanvas> canvas = ev ? ev->stage.lock() : Ref<uiCanvas>())
      canvas->activateEditor(ev, nullptr, false);
    selectClear(ev);
    return false;
  }
  if (auto owner = cast<qelObject>(editor->resp.lock())) {
    selectAddAlone(owner);
    selectionToFront(content().selection);
  } else {
    selectClear(ev);
  }
  editor->moveCaret(ev, nullptr);
  toolForce(ev, theTools::theToolEditing);
  mustRedraw(ev, 0);
  return true;
}
