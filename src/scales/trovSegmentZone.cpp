#include "scales/trovSegmentZone.h"

#include "framework/objects/qelTextObjectPart.h"

Ref<trovSegmentZone> trovSegmentZone::create() {
  auto zone = make<trovSegmentZone>();
  zone->loc = make<bPoint>(0, 0);
  zone->namePart = qelTextObjectPart::create(nullptr, nullptr);
  zone->namePart->resp = zone;
  return zone;
}

Ref<uiEditor> trovSegmentZone::hasEditor() {
  return namePart;
}
