#pragma once
// The one entry through which changes are recorded, undone, redone and merged. Callers pass the event
// they handle; the history is that of the document shown in the event's window, so a change made in one
// document window is never undone from another. Outside a document window there is no history: records
// are dropped and nothing can be undone or redone.

#include <cstdint>
#include <vector>

#include "canvas/undoStack.h"
#include "framework/documents/qelDocWindow.h"

class qelDocument;

namespace undos {
// The window of the event's canvas when it is a document window.
Ref<qelDocWindow> getWindow(const Ref<uiEvent>& ev);
Ref<qelDocument> getDocument(const Ref<uiEvent>& ev);
Ref<undoStack> getUndoStack(const Ref<uiEvent>& ev);

// Records a change and marks the document changed.
void doAdd(const Ref<uiEvent>& ev, const Ref<undoContext>& record);
// Whether doAdd would keep a change recorded now: not outside a document window, nor while a change is
// being undone or redone.
bool doesKeep(const Ref<uiEvent>& ev);
void doUndo(const Ref<uiEvent>& ev);
void doRedo(const Ref<uiEvent>& ev);
bool doIsUndoPossible(const Ref<uiEvent>& ev);
bool doIsRedoPossible(const Ref<uiEvent>& ev);
// The description of the change an undo (a redo) would reverse; empty when none.
String doUndoGetText(const Ref<uiEvent>& ev);
String doRedoGetText(const Ref<uiEvent>& ev);
// Joins the two newest changes into one.
void doMerge(const Ref<uiEvent>& ev);
// Brackets a user action that records several changes: take n before, hand it back after, and every
// change recorded in between ends up in one entry.
Integer doMultiMergePrepare(const Ref<uiEvent>& ev);
void doMultiMergeUntil(const Ref<uiEvent>& ev, Integer n);
// The newest change, already recorded, grew in place: the document has changed again.
void doGrew(const Ref<uiEvent>& ev);
// A change of what the file keeps that takes no step in the history: the event's document is marked
// changed until its next save (qelDocument::markChangedWithoutStep).
void doChangedWithoutStep(const Ref<uiEvent>& ev);
// How many changes were recorded, undone, redone, grew in place or took no step, in any document, since
// the start: what is made from the content can tell that nothing was changed since it was made.
uint64_t changeCount();

// While one lives, the changes recorded on its event's document do not enter the history one by one: it
// keeps them, for its owner to record them as parts of one change of its own. A change of many objects is
// then one step, however many parts it has, and the steps before it stay within the history's limit.
class gathering {
 public:
  explicit gathering(const Ref<uiEvent>& ev);
  ~gathering();
  gathering(const gathering&) = delete;
  gathering& operator=(const gathering&) = delete;

  // Oldest first.
  std::vector<Ref<undoContext>> changes;

 private:
  friend void doAdd(const Ref<uiEvent>& ev, const Ref<undoContext>& record);
  const qelDocument* doc_;
  gathering* outer_;
};
}  // namespace undos
