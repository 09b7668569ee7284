/*
 * Draws a text button in three looks, idle, lit and inactive, with one text object recoloured for
 * each draw. The constructor sets the palette and constructText supplies the label; until then
 * only the ground and click area can appear.
 */
#include "tools/buttons/btnPlainText.h"

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"

btnPlainText::btnPlainText(const Ref<ActionnABLE>& responder, Integer c, const String& command, Integer w,
                           Integer h)
    : code(c) {
  canBeToggled = true;
  resp = responder;
  doThisPlease = command;
  loc = make<bPoint>(0, 0);
  normalyHidden = true;
  width = w;
  height = h;
  palColours = make<bPalette>();
  palColours->setColour(0, mathAndGraphics::HSB(106, 80, 30));
  palColours->setColour(1, mathAndGraphics::HSB(106, 80, 100));
  palColours->setColour(2, mathAndGraphics::HSB(106, 100, 20));
}

void btnPlainText::constructText(const String& label, const Ref<textStyle>& style) {
  text = make<textMetrics>();
  text->becomes(style);
  text->tData = label;
  // Follows both the style and the label, as the measures depend on the two.
  text->recalc();
  text->align = 2;
}

Integer btnPlainText::delta(Integer) {
  return 0;
}

void btnPlainText::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const Integer x = loc->xi(), y = loc->yi(), w = width, h = height;
  const bool lit = mOver == 1 || state == 1;
  if (!inactif) {
    if (lit && view) {
      view->setForeColor(palColours->colour(1));
      view->fillRect(x, y, w, h, 0, false);
    }
    // The click area reaches 2 pixels beyond the face; a button that is on has none.
    if (finder && state == 0) {
      finder->setFindColor(selfRef(this));
      // A 100 by 20 face at (10, 10) gets a 104 by 24 area from (8, 8).
      finder->fillRect(x - 2, y - 2, w + 4, h + 4, 0, false);
    }
  }
  if (!text || !view) return;
  const Color own = text->forecolor();
  Color c = lit ? palColours->colour(2) : palColours->colour(0);
  // Derived from the text's own colour, which is put back after drawing; otherwise each inactive
  // draw would shift an already shifted colour.
  if (inactif) c = mathAndGraphics::HSB(own, 0, -40, 30);
  text->setForecolor(c);
  text->draw(view, x, y, w, h);
  text->setForecolor(own);
}
