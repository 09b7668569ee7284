/*
 * Keeps a text and the date parsed from it in step. The text normally leads: changeDateString and
 * recalc parse it into myDate, while changeDate works the other way and writes a date's compact
 * form as the text. recalcIntern refreshes bounds from the measured text, and getBounds hands out
 * that same rectangle without measuring again.
 */
#include "framework/objects/qelDateObjectPart.h"

#include "foundation/generalUtils.h"
#include "graphics/bGraphics.h"

qelDateObjectPart::qelDateObjectPart() {
  initQelDateObjectPart();
}

void qelDateObjectPart::initQelDateObjectPart() {
  // Needed before a text arrives: changeDateString and recalc use myDate without testing it.
  myDate = make<bDate>();
  bounds = make<bRect>();
  singleLineOnly = true;
}

Ref<qelDateObjectPart> qelDateObjectPart::create(const String& text) {
  auto part = make<qelDateObjectPart>();
  part->changeDateString(text);
  return part;
}

Ref<uiTextEditor> qelDateObjectPart::clone() {
  auto copy = make<qelDateObjectPart>();
  copy->becomes(selfRef(this));
  return copy;
}

void qelDateObjectPart::becomes(const Ref<qelDateObjectPart>& other) {
  if (!other) return;
  uiTextEditor::becomes(other);
  if (other->bounds) {
    if (!bounds) bounds = make<bRect>();
    // Values are copied into this part's own rectangle, so the two parts do not share one.
    bounds->becomes(other->bounds);
  }
  if (other->myDate) {
    if (!myDate)
      myDate = other->myDate->clone();
    else
      myDate->becomes(other->myDate);
  }
}

void qelDateObjectPart::linkStuff(const String& name, const Ref<bPoint>& location) {
  qelTextObjectPart::linkStuff(name, location);
  // Binding can bring in another text, so the date is parsed only after it.
  changeDateString(text());
  // The expected form, whatever placeholder the record held.
  changeExplicText(generalUtils::MU("AAAA-MM-JJ"), 12, 1);
  // The field keeps room for the expected form even when the text is shorter.
  setMinDateWidth(explicText ? double(explicText->width) : 0);
}

void qelDateObjectPart::changeDateString(const String& text) {
  changeSrcData(text);
  myDate->setDate(text);
}

void qelDateObjectPart::changeDate(const Ref<bDate>& date) {
  if (!date) return;
  myDate->becomes(date);
  changeSrcData(date->compactDate("/"));
}

bool qelDateObjectPart::isValidDate() {
  return myDate && myDate->validDate();
}

void qelDateObjectPart::setMinDateWidth(double w) {
  if (src) src->setWidthMinimum(w);
}

void qelDateObjectPart::recalc(const Ref<uiEvent>& ev) {
  // Parsed first, so the base recalculation already runs with the current date.
  myDate->setDate(text());
  qelTextObjectPart::recalc(ev);
}

void qelDateObjectPart::recalcIntern() {
  qelTextObjectPart::recalcIntern();
  if (!bounds) bounds = make<bRect>();
  // An empty text falls back on the width of the editor's box. The top edge lies topA above loc:
  // with loc->y at 100 and topA at 12, it is 88.
  const double w = src && src->length() > 0 ? src->biggestWidth : topW;
  bounds->becomes(loc->x, loc->y - topA, w, topH);
}

Ref<bRect> qelDateObjectPart::getBounds() {
  if (!bounds) bounds = make<bRect>();
  return bounds;
}

void qelDateObjectPart::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                             const Ref<bGraphics>& finder) {
  // The edition halo: the editor's own box filled in white.
  if (inEdition && view) view->fillEditor(topX, topY, topW, topH, Color(0xFFFFFF));
  // The base gets no finder, because the full box below stands in for its shapes.
  qelTextObjectPart::draw(ev, view, nullptr);
  if (finder) {
    // The whole box reaches the part, between and beside the characters too.
    finder->setFindColor(selfRef(this));
    finder->fillRect(topX, topY, topW, topH, 0, false);
  }
}
