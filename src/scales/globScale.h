#pragma once
// The start-up values of the scale pages that other pages read: the text style of scale items (a new
// school work's description starts in it) and the margins of scale items.

#include "foundation/textStyle.h"

namespace globScale {
inline Ref<textStyle> itmSty;
inline Integer margX = 0;
inline Integer margY = 0;

void initGlobScale();
}  // namespace globScale
