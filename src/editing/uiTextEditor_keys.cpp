/*
 * Turns key presses and ready-made pieces of text into caret moves and edits of src. keyDown sorts
 * a key by the code of its first character, and a false result leaves the key to the caller.
 * Positions count gaps from 1, so length + 1 is the place after the last character, and
 * chEnd->inactive means a bare caret at chBegin. A replaced selection goes through a fixed order:
 * prepare the undo record, cut, hand the cut piece to the record, paste, then move both locators.
 */
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

// The two ends may stand in either order, as a selection can run backwards: chBegin at 7 and chEnd
// at 3 give start 3 and length 4.
void uiTextEditor::selectedRange(Integer& start, Integer& length) const {
  if (!chEnd->inactive) {
    start = std::min(chBegin->ch, chEnd->ch);
    length = std::abs(chBegin->ch - chEnd->ch);
  } else {
    start = chBegin->ch;
    length = 0;
  }
}

void uiTextEditor::caretMovedSteps(const Ref<uiEvent>& ev) {
  caretHasMoved(ev);
  restartBlink();
  mustRedraw(ev, 0);
}

void uiTextEditor::endEditing(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->activateEditor(ev, nullptr, isTemporary());
}

// The locked reference keeps the owner alive while its keyDown runs. With no owner, or one that is
// not a focusABLE, the key counts as unhandled.
bool uiTextEditor::forwardToOwner(const Ref<uiEvent>& ev, const String& key) {
  Ref<uiSprite> held = resp.lock();
  if (focusABLE* owner = dynamic_cast<focusABLE*>(held.get())) return owner->keyDown(ev, key);
  return false;
}

bool uiTextEditor::wholeTextSelected() const {
  if (chEnd->inactive || !src) return false;
  return std::min(chBegin->ch, chEnd->ch) == 1 && std::max(chBegin->ch, chEnd->ch) == src->length() + 1;
}

void uiTextEditor::beepRefused() {
  trace::beepError();
}

// Empty text passes, but a return does not, so a digits-only editor refuses line breaks too.
bool uiTextEditor::refusedAsDigits(const String& text) const {
  return digitsOnly && text.find_first_not_of("0123456789") != String::npos;
}

bool uiTextEditor::keyDown(const Ref<uiEvent>& ev, const String& key) {
  if (key.empty() || !src) return false;
  // mouseDown keeps a whole selection made on opening only while this flag stands; a key press
  // ends that offer.
  openedAllSelected = false;
  if (ev->commandDown) {
    // Command keys are the menus' shortcuts, but Select All is the editor's own while it is in edition:
    // a window without menus (a dialog) has no other way to it.
    if (key == "a" && !isLocked(0)) {
      selectAll(ev);
      return true;
    }
    return false;
  }
  // Text from an input method may bring several characters at once; control keys come alone.
  Integer code = Asc(key);
  // At this lock level deletion and return must not reach their editing branches. As code 0 they
  // fall into the control-code branch, which leaves the text alone.
  if (isLocked(1) && (code == 8 || code == 127 || code == 10 || code == 13)) code = 0;

  if (code == 1 || code == 4) {
    // Home and End: the caret to the start or the end of the text; with Shift the selection runs there
    // from its anchor.
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    const Integer to = code == 1 ? 1 : src->length() + 1;
    if (ev->shiftDown) {
      // With Shift, chEnd is the anchor and chBegin the moving end, so the anchor takes the
      // caret's place before the caret moves. Shift with code 4 at caret 4 of a 10-character text
      // leaves chEnd at 4 and chBegin at 11.
      if (chEnd->inactive) chEnd->becomes(chBegin);
      chBegin->setCH(to);
      chEnd->inactive = chEnd->ch == to;
    } else {
      chBegin->setCH(to);
      chEnd->setCH(to);
      chEnd->inactive = true;
    }
    caretMovedSteps(ev);
    return true;
  }

  if (code >= 28 && code <= 31) {
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    const Integer length = src->length();
    if (ev->shiftDown) {
      if (chEnd->inactive) chEnd->becomes(chBegin);
    } else if (!chEnd->inactive) {
      // Without Shift, the key only collapses the selection and goes no further: from 3 to 7,
      // codes 28 and 30 leave the caret at 3, codes 29 and 31 at 7.
      const bool toStart = code == 28 || code == 30;
      const Ref<textLocator>& first = chBegin->ch <= chEnd->ch ? chBegin : chEnd;
      const Ref<textLocator>& last = chBegin->ch <= chEnd->ch ? chEnd : chBegin;
      const Ref<textLocator> target = toStart ? first : last;
      if (target != chBegin) chBegin->becomes(target);
      chEnd->inactive = true;
      return true;
    }
    if (code == 28) {
      if (chBegin->ch <= 1) return true;
      chBegin->setCH(chBegin->ch - 1);
    } else if (code == 29) {
      if (chBegin->ch >= length + 1) return true;
      chBegin->setCH(chBegin->ch + 1);
    } else {
      // Pending refresh marks are settled first, so that the line move starts from a locator that
      // agrees with the text.
      checkLocatorRefresh();
      src->caretChangeWrapline(chBegin, code == 30 ? -1 : 1);
      chBegin->pleaseRefresh = 1;
    }
    caretMovedSteps(ev);
    return true;
  }

  if (code == 8 || code == 127) {
    Integer start = 0, selected = 0;
    selectedRange(start, selected);
    Integer newCaret = start;
    if (!chEnd->inactive) {
      cancelPrepare(ev, start);
      Ref<textObj> removed = src->cut(start, selected);
      cancelSetDeleted(ev, removed);
      cancelClose(ev, 0);
      ephemereStyle = nullptr;
      cancelPrepare(ev, start);
    } else {
      // Code 8 takes the character before the caret, 127 the one after it: at caret 5 the first
      // cuts character 4 and moves the caret to 4, the second cuts character 5 and leaves the
      // caret there.
      const Integer n = code == 8 ? 1 : 0;
      if (chBegin->ch <= n) return true;
      const Integer p = chBegin->ch - n;
      cancelCloseInsert(ev, p);
      ephemereStyle = nullptr;
      // The record is told before the cut, while src still holds the character at p.
      cancelKeyDel(ev, p, src);
      src->cut(p, 1);
      newCaret = p;
    }
    recalc(ev);
    chBegin->setCH(newCaret);
    chEnd->setCH(newCaret);
    chEnd->inactive = true;
    caretMovedSteps(ev);
    return true;
  }

  if ((code == 13 || code == 10) && singleLineOnly) {
    // Left unhandled, the key is its caller's to act on: the edit goes on.
    if (dontPropagate) return false;
    ephemereStyle = nullptr;
    endEditing(ev);
    return forwardToOwner(ev, key);
  }

  String insert;
  if (code == 13 || code == 10) {
    insert = "\r";
    if (Len(key) >= 2) {
      CharCursor c(key);
      c.next();
      if (c.peek() == 12) insert += "\f";
    }
  } else if (code < 32 && code != 12) {
    if (code == 3) {
      trace::put("uiTextEditor.keyDown Enter ends the edit");
      endEditing(ev);
    }
    return dontPropagate ? false : forwardToOwner(ev, key);
  } else {
    insert = key;
  }

  if (isLocked(2)) return true;
  Integer start = 0, replaced = 0;
  selectedRange(start, replaced);
  const Integer added = Len(insert);
  const Integer length = src->length();
  // The replaced characters are given back before the limit is checked: with a maximum of 10, a
  // length of 9 and 3 selected, 4 new characters fit exactly. A maximum of 0 means no limit.
  if ((fieldMaximumLength > 0 && length - replaced + added > fieldMaximumLength) || refusedAsDigits(insert)) {
    beepRefused();
    return true;
  }
  if (!chEnd->inactive) {
    cancelPrepare(ev, start);
    Ref<textObj> removed = src->cut(start, replaced);
    cancelSetDeleted(ev, removed);
  } else {
    cancelCloseDelete(ev, start);
  }
  // The paste comes before the cancelKeyAdd calls, which look at src for characters already in
  // place.
  src->paste(start, 0, insert, ephemereStyle);
  // Each character of the key (a return with its form feed is two) goes into the one typing step.
  for (Integer k = 0; k < added; ++k) cancelKeyAdd(ev, start + k, src);
  ephemereStyle = nullptr;
  chBegin->setCH(start + added);
  chEnd->setCH(start + added);
  chEnd->inactive = true;
  recalc(ev);
  mustRedraw(ev, 0);
  return true;
}

