#pragma once
// A document's history of changes to undo and of undone changes to redo.

#include <vector>

#include "canvas/undoContext.h"

class undoStack : public Object {
 public:
  // The limit is at least 1; the stack keeps limit + 1 changes.
  explicit undoStack(Integer maxSize);

  Integer maxSize = 1;
  // Oldest first.
  std::vector<Ref<undoContext>> undoHistory;
  // In the order undone: the last is redone first.
  std::vector<Ref<undoContext>> redoHistory;
  // The record most recently added; cleared by undo, redo and clearAll.
  Ref<undoContext> now;
  // True while a change is being undone or redone: what the reversal does on the way is part of it,
  // not a change of its own.
  bool reversing = false;

  // Records a change: the redo side is emptied and the oldest change goes past the limit.
  virtual void add(const Ref<undoContext>& record);
  virtual void undo(const Ref<uiEvent>& ev);
  virtual void redo(const Ref<uiEvent>& ev);
  virtual bool undoPossible() const;
  virtual bool redoPossible() const;
  virtual void clearAll();
  virtual void dump() const;
  virtual String undoGetText(const Ref<uiEvent>& ev) const;
  virtual String redoGetText(const Ref<uiEvent>& ev) const;
  // Joins the two newest changes into one.
  virtual void merge();
  // The index of the newest change: -1 when there is none.
  virtual Integer undoQuantity() const;
  virtual void lastChance(const Ref<uiEvent>& ev);
};
