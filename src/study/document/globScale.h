#pragma once
// The start-up values of the scale pages. The scale pages are not built yet, so there is nothing to set.

namespace globScale {
void initGlobScale();
}  // namespace globScale