void uiTextEditor::changeSrc(const Ref<textPresenter>& text) {
  if (!text) return;
  src = text;
  chBegin->setCH(src->length() + 1);
  chEnd->setCH(src->length() + 1);
  chEnd->inactive = true;
  blink = 0;
  blinkCycle = 3;
  blinkVisible = true;
  recalcIntern();
}

// Equal data returns early, so that setting the same text again disturbs neither caret nor
// selection.
void uiTextEditor::changeSrcData(const String& data) {
  if (!src)
    src = make<textPresenter>();
  else if (text() == data)
    return;
  src->becomesWith(data, nullptr);
  const Integer end = Len(data) + 1;
  chBegin->setCH(end);
  chEnd->setCH(end);
  chEnd->inactive = true;
  blink = 0;
  blinkCycle = 3;
  blinkVisible = true;
  recalcIntern();
}

void uiTextEditor::directInsertReplace(const Ref<uiEvent>& ev, const Ref<textObj>& t, bool asItStands) {
  if (!t) return;
  cancelClose(ev, 0);
  ephemereStyle = nullptr;
  Integer start = 0, replaced = 0;
  selectedRange(start, replaced);
  // Measured before the paste, because a t pasted as it stands changes with the text afterwards.
  const Integer added = t->length();
  if ((fieldMaximumLength > 0 && src->length() - replaced + added > fieldMaximumLength) ||
      refusedAsDigits(t->xtractData(""))) {
    beepRefused();
    return;
  }
  cancelPrepare(ev, start);
  if (replaced > 0) {
    Ref<textObj> removed = src->cut(start, replaced);
    cancelSetDeleted(ev, removed);
  }
  // Pasted as it stands, t becomes part of the text and changes with it (its last run takes in what
  // follows): the undo record keeps a copy made before.
  Ref<textObj> inserted = asItStands ? t->duplicate() : t;
  if (asItStands)
    src->pasteSpecial(start, 0, t);
  else
    src->paste(start, 0, t);
  cancelSetInserted(ev, inserted);
  cancelClose(ev, 3);
  chBegin->setCH(start + added);
  chEnd->setCH(start + added);
  chEnd->inactive = true;
  restartBlink();
  cancelPrepare(ev, chBegin->ch);
  recalc(ev);
  mustRedraw(ev, 0);
}
