#pragma once
// Text styles to and from parameter bags, the program's one default text style, and measured labels.

#include <vector>

#include "foundation/someParams.h"
#include "foundation/textStyle.h"

class textMetrics;

namespace textUtils {

// Made on first use by getDefaultTextStyle.
inline Ref<textStyle> privDefaultTextStyle;
// The paragraph-style keys, filled on the first call of sixParagStyleTag.
inline std::vector<String> PRIVsixParagStyleTag;
// Switch of the layout trace ptt; nothing sets it.
inline bool WANNATEXTTRACES = false;
// Whether the paragraph last walked by a paragraph presenter was a chapter heading.
inline bool presenterWasChapter = false;

// The paragraph half (default paragraph style and the paragraph-style conversions) lives with the
// paragraph style, in text/textUtils_parag.h.

// The one shared default text style; callers copy it rather than change it.
Ref<textStyle> getDefaultTextStyle();
// Writes the bag's "font", "size", "color", "bold", "italic" and "underline" into base and returns it.
// Without any of those keys: nil when nilIfNothing, else base. Without a base the keys go into a new
// style copied from the bag's "defaultTextStyle", or else from the program's default text style.
Ref<textStyle> someIntoStyle(const Ref<someParams>& params, const Ref<textStyle>& base, bool nilIfNothing);
// The bag's text keys onto a style, honouring a restriction bag ("ALL", "lockStyle", any key it holds)
// and the value bag's "noBIU". The target, when given, is written in place; otherwise a new style copied
// from base (or from the program's default) carries the values. A bag that changes nothing gives the
// starting style itself (base, else target). The shared default style is never written nor returned.
Ref<textStyle> someParams2textStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                    const Ref<textStyle>& base, const Ref<textStyle>& target);
// "dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "align": the same list object on every
// call; callers only read it.
const std::vector<String>& sixParagStyleTag();
// Whether the bag holds any of the six text keys (font, size, colour, bold, italic, underline).
bool holdsTextKeys(const someParams& bag);
// A layout trace line, written only when WANNATEXTTRACES is on.
void ptt(const String& line);
// A measured label: underline off, black, at (0, 0), left-aligned.
Ref<textMetrics> getTextMetrics(const String& text, const String& font, Integer size, bool bold, bool italic);

// The steps that text and paragraph styles share in the conversions above and in text/textUtils_parag.h.
// Values reads a bag's keys of its kind (any, writeInto); shared is the kind's default style, which is
// only read: wherever it would be written or handed back, a copy stands in.

// someIntoStyle of either kind; startKey names the bag's style to copy when there is no base.
template <class Style, class Values>
Ref<Style> bagIntoStyle(const Ref<someParams>& params, const Ref<Style>& base, bool nilIfNothing,
                        const Ref<Style>& shared, const char* startKey) {
  auto unshared = [&](const Ref<Style>& s) { return s == shared ? make<Style>(shared) : s; };
  if (!params) return nilIfNothing ? nullptr : unshared(base);
  someParams& bag = *params;
  Values values(bag);
  if (!values.any()) return nilIfNothing ? nullptr : unshared(base);
  Ref<Style> style = unshared(base);
  if (!style) {
    Ref<Style> start = bag.HasKey(startKey) ? bag.Value(startKey).template objectAs<Style>() : Ref<Style>();
    style = make<Style>(start ? start : shared);
  }
  values.writeInto(*style);
  return style;
}

// someParams2textStyle of either kind; limit(restrictions or nil, values) drops what may not change.
template <class Style, class Values, class Limit>
Ref<Style> bagOntoStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                        const Ref<Style>& base, const Ref<Style>& target, const Ref<Style>& shared,
                        Limit limit) {
  Ref<Style> into = target == shared ? make<Style>(shared) : target;
  Ref<Style> start = base ? base : into;
  bool fresh = false;
  if (!start || start == shared) {
    start = make<Style>(shared);
    fresh = true;
  }
  if (restrictions && restrictions->HasKey("ALL")) return start;
  Values v(*values);
  limit(restrictions.get(), v);
  if (!v.any()) return start;
  Ref<Style> result = into ? into : (fresh ? start : make<Style>(start));
  v.writeInto(*result);
  return result;
}

}  // namespace textUtils
