#include "editing/bEContext.h"

#include "foundation/trace.h"

bEContext::bEContext() : chBegin(make<textLocator>()), chEnd(make<textLocator>()) {}

bEContext::bEContext(const Ref<uiTextEditor>& editor) : bEContext() {
  snap(editor);
}

void bEContext::snap(const Ref<uiTextEditor>& editor) {
  if (!editor) return;
  ed = editor;
  chBegin->becomes(editor->chBegin);
  chEnd->becomes(editor->chEnd);
}

void bEContext::becomes(const Ref<bEContext>& other) {
  if (!other) return;
  ed = other->ed;
  chBegin->becomes(other->chBegin);
  chEnd->becomes(other->chEnd);
}

void bEContext::apply(const Ref<uiTextEditor>& editor) {
  if (!editor) return;
  editor->chBegin->becomes(chBegin);
  editor->chEnd->becomes(chEnd);
  // The text may have shrunk since the snapshot: an end past it is held at the end. Either end is placed
  // again from its position: the snapshot's places are those of the lines as they were when it was taken.
  if (Ref<textPresenter> text = editor->src) {
    const Integer last = text->length() + 1;
    for (const Ref<textLocator>& l : {editor->chBegin, editor->chEnd})
      l->setCH(std::clamp<Integer>(l->ch, 1, last));
  }
}

void bEContext::dump() {
  trace::put("******--bEContext--");
  trace::put(chBegin->toStr());
  trace::put(chEnd->toStr());
  trace::put("******-------------");
}

void bEContext::snap(const Ref<uiTextEditor>& editor, Integer begin, Integer end) {
  ed = editor;
  chBegin->setCH(begin);
  chEnd->setCH(end);
}

void bEContext::reSnap() {
  if (ed) snap(ed);
}

void bEContext::snapChBegin() {
  if (ed) chBegin->becomes(ed->chBegin);
}
