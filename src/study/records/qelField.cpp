/*
 * Ties a field's state to its stored form and does what the kinds of field share: label, selection
 * bounds, copying, styles and the order of editors. linkStuff binds position, flags, label and tag
 * to entries in stuff and puts a default where an entry is unusable; prepareSerialize refills the
 * flag list when it is about to be saved. The value is reached through valueEditor, which may give
 * nil. A change recalculates the bounds before the view hears of it.
 */
#include "study/records/qelField.h"

#include <cmath>

#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "framework/objects/qelTextObjectPart.h"
#include "framework/view/qelView.h"
#include "platform/Strings.h"
#include "store/ddArrayDouble.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/records/LiDB.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"

namespace {
// Ten on/off flags and then decorationCode. readFlags and storedFlags must agree on this count and
// on the order.
constexpr Integer kFlagCount = 11;
}  // namespace

bool qelField::isStoredPoint(const Variant& v) {
  auto p = v.objectAs<pPoint>();
  return p && std::isfinite(p->x) && std::isfinite(p->y);
}

bool qelField::isStoredSize(const Variant& v) {
  auto p = v.objectAs<pPoint>();
  // A size is sound only if saneSize leaves it as it is. A coordinate that is not a number fails
  // too, since it never equals itself.
  return p && globLiDB::saneSize(p->x) == p->x && globLiDB::saneSize(p->y) == p->y;
}

bool qelField::storedLaidOut(const Ref<textPresenter>& text, bool wrapped) {
  auto stored = cast<pTextPresenter>(text);
  // A text made in this session was not read, so it fails here and linkStuff gives it the starting
  // width.
  return stored && stored->wasRead() && stored->wrap == wrapped;
}

Ref<pPoint> qelField::linkPoint(const String& key, const Ref<bPoint>& current) {
  // The damaged value has to go first, so that the lookup below falls back to the current
  // position, or to 0, 0 when there is none.
  dropDamaged(key, isStoredPoint);
  auto here = make<pPoint>(current ? current->x : 0, current ? current->y : 0);
  Ref<pPoint> stored = stuff->at(key, Variant(here)).objectAs<pPoint>();
  return stored ? stored : here;
}

void qelField::recalcSelectBounds() {
  if (!selectBounds) selectBounds = make<bRect>();
  if (bounds) selectBounds->becomes(bounds);
  if (myLabel && !dontShowLabel) {
    // With a visible label the selection covers label and field together; otherwise it is the
    // field's bounds alone.
    selectBounds->becomes(myLabel->getBounds());
    if (bounds) selectBounds->addRect(bounds);
  }
}

String qelField::label() {
  if (!myLabel || !myLabel->src) return String();
  return myLabel->text();
}

void qelField::setLabel(const String& text) {
  if (!myLabel || !myLabel->src) return;
  myLabel->changeSrcData(text);
}

bool qelField::isLabel(const String& text) {
  return sameText(text, label());
}

bool qelField::withLabel() {
  return !dontShowLabel && myLabel != nullptr;
}

Ref<uiEditor> qelField::labelEditor() {
  return myLabel;
}

double qelField::moveAndResize(double, double, double, double) {
  return 0;
}

void qelField::setPalette(const Ref<LiDBcolorPalette>& p) {
  myPalette = p;
}

Ref<LiDBcolorPalette> qelField::palette() {
  if (!myPalette) myPalette = LiDB::newLiDBcolorPalette("zon1");
  return myPalette;
}

bool qelField::valueLocked() {
  Ref<uiEditor> editor = valueEditor();
  // A field without a value editor counts as unlocked.
  return editor && (editor->dontChange || editor->dontEdit);
}

// ---- binding

void qelField::dropDamaged(const String& key, const std::function<bool(const Variant&)>& isSound) {
  Variant stored = stuff->at(key);
  // Nil means that nothing was stored, which is not damage and leaves no trace.
  if (stored.isNil() || isSound(stored)) return;
  trace::put("qelField: the value under \"" + key + "\" of " + myName() +
             " is damaged; the default replaces it");
  stuff->remove(key);
}

