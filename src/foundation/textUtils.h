#pragma once
// Text styles to and from parameter bags, the program's one default text style, and measured labels.

#include "foundation/someParams.h"
#include "foundation/textStyle.h"

class textMetrics;

namespace textUtils {

// Made on first use by getDefaultTextStyle.
inline Ref<textStyle> privDefaultTextStyle;

// The one shared default text style; callers copy it rather than change it.
Ref<textStyle> getDefaultTextStyle();
// Writes the bag's "font", "size", "color", "bold", "italic" and "underline" into base and returns it.
// Without any of those keys: nil when nilIfNothing, else base. Without a base the keys go into a new
// style copied from the bag's "defaultTextStyle", or else from the program's default text style.
Ref<textStyle> someIntoStyle(const Ref<someParams>& params, const Ref<textStyle>& base, bool nilIfNothing);
// A measured label: underline off, black, at (0, 0), left-aligned.
Ref<textMetrics> getTextMetrics(const String& text, const String& font, Integer size, bool bold, bool italic);

}  // namespace textUtils
