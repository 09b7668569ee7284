/*
 * Reverses both halves of a joined change and answers a new joined record with the halves swapped.
 */
#include "canvas/undoMerged.h"

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"

namespace {
// A half that is nil or whose responder is gone yields nil.
Ref<undoContext> reverse(const Ref<uiEvent>& ev, const Ref<undoContext>& half) {
  if (!half) return nullptr;
  Ref<undoABLE> resp = half->undoResp.lock();
  return resp ? resp->undo(ev, half) : nullptr;
}
}  // namespace

undoMerged::undoMerged() : undoContext(nullptr) {}

Ref<undoMerged> undoMerged::create() {
  auto m = make<undoMerged>();
  // Set after construction, because the record needs a counted reference to itself; being weak, it
  // makes no cycle.
  m->undoResp = Ref<undoABLE>(m);
  return m;
}

Ref<undoContext> undoMerged::undo(const Ref<uiEvent>& ev, const Ref<undoContext>&) {
  Ref<undoMerged> n = create();
  n->undoDescription = undoDescription;
  trace::put("* * * *UNDO DUO in progress* * * *");
  if (ev) {
    if (Ref<uiCanvas> stage = ev->stage.lock()) stage->activateEditor(ev, nullptr, false);
  }
  // The newer half is undone first and its inverse stored second, so running the answer restores
  // the older change before the newer.
  n->u2 = reverse(ev, u1);
  trace::put("*-----*");
  n->u1 = reverse(ev, u2);
  trace::put("* * * *");
  return n;
}