void qelField::readFlags(const Variant& stored) {
  // Any stored list of numbers is read as far as it holds flags; the next save writes the eleven whole.
  std::vector<Integer> entries;
  if (auto ints = stored.objectAs<ddArray>()) {
    for (Integer i = 0; i <= ints->uBound() && i < kFlagCount; ++i) entries.push_back(ints->get(i));
  } else if (auto doubles = stored.objectAs<ddArrayDouble>()) {
    for (Integer i = 0; i <= doubles->uBound() && i < kFlagCount; ++i) {
      const double d = doubles->get(i);
      // A number too large for an Integer is read as 0 instead of being skipped, so the entries
      // after it keep their positions.
      entries.push_back(fitsInteger(d) ? toInteger(d) : 0);
    }
  }
  // An empty list (a field made since the last save) leaves the flags as they are.
  if (entries.empty()) return;
  // A short list is filled up with zeros: with four entries, the first four flags are read, the
  // other six are off and decorationCode is 0.
  auto at = [&](Integer i) { return i < Integer(entries.size()) ? entries[size_t(i)] : 0; };
  dontEdit = at(0) != 0;
  dontSelect = at(1) != 0;
  doClearUnderneath = at(2) != 0;
  hidden = at(3) != 0;
  autoSearch = at(4) != 0;
  asACard = at(5) != 0;
  dontShowLabel = at(6) != 0;
  dontClip = at(7) != 0;
  dontDrag = at(8) != 0;
  sideLabel = at(9) != 0;
  decorationCode = at(10);
}

void qelField::linkStuff() {
  if (!paintInfo) paintInfo = make<paintStyle>();
  qelObject::linkStuff();
  if (!stuff) return;

  // The position comes first because the label's default place is worked out from loc below.
  loc = linkPoint("POSITION", loc);

  Variant flags = stuff->at("TXTFLDBOOLEANS");
  dataID = flags.objectAs<ddArray>();
  if (!dataID) {
    if (!flags.isNil())
      trace::put("qelField: the value under \"TXTFLDBOOLEANS\" of " + myName() + " is not a flag array");
    dataID = make<ddArray>();
    stuff->setAt("TXTFLDBOOLEANS", Variant(dataID));
  }
  // This field must be the one told when the list is about to be saved, since prepareSerialize
  // fills it only then.
  dataID->oups = Ref<ddSerialNoticable>(selfRef(this));
  // The stored value is passed, not dataID: a list of doubles was just replaced by an empty
  // dataID, yet its flags can still be read from here.
  readFlags(flags);

  if (myLabel) {
    dropDamaged("LABEL", [](const Variant& v) { return v.objectAs<pTextPresenter>() != nullptr; });
    dropDamaged("LABEL_MINDIM", isStoredSize);
    myLabel->linkStuff("LABEL", make<bPoint>(loc->x, loc->y - globChars::fontSize - globChars::margeXY));
    // A label read from the store keeps the width the sheet's last layout gave it, which the next layout
    // gives again: a page saved before it shows writes what it read.
    if (myLabel->src && !storedLaidOut(myLabel->src, false))
      myLabel->src->setWrapAndWidth(double(globChars::startWidthLabel), false);
    myLabel->recalcIntern();
  }

  if (!myTag) myTag = make<pPlainString>();
  Variant tag = stuff->at("LABELTAG");
  if (auto stored = tag.objectAs<pPlainString>()) {
    // A stored tag object takes the place of the field's own. In the other case the field's own
    // object goes into stuff with the text it already has.
    myTag = stored;
  } else {
    if (!tag.isNil()) trace::put("qelField: the value under \"LABELTAG\" of " + myName() + " is not a text");
    stuff->setAt("LABELTAG", Variant(myTag));
  }

  // This follows readFlags because it needs the dontEdit read there, and it overrides the dontClip
  // that came from the store.
  dontClip = valueLocked() || dontEdit;
  recalcBounds();
  haloColor = Color(0xFFFFFF);
}

void qelField::prepareSerialize(const Ref<ddSerializable>& value) {
  if (value && dataID && value == Ref<ddSerializable>(dataID)) {
    // The same list object is refilled, since stuff refers to it; without emptying it, each save
    // would add eleven more entries.
    dataID->empty();
    for (Integer entry : storedFlags()) dataID->append(entry);
    return;
  }
  qelObject::prepareSerialize(value);
}

std::vector<Integer> qelField::storedFlags() const {
  // The order is the stored format, position for position as readFlags takes it. Moving an entry
  // would make fields that are already saved read wrongly.
  return {dontEdit ? 1 : 0,      dontSelect ? 1 : 0, doClearUnderneath ? 1 : 0,
          hidden ? 1 : 0,        autoSearch ? 1 : 0, asACard ? 1 : 0,
          dontShowLabel ? 1 : 0, dontClip ? 1 : 0,   dontDrag ? 1 : 0,
          sideLabel ? 1 : 0,     decorationCode};
}

// ---- copies, focus and the Tab walk

void qelField::becomes(const Ref<qelField>& other) {
  beQelField(other);
}

