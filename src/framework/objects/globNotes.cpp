/*
 * Sets the values all notes share and numbers notes from 1; running the set-up again restarts the
 * count.
 */
#include "framework/objects/globNotes.h"

#include <cmath>

#include "foundation/generalUtils.h"
#include "text/paragStyle.h"
#include "text/textUtils_parag.h"

namespace globNotes {

void initGlobNotes() {
  margeXY = 8;
  margeHead = 17;
  // Needs margeXY set first: 200 - 2 * 8 = 184.
  startWidth = 200 - 2 * margeXY;
  startHeight = Integer(std::lround(200 * 0.6667));
  fontName = generalUtils::theFontWriting;
  fontSizeRatio = 0.6;
  sty = make<someParams>();
  if (Ref<paragStyle> parag = textUtils::getDefaultParagStyle()) parag->intoSomeParams(sty);
  // These entries follow the default paragraph style so that they override it.
  sty->setValue("font", Variant(fontName));
  sty->setValue("size", Variant(Integer(14)));
  sty->setValue("align", Variant(Integer(1)));
  sty->setValue("dyLine", Variant(Integer(1)));
  sty->setValue("color", Variant(Integer(0x111177)));
  numNote = 0;
  miniW = 52;
  miniH = 26;
}

Integer nextNote() {
  return ++numNote;
}

}  // namespace globNotes
