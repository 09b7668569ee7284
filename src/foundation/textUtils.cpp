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
  bool writeBIU = true;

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
    if (bold && writeBIU) s.tBold = boldV;
    if (italic && writeBIU) s.tItalic = italicV;
    if (underline && writeBIU) s.tUnderline = underlineV;
  }
};
}  // namespace

bool holdsTextKeys(const someParams& bag) {
  // Asked once per object a style reaches: presence only, no value read.
  for (const char* key : {"font", "size", "color", "bold", "italic", "underline"})
    if (bag.HasKey(key)) return true;
  return false;
}

Ref<textStyle> getDefaultTextStyle() {
  if (!privDefaultTextStyle) privDefaultTextStyle = make<textStyle>();
  return privDefaultTextStyle;
}

Ref<textStyle> someIntoStyle(const Ref<someParams>& params, const Ref<textStyle>& base, bool nilIfNothing) {
  return bagIntoStyle<textStyle, TextValues>(params, base, nilIfNothing, getDefaultTextStyle(),
                                             "defaultTextStyle");
}

Ref<textStyle> someParams2textStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                    const Ref<textStyle>& base, const Ref<textStyle>& target) {
  auto limit = [&values](const someParams* r, TextValues& v) {
    if (r) {
      Integer level = r->HasKey("lockStyle") ? r->Value("lockStyle").integerValue() : 0;
      if (r->HasKey("font") || level >= 1) v.font = false;
      if (r->HasKey("size") || level >= 1) v.size = false;
      if (r->HasKey("color")) v.color = false;
      if (r->HasKey("bold") || level >= 2) v.bold = false;
      if (r->HasKey("italic") || level >= 2) v.italic = false;
      if (r->HasKey("underline") || level >= 2) v.underline = false;
    }
    // Bold, italic and underline still count as a change; they are only not written.
    v.writeBIU = !values->HasKey("noBIU");
  };
  return bagOntoStyle<textStyle, TextValues>(values, restrictions, base, target, getDefaultTextStyle(),
                                             limit);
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
