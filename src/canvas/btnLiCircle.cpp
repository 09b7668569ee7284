/*
 * Draws a lettered button around a point given at each call and reports clicks to its owner.
 * mouseDown sets isDown, which drawAt reads to pick colours, outline and hit margin; mouseUp
 * clears it and goes through action to the owner. An inactive button is still drawn, but leaves no
 * area in the finder and ignores the pointer.
 */
#include "canvas/btnLiCircle.h"

#include "canvas/uiCanvas.h"
#include "foundation/generalUtils.h"
#include "foundation/textUtils.h"
#include "foundation/theCursorUTILS.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"

btnLiCircle::btnLiCircle(const Ref<uiSprite>& owner, Integer index, double diameter, const String& l,
                         double cx, double cy)
    : diametre(diameter), corX(cx), corY(cy), letter(l), resp(owner), lequel(index) {
  textFont = generalUtils::theFontSystem;
  textSize = Integer(diametre - 4.0);
  textBold = true;
  txtMtrcs = textUtils::getTextMetrics(letter, textFont, textSize, true, false);
  bgColor[0] = bgColor[1] = Color(0xFFFFFF);
  foColor[0] = foColor[1] = Color(0x000000);
}

void btnLiCircle::drawAt(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                         double x, double y) {
  const double d = diametre, left = x - d / 2, top = y - d / 2;
  const size_t i = isDown ? 1 : 0;
  if (view) {
    view->setForeColor(bgColor[i]);
    if (isRound)
      view->fillOval(left, top, d, d);
    else
      view->fillRect(left, top, d, d, 0, false);
    if (underlined) view->fillRect(left, top + d + 2, d, 2, 0, false);
    view->setForeColor(foColor[i]);
    view->textSettings(textFont, textSize, textBold, false, false);
    // The y given to drawString is the baseline, so half the ascent is added to centre the letter:
    // an ascent of 10 puts it 5 below y, before corY.
    view->drawString(letter, x - txtMtrcs->width / 2.0 + corX, y + txtMtrcs->ascent / 2.0 + corY, -999);
    view->setPen(double(i + 1));
    if (isRound)
      view->drawOval(left, top, d, d);
    else
      view->drawRect(left, top, d, d, 0, false);
  }
  if (finder && !inactif) {
    finder->setFindColor(selfRef(this));
    // The clickable area overshoots the shape by 2 on each side, 3 while pressed: a diameter of 16
    // gives 20, then 22.
    const double m = 2.0 + double(i);
    if (isRound)
      finder->fillOval(left - m, top - m, d + 2 * m, d + 2 * m);
    else
      finder->fillRect(left - m, top - m, d + 2 * m, d + 2 * m, 0, false);
  }
}

bool btnLiCircle::mouseDown(const Ref<uiEvent>& ev) {
  if (inactif) return false;
  isDown = true;
  mustRedraw(ev, 0);
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursDoigt);
  return true;
}

void btnLiCircle::mouseEnter(const Ref<uiEvent>& ev) {
  if (inactif) return;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursDoigt);
}

void btnLiCircle::mouseLeave(const Ref<uiEvent>&) {}

void btnLiCircle::mouseUp(const Ref<uiEvent>& evClick, const Ref<uiEvent>& evNow) {
  if (inactif) return;
  isDown = false;
  mustRedraw(evNow, 0);
  action(evClick, selfRef(this), Variant());
}

void btnLiCircle::action(const Ref<uiEvent>& ev, const Ref<uiSprite>&, const Variant&) {
  // The sender passed on is this button, so an owner can tell its buttons apart by lequel; an
  // owner that is gone is skipped.
  if (Ref<uiSprite> r = resp.lock()) r->action(ev, selfRef(this), Variant());
}
