/*
 * Runs the editor's focus, caret blinking, mouse selection and the calls that place the caret or
 * the selection. A press sets both locators, a drag moves chEnd, and the release decides whether a
 * selection remains; double and triple clicks then widen it to a word, link or paragraph. Placing
 * calls end by closing the open undo step, preparing the next at the caret and activating the
 * editor. Locators may carry a refresh mark instead of being recomputed at once;
 * checkLocatorRefresh settles those marks later.
 */
#include <algorithm>
#include <utility>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Input.h"

namespace {
focusABLE* ownerFocus(const Ref<uiSprite>& owner) {
  return dynamic_cast<focusABLE*>(owner.get());
}
}  // namespace

bool uiTextEditor::focusGetting(const Ref<uiEvent>& ev) {
  if (isLocked(0)) return false;
  // The owner can refuse before anything here has changed.
  if (focusABLE* owner = ownerFocus(resp.lock()); owner && !owner->focusGetting(ev)) return false;
  inEdition = true;
  cancelPrepare(ev, chBegin->ch);
  mustRedraw(ev, 0);
  return true;
}

void uiTextEditor::focusLoosing(const Ref<uiEvent>& ev) {
  if (isLocked(0)) return;
  if (focusABLE* owner = ownerFocus(resp.lock())) owner->focusLoosing(ev);
  // An active selection outlives the loss of focus, unless the lock forbids it; a bare caret only
  // has chEnd brought back onto chBegin.
  if (chEnd->inactive || isLocked(1)) {
    chEnd->becomes(chBegin);
    chEnd->inactive = true;
  }
  blinkVisible = false;
  inEdition = false;
  openedAllSelected = false;
  cancelClose(ev, 0);
  mustRedraw(ev, 0);
}

void uiTextEditor::nextBlinking(const Ref<uiEvent>& ev, bool) {
  if (isLocked(2) || !chEnd->inactive) return;
  // With blinkCycle at 3, blink counts 1, 2, 3 and the fourth call toggles the caret. An active
  // selection stops the blinking.
  if (++blink > blinkCycle) {
    blink = 0;
    blinkVisible = !blinkVisible;
    mustRedraw(ev, 0);
  }
}

bool uiTextEditor::mouseDown(const Ref<uiEvent>& ev) {
  // The later presses of a multiple click change nothing here; mouseUpDouble and mouseUpTriple
  // work from the caret left by the first.
  if (ev->multipleClick >= 1) return true;
  const double dx = ev->mousex - loc->x + scrolledBy() - double(lastCx);
  const double dy = ev->mousey - topY - double(lastCy);
  mx0 = dx;
  // Activation comes before the opening-selection test, since it may be what sets
  // openedAllSelected, and before loc2char, which then places the caret over any selection made on
  // opening.
  if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->activateEditor(ev, selfRef(this), isTemporary());
  chBeforeClic = chBegin->ch;
  // Taking the focus may just have selected the whole text (a field does): the first plain click into a
  // text so offered keeps it, unless the press becomes a drag.
  pressInOpeningSelection = openedAllSelected && !ev->shiftDown && wholeTextSelected();
  openedAllSelected = false;
  wholeKeptAt = 0;
  if (!ev->shiftDown) {
    src->loc2char(dx, dy, chBegin);
    chEnd->becomes(chBegin);
    chEnd->inactive = true;
  } else {
    // With Shift, chBegin stays as the anchor. Whether chEnd is active is settled on release by
    // mouseUpAfter.
    src->loc2char(dx, dy, chEnd);
  }
  cancelClose(ev, 0);
  ephemereStyle = nullptr;
  cancelPrepare(ev, chBegin->ch);
  restartBlink();
  mustRedraw(ev, 0);
  return true;
}

void uiTextEditor::mouseDrag(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (!Input::MouseButtonDown() || evNow->still) return;
  double dx = evNow->mousex - loc->x + scrolledBy() - double(lastCx);
  double dy = evNow->mousey - topY - double(lastCy);
  const bool oneLine = singleLineOnly && !src->wrap;
  // Within 3 units of the press, x is kept; beyond that the selection runs to the line's edge on
  // that side. With a press at 50, 48 stays 48, 46 becomes -1 and 54 becomes the width plus 1.
  auto aroundPress = [&](double dxNow) {
    if (dxNow < mx0 - 3) return -1.0;
    if (dxNow > mx0 + 3) return src->width + 1;
    return dxNow;
  };
  // Above or below its text the engine ignores x; a one-line field selects by x there, so the place
  // asked for is moved back into its line.
  const double inside = std::max(0.0, src->height - 1);
  if (dy >= 0 && dy > src->height) {
    dx = oneLine ? aroundPress(dx) : src->width + 1;
    if (oneLine) dy = inside;
  } else if (dy < 0) {
    dx = oneLine ? aroundPress(dx) : -1.0;
    if (oneLine) dy = 0;
  }
  const Integer before = chEnd->ch;
  src->loc2char(dx, dy, chEnd);
  if (chEnd->ch != before) {
    chEnd->inactive = false;
    restartBlink();
    mustRedraw(evClick, 0);
  }
}

