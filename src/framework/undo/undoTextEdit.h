#pragma once
// The record of one text change in an editor: where it starts, what it inserted, what it removed. A
// restyling keeps the touched paragraphs before (deled) and after (added) as style snapshots.

#include "framework/undo/undoQEL.h"
#include "text/textObj.h"

class undoTextEdit : public undoQEL {
 public:
  using undoQEL::undoQEL;

  Ref<textObj> added;
  Integer ch = 0;
  Ref<textObj> deled;
  // Already handed to the document's history; it may still grow while its editor keeps it open.
  bool registered = false;

  // A typing record finishes itself when its editor closes it, not when a newer change comes.
  void lastChance(const Ref<uiEvent>&) override {}
  // A character typed at position joins the inserted text; the run keeps the place of its first one.
  virtual void keyAdd(Integer position, const Ref<textObj>& source);
  // A character removed at position joins the removed text, which stays in text order from ch.
  virtual void keyDel(Integer position, const Ref<textObj>& source);
  virtual void dump();
};
