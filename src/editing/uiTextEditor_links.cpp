/*
 * Handles the placeholder text, explicText, and finds the link run at a text position. The
 * placeholder's style and visibility are worked out here, and hitWidth widens the clickable area
 * to fit it. Link lookup goes down in two levels: the text position is turned into a paragraph and
 * a place in it, then into a run, and the limits found are turned back into text positions.
 */
#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "editing/uiTextEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

// Size and alignment count only when the placeholder is first made; later calls change its words
// and leave its style.
void uiTextEditor::changeExplicText(const String& label, Integer size, Integer alignment) {
  if (!explicText) {
    explicText = make<textMetrics>();
    explicText->tColor = Color(0x777777);
    explicText->tFont = generalUtils::theFontWriting;
    explicText->tSize = size;
    explicText->tBold = false;
    explicText->tItalic = false;
    explicText->tUnderline = false;
    explicText->align = alignment;
  }
  explicText->tData = label;
}

// The first label supplies the whole style with alignment 0. Later labels replace style and words,
// while the alignment already set is put back.
void uiTextEditor::changeExplicText(const Ref<textMetrics>& label) {
  if (!label) return;
  if (!explicText) {
    explicText = make<textMetrics>(label->tData, label);
    explicText->align = 0;
    return;
  }
  const Integer keptAlign = explicText->align;
  explicText->textStyle::becomes(label);
  explicText->align = keptAlign;
  explicText->tData = label->tData;
}

void uiTextEditor::adaptExplictextLikeSrc() {
  if (!explicText || !src) return;
  if (Ref<paragStyle> ps = src->defaultParagStyle) explicText->align = ps->align;
  if (Ref<textStyle> ts = src->defaultTextStyle) {
    explicText->tFont = ts->tFont;
    explicText->tSize = ts->tSize;
  }
}

// A shy placeholder needs one thing more: the canvas's current editor must have the same owner as
// this one. Without an event or a canvas that cannot be known, and the answer is false.
bool uiTextEditor::placeholderShown(const Ref<uiEvent>& ev) {
  if (srcLength >= 1 || !explicText || inEdition) return false;
  if (!iHaveShyExpliqText) return true;
  Ref<uiCanvas> canvas = ev ? ev->stage.lock() : nullptr;
  if (!canvas) return false;
  Ref<uiEditor> focused =
      cast<uiEditor>(Ref<Object>(std::dynamic_pointer_cast<Object>(canvas->theEditor.shared())));
  return focused && focused->resp.lock() == resp.lock();
}

double uiTextEditor::hitWidth(const Ref<uiEvent>& ev) {
  double w = std::max(topW, widthMinimum());
  if (src && placeholderShown(ev)) {
    adaptExplictextLikeSrc();
    explicText->recalc();
    // The placeholder is drawn in a box as wide as the text's, or its own width when that box is narrower.
    w = std::max(w, double(explicText->width));
  }
  return w;
}

void uiTextEditor::drawHyper(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) {
  if (src && src->hyperSpy && !inEdition && linkZonesDrawer) linkZonesDrawer(ev, src->hyperSpy, view, finder);
}

// findChop turns at into a place inside the run it returns. The limits count from 1 within the
// paragraph, with end just after the link: runs of 4 and 3 characters before a link of 5 give
// start 8 and end 13. Both stay untouched when there is no link.
Ref<hyperString> uiTextEditor::extendHyperString(const Ref<paragObj>& p, Integer position, Integer& start,
                                                 Integer& end) {
  if (!p) return nullptr;
  Integer at = position;
  const Integer index = p->findChop(at);
  if (index < 0 || index >= Integer(p->tString.size())) return nullptr;
  Ref<hyperString> link = cast<hyperString>(p->tString[size_t(index)]);
  if (!link) return nullptr;
  trace::put("HYPERSTRING");
  trace::put(Str(position));
  trace::put(Str(at));
  trace::put(Str(index));
  trace::put(link->tData());
  Integer before = 0;
  for (Integer i = 0; i < index; ++i)
    if (const Ref<textString>& run = p->tString[size_t(i)]) before += run->length();
  start = 1 + before;
  end = start + link->length();
  return link;
}

Ref<hyperString> uiTextEditor::extendSelectHyper(Integer position, Integer& base, Integer& start,
                                                 Integer& end) {
  if (!src) {
    base = 0;
    return nullptr;
  }
  Integer q = position;
  const Integer index = src->findChop(q);
  // findChop has reduced q to a place in its paragraph, so base is the number of characters before
  // that paragraph: position 25 with q at 5 gives 20.
  base = position - q;
  if (index < 0 || index >= Integer(src->chops.size())) return nullptr;
  return extendHyperString(src->chops[size_t(index)], q, start, end);
}

// Success moves both locators onto the link and makes the selection active, even from a bare
// caret; without a link neither is touched. Callers can therefore test and select in one call.
Ref<hyperString> uiTextEditor::extendSelectHyper(const Ref<textLocator>& first,
                                                 const Ref<textLocator>& second) {
  if (!first || !second || !src) return nullptr;
  Integer base = 0, start = 0, end = 0;
  Ref<hyperString> link = extendSelectHyper(first->ch, base, start, end);
  if (!link) return nullptr;
  src->char2Loc(base + start, first);
  src->char2Loc(base + end, second);
  second->inactive = false;
  return link;
}
