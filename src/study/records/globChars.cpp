/*
 * Derives the field defaults in order: margeXY 8 gives startHeight 44, which gives fontSize 22.
 */
#include "study/records/globChars.h"

#include <cmath>

namespace globChars {

void initGlobChars() {
  margeXY = 8;
  startWidth = 140 - 2 * margeXY;
  startHeight = 60 - 2 * margeXY;
  startWidthLabel = 100;
  fontSizeRatio = 0.5;
  fontSize = Integer(std::floor(double(startHeight) * fontSizeRatio));
}

}  // namespace globChars
