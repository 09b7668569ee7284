#include "foundation/textUtils.h"

#include "graphics/textMetrics.h"

namespace textUtils {

Ref<textStyle> getDefaultTextStyle() {
  if (!privDefaultTextStyle) privDefaultTextStyle = make<textStyle>();
  return privDefaultTextStyle;
}

Ref<textStyle> someIntoStyle(const Ref<someParams>& params, const Ref<textStyle>& base, bool nilIfNothing) {
  if (!params) return nilIfNothing ? nullptr : base;
  someParams& bag = *params;
  const char* keys[] = {"font", "size", "color", "bold", "italic", "underline"};
  bool any = false;
  for (const char* k : keys) any = any || bag.HasKey(k);
  if (!any) return nilIfNothing ? nullptr : base;
  Ref<textStyle> style = base;
  if (!style) {
    Ref<textStyle> start = bag.HasKey("defaultTextStyle")
                               ? bag.Value("defaultTextStyle").objectAs<textStyle>()
                               : Ref<textStyle>();
    style = make<textStyle>(start ? start : getDefaultTextStyle());
  }
  if (bag.itHas("font")) style->tFont = bag.itis.stringValue();
  if (bag.itHas("size")) style->tSize = bag.itis.integerValue();
  if (bag.itHas("color")) style->tColor = bag.itis.colorValue();
  if (bag.itHas("bold")) style->tBold = bag.itis.booleanValue();
  if (bag.itHas("italic")) style->tItalic = bag.itis.booleanValue();
  if (bag.itHas("underline")) style->tUnderline = bag.itis.booleanValue();
  return style;
}

Ref<textMetrics> getTextMetrics(const String& text, const String& font, Integer size, bool bold,
                                bool italic) {
  Ref<textMetrics> label = make<textMetrics>();
  label->set(text, font, size, bold, italic);
  label->recalc();
  return label;
}

}  // namespace textUtils
