/*
 * Builds a field from two text parts, a label and a value, that both answer to it through resp.
 * The parts come into being in Constructor, which the factories run right after make. Binding,
 * moving and filling end in recalcBounds, which copies the value part's freshly computed box into
 * the field's bounds. The auto-search goes from startAutoSearch through autoSearchPlaces to one
 * button per place in btnLittle, and a press on such a button comes back through action.
 */
#include "study/records/qelFldText.h"

#include <cmath>

#include "canvas/btnLiCircle.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/generalUtils.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/documents/rrContext.h"
#include "framework/objects/qelTextObjectPart.h"
#include "platform/Strings.h"
#include "store/pPoint.h"
#include "store/pTextPresenter.h"
#include "study/records/LiDBcolorPalette.h"
#include "study/records/globChars.h"
#include "study/records/globLiDB.h"

Ref<qelFldText> qelFldText::create() {
  auto field = make<qelFldText>();
  field->Constructor();
  return field;
}

Ref<qelFldText> qelFldText::createToRead() {
  auto field = make<qelFldText>();
  // Constructor reads this flag to choose the factory for both parts, so it has to be set before
  // the call and has no effect afterwards.
  field->toBeRead_ = true;
  field->Constructor();
  field->toBeRead_ = false;
  return field;
}

void qelFldText::Constructor() {
  category = 3;
  loc = make<bPoint>(0, 0);
  bounds = make<bRect>(0, 0, 0, 0);
  auto part = toBeRead_ ? qelTextObjectPart::createToRead
                        : [](const Ref<bPoint>& at) { return qelTextObjectPart::create(nullptr, at); };
  myValue = part(loc);
  myValue->resp = selfRef(this);
  myValue->singleLineOnly = false;
  myLabel = part(loc);
  myLabel->resp = selfRef(this);
  myLabel->singleLineOnly = true;
  myTag = make<pPlainString>();
  dontDrag = true;
}

Ref<pClassID> qelFldText::myKind() {
  if (!kind) kind = make<pClassID>("mFDT");
  return kind;
}

Ref<uiEditor> qelFldText::valueEditor() {
  return myValue;
}

String qelFldText::value() {
  // A value part with no source reads as "", so dump and startAutoSearch can ask for the value of
  // an unbound field.
  if (!myValue || !myValue->src) return String();
  return myValue->text();
}

void qelFldText::setValue(const String& text) {
  if (!myValue) return;
  // The source is tested first because value() also gives "" without one: setting "" would then
  // look like no change and changeSrcData would be left out.
  if (myValue->src && sameText(text, value())) return;
  myValue->changeSrcData(text);
}

void qelFldText::nextFrame(const Ref<uiEvent>& ev) {
  if (myLabel) myLabel->nextFrame(ev);
  if (myValue) myValue->nextFrame(ev);
}

// ---- binding and layout

void qelFldText::linkStuff() {
  qelField::linkStuff();
  if (!stuff || !myValue) return;
  // Both checks come before the value part binds, so that it does not meet an entry under "VALUE"
  // that is no pTextPresenter.
  dropDamaged("VALUE", [](const Variant& v) { return v.objectAs<pTextPresenter>() != nullptr; });
  dropDamaged("VALUE_MINDIM", isStoredSize);
  myValue->linkStuff("VALUE", loc);
  // As the label: a value read from the store keeps the width it was laid out at.
  if (myValue->src && !storedLaidOut(myValue->src, true))
    myValue->src->setWrapAndWidth(double(globChars::startWidth), true);
  // The part computes its box first, since recalcBounds only copies topX, topY, topW and topH from
  // it.
  myValue->recalcIntern();
  recalcBounds();
}

void qelFldText::recalcBounds() {
  if (!bounds) bounds = make<bRect>();
  // The field's box is that of the value part alone; the label's box is not added.
  if (myValue) bounds->becomes(myValue->topX, myValue->topY, myValue->topW, myValue->topH);
  recalcSelectBounds();
}

void qelFldText::moveTo(double x, double y) {
  if (myValue) {
    myValue->loc->becomes(x, y);
    myValue->recalcIntern();
  }
  if (loc) loc->becomes(x, y);
  recalcBounds();
}

double qelFldText::moveAndResize(double x, double y, double width, double minimumHeight) {
  const double height = globLiDB::moveAndResizeTextEditor(myValue, x, y, width, minimumHeight, true);
  if (loc) loc->becomes(x, y);
  recalcBounds();
  return height;
}

void qelFldText::prepareNew(const String& labelTag, const Ref<someParams>& labelStyle,
                            const String& valueText, const Ref<someParams>& valueStyle, Integer minimumHeight,
                            bool locked) {
  // The lock stops both editing and clipping.
  dontEdit = locked;
  dontClip = locked;
  // The tag keeps the untranslated text while the label shows the translation, so the field can
  // still be told by its tag when the label's language differs.
  myTag->text = labelTag;
  myLabel->changeSrc(globLiDB::pTP(generalUtils::MU(labelTag), labelStyle));
  myLabel->recalcIntern();
  // The minimum height is set before recalcIntern, so that the first layout of the new text
  // already has it.
  myValue->setHeightMinimum(minimumHeight);
  myValue->changeSrc(globLiDB::pTP(valueText, valueStyle));
  myValue->recalcIntern();
  recalcBounds();
}

