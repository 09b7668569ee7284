/*
 * Supplies the date ends of a scale line. The two date parts hold the only copy of the range:
 * readRange parses them into numbers, and writeValue turns a number back into a date text.
 * makeParts must run before linkOwnStuff, which takes the default dates from the parts.
 */
#include "scales/trovTimeline.h"

#include "framework/objects/qelDateObjectPart.h"
#include "scales/globScale.h"
#include "scales/scaleEditorOrder.h"

Ref<trovTimeline> trovTimeline::create() {
  auto line = make<trovTimeline>();
  line->makeParts();
  return line;
}

void trovTimeline::makeParts() {
  trovScaleLine::makeParts();
  firstDatePart = scaleLinePart<qelDateObjectPart>(selfRef(this));
  lastDatePart = scaleLinePart<qelDateObjectPart>(selfRef(this));
  firstDatePart->changeDateString("1900");
  lastDatePart->changeDateString("2000");
}

Ref<pClassID> trovTimeline::myKind() {
  if (!kind) kind = make<pClassID>("TILI");
  return kind;
}

void trovTimeline::linkOwnStuff() {
  // Both texts are read before either part is linked, so that the dates set in makeParts can be
  // given back to a new record.
  const String first = firstDatePart->text(), last = lastDatePart->text();
  globScale::linkTextPart(firstDatePart, "FIRSTDATE", 10, String(), true);
  globScale::linkTextPart(lastDatePart, "LASTDATE", 10, String(), true);
  // A new line runs from 1900 to 2000.
  if (firstDatePart->createdAtLinkStuff) firstDatePart->changeDateString(first);
  if (lastDatePart->createdAtLinkStuff) lastDatePart->changeDateString(last);
  firstDatePart->recalcIntern();
  lastDatePart->recalcIntern();
}

void trovTimeline::copyOwnParts(const Ref<trovScaleLine>& other) {
  if (Ref<trovTimeline> line = cast<trovTimeline>(other)) {
    // The copied parts are handed this line as their owner; a line of another kind leaves the
    // dates alone.
    copyPart(firstDatePart, line->firstDatePart, selfRef(this));
    copyPart(lastDatePart, line->lastDatePart, selfRef(this));
  }
}

Ref<uiEditor> trovTimeline::hasEditor() {
  return firstDatePart;
}

Ref<uiEditor> trovTimeline::hasNextEditor(const Ref<uiEditor>& after, bool) {
  // This list alone sets the order in which editing moves on; hasEditor must name its first entry.
  return scaleEditorOrder::next({firstDatePart, lastDatePart, titlePart}, after);
}

Ref<qelTextObjectPart> trovTimeline::firstPart() {
  return firstDatePart;
}

Ref<qelTextObjectPart> trovTimeline::lastPart() {
  return lastDatePart;
}

String trovTimeline::readRange(double& firstValue, double& lastValue) {
  const auto a = scaleValues::readDate(firstDatePart->text());
  const auto b = scaleValues::readDate(lastDatePart->text());
  // On an unreadable date both outputs keep what the caller had in them; on an inverted range they
  // are already overwritten, so the returned error has to be checked first.
  if (!a || !b) return "errDATEformat";
  // The line's ends stand at their dates: "1900" to "2000" ends at 2000's first day, where its last tick
  // stands. Only an item's end written as a year runs to that year's end.
  firstValue = scaleValues::dateValue(*a);
  lastValue = scaleValues::dateValue(*b);
  // Equal ends are refused too: "1900" to "1900" has no length to spread over the line.
  if (!(firstValue < lastValue)) return "errDATEinverted";
  return String();
}

String trovTimeline::writeValue(double v) const {
  // A line that steps in years asks for the year form, other steps for the fuller date.
  return scaleValues::writeDate(v, step.in == scaleValues::unit::years);
}
