#include "foundation/textStyle.h"

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"

textStyle::textStyle() {
  setDefaults();
}

textStyle::textStyle(const Ref<textStyle>& other) {
  if (other)
    copyStyle(other);
  else
    setDefaults();
}

void textStyle::default_() {
  setDefaults();
}

void textStyle::setDefaults() {
  tFont = "Verdana";
  tSize = 14;
  tColor = Color(0x000000);
  tBold = false;
  tItalic = false;
  tUnderline = false;
  ID = 0;
}

void textStyle::set(const String& font, Integer size, bool bold, bool italic, bool underline, Color colour) {
  tFont = font;
  tSize = size;
  tBold = bold;
  tItalic = italic;
  tUnderline = underline;
  tColor = colour;
}

void textStyle::becomes(const Ref<textStyle>& other) {
  copyStyle(other);
}

void textStyle::copyStyle(const Ref<textStyle>& other) {
  const textStyle& o = *other;
  ascent = o.ascent;
  height = o.height;
  width = o.width;
  tColor = o.tColor;
  tFont = o.tFont;
  tSize = o.tSize;
  tBold = o.tBold;
  tItalic = o.tItalic;
  tUnderline = o.tUnderline;
  tSpecial = o.tSpecial;
}

void textStyle::applyTo(const Ref<bGraphics>& g) {
  bGraphics& s = *g;
  s.setTextFont(tFont);
  s.setTextSize(double(tSize));
  s.setBold(tBold);
  s.setItalic(tItalic);
  s.setUnderline(tUnderline);
  s.setForeColor(tColor);
  height = toInteger(s.textHeight());
  ascent = toInteger(s.textAscent());
}

void textStyle::applyTo(const Ref<Graphics>& g) {
  Graphics& p = *g;
  p.setTextFont(tFont);
  p.setTextSize(tSize);
  p.setBold(tBold);
  p.setItalic(tItalic);
  p.setUnderline(tUnderline);
  p.setForeColor(tColor);
  height = p.TextHeight();
  ascent = p.TextAscent();
}

void textStyle::recalc(const String& text) {
  Ref<bGraphics> helper = mathAndGraphics::bGraphicsHelper();
  applyTo(helper);
  width = toInteger(helper->stringWidth(text, true));
}

String textStyle::toStr() const {
  String s = tFont + ", " + Str(tSize) + ", " + tColor.toText() + ", B:" + Variant(tBold).stringValue() +
             " I:" + Variant(tItalic).stringValue() + " U:" + Variant(tUnderline).stringValue();
  if (ID != 0) s += "[ ID = " + Str(ID) + " ]";
  return s;
}

bool textStyle::isSameAs(const Ref<textStyle>& other) const {
  if (!other) return false;
  return sameText(tFont, other->tFont) && tSize == other->tSize && tColor == other->tColor &&
         tBold == other->tBold && tItalic == other->tItalic && tUnderline == other->tUnderline;
}

textStyle::Locks textStyle::locksOf(const Ref<someParams>& restrictions) {
  someParams& bag = *restrictions;
  Integer level = bag.itHas("lockStyle") ? bag.itis.integerValue() : 0;
  Locks l;
  l.font = bag.itHas("font") || level > 0;
  l.size = bag.itHas("size") || level > 0;
  l.color = bag.itHas("color");
  l.bold = bag.itHas("bold") || level > 1;
  l.italic = bag.itHas("italic") || level > 1;
  l.underline = bag.itHas("underline") || level > 1;
  return l;
}

void textStyle::becomes(const Ref<textStyle>& other, const Ref<someParams>& restrictions) {
  if (!other) return;
  if (!restrictions) {
    becomes(other);
    return;
  }
  if (restrictions->itHas("ALL")) return;
  Locks l = locksOf(restrictions);
  if (l.all()) return;
  if (!l.font) tFont = other->tFont;
  if (!l.size) tSize = other->tSize;
  if (!l.color) tColor = other->tColor;
  if (!l.bold) tBold = other->tBold;
  if (!l.italic) tItalic = other->tItalic;
  if (!l.underline) tUnderline = other->tUnderline;
  tSpecial = other->tSpecial;
}

Ref<textStyle> textStyle::wholeCopy() const {
  auto copy = make<textStyle>();
  copy->copyStyle(selfRef(this));
  copy->ID = ID;
  return copy;
}

Ref<textStyle> textStyle::restrict(const Ref<textStyle>& reference, const Ref<someParams>& restrictions) {
  Ref<textStyle> self = selfRef(this);
  if (!reference || !restrictions) return self;
  if (restrictions->itHas("ALL")) return reference;
  Locks l = locksOf(restrictions);
  if (!l.any()) return self;
  Ref<textStyle> result = make<textStyle>(self);
  if (l.font) result->tFont = reference->tFont;
  if (l.size) result->tSize = reference->tSize;
  if (l.color) result->tColor = reference->tColor;
  if (l.bold) result->tBold = reference->tBold;
  if (l.italic) result->tItalic = reference->tItalic;
  if (l.underline) result->tUnderline = reference->tUnderline;
  result->tSpecial = reference->tSpecial;
  return result;
}

void textStyle::intoSomeParams(const Ref<someParams>& bag) const {
  if (!bag) return;
  // Hashed once: every style read of a text writes them.
  static const Dictionary::HashedKey kFont{"font"}, kSize{"size"}, kColor{"color"}, kBold{"bold"},
      kItalic{"italic"}, kUnderline{"underline"};
  bag->setValue(kFont, tFont);
  bag->setValue(kSize, tSize);
  bag->setValue(kColor, tColor);
  bag->setValue(kBold, tBold);
  bag->setValue(kItalic, tItalic);
  bag->setValue(kUnderline, tUnderline);
}
