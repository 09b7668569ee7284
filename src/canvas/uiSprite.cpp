/*
 * Supplies the neutral reactions that sprites override, and manages the identifier colour. The
 * colour is taken lazily and held until it is renewed or the sprite dies, so each hold made here
 * is paired with one release.
 */
#include "canvas/uiSprite.h"

#include "canvas/clkIDmanagement.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

uiSprite::~uiSprite() {
  // A sprite never asked for its colour holds none, so there is nothing to give back.
  if (CLKcolor.value != 0) clkIDmanagement::release(CLKcolor);
}

void uiSprite::draw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&) {}

Color uiSprite::activeColor(bool renew) {
  if (CLKcolor.value == 0 || renew) {
    // The old colour is given back before the field is overwritten, since nothing else here
    // remembers it. Callers that kept the former value must ask again after a renewal.
    if (CLKcolor.value != 0) clkIDmanagement::release(CLKcolor);
    CLKcolor = clkIDmanagement::clkidUnique();
    clkIDmanagement::hold(CLKcolor);
  }
  return CLKcolor;
}

bool uiSprite::mouseDown(const Ref<uiEvent>&) {
  return false;
}
void uiSprite::mouseEnter(const Ref<uiEvent>&) {}
void uiSprite::mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) {}
void uiSprite::mouseLeave(const Ref<uiEvent>&) {}
void uiSprite::mouseMove(const Ref<uiEvent>&) {}
void uiSprite::mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) {}
bool uiSprite::keyDown(const Ref<uiEvent>&, const String&) {
  return false;
}
void uiSprite::nextFrame(const Ref<uiEvent>&) {}

void uiSprite::mustRedraw(const Ref<uiEvent>& ev, Integer n) {
  // An event without a canvas is a programming error: the nil canvas raises.
  ev->stage.lock()->pleaseRedraw(n);
}

void uiSprite::mouseUpDouble(const Ref<uiEvent>&, const Ref<uiEvent>&) {}
void uiSprite::mouseUpTriple(const Ref<uiEvent>&, const Ref<uiEvent>&) {}
void uiSprite::internalChange(const Ref<uiEvent>&, const Variant&) {}
void uiSprite::action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) {}
bool uiSprite::mouseWheel(const Ref<uiEvent>&, Integer, Integer) {
  return false;
}
Ref<bRect> uiSprite::getBounds() {
  return nullptr;
}
