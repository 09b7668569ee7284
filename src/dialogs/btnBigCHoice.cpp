/*
 * Builds a button from a picture and two measured lines of text, then paints it in layers: fill,
 * frame, picture, text. constructTexts supplies the words and measures them, and draw places the
 * lines from those measurements. The same draw call paints the clickable area into the finder
 * view, so what can be clicked follows the state and inactif flags of the latest drawing.
 */
#include "dialogs/btnBigCHoice.h"

#include <algorithm>
#include <cmath>

#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"

btnBigCHoice::btnBigCHoice(const Ref<ActionnABLE>& r, Integer c, const String& command,
                           const String& iconName, Integer w, Integer h) {
  canBeToggled = true;
  resp = r;
  doThisPlease = command;
  code = c;
  icon[0] = make<uiBitmap>(iconName, nullptr, 0);
  icon[1] = make<uiBitmap>(icon[0], nullptr, 0, 179);
  text[0] = make<textMetrics>();
  text[1] = make<textMetrics>();
  loc = make<bPoint>(0, 0);
  state = 0;
  mOver = 0;
  pressed = false;
  inactif = false;
  normalyHidden = true;
  width = w;
  height = h;
  palColours = make<bPalette>();
  palColours->setColour(0, mathAndGraphics::HSB(120, 50, 80));
  palColours->setColour(2, mathAndGraphics::HSB(60, 40, 100));
}

void btnBigCHoice::constructTexts(const String& line1, const String& line2, const Ref<textStyle>& style) {
  const String lines[2] = {line1, line2};
  for (size_t i = 0; i < 2; ++i) {
    // Fresh metrics each time, so a second call keeps nothing of the earlier lines; recalc runs
    // last because it needs both style and text.
    text[i] = make<textMetrics>();
    if (style) text[i]->becomes(style);
    text[i]->tData = lines[i];
    text[i]->recalc();
  }
}

Integer btnBigCHoice::delta(Integer) {
  return 0;
}

void btnBigCHoice::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  const Ref<Picture>& normal = icon[0] ? icon[0]->pic : nullptr;
  const Integer pw = normal ? normal->Width() : 0, ph = normal ? normal->Height() : 0;
  const Integer x = Integer(std::trunc(loc->x)), y = Integer(std::trunc(loc->y));
  const Integer midY = y + height / 2;
  // The margin around the picture, rounded down and 0 when the picture is taller than the button:
  // height 61 and picture height 40 give 10, so the text starts at x + 20 + pw.
  const Integer m = Integer(std::max(0.0, (height - ph) / 2.0));
  const Integer tx = x + m + pw + m;
  if (!inactif) {
    if (state == 1) {
      view->setForeColor(palColours->colour(2));
      view->fillRect(x, y, width, height, 0, false);
    }
    if (mOver == 1 || state == 1) {
      view->setForeColor(palColours->colour(0));
      view->drawRect(x, y, width, height, 0, false);
    }
    // Painted only while unselected, reaching 2 units past the button on every side.
    if (finder && state == 0) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x - 2, y - 2, width + 4, height + 4, 0, false);
    }
  }
  Ref<uiBitmap> shown = inactif ? icon[1] : icon[0];
  if (!shown || !shown->pic) shown = icon[0];
  if (shown && shown->pic) view->drawPicture(shown->pic, x + m, midY - shown->pic->Height() / 2.0);
  if (!text[0] || !text[1]) return;
  const Color c = text[0]->tColor;
  const Color drawn = inactif ? mathAndGraphics::HSB(c, 0, -40, 30) : c;
  // The first line's bottom and the second line's top meet at midY: with midY 50, height 16 and
  // ascent 12 the baselines are 46 and 62.
  const Integer baselines[2] = {midY - text[0]->height + text[0]->ascent, midY + text[1]->ascent};
  for (size_t i = 0; i < 2; ++i) {
    const Color kept = text[i]->tColor;
    text[i]->tColor = drawn;
    text[i]->draw(view, tx, baselines[i], 0, 0);
    // Restored because the next draw derives its colour from text[0] again; a faded colour left
    // there would fade further each time.
    text[i]->tColor = kept;
  }
}
