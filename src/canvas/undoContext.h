#pragma once
// One undoable change: who reverses it and the text the Edit menu shows for it.

#include "canvas/undoABLE.h"

class undoContext : public Object {
 public:
  explicit undoContext(const Ref<undoABLE>& resp);

  // The responder lives elsewhere (a document, a view, an editor): the record must not keep it alive.
  WeakRef<undoABLE> undoResp;
  // Already in the user's language.
  String undoDescription;
  // The stack's current record that has not had its last chance yet.
  bool undoActive = false;

  // Called once when the record stops being the current one; kinds of record finish themselves here.
  virtual void lastChance(const Ref<uiEvent>& ev);
};
