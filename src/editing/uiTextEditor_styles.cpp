// Styles of the rich-text editor: the style at the selection as a bag, a style applied to the
// selection (or kept as the typing style at a bare caret), and a style given to whole paragraphs. Every
// change is one undo step of kind 6.
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/someParams.h"
#include "foundation/textUtils.h"
#include "foundation/trace.h"
#include "text/textUtils_parag.h"

Ref<someParams> uiTextEditor::styleExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) {
  if (isLocked(0)) return bag;
  static const Dictionary::HashedKey kHeightMinimum{"heightMinimum"};
  Ref<someParams> into = bag ? bag : make<someParams>();
  // A text writes some fifteen keys, and its object a few more after them.
  into->reserve(into->Count() + 20);
  into->setValue(kHeightMinimum, Variant(heightMinimum()));
  if (Ref<someParams> typing = ephemereStyle) {
    into->merge(typing);
    return into;
  }
  // A selection shows the style of its first character; a caret that of the character before it.
  Integer position = 1;
  if (inEdition) position = chEnd->inactive ? chBegin->ch - 1 : std::min(chBegin->ch, chEnd->ch);
  if (position < 0) position = 0;
  if (src) src->styleExtract(position, into);
  return into;
}

namespace {
// The keys of the text and paragraph styles and of the height, made and hashed once: a style is asked for
// them once per object it reaches, and it usually holds one or two keys.
const someParams& keysReachingText() {
  static const Ref<someParams> keys = [] {
    auto made = make<someParams>();
    for (const char* key :
         {"font", "size", "color", "bold", "italic", "underline", "name", "pageFeed", "heightMinimum"})
      made->setValue(key, true);
    for (const String& key : textUtils::sixParagStyleTag()) made->setValue(key, true);
    return made;
  }();
  return *keys;
}
}  // namespace

bool uiTextEditor::styleReachesText(const Ref<someParams>& style) {
  if (!style) return false;
  const someParams& reaching = keysReachingText();
  const Integer n = style->Count();
  if (n > reaching.Count()) {
    for (Integer i = 0; i < reaching.Count(); ++i)
      if (style->HasKey(reaching.Key(i))) return true;
    return false;
  }
  for (Integer i = 0; i < n; ++i)
    if (reaching.HasKey(style->Key(i))) return true;
  return false;
}

namespace {
// The scopes alive that throw the text records away.
int recordsThrownAwayNow = 0;

// What a thrown-away record holds in place of the paragraphs before and after: a snapshot of none,
// which still tells the record that the text changed.
const Ref<textObj>& noParagraphs() {
  static const Ref<textObj> none = [] {
    auto made = make<textObj>();
    made->batardStyleObject = true;
    return made;
  }();
  return none;
}
}  // namespace

uiTextEditor::recordsThrownAway::recordsThrownAway() {
  ++recordsThrownAwayNow;
}

uiTextEditor::recordsThrownAway::~recordsThrownAway() {
  --recordsThrownAwayNow;
}

void uiTextEditor::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style || !src || isLocked(2)) return;
  Integer start = 1, length = 0;
  if (!inEdition) {
    length = src->length();
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
  } else if (extendSelectHyper(chBegin, chEnd)) {
    // A link run is restyled whole; the typing style is left as it was.
    cancelClose(ev, 0);
    selectedRange(start, length);
  } else if (!chEnd->inactive) {
    cancelClose(ev, 0);
    ephemereStyle = nullptr;
    selectedRange(start, length);
  } else {
    cancelClose(ev, 0);
    start = chBegin->ch;
    // The style of the character after the caret, or of the last one at the end of the text.
    Ref<someParams> typing = src->styleExtract(std::min(start, std::max<Integer>(1, src->length())), nullptr);
    typing->merge(style);
    ephemereStyle = typing;
  }
  chBegin->pleaseRefresh = 1;
  chEnd->pleaseRefresh = 1;
  const Integer n = std::max<Integer>(1, length);
  const bool copied = recordsThrownAwayNow == 0;
  // A record the history throws away, of an editor that would close it again at once, is not made.
  const bool recorded = copied || inEdition || recordIsOpen();
  if (copied) restyleCopiesTaken += 2;
  if (recorded) {
    cancelPrepare(ev, start);
    cancelSetDeleted(ev, copied ? src->undoParagsCopy(start, n) : noParagraphs());
  }
  static const Dictionary::HashedKey kHeightMinimum{"heightMinimum"};
  if (const Variant* height = style->valueIfAny(kHeightMinimum)) setHeightMinimum(height->integerValue());
  src->pasteStyle(start, length, style);
  if (recorded) {
    cancelSetInserted(ev, copied ? src->undoParagsCopy(start, n) : noParagraphs());
    cancelClose(ev, 6);
  }
  // Only an editor in edition types on after the change; another would snapshot the page for nothing.
  if (inEdition) cancelPrepare(ev, start);
  recalc(ev);
  mustRedraw(ev, 0);
  restartBlink();
}

void uiTextEditor::styleForce(const Ref<uiEvent>& ev, const Ref<someParams>& style, bool wholeText) {
  if (!style || !src || isLocked(2)) return;
  if (inEdition) cancelClose(ev, 0);
  Integer a = 1, b = 1;
  Integer first = 0, last = 0;
  if (wholeText) {
    last = Integer(src->chops.size()) - 1;
    ephemereStyle = nullptr;
  } else {
    if (extendSelectHyper(chBegin, chEnd)) {
      trace::put("styleForce() extending a HyperString selection");
      a = std::min(chBegin->ch, chEnd->ch);
      b = std::max(chBegin->ch, chEnd->ch);
    } else if (chEnd->inactive) {
      a = b = chBegin->ch;
      Ref<someParams> typing = make<someParams>();
      typing->merge(style);
      ephemereStyle = typing;
    } else {
      a = std::min(chBegin->ch, chEnd->ch);
      b = std::max(chBegin->ch, chEnd->ch);
      ephemereStyle = nullptr;
    }
  }
  // From the first character of the first paragraph to the last character of the last one, without
  // the last one's break.
  Integer start = 1, length = 0;
  if (src->chops.empty()) {
    trace::put("OUPS! no chops in that text!!");
    first = last = -1;
  } else {
    Integer inA = a, inB = b;
    if (!wholeText) {
      first = src->findChop(inA);
      last = src->findChop(inB);
      start = a - inA + 1;
    }
    Integer startOfLast = start;
    if (wholeText) {
      startOfLast = src->length() + 2 - src->chops[size_t(last)]->length();
    } else {
      startOfLast = b - inB + 1;
    }
    const Integer end = startOfLast - 1 + src->chops[size_t(last)]->length();
    length = std::max<Integer>(0, end - start);
  }
  chBegin->pleaseRefresh = 1;
  chEnd->pleaseRefresh = 1;
  cancelPrepare(ev, start);
  cancelSetDeleted(ev, src->copy(start, length));
  src->wholeStyle(start, first, last, style);
  cancelSetInserted(ev, src->copy(start, length));
  cancelClose(ev, 6);
  // Only an editor in edition types on after the change; another would snapshot the page for nothing.
  if (inEdition) cancelPrepare(ev, start);
  recalc(ev);
  mustRedraw(ev, 0);
  blinkVisible = true;
}
