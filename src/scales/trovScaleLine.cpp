#include "scales/trovScaleLine.h"

#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelNumericObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "scales/scaleEditorOrder.h"

namespace {
template <class Part>
Ref<Part> scaleLinePart(const Ref<qelObject>& owner) {
  auto part = make<Part>();
  part->resp = owner;
  return part;
}
}  // namespace

Ref<trovScaleLine> trovScaleLine::create() {
  auto line = make<trovScaleLine>();
  line->makeParts();
  return line;
}

void trovScaleLine::makeParts() {
  loc = make<bPoint>(0, 0);
  titlePart = qelTextObjectPart::create(nullptr, nullptr);
  titlePart->resp = selfRef(this);
}

Ref<uiEditor> trovScaleLine::hasEditor() {
  return titlePart;
}

Ref<trovTimeline> trovTimeline::create() {
  auto line = make<trovTimeline>();
  line->makeParts();
  return line;
}

void trovTimeline::makeParts() {
  trovScaleLine::makeParts();
  firstDatePart = scaleLinePart<qelDateObjectPart>(selfRef(this));
  lastDatePart = scaleLinePart<qelDateObjectPart>(selfRef(this));
}

Ref<uiEditor> trovTimeline::hasEditor() {
  return firstDatePart;
}

Ref<uiEditor> trovTimeline::hasNextEditor(const Ref<uiEditor>& after, bool) {
  return scaleEditorOrder::next({firstDatePart, lastDatePart, titlePart}, after);
}

Ref<trovNumericLine> trovNumericLine::create() {
  auto line = make<trovNumericLine>();
  line->makeParts();
  return line;
}

void trovNumericLine::makeParts() {
  trovScaleLine::makeParts();
  firstNumberPart = scaleLinePart<qelNumericObjectPart>(selfRef(this));
  lastNumberPart = scaleLinePart<qelNumericObjectPart>(selfRef(this));
  unitPart = scaleLinePart<qelTextObjectPart>(selfRef(this));
}

Ref<uiEditor> trovNumericLine::hasEditor() {
  return firstNumberPart;
}

Ref<uiEditor> trovNumericLine::hasNextEditor(const Ref<uiEditor>& after, bool) {
  return scaleEditorOrder::next({firstNumberPart, lastNumberPart, unitPart, titlePart}, after);
}
