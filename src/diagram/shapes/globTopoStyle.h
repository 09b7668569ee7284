#pragma once
// The styles of new diagram links: their route and the arrows at their two ends.

#include "platform/Object.h"

namespace globTopoStyle {
inline String currLinkStyle = "straight";
inline String currFootArrow = "none";
inline String currHeadArrow = "std";
}  // namespace globTopoStyle
