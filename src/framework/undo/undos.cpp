/*
 * Finds the history behind an event by going from its canvas to the window, the document and that
 * document's undo stack, then has the stack do the work. After a step the document is told what
 * really happened, so that its own level follows the history. A missing link on the way gives nil,
 * and each function then does nothing or answers a fixed value. A recorded change goes to the
 * innermost gathering open on its document, and to the stack only when there is none.
 */
#include "framework/undo/undos.h"

#include <algorithm>
#include <iterator>

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "platform/Wait.h"

namespace undos {

namespace {
// Runs left open (a prepare with no matching until) are forgotten past this many.
constexpr size_t maxOpenRuns = 16;

// The innermost gathering alive.
gathering* gatheringNow = nullptr;

// Raised before the early returns, so a change dropped for want of a history still counts. Merging
// leaves it alone, as it only regroups steps.
uint64_t changes = 0;
}  // namespace

// Gatherings form a chain through outer_, the newest in front. doc_ is only compared with a
// document's address, never followed.
gathering::gathering(const Ref<uiEvent>& ev) : doc_(getDocument(ev).get()), outer_(gatheringNow) {
  gatheringNow = this;
}

// Puts the outer gathering back in front, which is right only when gatherings end in the reverse
// order of their making, as local variables do.
gathering::~gathering() {
  gatheringNow = outer_;
}

Ref<qelDocWindow> getWindow(const Ref<uiEvent>& ev) {
  Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr;
  return stage ? cast<qelDocWindow>(stage->ParentWindow()) : nullptr;
}

Ref<qelDocument> getDocument(const Ref<uiEvent>& ev) {
  Ref<qelDocWindow> w = getWindow(ev);
  return w ? w->theDocument.lock() : nullptr;
}

Ref<undoStack> getUndoStack(const Ref<uiEvent>& ev) {
  Ref<qelDocument> doc = getDocument(ev);
  return doc ? doc->undoMem : nullptr;
}

bool doesKeep(const Ref<uiEvent>& ev) {
  Ref<undoStack> stack = getUndoStack(ev);
  return stack && !stack->reversing;
}

void doAdd(const Ref<uiEvent>& ev, const Ref<undoContext>& record) {
  ++changes;
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  // Restoring an object's style restyles its text too; that belongs to the step being reversed.
  if (!stack || stack->reversing) return;
  // Searched from the inside out: a change on document A made while the inner gathering is for B
  // passes it by and joins an outer one for A. A gathered record touches neither the redo history
  // nor the document's level until its owner records the whole.
  for (gathering* g = gatheringNow; g; g = g->outer_)
    if (g->doc_ == doc.get()) {
      g->changes.push_back(record);
      return;
    }
  // Must come before add, while the previous change is still the newest one.
  stack->lastChance(ev);
  // Read before add, since it has to describe the redo history as it was before this change.
  const bool redoDropped = !stack->redoHistory.empty();
  stack->add(record);
  doc->historyRecorded(redoDropped);
}

void doUndo(const Ref<uiEvent>& ev) {
  ++changes;
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  if (!stack) return;
  // The sizes tell what the stack did. From 3 undo and 0 redo entries, ending at 2 and 1 reports a
  // step that can be redone, 2 and 0 one that cannot, and an unchanged 3 reports nothing.
  const size_t undoBefore = stack->undoHistory.size();
  const size_t redoBefore = stack->redoHistory.size();
  stack->undo(ev);
  if (stack->undoHistory.size() < undoBefore) doc->historyUndone(stack->redoHistory.size() > redoBefore);
}

void doRedo(const Ref<uiEvent>& ev) {
  ++changes;
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  if (!stack) return;
  // The mirror of doUndo: a shorter redo history means a step was taken, a longer undo history
  // that it can be undone again.
  const size_t undoBefore = stack->undoHistory.size();
  const size_t redoBefore = stack->redoHistory.size();
  stack->redo(ev);
  if (stack->redoHistory.size() < redoBefore) doc->historyRedone(stack->undoHistory.size() > undoBefore);
}

bool doIsUndoPossible(const Ref<uiEvent>& ev) {
  Ref<undoStack> stack = getUndoStack(ev);
  return stack && stack->undoPossible();
}

bool doIsRedoPossible(const Ref<uiEvent>& ev) {
  Ref<undoStack> stack = getUndoStack(ev);
  return stack && stack->redoPossible();
}

String doUndoGetText(const Ref<uiEvent>& ev) {
  Ref<undoStack> stack = getUndoStack(ev);
  // Outside a document window this fixed text is the answer, so an empty text is no test for
  // whether undo is possible; doIsUndoPossible is.
  return stack ? stack->undoGetText(ev) : String("<UNKNOWN UNDO>");
}

String doRedoGetText(const Ref<uiEvent>& ev) {
  Ref<undoStack> stack = getUndoStack(ev);
  return stack ? stack->redoGetText(ev) : String("<UNKNOWN REDO>");
}

void doMerge(const Ref<uiEvent>& ev) {
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  if (!stack || stack->undoHistory.size() < 2) return;
  stack->merge();
  doc->historyMerged();
}

Integer doMultiMergePrepare(const Ref<uiEvent>& ev) {
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  if (!stack) return -1;
  const Integer n = stack->undoQuantity();
  // Both the count and the level are kept: the count is the token the caller hands back, the level
  // is what the run is measured from.
  doc->mergeRuns.emplace_back(n, doc->historyLevel);
  if (doc->mergeRuns.size() > maxOpenRuns) doc->mergeRuns.erase(doc->mergeRuns.begin());
  return n;
}

void doMultiMergeUntil(const Ref<uiEvent>& ev, Integer n) {
  Ref<qelDocument> doc = getDocument(ev);
  Ref<undoStack> stack = doc ? doc->undoMem : nullptr;
  if (!stack) return;
  // The changes of the run are counted from the level at its start, not read from the history's
  // indexes: near the history's limit the oldest changes drop off and the indexes shift.
  Integer merges = 0;
  // Searched from the newest run, because nested runs begun with no change between them carry the
  // same n, and the inner one ends first.
  auto run = std::find_if(doc->mergeRuns.rbegin(), doc->mergeRuns.rend(),
                          [n](const auto& r) { return r.first == n; });
  if (run != doc->mergeRuns.rend()) {
    const Integer recorded = doc->historyLevel - run->second;
    // With level 40 at the start and 43 now, 3 changes were recorded and 2 merges leave one entry.
    // If the history holds only 2 of them, 1 merge is enough; with nothing recorded the result is
    // -1 and the loop does not run.
    const Integer held = std::min<Integer>(recorded, Integer(stack->undoHistory.size()));
    merges = held - 1;
    // Takes out this run and every newer one, so inner runs that were never closed go with it.
    doc->mergeRuns.erase(std::prev(run.base()), doc->mergeRuns.end());
  } else {
    // For a run already forgotten only the count is left to go by: n = 4 and 7 entries now give a
    // limit of 5 and 2 merges.
    const Integer limit = Integer(std::max(0.0, double(n) + 1));
    merges = stack->undoQuantity() - limit;
  }
  bool made = false;
  for (Integer i = 0; i < merges && stack->undoHistory.size() >= 2; ++i) {
    stack->merge();
    // Told once per merge, so that the document's level moves in step with the stack.
    doc->historyMerged();
    made = true;
    Wait::backgroundYield();
  }
  if (!made) trace::put("NO DUO MADE");
}

void doGrew(const Ref<uiEvent>& ev) {
  ++changes;
  if (Ref<qelDocument> doc = getDocument(ev)) doc->historyGrew();
}

void doChangedWithoutStep(const Ref<uiEvent>& ev) {
  ++changes;
  if (Ref<qelDocument> doc = getDocument(ev)) doc->markChangedWithoutStep();
}

uint64_t changeCount() {
  return changes;
}

}  // namespace undos
