#pragma once
// The story plan's shared values: the size and margin of a plan graph, the style of its section texts,
// and the names, colours and name prefixes of its five sections (zones 0 to 4, left to right).

#include <array>

#include "foundation/someParams.h"
#include "platform/Color.h"

class Graphics;
class bGraphics;

namespace globPlan {
// Both margins of a plan graph.
inline double margeX = 0;
// A plan graph's zones span this less 40.
inline double planWidth = 0;
// The least height of a section column.
inline double minSectionH = 0;
// Given to the five section texts of a graph each time it is bound; nil leaves them alone.
inline Ref<someParams> sty;
inline std::array<String, 5> sectionName{};
inline std::array<Color, 5> sectionColor{};
inline std::array<String, 5> sectionPrefix{};

// Start-up: the settings, and the section names in the program's language.
void initGlobPlan();
// The section labels' font on the surface: the elastickers' font and size, bold.
void setupFontSection(const Ref<bGraphics>& g);
// The same on the framework's graphics, for measuring labels.
void setupFontSection(const Ref<Graphics>& g);
}  // namespace globPlan
