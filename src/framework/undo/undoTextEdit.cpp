/*
 * Grows one record character by character, so that a run of typing or deleting stays a single
 * change.
 */
#include "framework/undo/undoTextEdit.h"

#include "foundation/trace.h"
#include "platform/Strings.h"

void undoTextEdit::keyAdd(Integer position, const Ref<textObj>& source) {
  // Only the first character sets ch; later ones are placed by their own position.
  if (!added) {
    added = make<textObj>();
    ch = position;
  }
  added->undoKeyAdd(position, source);
}

void undoTextEdit::keyDel(Integer position, const Ref<textObj>& source) {
  if (!deled) deled = make<textObj>();
  // Backspace removes before the run's place, forward Delete at or after it.
  if (position < ch)
    deled->undoKeyDel(position, source);
  else
    deled->undoKeyAdd(position, source);
  // From ch 5, a Backspace at 4 takes the first branch and moves ch to 4; a forward Delete then at
  // 4 takes the second and leaves it there.
  ch = position;
}

void undoTextEdit::dump() {
  trace::put("<undoTextEdit> " + undoDescription + " at " + Str(ch) + (registered ? " registered" : ""));
  trace::put("   added: " + (added ? added->xtractData("|") : String("nil")));
  trace::put("   deled: " + (deled ? deled->xtractData("|") : String("nil")));
  if (editCtx) editCtx->dump();
}
