/*
 * Draws a switch as pictures stacked from the bottom of its box. The constructor makes a normal
 * and a faded version of both plate and picture. At each draw inactif picks the pair, and state,
 * kept by the button base, decides the highlight.
 */
#include "tools/buttons/btnLoneToggle.h"

#include "canvas/uiBitmapLibrary.h"
#include "graphics/bGraphics.h"

btnLoneToggle::btnLoneToggle(const Ref<ActionnABLE>& responder, const String& pictureName, Integer w,
                             Integer h, const Ref<rollOverDisplayAble>&, const String&) {
  resp = responder;
  loc = make<bPoint>(0, 0);
  width = w;
  height = h;
  canBeToggled = true;
  toggleBase[0] = make<uiBitmap>("cur ALONE", nullptr, 0);
  toggleBase[1] = make<uiBitmap>(toggleBase[0], nullptr, 0, 179);
  icon[0] = make<uiBitmap>(pictureName, nullptr, 0);
  icon[1] = make<uiBitmap>(icon[0], nullptr, 0, 179);
  toggleHilite = uiBitmapLibrary::getAppBmpPicture("cur HILITE");
}

Integer btnLoneToggle::delta(Integer) {
  return 0;
}

void btnLoneToggle::draw(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const size_t k = inactif ? 1 : 0;
  const Ref<uiBitmap>& plate = toggleBase[k];
  // Without a plate nothing is drawn and no click area is painted either.
  if (!plate || !plate->pic) return;
  const Integer x = loc->xi(), y = loc->yi();
  const Integer bx = Integer(x + width / 2.0 - plate->pic->Width() / 2.0);
  // The plate ends one pixel below the box: with y 10, height 40 and a plate 12 high it starts at
  // 39 and its last row is 50.
  const Integer by = y + height - plate->pic->Height() + 1;
  if (view) view->drawPicture(plate->pic, bx, by);
  if (k == 0) {
    // The whole box is clickable, not only the pictures.
    if (finder) {
      finder->setFindColor(selfRef(this));
      finder->fillRect(x, y, width, height, 0, false);
    }
    if (state == 1 && toggleHilite && view) view->drawPicture(toggleHilite, bx, by);
  }
  const Ref<uiBitmap>& pic = icon[k];
  if (!pic || !pic->pic || !view) return;
  const Integer ix = Integer(x + width / 2.0 - pic->pic->Width() / 2.0);
  // The picture's lowest three rows overlap the plate's top three.
  view->drawPicture(pic->pic, ix, by - pic->pic->Height() + 3);
}
