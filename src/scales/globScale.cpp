#include "scales/globScale.h"

#include "foundation/generalUtils.h"

namespace globScale {
void initGlobScale() {
  itmSty = make<textStyle>();
  itmSty->set(generalUtils::theFontWriting, 12, false, false, false, Color(0x000000));
  margX = 2;
  margY = 2;
}
}  // namespace globScale
