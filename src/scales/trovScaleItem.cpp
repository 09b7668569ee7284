#include "scales/trovScaleItem.h"

#include "foundation/someParams.h"
#include "framework/objects/qelBitmapObjectPart.h"
#include "framework/objects/qelDateObjectPart.h"
#include "framework/objects/qelTextObjectPart.h"
#include "scales/scaleEditorOrder.h"
#include "scales/trovTimeItem.h"
#include "study/document/globTROV.h"

Ref<trovScaleItem> trovScaleItem::create() {
  auto item = make<trovScaleItem>();
  item->makeParts();
  return item;
}

void trovScaleItem::makeParts() {
  loc = make<bPoint>(0, 0);
  titlePart = qelTextObjectPart::create(nullptr, nullptr);
  titlePart->resp = selfRef(this);
  descriptionPart = qelTextObjectPart::create(nullptr, nullptr);
  descriptionPart->resp = selfRef(this);
  picturePart = make<qelBitmapObjectPart>();
  picturePart->resp = selfRef(this);
}

Ref<uiEditor> trovScaleItem::hasEditor() {
  return titlePart;
}

Ref<uiEditor> trovScaleItem::hasNextEditor(const Ref<uiEditor>& after, bool) {
  const Ref<uiEditor> picture = picturePart && picturePart->picture() ? Ref<uiEditor>(picturePart) : nullptr;
  return scaleEditorOrder::next({titlePart, beginPart, endPart, descriptionPart, picture}, after);
}

void trovScaleItem::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  if (!style) return;
  globTROV::styleApplyImageScalingMode(style, modeAndScale, picturePart);
  qelObject::styleApply(ev, style);
  recalcIntern();
}

Ref<someParams> trovScaleItem::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  out->setValue("scaleMode", Integer(modeAndScale->x));
  out->setValue("scaleValue", modeAndScale->y);
  return qelObject::styleExtract(ev, out);
}

void trovScaleItem::recalcIntern() {
  for (const Ref<uiTextEditor>& part :
       {Ref<uiTextEditor>(titlePart), beginPart, endPart, Ref<uiTextEditor>(descriptionPart)})
    if (part) part->recalcIntern();
  if (picturePart) picturePart->recalcIntern();
}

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
