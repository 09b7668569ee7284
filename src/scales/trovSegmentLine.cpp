/*
 * Stands in for the axis on a page made of zones. It has no range to read, since values along it
 * simply run from 0 to its length, and it stores the zones' order as a list of store numbers. That
 * list comes from the page through zoneNumbers, asked when the order is about to be written.
 */
#include "scales/trovSegmentLine.h"

#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/trovHandle.h"
#include "scales/globScale.h"
#include "store/ddArray.h"

Ref<trovSegmentLine> trovSegmentLine::create() {
  auto line = make<trovSegmentLine>();
  line->makeParts();
  return line;
}

Ref<pClassID> trovSegmentLine::myKind() {
  if (!kind) kind = make<pClassID>("ZOLI");
  return kind;
}

void trovSegmentLine::linkOwnStuff() {
  zoneOrder = stuff->boundAs<ddArray>("ZONES", [] { return make<ddArray>(); });
  zoneOrder->oups = Ref<ddSerialNoticable>(selfRef(this));
}

// The copy first lists the same zones as its source; trovSegmentView::contentCloneUpdate then puts
// their copies in their place.
void trovSegmentLine::copyOwnParts(const Ref<trovScaleLine>& other) {
  if (Ref<trovSegmentLine> line = cast<trovSegmentLine>(other)) copiedZones = line->copiedZones;
}

void trovSegmentLine::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!isPagesLine()) return;
  // A bar across the band would hide the segments' names and take the clicks meant for them.
  const bool apart = globScale::drawnApart(*this, view);
  globScale::drawPart(ev, view, finder, titlePart, apart, true, 4, 2, Color(0xFFFFFF));
  if (endHandle && !apart) endHandle->draw(ev, view, finder);
}

String trovSegmentLine::readRange(double& firstValue, double& lastValue) {
  firstValue = 0;
  lastValue = length();
  return String();
}

void trovSegmentLine::prepareSerialize(const Ref<ddSerializable>& value) {
  if (zoneOrder && value && value.get() == static_cast<ddSerializable*>(zoneOrder.get())) {
    // The list is replaced whole, so between saves it may lag behind the page's order; without the
    // callback it is written as it stands.
    if (zoneNumbers) {
      zoneOrder->empty();
      for (Integer n : zoneNumbers()) zoneOrder->append(n);
    }
    return;
  }
  trovScaleLine::prepareSerialize(value);
}
