#include "foundation/textUtils.h"

#include "foundation/trace.h"
#include "graphics/textMetrics.h"

namespace textUtils {

namespace {
// The six text keys a bag holds, read with their types; each flag says the key is present.
struct TextValues {
  bool font = false, size = false, color = false, bold = false, italic = false, underline = false;
  String fontV;
  Integer sizeV = 0;
  Color colorV;
  bool boldV = false, italicV = false, underlineV = false;

  explicit TextValues(const someParams& bag) {
    if ((font = bag.HasKey("font"))) fontV = bag.Value("font").stringValue();
    if ((size = bag.HasKey("size"))) sizeV = bag.Value("size").integerValue();
    if ((color = bag.HasKey("color"))) colorV = bag.Value("color").colorValue();
    if ((bold = bag.HasKey("bold"))) boldV = bag.Value("bold").booleanValue();
    if ((italic = bag.HasKey("italic"))) italicV = bag.Value("italic").booleanValue();
    if ((underline = bag.HasKey("underline"))) underlineV = bag.Value("underline").booleanValue();
  }
  bool any() const { return font || size || color || bold || italic || underline; }
  void writeInto(textStyle& s) const {
    if (font) s.tFont = fontV;
    if (size) s.tSize = sizeV;
    if (color) s.tColor = colorV;
    if (bold) s.tBold = boldV;
    if (italic) s.tItalic = italicV;
    if (underline) s.tUnderline = underlineV;
  }
};
}  // namespace

Ref<textStyle> getDefaultTextStyle() {
  if (!privDefaultTextStyle) privDefaultTextStyle = make<textStyle>();
  return privDefaultTextStyle;
}

Ref<textStyle> someIntoStyle(const Ref<someParams>& params, const Ref<textStyle>& base, bool nilIfNothing) {
  Ref<textStyle> shared = getDefaultTextStyle();
  // The shared default is only read: wherever it would be written or handed back, a copy stands in.
  auto unshared = [&](const Ref<textStyle>& s) { return s == shared ? make<textStyle>(shared) : s; };
  if (!params) return nilIfNothing ? nullptr : unshared(base);
  someParams& bag = *params;
  TextValues values(bag);
  if (!values.any()) return nilIfNothing ? nullptr : unshared(base);
  Ref<textStyle> style = unshared(base);
  if (!style) {
    Ref<textStyle> start = bag.HasKey("defaultTextStyle")
                               ? bag.Value("defaultTextStyle").objectAs<textStyle>()
                               : Ref<textStyle>();
    style = make<textStyle>(start ? start : shared);
  }
  values.writeInto(*style);
  return style;
}

Ref<textStyle> someParams2textStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                    const Ref<textStyle>& base, const Ref<textStyle>& target) {
  someParams& bag = *values;
  Ref<textStyle> shared = getDefaultTextStyle();
  Ref<textStyle> into = target == shared ? make<textStyle>(shared) : target;
  Ref<textStyle> start = base ? base : into;
  bool fresh = false;
  if (!start || start == shared) {
    start = make<textStyle>(shared);
    fresh = true;
  }
  if (restrictions && restrictions->HasKey("ALL")) return start;
  TextValues v(bag);
  if (restrictions) {
    const someParams& r = *restrictions;
    Integer level = r.HasKey("lockStyle") ? r.Value("lockStyle").integerValue() : 0;
    if (r.HasKey("font") || level >= 1) v.font = false;
    if (r.HasKey("size") || level >= 1) v.size = false;
    if (r.HasKey("color")) v.color = false;
    if (r.HasKey("bold") || level >= 2) v.bold = false;
    if (r.HasKey("italic") || level >= 2) v.italic = false;
    if (r.HasKey("underline") || level >= 2) v.underline = false;
  }
  if (!v.any()) return start;
  Ref<textStyle> result = into ? into : (fresh ? start : make<textStyle>(start));
  if (bag.HasKey("noBIU")) v.bold = v.italic = v.underline = false;
  v.writeInto(*result);
  return result;
}

const std::vector<String>& sixParagStyleTag() {
  if (PRIVsixParagStyleTag.empty())
    PRIVsixParagStyleTag = {"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "align"};
  return PRIVsixParagStyleTag;
}

void ptt(const String& line) {
  if (WANNATEXTTRACES) trace::put(line);
}

Ref<textMetrics> getTextMetrics(const String& text, const String& font, Integer size, bool bold,
                                bool italic) {
  Ref<textMetrics> label = make<textMetrics>();
  label->set(text, font, size, bold, italic);
  label->recalc();
  return label;
}

}  // namespace textUtils
