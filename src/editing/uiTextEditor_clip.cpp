// The Edit commands of the rich-text editor over a clipboard: copy, cut, clear, paste and the direct
// copy that other modules take the selected text through.
#include "canvas/uiEvent.h"
#include "editing/bClipboard.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"

bool uiTextEditor::clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip || chEnd->inactive || !src) return false;
  Integer start = 0, length = 0;
  selectedRange(start, length);
  clip->open(ev);
  clip->cText = src->copy(start, length);
  clip->close();
  return true;
}

bool uiTextEditor::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip) return false;
  return clipCutOrClear(ev, clip);
}

bool uiTextEditor::clipClear(const Ref<uiEvent>& ev) {
  return clipCutOrClear(ev, nullptr);
}

bool uiTextEditor::clipCutOrClear(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (isLocked(2) || chEnd->inactive || !src) return false;
  Integer start = 0, length = 0;
  selectedRange(start, length);
  Ref<textObj> removed;
  if (clip) {
    clip->open(ev);
    Ref<textObj> cutText = src->cut(start, length);
    clip->cText = cutText;
    // The undo step keeps its own copy: the clipboard's text may be pasted and changed.
    removed = make<textObj>();
    removed->becomes(cutText);
    clip->close();
  } else {
    removed = src->cut(start, length);
  }
  cancelClose(ev, 0);
  ephemereStyle = nullptr;
  cancelPrepare(ev, start);
  cancelSetDeleted(ev, removed);
  cancelClose(ev, clip ? 1 : 5);
  cancelPrepare(ev, start);
  chBegin->setCH(start);
  chEnd->setCH(start);
  restartBlink();
  chEnd->inactive = true;
  recalc(ev);
  mustRedraw(ev, 0);
  return true;
}

bool uiTextEditor::clipPaste(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  if (!clip || isLocked(2) || !src) return false;
  Ref<textObj> pasted = make<textObj>();
  pasted->singleLineOnly = singleLineOnly;
  // A plain text takes the style found at the caret; a single-line editor keeps its first line.
  auto fromPlain = [&](const String& s) {
    Ref<someParams> here = styleExtract(ev, nullptr);
    pasted->becomesWith(s, here);
  };
  if (Ref<textObj> styled = clip->cText) {
    if (Ref<someParams> restrictions = styleRestrictions) {
      trace::put("uiTextEditor.clipPaste()   WITH RESTRICTIONS");
      restrictions->dump();
      pasted->becomes(styled);
      pasted->styleRestrict(src, restrictions);
    } else {
      pasted->becomes(styled);
    }
    // A single-line editor pastes one line: the copied paragraphs beyond the first stay out.
    if (singleLineOnly && pasted->chops.size() > 1) {
      pasted->chops.resize(1);
      pasted->contentChanged();
      pasted->singleLineOnly = true;
    }
  } else if (!clip->cString.empty()) {
    trace::put("uiTextEditor.clipPaste() plain string");
    fromPlain(clip->cString);
  } else if (clip->hasObjects()) {
    const String fromObjects = clip->getTextFromObjects();
    if (fromObjects.empty()) {
      trace::put("all objects in clipboard generate no text at all!!");
      trace::beepError();
      return false;
    }
    fromPlain(fromObjects);
  } else {
    trace::put("uiTextEditor.clipPaste() nothing to paste");
    return false;
  }
  directInsertReplace(ev, pasted, false);
  return true;
}

bool uiTextEditor::clipDuplicate(const Ref<uiEvent>&) {
  return false;
}

Ref<textObj> uiTextEditor::directCopy() {
  if (chEnd->inactive || !src) return nullptr;
  Integer start = 0, length = 0;
  selectedRange(start, length);
  return src->copy(start, length);
}
