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

void paintStyle::default_() {
  setDefaults();
}

void paintStyle::setDefaults() {
  drawColor = make<bColor>(Color(0x000000));
  fillColor = make<bColor>(Color(0xFFFFFF));
  lineSize = 1;
}

void paintStyle::becomes(const Ref<paintStyle>& other) {
  if (other) copyFrom(*other);
}

void paintStyle::copyFrom(const paintStyle& other) {
  drawColor = other.drawColor ? make<bColor>(other.drawColor->c) : nullptr;
  fillColor = other.fillColor ? make<bColor>(other.fillColor->c) : nullptr;
  lineSize = other.lineSize;
}

void paintStyle::applyTo(const Ref<bGraphics>& g) {
  if (g) g->paintSettings(selfRef(this));
}

void paintStyle::intoSomeParams(const Ref<someParams>& bag) {
  if (!bag) return;
  bool withoutLine = noLINE();
  bool withoutFill = noFILL();
  if (!withoutLine) {
    bag->setValue("drawColor", drawColor);
  } else {
    bag->setValue("noLINE", true);
    if (bag->HasKey("drawColor")) bag->Remove("drawColor");
  }
  if (!withoutFill) {
    bag->setValue("fillColor", fillColor);
  } else {
    bag->setValue("noFILL", true);
    if (bag->HasKey("fillColor")) bag->Remove("fillColor");
  }
  bag->setValue("lineSize", lineSize);
}

void paintStyle::set(Color line, Color fill, double size, bool withoutLine, bool withoutFill) {
  drawColor = make<bColor>(line);
  fillColor = make<bColor>(fill);
  lineSize = size;
  if (withoutLine) drawColor = nullptr;
  if (withoutFill) fillColor = nullptr;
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
