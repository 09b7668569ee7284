/*
 * Moves changes between two histories by having each record's responder reverse it and keeping the
 * answer on the opposite side. At most one record, now, is marked active by add; undo, redo and
 * merge clear that mark.
 */
#include "canvas/undoStack.h"

#include <algorithm>

#include "canvas/undoMerged.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"

undoStack::undoStack(Integer limit) : maxSize(std::max<Integer>(1, limit)) {}

void undoStack::add(const Ref<undoContext>& record) {
  redoHistory.clear();
  undoHistory.push_back(record);
  // With a limit of 1 the third change pushes out the first, leaving two.
  if (Integer(undoHistory.size()) - 1 > maxSize) undoHistory.erase(undoHistory.begin());
  // The former record only loses its mark here; its own lastChance is not called, so that has to
  // happen before the add.
  if (now) now->undoActive = false;
  now = record;
  if (now) now->undoActive = true;
}

namespace {
// Takes the newest record of from, has its responder reverse it and keeps a non-nil answer in to.
void reverseNewest(const Ref<uiEvent>& ev, std::vector<Ref<undoContext>>& from,
                   std::vector<Ref<undoContext>>& to) {
  Ref<undoContext> u = from.back();
  from.pop_back();
  if (!u) return;
  Ref<undoABLE> resp = u->undoResp.lock();
  if (!resp) return;
  if (Ref<undoContext> inverse = resp->undo(ev, u)) to.push_back(inverse);
}

// Holds the stack's reversing flag for the life of one reversal, thrown out of or not.
struct undoStackReversal {
  explicit undoStackReversal(bool& flag) : held(flag) { held = true; }
  // The destructor clears the flag, so an exception from a responder cannot leave it set.
  ~undoStackReversal() { held = false; }
  bool& held;
};
}  // namespace

void undoStack::undo(const Ref<uiEvent>& ev) {
  if (now) now->undoActive = false;
  if (undoHistory.empty()) return;
  const undoStackReversal during(reversing);
  reverseNewest(ev, undoHistory, redoHistory);
  now = nullptr;
}

void undoStack::redo(const Ref<uiEvent>& ev) {
  if (now) now->undoActive = false;
  if (redoHistory.empty()) return;
  const undoStackReversal during(reversing);
  // The answer is pushed directly instead of through add, which would empty the remaining redo
  // records.
  reverseNewest(ev, redoHistory, undoHistory);
  now = nullptr;
}

bool undoStack::undoPossible() const {
  return !undoHistory.empty();
}

bool undoStack::redoPossible() const {
  return !redoHistory.empty();
}

void undoStack::clearAll() {
  if (now) now->undoActive = false;
  undoHistory.clear();
  redoHistory.clear();
  now = nullptr;
}

void undoStack::dump() const {
  auto describe = [](const Ref<undoContext>& u) { return u ? u->undoDescription : String(); };
  trace::put("------dump of UNDO STACK-----------");
  for (const auto& r : redoHistory) trace::put("   redo: " + describe(r));
  if (!undoHistory.empty()) {
    trace::put(">>>UNDO: " + describe(undoHistory.back()));
    // The newest is already printed: with three records the test lowers i from 2 to 1, so 1 and
    // then 0 follow.
    for (size_t i = undoHistory.size() - 1; i-- > 0;) trace::put("   undo: " + describe(undoHistory[i]));
  }
  trace::put("-----------------------------------");
}

String undoStack::undoGetText(const Ref<uiEvent>&) const {
  return undoHistory.empty() || !undoHistory.back() ? String() : undoHistory.back()->undoDescription;
}

String undoStack::redoGetText(const Ref<uiEvent>&) const {
  return redoHistory.empty() || !redoHistory.back() ? String() : redoHistory.back()->undoDescription;
}

// Does nothing with fewer than two changes. Going through add makes the joined record current and
// empties the redo side.
void undoStack::merge() {
  if (undoHistory.size() < 2) return;
  Ref<undoContext> a = undoHistory.back();
  undoHistory.pop_back();
  Ref<undoContext> b = undoHistory.back();
  undoHistory.pop_back();
  Ref<undoMerged> m = undoMerged::create();
  m->undoDescription = generalUtils::MU("undoMany");
  m->u1 = a;
  m->u2 = b;
  now = nullptr;
  if (a) a->undoActive = false;
  if (b) b->undoActive = false;
  add(m);
}

Integer undoStack::undoQuantity() const {
  // Converted before subtracting, since an unsigned size of 0 would wrap instead of giving -1.
  return Integer(undoHistory.size()) - 1;
}

void undoStack::lastChance(const Ref<uiEvent>& ev) {
  if (undoHistory.empty()) return;
  now = undoHistory.back();
  if (now && now->undoActive) {
    // Cleared before the call, so asking again does not finish the same record twice.
    now->undoActive = false;
    now->lastChance(ev);
  }
}
