#pragma once
// The story plan's shared values: the names, colours and name prefixes of its five sections.

#include <array>

#include "platform/Color.h"

namespace globPlan {
inline std::array<String, 5> sectionName{};
inline std::array<Color, 5> sectionColor{};
inline std::array<String, 5> sectionPrefix{};

// Start-up; the sections keep their defaults.
void initGlobPlan();
}  // namespace globPlan
