/*
 * A scale item whose two ends are numeric text parts: create() builds the parts, linkValueParts()
 * ties them to the stored data, and the values are read from their text on each call.
 */
#include "scales/trovNumericItem.h"

#include <tuple>

#include "framework/objects/qelNumericObjectPart.h"
#include "scales/globScale.h"
#include "scales/scaleValues.h"

Ref<trovNumericItem> trovNumericItem::create() {
  auto item = make<trovNumericItem>();
  // Run after make, not in a constructor, because the parts take a reference to the finished item.
  item->makeParts();
  return item;
}

void trovNumericItem::makeParts() {
  trovScaleItem::makeParts();
  auto begin = make<qelNumericObjectPart>();
  begin->resp = selfRef(this);
  begin->singleLineOnly = true;
  beginPart = begin;
  auto end = make<qelNumericObjectPart>();
  end->resp = selfRef(this);
  end->singleLineOnly = true;
  endPart = end;
}

Ref<pClassID> trovNumericItem::myKind() {
  if (!kind) kind = make<pClassID>("NUIT");
  return kind;
}

void trovNumericItem::linkValueParts() {
  for (auto [part, key, placeholder] :
       {std::tuple{beginPart, "BEGIN", "xptx_deb00"}, std::tuple{endPart, "END", "xptx_fin00"}}) {
    // Read before linking, so that text already typed can be written back when the link has just
    // created the data.
    const String typed = part->text();
    auto number = cast<qelTextObjectPart>(part);
    globScale::linkTextPart(number, key, 10, placeholder, true);
    if (number->createdAtLinkStuff && !typed.empty()) number->changeSrcData(typed);
    number->recalcIntern();
  }
}

std::optional<double> trovNumericItem::beginValue() {
  // Text such as "3,5" gives 3.5; empty or unreadable text gives no value.
  return scaleValues::readNumber(beginPart->text());
}

std::optional<double> trovNumericItem::endValue() {
  return scaleValues::readNumber(endPart->text());
}

Ref<qelObject> trovNumericItem::clone() {
  auto copy = create();
  copy->becomes(selfRef(this));
  return copy;
}
