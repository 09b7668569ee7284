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

void paintStyle::intoSomeParamsFor(const someParams& style, const Ref<someParams>& bag) {
  if (!bag) return;
  writeInto(*bag, style.HasKey("drawColor") || style.HasKey("noLINE"),
            style.HasKey("fillColor") || style.HasKey("noFILL"), style.HasKey("lineSize"));
}

void paintStyle::writeInto(someParams& bag, bool line, bool fill, bool size) {
  // A colour, or its absence under its "no" key, never both.
  auto colour = [&bag](const Ref<bColor>& c, bool none, const char* key, const char* noneKey) {
    if (!none) {
      bag.setValue(key, c);
      return;
    }
    bag.setValue(noneKey, true);
    if (bag.HasKey(key)) bag.Remove(key);
  };
  if (line) colour(drawColor, noLINE(), "drawColor", "noLINE");
  if (fill) colour(fillColor, noFILL(), "fillColor", "noFILL");
  if (size) bag.setValue("lineSize", lineSize);
}

void paintStyle::set(Color line, Color fill, double size, bool withoutLine, bool withoutFill) {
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
  if (bag->HasKey("noLINE"))
    drawColor = nullptr;
  else if (bag->HasKey("drawColor"))
    drawColor = make<bColor>(bag->Value("drawColor").colorValue());
  if (bag->HasKey("noFILL"))
    fillColor = nullptr;
  else if (bag->HasKey("fillColor"))
    fillColor = make<bColor>(bag->Value("fillColor").colorValue());
  if (bag->HasKey("lineSize")) lineSize = bag->Value("lineSize").doubleValue();
}