void uiTextEditor::mouseUpAfter() {
  chEnd->inactive = chEnd->ch == chBegin->ch;
  restartBlink();
}

void uiTextEditor::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  // This must come first: it sets chEnd->inactive, which tells a plain click from a drag in the
  // test below.
  mouseUpAfter();
  if (pressInOpeningSelection && chEnd->inactive) {
    // The clicked place is kept aside before the whole text is selected again, so that a double
    // click can still find its word.
    wholeKeptAt = chBegin->ch;
    chBegin->setCH(1);
    chEnd->setCH(src->length() + 1);
    chEnd->inactive = false;
  }
  pressInOpeningSelection = false;
  if (!specialKeepCaretCenteredY) caretHasMoved(evNow);
  mustRedraw(evClick, 0);
}

void uiTextEditor::mouseUpDouble(const Ref<uiEvent>& evClick, const Ref<uiEvent>&) {
  // The word is the one clicked, even when the first click kept the whole text selected.
  if (wholeKeptAt > 0) chBegin->setCH(std::exchange(wholeKeptAt, 0));
  if (extendSelection(chBegin, chEnd, 0)) {
    restartBlink();
    mustRedraw(evClick, 0);
  }
}

void uiTextEditor::mouseUpTriple(const Ref<uiEvent>& evClick, const Ref<uiEvent>&) {
  // If the double click has already used the kept place, chBegin stands at the start of its word
  // or link, which lies in the same paragraph.
  if (wholeKeptAt > 0) chBegin->setCH(std::exchange(wholeKeptAt, 0));
  if (extendSelection(chBegin, chEnd, 1)) {
    restartBlink();
    mustRedraw(evClick, 0);
  }
}

// Mode 0 takes the link under first, or else the word; mode 1 takes the paragraph without its
// break. For a paragraph after 20 characters with a length of 8, break included, mode 1 selects
// from 21 to 28, seven characters. False means that neither locator was moved.
bool uiTextEditor::extendSelection(const Ref<textLocator>& first, const Ref<textLocator>& second,
                                   Integer mode) {
  if (!first || !src) return false;
  const Integer p = first->ch;
  Integer q = p;
  const Integer index = src->findChop(q);
  if (index < 0 || index >= Integer(src->chops.size())) return false;
  const Integer base = p - q;
  const Ref<paragObj>& parag = src->chops[size_t(index)];
  // The paragraph's length counts its break, so its end position is the gap before the break.
  const Integer paragEnd = parag ? parag->length() : 0;
  Integer start = 0, end = 0;
  if (mode == 0) {
    if (!extendHyperString(parag, q, start, end)) {
      const String plain = parag ? parag->xtractData() : String();
      start = generalUtils::findWordLimit(plain, q - 1, -1);
      if (second) end = std::min(paragEnd, generalUtils::findWordLimit(plain, q, 1) + 1);
    }
  } else if (mode == 1) {
    start = 1;
    end = paragEnd;
  }
  src->char2Loc(base + start, first);
  if (second) {
    // An empty range, such as a paragraph holding only its break, becomes a bare caret.
    if (start == end) {
      second->becomes(first);
      second->inactive = true;
    } else {
      src->char2Loc(base + end, second);
      second->inactive = false;
    }
  }
  return true;
}

