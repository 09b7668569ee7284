#pragma once
// Whoever receives the outcome of a pop-up menu: told once at every close, with the chosen entry or nil,
// and asked to open its menu with the frame's top-left corner at a canvas point.

#include "platform/Object.h"

class menuPopup;
class menuPopupable;
class uiEvent;

class menuPopupTriggable {
 public:
  virtual ~menuPopupTriggable() = default;
  virtual void popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>& menu,
                           const Ref<menuPopupable>& item) = 0;
  // True when the current click was taken.
  virtual bool popupShow(const Ref<uiEvent>& ev, double x, double y) = 0;
};
