/*
 * Lays out a bold label under an icon around the button's centre. The constructor measures the
 * label and derives the offsets from it; moveTo places the icons by one of them, and draw hangs
 * the label from the icon's current position.
 */
#include "canvas/btnJumbo.h"

#include "canvas/uiBitmapLibrary.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/textMetrics.h"

btnJumbo::btnJumbo(const Ref<ActionnABLE>& responder, const String& text, const String& icon)
    : btnJumbo(responder, text, icon, "jumbo+", 9) {}

btnJumbo::btnJumbo(const Ref<ActionnABLE>& responder, const String& text, const String& ico, const String& k,
                   Integer size)
    : btnTool(responder, k, ico, false, false, nullptr) {
  kind = text;
  canBeToggled = false;
  normalyHidden = false;
  tMet = uiBitmapLibrary::buttonLabel(text);
  tMet->tSize = size;
  tMet->tBold = true;
  tMet->recalc();
  doThisPlease = text;
  // A missing icon counts as 0 high. With an icon 32 high and a label 12 high, half is 16 and icoY
  // is 22 - 16 = 6.
  const Integer ih = icon[0] && icon[0]->pic ? icon[0]->height() : 0;
  const Integer half = Integer(ih / 2.0);
  icoY = Integer((ih + tMet->height) / 2.0 - half);
  deltaTX = Integer(tMet->width / 2.0);
  deltaTY = half + tMet->ascent - 1;
  tCol[0] = mathAndGraphics::HSB(210, 46, 20);
  tCol[1] = mathAndGraphics::HSB(210, 26, 75);
}

void btnJumbo::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
  for (auto& row : btn)
    for (auto& b : row)
      if (b) b->moveTo(x, y);
  for (auto& i : icon)
    if (i) i->moveTo(x, y - icoY);
}

void btnJumbo::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  btnTool::draw(ev, view, finder);
  if (!view || dontShow || !icon[0]) return;
  tMet->applyTo(view);
  view->setForeColor(inactif ? tCol[1] : tCol[0]);
  // Measured from the icon, not from loc, so the label follows wherever the icon is placed.
  view->drawString(tMet->tData, icon[0]->loc()->xi() - deltaTX, icon[0]->loc()->yi() + deltaTY, -999);
}