void uiTextEditor::selectAll(const Ref<uiEvent>& ev) {
  chBegin->setCH(1);
  chEnd->setCH(src->length() + 1);
  chEnd->inactive = false;
  caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectClear(const Ref<uiEvent>& ev) {
  chEnd->setCH(chBegin->ch);
  chEnd->inactive = true;
  caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectCaretAtEnd(const Ref<uiEvent>& ev) {
  chEnd->setCH(src->length() + 1);
  chBegin->becomes(chEnd);
  chBegin->pleaseRefresh = 1;
  chEnd->inactive = true;
  caretActivteEditorAndNotifyCancel(ev);
}

void uiTextEditor::selectOnOpening(const Ref<uiEvent>& ev) {
  if (selectOnOpeningStyle == 1) {
    selectAll(ev);
    // Set after selectAll, which may activate the editor; mouseDown, keyDown and focusLoosing
    // clear it.
    openedAllSelected = true;
  } else if (selectOnOpeningStyle == 2) {
    selectCaretAtEnd(ev);
  } else {
    trace::put("uiTextEditor.selectOnOpening keeps " + chBegin->toStr());
  }
}

void uiTextEditor::moveCaret(const Ref<uiEvent>& ev, const Ref<textLocator>& at) {
  chBeforeClic = chBegin->ch;
  if (at) {
    chBegin->becomes(at);
    chEnd->setCH(at->ch);
    chEnd->inactive = true;
  } else {
    // A locator not yet tied to a text has no place to keep, so it gets the first one before the
    // opening style is applied.
    if (!chBegin->src.lock()) {
      // The text's first place, wherever its line draws it.
      src->char2Loc(1, chBegin);
      chEnd->setCH(chBegin->ch);
      chEnd->inactive = true;
    }
    selectOnOpening(ev);
  }
  // Needed for an opening style that only keeps the caret, as selectOnOpening then activates
  // nothing.
  caretActivteEditorAndNotifyCancel(ev);
}

// When first is the editor's own chBegin, the positions are taken as already set and the editor is
// activated. Other locators are only placed in the text, without touching focus or undo.
void uiTextEditor::selectText(const Ref<uiEvent>& ev, const Ref<textLocator>& first,
                              const Ref<textLocator>& second) {
  if (!first) return;
  if (first == chBegin) {
    if (second == chEnd && second->ch == first->ch) chEnd->becomes(chBegin);
    if (second) second->inactive = second->ch == first->ch;
    caretActivteEditorAndNotifyCancel(ev);
    return;
  }
  src->char2Loc(first->ch, first);
  if (second == chEnd || !second) return;
  if (second->ch == first->ch)
    second->becomes(first);
  else
    src->char2Loc(second->ch, second);
  second->inactive = second->ch == first->ch;
}

void uiTextEditor::caretActivteEditorAndNotifyCancel(const Ref<uiEvent>& ev) {
  cancelClose(ev, 0);
  cancelPrepare(ev, chBegin->ch);
  if (Ref<uiCanvas> canvas = ev->stage.lock()) canvas->activateEditor(ev, selfRef(this), isTemporary());
  restartBlink();
  mustRedraw(ev, 0);
}

// The undo and redraw steps of caretActivteEditorAndNotifyCancel, without activating the editor.
void uiTextEditor::caretNotifyCancel(const Ref<uiEvent>& ev) {
  cancelClose(ev, 0);
  cancelPrepare(ev, chBegin->ch);
  restartBlink();
  mustRedraw(ev, 0);
}

void uiTextEditor::caretHasMoved(const Ref<uiEvent>& ev) {
  // The typing style belongs to the place the caret has left.
  ephemereStyle = nullptr;
  if (Ref<uiSprite> owner = resp.lock()) owner->internalChange(ev, Variant(chBegin));
}

// Mark 1 recomputes a locator's place from its character, mark 2 its character from its place, and
// 0 leaves it alone.
void uiTextEditor::checkLocatorRefresh() {
  if (!src) return;
  auto refresh = [this](const Ref<textLocator>& l) {
    const Integer mark = l->pleaseRefresh;
    if (mark == 1) {
      // A position restored from an undo record may lie past a text that has shrunk since.
      l->ch = std::clamp<Integer>(l->ch, 1, src->length() + 1);
      src->char2Loc(l->ch, l);
    }
    if (mark == 2) src->loc2char(l->x, l->y, l);
    l->pleaseRefresh = 0;
    return mark;
  };
  refresh(chBegin);
  if (!chEnd->inactive) {
    // A chEnd found from its place may land on chBegin, so whether a selection remains is decided
    // again.
    if (refresh(chEnd) == 2) mouseUpAfter();
  } else {
    chEnd->becomes(chBegin);
    chEnd->inactive = true;
  }
}

void uiTextEditor::loc2char(const Ref<uiEvent>& ev, const Ref<textLocator>& at) {
  const Integer x = Integer(ev->mousex - loc->x);
  const Integer y = Integer(ev->mousey - topY);
  src->loc2char(double(x), double(y), at);
}

void uiTextEditor::char2Loc(Integer position, const Ref<textLocator>& at) {
  src->char2Loc(position, at);
}

void uiTextEditor::updateManyLocators(const std::vector<Ref<textLocator>>& locs) {
  src->char2Loc(locs);
}

bool uiTextEditor::isSomethingSelected() {
  return !isLocked(0) && !chEnd->inactive;
}
bool uiTextEditor::isSomethingThere() {
  return !isLocked(0) && srcLength > 0;
}

// Besides the editor itself this accepts its caret, the object that caretHasMoved sends to the
// owner.
bool uiTextEditor::isMine(const Variant& v) {
  Ref<Object> o = v.objectValue();
  return o && (o.get() == static_cast<Object*>(this) || o == Ref<Object>(chBegin));
}

Ref<textLocator> uiTextEditor::caret() {
  return chBegin;
}
