#include "framework/objects/qelObject.h"

#include "editing/uiEditor.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelList.h"
#include "framework/view/qelView.h"
#include "graphics/gridSystem.h"
#include "platform/Strings.h"
#include "store/pPaintStyle.h"
#include "store/someStuffed.h"

namespace {
// The value of the kind T stored under the key. Nothing stored, or a value of another kind (a damaged or
// foreign file), stores the default instead and answers it, so the record holds what the object uses.
template <class T, class MakeDefault>
Ref<T> boundValue(ddStuff& bag, std::string_view key, MakeDefault makeDefault) {
  bool wrongKind = false;
  Ref<T> value = bag.boundAs<T>(key, makeDefault, &wrongKind);
  if (wrongKind)
    trace::put("qelObject: the value under \"" + String(key) +
               "\" is of another kind; the default replaces it");
  return value;
}
}  // namespace

void qelObject::setPID(const Ref<ddID>& id) {
  toolSheep = true;
  bindToRecord(*this, id);
}

void qelObject::pSTUFF(const Ref<ddStuff>& bag) {
  if (!bag) return;
  privID = bag->owner;
  stuff = bag;
  toolSheep = true;
  linkStuff();
}

void qelObject::setSelected(bool on) {
  if (dontSelect) return;
  isSelected = on;
}

Ref<pClassID> qelObject::myKind() {
  if (!kind) kind = make<pClassID>("vOBJ");
  return kind;
}

void qelObject::moveTo(double x, double y) {
  if (loc) loc->becomes(x, y);
  recalcBounds();
}

void qelObject::styleApply(const Ref<uiEvent>&, const Ref<someParams>& style) {
  if (!style) return;
  if (style->itHas("dontQuestion")) dontQuestion = generalUtils::asBool(style->itis);
  // The shared default is never changed: the object styles a copy of its own.
  if (paintStyle::isSharedDefault(paintInfo)) paintInfo = make<paintStyle>(paintInfo);
  if (paintInfo) paintInfo->fromSomeParams(style);
}

namespace {
// Hashed once: every style read of an object writes it.
const Dictionary::HashedKey& keyDontQuestion() {
  static const Dictionary::HashedKey key{"dontQuestion"};
  return key;
}
}  // namespace

Ref<someParams> qelObject::styleExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  out->setValue(keyDontQuestion(), dontQuestion);
  if (paintInfo) paintInfo->intoSomeParams(out);
  return out;
}

Ref<someParams> qelObject::styleExtractBaseFor(const someParams& style, const Ref<someParams>& bag) {
  Ref<someParams> out = bag ? bag : make<someParams>();
  if (style.HasKey(keyDontQuestion())) out->setValue(keyDontQuestion(), dontQuestion);
  if (paintInfo) paintInfo->intoSomeParamsFor(style, out);
  return out;
}

void qelObject::linkNone() {
  if (stuff) stuff->markDead(true);
  stuff = nullptr;
  privID = nullptr;
}

void qelObject::linkStuff() {
  if (!stuff) return;
  kind = boundValue<pClassID>(*stuff, "CLASS", [this] { return myKind(); });
  if (paintInfo) linkPaint();
  saveRestrictionsID = boundValue<ddArray>(*stuff, "OBJECTrestrictions", [] { return make<ddArray>(); });
  saveRestrictionsID->oups = Ref<ddSerialNoticable>(selfRef(this));
  readRestrictions();
}

void qelObject::readRestrictions() {
  // An empty array leaves the flags as the constructor set them.
  if (!saveRestrictionsID->isNotEmpty()) return;
  dontSelect = saveRestrictionsID->a(0, 0) != 0;
  dontClip = saveRestrictionsID->a(1, 0) != 0;
  dontDrag = saveRestrictionsID->a(2, 0) != 0;
  dontQuestion = saveRestrictionsID->a(3, 0) != 0;
}

bool qelObject::isTouchedBy(const Ref<bRect>& r) {
  Ref<bRect> bounds = getBounds();
  return bounds && r && bounds->intersects(r);
}

bool qelObject::isTouchedBy(const Ref<bPoint>& p) {
  Ref<bRect> bounds = getBounds();
  return bounds && p && bounds->contains(p);
}

void qelObject::linkMarkDead(bool dead) {
  if (stuff) stuff->markDead(dead);
}

