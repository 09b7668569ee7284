#include "study/records/globElastikers.h"

#include <cmath>

#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "text/textUtils_parag.h"

namespace globElastikers {

void initGlobElastickers() {
  siderWratio = 0.35;
  siderH = 18;
  marg = 3;
  minWidth = 100;
  tinyWidth = 33;
  distanceFromPage = tinyWidth / 3 + 48;
  fontName = generalUtils::theFontSystem;
  fontSizeRatio = 0.6;
  fontSize = Integer(std::floor(siderH * fontSizeRatio));

  sty = make<someParams>();
  // The paragraph entries first, so that the own entries below win over the default "align".
  textUtils::getDefaultParagStyle()->intoSomeParams(sty);
  sty->setValue("font", fontName);
  sty->setValue("size", fontSize);
  sty->setValue("align", Integer(1));

  borderColor = mathAndGraphics::HSB(44, 70, 15);
  paperColor = mathAndGraphics::HSB(40, 4, 100);
  paperColorLighter = mathAndGraphics::HSB(40, 8, 92);
}

}  // namespace globElastikers
