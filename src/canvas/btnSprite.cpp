/*
 * Keeps up to four pictures, indexed by state and look, and picks one of them at each draw. Both
 * constructors go through setUp for the idle starting values, then take the size from the first
 * picture that loaded. Moving the button shifts its location and its pictures together.
 */
#include "canvas/btnSprite.h"

btnSprite::btnSprite(const Ref<ActionnABLE>& responder, const String& k, bool toggle,
                     const Ref<bPoint>& location, Integer inset) {
  setUp(responder, k, toggle);
  btn[0][0] = make<uiBitmap>("btn " + k + " 0", location, inset);
  btn[0][1] = make<uiBitmap>("hi " + k + " 0", location, inset);
  if (toggle) {
    btn[1][0] = make<uiBitmap>("btn " + k + " 1", location, inset);
    btn[1][1] = make<uiBitmap>("hi " + k + " 1", location, inset);
  }
  sizeFromPictures();
}

btnSprite::btnSprite(const Ref<ActionnABLE>& responder, const String& k, bool toggle) {
  setUp(responder, k, toggle);
  sizeFromPictures();
}

void btnSprite::setUp(const Ref<ActionnABLE>& responder, const String& k, bool toggle) {
  canBeToggled = toggle;
  resp = responder;
  kind = k;
  loc = make<bPoint>(0, 0);
  state = 0;
  mOver = 0;
  pressed = false;
  inactif = false;
  normalyHidden = false;
}

bool btnSprite::calcWHthis(const Ref<uiBitmap>& b) {
  if (!b || !b->pic) return false;
  width = b->pic->Width();
  height = b->pic->Height();
  return true;
}

void btnSprite::sizeFromPictures() {
  width = 20;
  height = 20;
  // The order decides: the normal state-0 picture sets the size even when the others differ from
  // it.
  for (const Ref<uiBitmap>& b : {btn[0][0], btn[0][1], btn[1][0], btn[1][1]})
    if (calcWHthis(b)) return;
}

void btnSprite::calcWH() {
  sizeFromPictures();
}

void btnSprite::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) {
  const size_t s = state == 0 ? 0 : 1;
  Ref<bGraphics> v = view;
  Ref<uiBitmap> face;
  if (!pressed) {
    face = btn[s][0];
    // A hidden face loses only its view; the finder is still passed on. Hovering, pressing or a
    // state other than 0 shows it again.
    if (normalyHidden && mOver == 0 && state == 0) v = nullptr;
  } else {
    face = btn[s][mOver == 0 ? 0 : 1];
  }
  if (face) face->draw(ev, v, finder, selfRef(this));
}

void btnSprite::moveTo(Integer x, Integer y) {
  if (loc) loc->becomes(double(x), double(y));
  for (auto& row : btn)
    for (auto& b : row)
      if (b) b->moveTo(x, y);
}