void qelObject::heldRecords(std::vector<Ref<ddID>>& ids) {
  if (privID) ids.push_back(privID);
}

String qelObject::myName() {
  return privID ? "<" + Str(privID->no) + ">" : String("<>");
}

void qelObject::orderToFront(const Ref<qelList>& list) {
  if (list) list->orderToFrontInList(selfRef(this));
}

void qelObject::dump(const String& prefix) {
  trace::put(prefix + myName());
}

Ref<qelObject> qelObject::clone() {
  auto copy = make<qelObject>();
  copy->becomes(selfRef(this));
  return copy;
}

void qelObject::becomes(const Ref<qelObject>& other) {
  beQelObject(other);
}

void qelObject::beQelObject(const Ref<qelObject>& other) {
  if (!other || other.get() == this) return;
  category = other->category;
  if (loc && other->loc) loc->becomes(other->loc);
  myView = other->myView;
  dontSelect = other->dontSelect;
  dontDrag = other->dontDrag;
  dontClip = other->dontClip;
  dontQuestion = other->dontQuestion;
  isSelected = false;
  flewedOver = false;
  flyAround = false;
  toolSheep = true;
  if (other->paintInfo) {
    // Never shared: the copy gets a style of its own.
    if (!paintInfo || paintStyle::isSharedDefault(paintInfo)) paintInfo = make<pPaintStyle>();
    paintInfo->becomes(other->paintInfo);
  }
}

bool qelObject::focusGetting(const Ref<uiEvent>& ev) {
  Ref<qelView> view = myView.lock();
  if (!view) return false;
  view->scrollForEditor(ev, getBounds(), hasEditor());
  return true;
}

void qelObject::addSnapPoints(const Ref<gridSystem>& grid) {
  if (!grid) return;
  // Objects snap by their edges; an object with an editor snaps by the middle of the editor and its
  // location (a text's first baseline), so that texts line up.
  Ref<uiEditor> editor = hasEditor();
  if (!editor)
    grid->addBounds(getBounds());
  else
    grid->addOnlyCenterEditor(editor);
}

Ref<uiEditor> qelObject::hasNextEditor(const Ref<uiEditor>& after, bool) {
  Ref<uiEditor> editor = hasEditor();
  if (editor && editor.get() == after.get()) return nullptr;
  return editor;
}

void qelObject::linkPaint() {
  if (!stuff || !paintInfo) return;
  const Ref<ddID> property = stuff->propertyID("PAINTSTYLE");
  Variant stored = stuff->at(property);
  auto storedStyle = stored.objectAs<pPaintStyle>();
  if (storedStyle && storedStyle.get() == paintInfo.get()) return;
  if (storedStyle) {
    paintInfo = storedStyle;
    return;
  }
  if (!stored.isNil())
    trace::put("qelObject: the value under \"PAINTSTYLE\" is of another kind; the default replaces it");
  // A copy of the style in memory, also when it was the stored style of a record this object left. A
  // style that nobody else holds gives its colour objects over rather than being copied and dropped.
  Ref<pPaintStyle> style;
  if (Ref<pPaintStyle> kept = heldOnlyHereAs<pPaintStyle>(paintInfo)) {
    style = kept;
  } else if (paintInfo.shared().use_count() == 1) {
    style = make<pPaintStyle>(*paintInfo, paintStyle::takeOver());
  } else {
    style = make<pPaintStyle>();
    style->becomes(paintInfo);
  }
  stuff->setAt(property, style);
  paintInfo = style;
}

void qelObject::prepareSerialize(const Ref<ddSerializable>& value) {
  if (!value || !saveRestrictionsID || !(value == Ref<ddSerializable>(saveRestrictionsID))) {
    trace::put("qelObject.prepareSerialize: not the restriction array of " + myName());
    return;
  }
  saveRestrictionsID->empty();
  saveRestrictionsID->setA(0, generalUtils::asInt(dontSelect));
  saveRestrictionsID->setA(1, generalUtils::asInt(dontClip));
  saveRestrictionsID->setA(2, generalUtils::asInt(dontDrag));
  saveRestrictionsID->setA(3, generalUtils::asInt(dontQuestion));
}

bool qelObject::keyDown(const Ref<uiEvent>&, const String&) {
  return false;
}

bool qelObject::mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  return uiSprite::mouseWheel(ev, dx, dy);
}
