#pragma once
// The shared styles of diagram pages by name: box shapes, link line styles and arrow heads, each made on
// its first request and kept for the rest of the run, and the styles that new links start with.

#include "platform/Dictionary.h"
#include "platform/Object.h"

class trovArrowStyle;
class trovBoxStyle;
class trovLinkStyle;

namespace globTopoStyle {

// Name to shared instance; names match whatever the case of their letters. Nil until first asked.
inline Ref<Dictionary> allBoxStyles;
inline Ref<Dictionary> allLinkStyles;
inline Ref<Dictionary> allArrowStyles;

inline String currLinkStyle = "straight";
inline String currFootArrow = "none";
inline String currHeadArrow = "std";

// Nil for a name that is no style of its kind ("none" among them); nothing is kept for such a name.
Ref<trovBoxStyle> getBoxStyle(const String& name);
Ref<trovLinkStyle> getLinkStyle(const String& name);
Ref<trovArrowStyle> getArrowStyle(const String& name);

}  // namespace globTopoStyle
