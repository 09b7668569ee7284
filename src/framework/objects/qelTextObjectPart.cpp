#include "framework/objects/qelTextObjectPart.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace.h"
#include "framework/objects/qelObject.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"

namespace {
// A stored least size: none below 0, and none beyond any page, so that the sizes laid out from it stay in
// range. A value that is not a number reads as 0.
constexpr double largestMinimum = 100000;

double boundedMinimum(double v) {
  return std::isnan(v) ? 0 : std::clamp(v, 0.0, largestMinimum);
}
}  // namespace

Ref<qelTextObjectPart> qelTextObjectPart::create(const Ref<someParams>& style, const Ref<bPoint>& location) {
  auto part = make<qelTextObjectPart>();
  part->initWithStyle(style, location);
  return part;
}

void qelTextObjectPart::initWithStyle(const Ref<someParams>& style, const Ref<bPoint>& location) {
  Ref<someParams> bag = style ? style : make<someParams>();
  Integer alignment = 1;
  if (bag->HasKey("align"))
    alignment = bag->Value("align").integerValue();
  else
    bag->setValue("align", Variant(Integer(1)));
  auto text = make<pTextPresenter>();
  text->wrap = false;
  text->width = 0;
  text->becomesWith(String(), bag);
  // What the editor base's constructor with a text does.
  src = text;
  if (location) loc->becomes(location->x, location->y);
  align = alignment >= 4 ? 2 : alignment;
  chBegin->setCH(src->length() + 1);
  chEnd->setCH(src->length() + 1);
  chEnd->inactive = true;
  recalcIntern();
}

Ref<qelTextObjectPart> qelTextObjectPart::createToRead(const Ref<bPoint>& location) {
  auto part = make<qelTextObjectPart>();
  part->textWaitsForStore_ = true;
  if (location) part->loc->becomes(location->x, location->y);
  // The alignment an empty style gives.
  part->align = 1;
  return part;
}

void qelTextObjectPart::ownTextUnlessStored(bool textStored) {
  if (!textWaitsForStore_) return;
  textWaitsForStore_ = false;
  if (textStored) return;
  const Ref<bPoint> at = make<bPoint>(loc->x, loc->y);
  initWithStyle(nullptr, at);
}

Ref<uiTextEditor> qelTextObjectPart::clone() {
  auto copy = make<qelTextObjectPart>();
  // The copy's least size is of the stored kind already: binding the copy stores it as it is.
  if (minDim) copy->minDim = make<pPoint>(0, 0);
  copy->becomes(selfRef(this));
  return copy;
}

void qelTextObjectPart::linkStuff(const String& name, const Ref<bPoint>& location) {
  auto owner = cast<qelObject>(resp.lock());
  if (!owner || !owner->stuff) {
    trace::put("<qelTextObjectPart> " + name + " has no page object to be stored with");
    ownTextUnlessStored(false);
    return;
  }
  linkStuff(owner->stuff, name, String(), location);
}

void qelTextObjectPart::linkStuff(const Ref<ddStuff>& stuff, const String& name, const String& defaultText,
                                  const Ref<bPoint>& location) {
  if (!stuff) {
    ownTextUnlessStored(false);
    return;
  }
  // Each property is looked up once: its identifier serves the read and the writes.
  const Ref<ddID> textProperty = stuff->propertyID(name);
  Variant stored = stuff->at(textProperty);
  ownTextUnlessStored(bool(stored.objectAs<pTextPresenter>()));
  if (location)
    loc->becomes(location->x, location->y);
  else
    loc->becomes(0, 0);
  createdAtLinkStuff = false;

  // The part's own text is stored when the record has none; a text the store cannot keep is copied
  // into one it can.
  Ref<pTextPresenter> own = cast<pTextPresenter>(src);
  if (!own && src) {
    own = make<pTextPresenter>();
    own->becomes(src);
  }
  if (stored.isNil()) {
    const Variant ownValue(own);
    if (!ownValue.isNil()) {
      stuff->setAt(textProperty, ownValue);
      stored = ownValue;
    }
  }
  Ref<pTextPresenter> found = stored.objectAs<pTextPresenter>();
  if (!found && !stored.isNil())
    trace::put("<qelTextObjectPart> the value under \"" + name + "\" is not a text; a new text replaces it");

  // The other properties' names are made in one buffer.
  String key;
  key.reserve(name.size() + 10);
  // The least size stored, or the part's own stored; a value of another kind is left as it is.
  key.assign(name).append("_MINDIM");
  const Ref<ddID> dimProperty = stuff->propertyID(key);
  Variant storedDim = stuff->at(dimProperty);
  if (storedDim.isNil()) {
    storedDim = storedPointFor(minDim, 0, 0);
    stuff->setAt(dimProperty, storedDim);
  }
  if (Ref<pPoint> dim = storedDim.objectAs<pPoint>()) {
    dim->x = boundedMinimum(dim->x);
    dim->y = boundedMinimum(dim->y);
    minDim = dim;
  }

  if (!found) {
    createdAtLinkStuff = true;
    auto text = make<pTextPresenter>();
    stuff->setAt(textProperty, Variant(text));
    if (!defaultText.empty()) {
      text->changeData(defaultText);
      text->recalcWrapOrWidth(false);
    }
    changeSrc(text);
  } else if (found != src) {
    // A text just read was laid out as it was stored. Unwrapped, its width is what its owner's last layout
    // left (the widest line, or the owner's least width): it stays until the owner lays it out again.
    const double widthRead = found->width;
    found->recalcWrapOrWidthUnlessLaidOut(false);
    if (found->wasRead() && !found->wrap && widthRead > found->width) found->width = widthRead;
    changeSrc(found);
  }

  key.resize(name.size());
  key.append("_EXPLICTXT");
  Ref<pPlainString> label = stuff->boundAs<pPlainString>(key, [] { return make<pPlainString>(); });
  if (!label->text.empty()) changeExplicText(label->text, 12, 1);
  explic = label;
  explic->oups = Ref<ddSerialNoticable>(selfRef(this));

  key.resize(name.size());
  key.append("_DONTS");
  saveRestrictionsID = stuff->boundAs<ddArray>(key, [] { return make<ddArray>(); });
  saveRestrictionsID->oups = Ref<ddSerialNoticable>(selfRef(this));
  if (saveRestrictionsID->isNotEmpty()) {
    dontEdit = saveRestrictionsID->a(0, 0) != 0;
    dontChange = saveRestrictionsID->a(1, 0) != 0;
  }
}

void qelTextObjectPart::prepareSerialize(const Ref<ddSerializable>& value) {
  if (!value) return;
  if (saveRestrictionsID && value == Ref<ddSerializable>(saveRestrictionsID)) {
    saveRestrictionsID->empty();
    saveRestrictionsID->append(dontEdit ? 1 : 0);
    saveRestrictionsID->append(dontChange ? 1 : 0);
  } else if (explic && value == Ref<ddSerializable>(explic)) {
    explic->text = explicText ? explicText->tData : String();
  }
}
