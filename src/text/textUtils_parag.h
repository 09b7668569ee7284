#pragma once
// The paragraph half of textUtils: the program's one default paragraph style and the conversions between
// parameter bags and paragraph styles. (It lives above the text-style half, beside the paragraph style.)

#include "foundation/textUtils.h"
#include "text/paragStyle.h"

namespace textUtils {

// Made on first use by getDefaultParagStyle.
inline Ref<paragStyle> PRIVparagStyle;

// The one shared default paragraph style; callers copy it rather than change it.
Ref<paragStyle> getDefaultParagStyle();
// The bag's paragraph keys (the seven of sixParagStyleTag read as whole numbers, "name", "pageFeed") onto
// a style; a restriction bag blocks "ALL" or any of the seven keys it holds. The target, when given, is
// written in place; otherwise a new style copied from base (or the program's default). A bag that changes
// nothing gives the starting style itself (base, else target).
Ref<paragStyle> someParams2paragStyle(const Ref<someParams>& values, const Ref<someParams>& restrictions,
                                      const Ref<paragStyle>& base, const Ref<paragStyle>& target);
// The same keys, without restrictions, into base (in place). Without any of them: nil when nilIfNothing,
// else base. Without a base the keys go into a new style copied from the bag's "defaultParagStyle", or
// else from the program's default paragraph style.
Ref<paragStyle> someIntoStyle(const Ref<someParams>& params, const Ref<paragStyle>& base, bool nilIfNothing);
// Whether the bag holds any of those paragraph keys.
bool holdsParagKeys(const someParams& bag);

}  // namespace textUtils
