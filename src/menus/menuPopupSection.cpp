#include "menus/menuPopupSection.h"

menuPopupSection::menuPopupSection() : bounds(make<bRect>(0, 0, 0, 9)) {}

Ref<bRect> menuPopupSection::getBounds() {
  bounds->setY(y);
  return bounds;
}

void menuPopupSection::deltaDraw(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>&,
                                 const Ref<bRect>&, const Ref<bPoint>&, Color, bool) {}

void menuPopupSection::answersTo(const Ref<menuPopup>&) {}

bool menuPopupSection::isDeactivated() {
  return true;
}

bool menuPopupSection::byKeydown(const String&) {
  return false;
}
