/*
 * Holds a line-and-fill style and carries it between style objects, parameter bags and the drawing
 * surface. A colour object is changed in place only while this style is its sole holder. Writing
 * to a bag shares the colour objects, so a later change of the style makes new ones and the bag
 * keeps what it was given. An absent colour travels under a key of its own.
 */
#include "graphics/paintStyle.h"

#include "graphics/bGraphics.h"
#include "platform/Strings.h"

paintStyle::paintStyle() {
  setDefaults();
}

paintStyle::paintStyle(const Ref<paintStyle>& other) {
  if (other)
    copyFrom(*other);
  else
    setDefaults();
}

paintStyle::paintStyle(paintStyle& other, takeOver) {
  // A count of one means that only other holds the colour, so it moves without a new object and
  // leaves nil behind in other. A shared colour is copied, because its other holders may still
  // change it. A nil colour stays nil here too.
  auto take = [](Ref<bColor>& mine, Ref<bColor>& theirs) {
    if (theirs && theirs.shared().use_count() == 1)
      mine = std::move(theirs);
    else if (theirs)
      mine = make<bColor>(theirs->c);
  };
  take(drawColor, other.drawColor);
  take(fillColor, other.fillColor);
  lineSize = other.lineSize;
}

const Ref<paintStyle>& paintStyle::sharedDefault() {
  static const Ref<paintStyle> shared = make<paintStyle>();
  return shared;
}

void paintStyle::default_() {
  setDefaults();
}

namespace {
// A colour object only this style holds is changed in place: nobody else can see it, and pasting or
// cloning many objects then makes no new ones. One shared elsewhere (a bag, an undo step) is replaced.
void ownColour(Ref<bColor>& colour, Color value) {
  // The count must be exactly one: with a second holder, writing in place would recolour that
  // holder as well.
  if (colour && colour.shared().use_count() == 1)
    colour->c = value;
  else
    colour = make<bColor>(value);
}
}  // namespace

void paintStyle::setDefaults() {
  ownColour(drawColor, Color(0x000000));
  ownColour(fillColor, Color(0xFFFFFF));
  lineSize = 1;
}

void paintStyle::becomes(const Ref<paintStyle>& other) {
  if (other) copyFrom(*other);
}

// Absent colours are copied as well, or a style without a line would keep its old line colour.
// Copying a style onto itself is harmless, since ownColour receives the colour by value.
void paintStyle::copyFrom(const paintStyle& other) {
  if (other.drawColor)
    ownColour(drawColor, other.drawColor->c);
  else
    drawColor = nullptr;
  if (other.fillColor)
    ownColour(fillColor, other.fillColor->c);
  else
    fillColor = nullptr;
  lineSize = other.lineSize;
}

void paintStyle::applyTo(const Ref<bGraphics>& g) {
  if (g) g->paintSettings(selfRef(this));
}

void paintStyle::intoSomeParams(const Ref<someParams>& bag) {
  if (bag) writeInto(*bag, true, true, true);
}

namespace {
// Hashed once: every style read or change of an object looks them up.
struct paintKeys {
  Dictionary::HashedKey drawColor{"drawColor"}, noLine{"noLINE"}, fillColor{"fillColor"}, noFill{"noFILL"},
      lineSize{"lineSize"};
};

const paintKeys& paintStyleKeys() {
  static const paintKeys made;
  return made;
}
}  // namespace

void paintStyle::intoSomeParamsFor(const someParams& style, const Ref<someParams>& bag) {
  if (!bag) return;
  const paintKeys& k = paintStyleKeys();
  // Either key of a pair selects its part, so a style that names only noLINE still has its line
  // written. One that names only lineSize leaves the bag's colours alone.
  writeInto(*bag, style.HasKey(k.drawColor) || style.HasKey(k.noLine),
            style.HasKey(k.fillColor) || style.HasKey(k.noFill), style.HasKey(k.lineSize));
}

void paintStyle::writeInto(someParams& bag, bool line, bool fill, bool size) {
  const paintKeys& k = paintStyleKeys();
  // A colour, or its absence under its "no" key, never both.
  auto colour = [&bag](const Ref<bColor>& c, bool none, const Dictionary::HashedKey& key,
                       const Dictionary::HashedKey& noneKey) {
    if (!none) {
      bag.setValue(key, c);
      return;
    }
    // The colour key is removed so that no earlier colour stays beside the mark of absence.
    bag.setValue(noneKey, true);
    bag.Remove(key);
  };
  if (line) colour(drawColor, noLINE(), k.drawColor, k.noLine);
  if (fill) colour(fillColor, noFILL(), k.fillColor, k.noFill);
  if (size) bag.setValue(k.lineSize, lineSize);
}

void paintStyle::set(Color line, Color fill, double size, bool withoutLine, bool withoutFill) {
  // The flag wins over the colour argument, which is then ignored.
  if (withoutLine)
    drawColor = nullptr;
  else
    ownColour(drawColor, line);
  if (withoutFill)
    fillColor = nullptr;
  else
    ownColour(fillColor, fill);
  lineSize = size;
}

String paintStyle::toStr() const {
  auto text = [](const Ref<bColor>& colour) { return colour ? colour->c.toText() : String("nil"); };
  return "DRAW:" + text(drawColor) + ", FILL:" + text(fillColor) + ", LnSiz:" + Str(lineSize);
}

void paintStyle::fromSomeParams(const Ref<someParams>& bag) {
  if (!bag) return;
  const paintKeys& k = paintStyleKeys();
  // The mere presence of the "no" key removes the line, whatever its value, and it wins over a
  // colour in the same bag. A colour that is read goes into a new object, so later changes in
  // place can't reach the bag's own.
  if (bag->HasKey(k.noLine))
    drawColor = nullptr;
  else if (const Variant* c = bag->valueIfAny(k.drawColor))
    drawColor = make<bColor>(c->colorValue());
  if (bag->HasKey(k.noFill))
    fillColor = nullptr;
  else if (const Variant* c = bag->valueIfAny(k.fillColor))
    fillColor = make<bColor>(c->colorValue());
  // A part without a key keeps its value: a bag holding only noFILL changes the fill and leaves
  // line colour and width.
  if (const Variant* size = bag->valueIfAny(k.lineSize)) lineSize = size->doubleValue();
}
