#pragma once
// The drawing constants of elastickers and story-plan items, and the base text style that a new diagram
// box or link copies before it sets its own size and alignment. Set once at start-up.

#include "foundation/someParams.h"
#include "platform/Color.h"

namespace globElastikers {

inline double siderWratio = 0;
inline double siderH = 0;
inline double marg = 0;
inline double minWidth = 0;
inline Integer tinyWidth = 0;
inline Integer distanceFromPage = 0;
inline String fontName;
inline double fontSizeRatio = 0;
inline Integer fontSize = 0;
// Readers merge a copy of it into their own bag; nobody writes into it after start-up.
inline Ref<someParams> sty;
inline Color borderColor{0};
inline Color paperColor{0};
inline Color paperColorLighter{0};

// Takes the system font that the window factory chose.
void initGlobElastickers();

}  // namespace globElastikers
