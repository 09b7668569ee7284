#pragma once
// A button without a look of its own that opens a pop-up menu when pressed. Its owner paints the area
// that should react into the finder in the button's colour and sets loc to the canvas point the menu
// opens from; a press there opens the anchor's menu instead of reporting an action. A responder that is a
// menuPopupTriggable becomes the anchor's client.

#include "canvas/uiButton.h"

class menuAnchor;

class btnPopMenu : public uiButton {
 public:
  btnPopMenu(const Ref<uiSprite>& responder, const Ref<menuAnchor>& anchor);

  // An owner may exchange it to change the menu.
  Ref<menuAnchor> menu;
  // The responder places the menu itself: it is asked to open it instead of the anchor.
  bool patchBecauseBadDesign = false;

  bool mouseDown(const Ref<uiEvent>& ev) override;
  // Reports nothing.
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
  virtual bool tryOpenMenu(const Ref<uiEvent>& ev);
};
