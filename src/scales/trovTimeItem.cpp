/*
 * Gives a scale item date fields for its begin and end and turns their texts into positions on the
 * line. makeParts fills the base's two parts with date parts, linkValueParts binds them to the
 * record, and the value methods parse the present text at each call, so no value is cached.
 */
#include "scales/trovTimeItem.h"

#include <tuple>

#include "foundation/generalUtils.h"
#include "framework/objects/qelDateObjectPart.h"
#include "scales/globScale.h"
#include "scales/scaleValues.h"

Ref<trovTimeItem> trovTimeItem::create() {
  auto item = make<trovTimeItem>();
  item->makeParts();
  return item;
}

void trovTimeItem::makeParts() {
  trovScaleItem::makeParts();
  auto begin = qelDateObjectPart::create(String());
  begin->resp = selfRef(this);
  beginPart = begin;
  auto end = qelDateObjectPart::create(String());
  end->resp = selfRef(this);
  endPart = end;
}

Ref<pClassID> trovTimeItem::myKind() {
  if (!kind) kind = make<pClassID>("TIIT");
  return kind;
}

void trovTimeItem::linkValueParts() {
  for (auto [part, key, placeholder] :
       {std::tuple{beginPart, "BEGIN", "xptx_deb00"}, std::tuple{endPart, "END", "xptx_fin00"}}) {
    // Kept before linking, which may replace the text; it is given back only when the stored part
    // is new.
    const String typed = part->text();
    auto date = cast<qelDateObjectPart>(part);
    globScale::linkTextPart(date, key, 10, String(), true);
    if (date->createdAtLinkStuff && !typed.empty()) date->changeDateString(typed);
    date->changeExplicText(generalUtils::MU(placeholder), 10, 1);
    date->recalcIntern();
  }
}

std::optional<double> trovTimeItem::beginValue() {
  const auto d = scaleValues::readDate(beginPart->text());
  if (!d) return std::nullopt;
  return scaleValues::dateValue(*d);
}

std::optional<double> trovTimeItem::endValue() {
  const auto d = scaleValues::readDate(endPart->text());
  if (!d) return std::nullopt;
  // The flag matters for a bare year: "1914" to "1918" begins with 1914's first day but runs
  // through the whole of 1918.
  return scaleValues::dateValue(*d, true);
}

Ref<qelObject> trovTimeItem::clone() {
  auto copy = create();
  copy->becomes(selfRef(this));
  return copy;
}
