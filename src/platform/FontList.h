#pragma once
// The installed font families, counted from 0 in the platform's order.

#include <vector>

#include "platform/Object.h"

namespace FontList {
Integer FontCount();
// The empty text outside 0..FontCount - 1.
String Font(Integer index);
// Tests: a fixed list of families instead of the installed ones.
void setTestFonts(const std::vector<String>& families);
void useInstalledFonts();
}  // namespace FontList
