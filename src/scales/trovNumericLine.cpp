/*
 * Gives a numerical scale its line by adding a first number, a last number and a unit to the base
 * scale line. The number parts are plain text editors until readRange turns them into a range or
 * an error key, which the drawing then shows through errorKey. Linking, copying and drawing each
 * run the base's share first and then add these three parts.
 */
#include "scales/trovNumericLine.h"

#include <vector>

#include "framework/objects/qelNumericObjectPart.h"
#include "graphics/bGraphics.h"
#include "scales/globScale.h"
#include "scales/scaleEditorOrder.h"

Ref<trovNumericLine> trovNumericLine::create() {
  auto line = make<trovNumericLine>();
  line->makeParts();
  return line;
}

void trovNumericLine::makeParts() {
  // Reached from create on the finished object, so this override runs and not only the base's
  // version.
  trovScaleLine::makeParts();
  firstNumberPart = scaleLinePart<qelNumericObjectPart>(selfRef(this));
  lastNumberPart = scaleLinePart<qelNumericObjectPart>(selfRef(this));
  unitPart = scaleLinePart<qelTextObjectPart>(selfRef(this));
  firstNumberPart->changeSrcData("0");
  lastNumberPart->changeSrcData("10");
}

Ref<pClassID> trovNumericLine::myKind() {
  if (!kind) kind = make<pClassID>("NULI");
  return kind;
}

void trovNumericLine::linkOwnStuff() {
  // Taken before the parts are linked, because a part whose record is created by the link is given
  // this text again below.
  const String first = firstNumberPart->text(), last = lastNumberPart->text();
  globScale::linkTextPart(firstNumberPart, "FIRSTNUMBER", 10, String(), true);
  globScale::linkTextPart(lastNumberPart, "LASTNUMBER", 10, String(), true);
  globScale::linkTextPart(unitPart, "UNIT", 10, "xptx_unit", true);
  // A new line runs from 0 to 10.
  if (firstNumberPart->createdAtLinkStuff) firstNumberPart->changeSrcData(first);
  if (lastNumberPart->createdAtLinkStuff) lastNumberPart->changeSrcData(last);
  firstNumberPart->recalcIntern();
  lastNumberPart->recalcIntern();
}

void trovNumericLine::copyOwnParts(const Ref<trovScaleLine>& other) {
  // A line of another kind copies nothing here, and this one keeps the parts that makeParts gave
  // it.
  if (Ref<trovNumericLine> line = cast<trovNumericLine>(other)) {
    copyPart(firstNumberPart, line->firstNumberPart, selfRef(this));
    copyPart(lastNumberPart, line->lastNumberPart, selfRef(this));
    copyPart(unitPart, line->unitPart, selfRef(this));
  }
}

Ref<uiEditor> trovNumericLine::hasEditor() {
  return firstNumberPart;
}

Ref<uiEditor> trovNumericLine::hasNextEditor(const Ref<uiEditor>& after, bool) {
  return scaleEditorOrder::next({firstNumberPart, lastNumberPart, unitPart, titlePart}, after);
}

Ref<qelTextObjectPart> trovNumericLine::firstPart() {
  return firstNumberPart;
}

Ref<qelTextObjectPart> trovNumericLine::lastPart() {
  return lastNumberPart;
}

String trovNumericLine::readRange(double& firstValue, double& lastValue) {
  const auto a = scaleValues::readNumber(firstNumberPart->text());
  const auto b = scaleValues::readNumber(lastNumberPart->text());
  // Both texts must read before either result is written, so after this error the caller's
  // variables are unchanged.
  if (!a || !b) return "errNUMformat";
  firstValue = *a;
  lastValue = *b;
  // Equal ends are refused too: 0 and 10 pass, 5 and 5 do not. After this error both results are
  // already written.
  if (!(firstValue < lastValue)) return "errRANGE";
  return String();
}

void trovNumericLine::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  // The base tests this as well, but its return would not stop the arrow and the unit below.
  if (!isPagesLine()) return;
  trovScaleLine::draw(ev, view, finder);
  if (view) {
    // The right end is an arrow.
    const double x = left() + length(), y = axisY(), t = thickness();
    // After the leading 0 come x, y pairs, the first point repeated to close the shape. With the
    // right end at 400, the axis at 0 and thickness 12, the corners are (400, -12), (414.4, 0) and
    // (400, 12).
    std::vector<double> arrow{0, x, y - t, x + t * 1.2, y, x, y + t, x, y - t};
    view->setForeColor(errorKey.empty() ? barColour() : Color(0xF6DADA));
    view->fillPolygon(arrow, 0);
  }
  globScale::drawPart(ev, view, finder, unitPart, globScale::drawnApart(*this, view), true, 2, 2,
                      Color(0xFFFFFF));
}
