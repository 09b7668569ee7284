#pragma once
// A section line of a pop-up menu: a band 9 pixels high whose rule the menu draws itself. The mouse
// never finds it: it is never drawn into the finder.

#include "canvas/uiSprite.h"
#include "menus/menuPopupable.h"

class menuPopupSection : public uiSprite, public menuPopupable {
 public:
  menuPopupSection();

  // The rule's place in content coordinates: the middle of the band.
  double y = 0;
  Ref<bRect> bounds;

  // The band with its y set to y.
  Ref<bRect> getBounds() override;
  void deltaDraw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder,
                 const Ref<bRect>& content, const Ref<bPoint>& margins, Color highlight,
                 bool selected) override;
  void answersTo(const Ref<menuPopup>& menu) override;
  bool isDeactivated() override;
  bool byKeydown(const String& key) override;
};
