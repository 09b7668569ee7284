/*
 * Builds, stores, places and draws one zone. linkStuff binds size and name to the record, placeAt
 * works out the bounds, the name's place and the handle's place from that size, and draw paints
 * from these results, so a changed width shows only after the zone is placed again. Text changes
 * and handle drags are not settled here: both go on to the view with the zone as their source.
 */
#include "scales/trovSegmentZone.h"

#include <algorithm>
#include <cmath>

#include "foundation/bColor.h"
#include "foundation/generalUtils.h"
#include "foundation/theCursorUTILS.h"
#include "framework/documents/winFactory.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "graphics/paintStyle.h"
#include "scales/globScale.h"
#include "store/pPoint.h"
#include "text/textPresenter.h"

Ref<trovSegmentZone> trovSegmentZone::create() {
  auto zone = make<trovSegmentZone>();
  zone->category = 0;
  zone->loc = make<bPoint>(0, 0);
  zone->namePart = qelTextObjectPart::create(nullptr, nullptr);
  zone->namePart->resp = zone;
  zone->namePart->singleLineOnly = true;
  zone->sizeHandle = make<trovHandle>(zone, 8, 36, 0, theCursorUTILS::cursPick, theCursorUTILS::cursPickDrag);
  zone->paintInfo = make<paintStyle>();
  zone->takeColour(Color(0xBFD7EA));
  return zone;
}

void trovSegmentZone::takeColour(Color fill) {
  // Setting colours in place on a shared default would recolour whatever else uses it, so the zone
  // gets a style of its own first.
  if (paintStyle::isSharedDefault(paintInfo) || !paintInfo) paintInfo = make<paintStyle>(paintInfo);
  paintInfo->set(Color(0x3A4A6A), fill, 1, false, false);
  colourByOrder = false;
}

double trovSegmentZone::saneWidth(double v) {
  // Tested before the clamp, which would let NaN through. Infinity also gives 200, not the upper
  // limit, while 12 becomes 30.
  if (!std::isfinite(v)) return 200;
  return std::clamp(v, 30.0, 100000.0);
}

Ref<uiEditor> trovSegmentZone::hasEditor() {
  return namePart;
}

Ref<pClassID> trovSegmentZone::myKind() {
  if (!kind) kind = make<pClassID>("ZOSG");
  return kind;
}

void trovSegmentZone::linkStuff() {
  // A record read from a file has its class already; a new one gets it now.
  if (stuff) colourByOrder = !stuff->at("CLASS").isNil() && stuff->at("PAINTSTYLE").isNil();
  // The two keys are tested before this call, because a new zone gets its class here and would
  // then pass for one read from a file.
  qelObject::linkStuff();
  if (!stuff) return;
  Ref<pPoint> size =
      stuff->boundAs<pPoint>("ZONESIZE", [&] { return make<pPoint>(zoneSize->x, zoneSize->y); });
  // The limits are applied to the bound point itself, so an odd stored size is corrected in the
  // record too. A height of 5 becomes 12, 900 becomes 400.
  size->x = saneWidth(size->x);
  size->y = std::isfinite(size->y) ? std::clamp(size->y, 12.0, 400.0) : 36;
  // From here on a write to zoneSize changes the record; a drag must therefore stay in
  // draggedWidth until it is settled.
  zoneSize = size;
  namePart->singleLineOnly = true;
  namePart->linkStuff("NAME", nullptr);
  // Only a name part made by this link gets the item style; a name that was already stored keeps
  // its own.
  if (namePart->createdAtLinkStuff && namePart->src && globScale::itmSty) {
    auto style = make<someParams>();
    globScale::itmSty->intoSomeParams(style);
    style->setValue("align", 2);
    namePart->src->becomesWith(namePart->text(), style);
  }
  namePart->changeExplicText(generalUtils::MU("SegmentName"), 12, 2);
  namePart->recalcIntern();
}

void trovSegmentZone::placeAt(double x, double y) {
  if (!loc) loc = make<bPoint>(0, 0);
  loc->becomes(x, y);
  // A proposed width wins over the stored one, so the zone follows the handle while zoneSize stays
  // as it was.
  const double w = draggedWidth > 0 ? draggedWidth : zoneSize->x;
  bounds->becomes(x, y, w, zoneSize->y);
  namePart->recalcIntern();
  // Centred as drawn: an empty name shows its placeholder, wider than the empty text.
  const double nameW = namePart->hitWidth(nullptr);
  // With a zone 36 high and topH 16, the name starts (36 - 16) / 2 = 10 below y, plus topA.
  namePart->moveTo(uiTextEditor::centredLeft(x + w / 2, nameW, w),
                   y + (zoneSize->y - namePart->topH) / 2 + namePart->topA);
  namePart->recalcIntern();
  // Inside the zone's right edge: the next zone, drawn later, would cover what stands beyond it.
  if (sizeHandle) sizeHandle->moveTo(x + w - sizeHandle->width, y);
}

void trovSegmentZone::moveTo(double x, double y) {
  placeAt(x, y);
}

void trovSegmentZone::internalChange(const Ref<uiEvent>& ev, const Variant&) {
  if (Ref<qelView> view = myView.lock()) view->internalChange(ev, Variant(Ref<Object>(selfRef(this))));
  mustRedraw(ev, 0);
}

void trovSegmentZone::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  // Actions from other senders, or from none, are dropped. The view gets the zone as sender in
  // place of the handle, so it knows which zone to resize.
  if (!sender || sender != Ref<uiSprite>(sizeHandle)) return;
  if (Ref<qelView> view = myView.lock()) view->action(ev, selfRef(this), command);
}

void trovSegmentZone::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (finder && !flyAround) {
    // The finder rectangle is filled whatever the paint style, so a zone without fill can still be
    // hit.
    finder->setFindColor(selfRef(this));
    finder->fillRect(bounds, 0, false);
  }
  // Its paint style: a zone without fill shows the page, one without line has no frame.
  const bool apart = globScale::drawnApart(*this, view);
  const Color shown = paintInfo && paintInfo->fillColor ? paintInfo->fillColor->c : Color(0xFFFFFF);
  if (view) {
    view->paintSettings(paintInfo);
    view->fillRect(bounds, 0, false);
    view->drawRect(bounds, 0, false);
    view->paintSettings(nullptr);
    if (isSelected && !flyAround && !apart) winFactory::drawSelectionHalo(view, bounds, 3);
  }
  globScale::drawPart(ev, view, finder, namePart, apart, false, 0, 1, shown);
  // Drawn last so that it lies over the zone's own rectangle in the finder, and only for a
  // selected zone.
  if (sizeHandle && isSelected && !apart) sizeHandle->draw(ev, view, finder);
}

Ref<qelObject> trovSegmentZone::clone() {
  auto copy = create();
  copy->becomes(selfRef(this));
  return copy;
}

void trovSegmentZone::becomes(const Ref<qelObject>& other) {
  qelObject::becomes(other);
  Ref<trovSegmentZone> zone = cast<trovSegmentZone>(other);
  if (!zone || zone.get() == this) return;
  if (Ref<qelTextObjectPart> part = cast<qelTextObjectPart>(zone->namePart->clone())) {
    namePart = part;
    // The cloned part must report to this zone, or edits of the copy's name would reach the zone
    // it was copied from.
    namePart->resp = selfRef(this);
  }
  // A new point, not the other's: a shared one would make resizing one zone resize both.
  zoneSize = make<bPoint>(zone->zoneSize->x, zone->zoneSize->y);
  colourByOrder = zone->colourByOrder;
}
