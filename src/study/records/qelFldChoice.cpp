/*
 * Shows a one-character text value as a check box; the text is the state that counts, and the
 * checked flag only mirrors it. A click types a blank or an x over the whole value, and the next
 * drawValue reads the text back into the flag. A drawing must therefore come between a change of
 * the value and the click that is to reverse it.
 */
#include "study/records/qelFldChoice.h"

#include "framework/objects/qelTextObjectPart.h"
#include "graphics/bGraphics.h"
#include "platform/Strings.h"
#include "study/records/LiDBcolorPalette.h"

Ref<qelFldChoice> qelFldChoice::create() {
  auto field = make<qelFldChoice>();
  field->Constructor();
  return field;
}

void qelFldChoice::Constructor() {
  qelFldText::Constructor();
  myValue->singleLineOnly = true;
  myValue->fieldMaximumLength = 1;
}

Ref<pClassID> qelFldChoice::myKind() {
  if (!kind) kind = make<pClassID>("mFDC");
  return kind;
}

bool qelFldChoice::isTicked(const String& value) {
  // Stored cards hold these four for an empty box; the comparison is exact (a blank is not trimmed).
  return !(value.empty() || value == "0" || value == " " || value == "-");
}

void qelFldChoice::drawValue(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!myValue) return;
  const double x = myValue->topX;
  const double y = myValue->topY;
  // The row height is the side of the box. At 20, the outer square is 18 and the inner one 14,
  // which leaves a border of 2 all round.
  const double s = myValue->topH;
  const double w = myValue->topW;
  Ref<LiDBcolorPalette> colours = palette();
  if (view) {
    view->setForeColor(colours->blockColor);
    view->fillRect(x + 2, y + 1, s - 2, s - 2, 0, false);
    view->setForeColor(colours->cardColor);
    view->fillRect(x + 4, y + 3, s - 6, s - 6, 0, false);
  }
  // The whole value row answers the click, not only the box.
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(x, y, w, s, 0, false);
  }
  // Read even when there is no view, so a pass for the finder alone also brings the flag up to
  // date.
  checked = isTicked(value());
  if (checked && view) {
    view->setForeColor(colours->textColors[0]);
    view->setPen(4);
    const std::vector<double> tick = {0, x + 6, y + 6, x + s / 2 + 2, y + s - 6, x + s + 1, y - 1};
    view->drawPolygon(tick, -1);
  }
}

void qelFldChoice::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>& over) {
  if (!myValue) return;
  // Selecting first makes the typed character replace the old one, as the value holds only one. A
  // blank counts as empty in isTicked.
  myValue->selectAll(over);
  myValue->keyDown(over, checked ? " " : "x");
}

void qelFldChoice::internalChange(const Ref<uiEvent>& ev, const Variant& what) {
  qelFldText::internalChange(ev, what);
  // The next typed character replaces the value instead of being refused by the one-character limit.
  if (myValue) myValue->selectAll(ev);
}

Ref<qelObject> qelFldChoice::clone() {
  Ref<qelFldChoice> copy = create();
  copy->beQelFldText(selfRef(this));
  // The one-character rules are set again after the copying, on the value part the copy has by
  // then.
  copy->myValue->singleLineOnly = true;
  copy->myValue->fieldMaximumLength = 1;
  return copy;
}

Ref<qelField> qelFldChoice::cloneTemplate() {
  Ref<qelFldChoice> copy = cast<qelFldChoice>(clone());
  copy->clearValueText();
  copy->checked = false;
  return copy;
}
