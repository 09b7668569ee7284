/*
 * Builds a titled button from one background picture and a measured title, then paints both
 * centred on loc. The constructor loads the pictures, measures the title and derives the slice
 * widths before calcWH turns them into a size. Drawing picks the background, text colour and text
 * shift from inactif, pressed and mOver, with inactif winning.
 */
#include "canvas/btnText.h"

#include <algorithm>

#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"
#include "platform/Strings.h"

btnText::btnText(const Ref<ActionnABLE>& responder, const String& t, Integer wMin,
                 const Ref<textStyle>& style, const String& kind) {
  canBeToggled = false;
  resp = responder;
  btn[0] = make<uiBitmap>("btn " + kind, nullptr, 0);
  btn[1] = make<uiBitmap>("hi " + kind, nullptr, 0);
  btn[2] = make<uiBitmap>(btn[0], nullptr, 0, 0);
  title = t;
  widthMin = wMin;
  if (style) {
    tMet = make<textMetrics>(title, style);
    tMet->recalc();
  } else {
    tMet = uiBitmapLibrary::buttonLabel(title);
  }
  loc = make<bPoint>(0, 0);
  state = 0;
  mOver = 0;
  pressed = false;
  inactif = false;
  normalyHidden = false;
  tCol[0] = mathAndGraphics::HSB(210, 46, 20);
  tCol[1] = mathAndGraphics::HSB(210, 26, 75);
  margX = 2;
  // A picture 21 wide gives a left part of 10, a column of 1 and a right part of 11. On a button
  // 60 wide the column is stretched to 39.
  const Integer w = btn[0]->pic ? btn[0]->pic->Width() : 0;
  ww[0] = w;
  ww[1] = w / 2;
  ww[2] = 1;
  ww[3] = w - w / 2;
  calcWH();
}

void btnText::calcWH() {
  // Without its background picture the button is 0 high.
  height = btn[0]->pic ? btn[0]->pic->Height() : 0;
  // A title 50 wide with margins of 2 needs 54, so a widthMin of 80 wins.
  width = std::max(widthMin, tMet->width + 2 * margX);
}

void btnText::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  if (!view) return;
  Ref<uiBitmap> back = btn[0];
  Color colour = tCol[0];
  Integer shift = 0;
  if (inactif) {
    back = btn[2];
    colour = tCol[1];
  } else if (pressed) {
    back = btn[mOver != 0 ? 1 : 0];
    // mOver serves as the pixel shift too, so the title returns to its rest height once the
    // pointer is dragged off.
    shift = mOver;
  }
  const Integer left = toInteger(loc->xi() - width / 2.0);
  const Integer top = toInteger(loc->yi() - height / 2.0);
  if (Ref<Picture> p = back ? back->pic : nullptr) {
    const Integer h = p->Height();
    view->drawPicture(p, left, top, ww[1], h, 0, 0, ww[1], h);
    // A button narrower than its picture has no middle: the right part overlaps the left one.
    if (width - ww[0] > 0) view->drawPicture(p, left + ww[1], top, width - ww[0], h, ww[1], 0, 1, h);
    view->drawPicture(p, left + ww[1] + width - ww[0], top, ww[3], h, ww[1], 0, ww[3], h);
  }
  tMet->applyTo(view);
  view->setForeColor(colour);
  const Integer tx = left + toInteger(std::max<double>(margX, (width - tMet->width) / 2.0));
  view->drawString(title, tx, loc->yi() + 4 + shift, -999);
  // The clickable rectangle reaches 2 pixels beyond the button on each side.
  if (finder) {
    finder->setFindColor(selfRef(this));
    finder->fillRect(left - 2, top - 2, width + 4, height + 4, 0, false);
  }
}