void qelField::beQelField(const Ref<qelField>& other) {
  if (!other || other.get() == this) return;
  beQelObject(other);
  dontEdit = other->dontEdit;
  doClearUnderneath = other->doClearUnderneath;
  hidden = other->hidden;
  autoSearch = other->autoSearch;
  // Only the text is copied, because each field's tag object is bound to its own stuff.
  if (myTag && other->myTag) myTag->text = other->myTag->text;
  if (other->bigTextDecoLoc) {
    // A new point keeps the two fields from moving each other's decoration.
    bigTextDecoLoc = make<bPoint>(other->bigTextDecoLoc->x, other->bigTextDecoLoc->y);
    bigTextDecoMess = other->bigTextDecoMess;
    bigTextDecoStyle = other->bigTextDecoStyle;
  }
  asACard = other->asACard;
  dontShowLabel = other->dontShowLabel;
  sideLabel = other->sideLabel;
  decorationCode = other->decorationCode;
}

void qelField::focusLoosing(const Ref<uiEvent>&) {
  if (!myTag) return;
  const Integer language = generalUtils::theApplicationLanguage;
  const String shown = label();
  // Several keys may share a text (a page kind's name and a card's title): a label still reading as its
  // own key's text keeps that key, where the first key with the text would be another.
  if (!myTag->text.empty()) {
    const Variant own = generalUtils::MUdictionary(language)->Lookup(myTag->text, Variant());
    if (!own.isNil() && own == Variant(shown)) return;
  }
  // The label no longer reads as its key's text, so the key is looked up again. With the old key
  // kept, translateContent would overwrite the new label.
  myTag->text = generalUtils::MUval2tag(shown, language).stringValue();
}

Ref<uiEditor> qelField::hasNextEditor(const Ref<uiEditor>& current, bool labelToo) {
  if (hidden) {
    trace::put("qelField.hasNextEditor: hidden field " + value());
    return nullptr;
  }
  Ref<uiEditor> valueEd = valueEditor();
  // The walk goes label, value, nil, and a nil current asks for the first stop. With the label
  // hidden or not wanted, it is value and then nil.
  if (labelToo && !dontShowLabel) {
    if (!current) return myLabel;
    if (current.get() == myLabel.get()) return valueEd;
    return nullptr;
  }
  if (current && current.get() == valueEd.get()) return nullptr;
  return valueEd;
}

// ---- change report and style

void qelField::internalChange(const Ref<uiEvent>& ev, const Variant& what) {
  const bool labelHasBox = myLabel && myLabel->bounds;
  // The old rectangle is copied because recalcBounds may change the same object in place.
  auto before = make<bRect>();
  if (labelHasBox)
    before->becomes(myLabel->bounds);
  else if (bounds)
    before->becomes(bounds);
  recalcBounds();
  Ref<qelView> view = myView.lock();
  auto moved = [&](const Ref<bRect>& now) { return now && !now->isSameAs(before); };
  if (view) {
    if (moved(bounds))
      view->internalChange(ev, Variant(selfRef(this)));
    else if (checkLabelAlso && labelHasBox && moved(myLabel->bounds))
      view->internalChange(ev, Variant(selfRef(this)));
  }
  if (!view) return;
  Ref<uiEditor> valueEd = valueEditor();
  auto part = what.objectAs<uiEditor>();
  // An editor that is itself the change is scrolled to with the field's bounds; when the change is
  // something belonging to an editor, nil is passed in their place.
  if (part && (part.get() == myLabel.get() || part.get() == valueEd.get()))
    view->scrollForEditor(ev, getBounds(), part);
  else if (valueEd && valueEd->isMine(what))
    view->scrollForEditor(ev, nullptr, valueEd);
  else if (myLabel && myLabel->isMine(what))
    view->scrollForEditor(ev, nullptr, myLabel);
}

void qelField::styleApply(const Ref<uiEvent>& ev, const Ref<someParams>& style) {
  qelObject::styleApply(ev, style);
  if (!style) return;
  Ref<qelView> view = myView.lock();
  if (style->itHas("sideLabel")) {
    sideLabel = generalUtils::asBool(style->itis);
    if (view) view->internalChange(ev, Variant(selfRef(this)));
  }
  if (style->itHas("decorationCode")) {
    decorationCode = style->itis.integerValue();
    if (view) view->internalChange(ev, Variant(selfRef(this)));
  }
  // The style reaches the value as a whole only while no real editor is in edition.
  if (!uiEditUtils::isRealEditorInEdition(ev))
    if (Ref<uiEditor> valueEd = valueEditor()) valueEd->styleApply(ev, style);
  // The bounds come last, since the style may have changed the size of the value.
  recalcBounds();
}

Ref<someParams> qelField::styleExtract(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  // The caller's bag is filled in place, and a new one is made only when none is given. The value
  // editor and then the base add to the same bag.
  Ref<someParams> out = bag ? bag : make<someParams>();
  out->setValue("decorationCode", decorationCode);
  out->setValue("sideLabel", sideLabel);
  if (!uiEditUtils::isRealEditorInEdition(ev))
    if (Ref<uiEditor> valueEd = valueEditor()) valueEd->styleExtract(ev, out);
  return qelObject::styleExtract(ev, out);
}