// ---- copies

void qelFldText::becomes(const Ref<qelFldText>& other) {
  beQelFldText(other);
}

void qelFldText::beQelFldText(const Ref<qelFldText>& other) {
  // Copying a field onto itself changes nothing.
  if (!other || other.get() == this) return;
  // The field part copies the object part first.
  beQelField(other);
  autoSearch = other->autoSearch;
  if (other->bounds) {
    if (!bounds) bounds = make<bRect>();
    bounds->becomes(other->bounds);
  }
  // The parts are cloned, not shared, and each clone's resp is then set to this field, because it
  // must answer to the copy and not to the field it came from.
  if (other->myLabel) {
    myLabel = cast<qelTextObjectPart>(other->myLabel->clone());
    myLabel->resp = selfRef(this);
    myLabel->singleLineOnly = true;
  }
  if (other->myValue) {
    myValue = cast<qelTextObjectPart>(other->myValue->clone());
    myValue->resp = selfRef(this);
  }
  if (myTag && other->myTag) myTag->text = other->myTag->text;
}

Ref<qelObject> qelFldText::clone() {
  // create() has already run Constructor, so the copy owns a myTag, without which beQelFldText
  // would not take over the tag text.
  Ref<qelFldText> copy = create();
  copy->becomes(selfRef(this));
  return copy;
}

Ref<qelField> qelFldText::cloneTemplate() {
  // Starts from a whole copy and empties only the value, so label, tag and flags stay as in the
  // model.
  Ref<qelFldText> copy = cast<qelFldText>(clone());
  copy->clearValueText();
  return copy;
}

void qelFldText::clearValueText() {
  if (!myValue || !myValue->src) return;
  myValue->src->becomesWith(String(), nullptr);
  myValue->changeSrc(myValue->src);
}

void qelFldText::dump(const String& prefix) {
  trace::put(prefix + myName() + "  (" + (myTag ? myTag->text : String()) + ")  [" + label() + " : " +
             value() + "]");
}

// ---- auto-search

std::vector<std::pair<Integer, Integer>> qelFldText::autoSearchPlaces(const String& values,
                                                                      const String& text) {
  // Takes each value in turn through the whole text. For "ab, cd" in "cdabab" the result is (3,2),
  // (5,2), then (1,2): the order follows the values first and the text second.
  std::vector<std::pair<Integer, Integer>> places;
  const std::vector<String> items = Split(values, ",");
  for (const String& raw : items) {
    const String item = Trim(raw);
    // An empty item also has length 0, which would not move the cursor past a hit. With "ab,,cd"
    // only "ab" is looked up.
    if (item.empty()) break;
    const Integer length = Len(item);
    CharCursor from(text);
    while (!from.atEnd()) {
      std::optional<CharCursor> hit = findText(from, item);
      if (!hit) break;
      places.emplace_back(hit->position(), length);
      from = *hit;
      // Stepping over the whole hit keeps places from overlapping: "aa" in "aaa" gives only (1,2).
      from.advance(length);
    }
  }
  return places;
}

void qelFldText::startAutoSearch(const Ref<uiEvent>& ev) {
  Ref<uiTextEditor> manuscript = manuscriptOf ? manuscriptOf(ev) : nullptr;
  if (!manuscript || !manuscript->src) {
    trace::put("qelFldText.startAutoSearch: no manuscript page in this document");
    return;
  }
  // Old buttons go only once a manuscript is there, so a search that cannot start leaves them in
  // place.
  btnLittle.clear();
  Integer found = 0;
  const String text = manuscript->text();
  Ref<LiDBcolorPalette> colours = palette();
  for (const auto& [start, length] : autoSearchPlaces(value(), text)) {
    // The count is tested before it is raised, so the cursor is set at the 2nd, 12th, 22nd place
    // and so on; a single hit leaves it alone.
    if (found % 10 == 1)
      if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(theCursorUTILS::cursChrono());
    ++found;
    Ref<btnLiCircle> button =
        foundPlaceButton ? foundPlaceButton(ev, selfRef(this), manuscript, start, length) : nullptr;
    // A place for which no button is made is passed over but still counted.
    if (!button) continue;
    colours->colorBtnLiCircle(button);
    btnLittle.push_back(button);
  }
}

void qelFldText::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  auto place = command.objectAs<rrContext>();
  if (!place) return;
  place->jumpNow(ev);
  // Goes over all the buttons, so that the pressed one ends up underlined and the one followed
  // before loses its line.
  for (const Ref<btnLiCircle>& button : btnLittle)
    if (button) button->underlined = button.get() == sender.get();
}
