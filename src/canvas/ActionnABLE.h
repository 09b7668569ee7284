#pragma once
// How a widget reports to its responder: the widget calls action with itself as the sender and its
// command (most often a text such as a button's command string).

#include "platform/Variant.h"

class uiEvent;
class uiSprite;

class ActionnABLE {
 public:
  virtual ~ActionnABLE() = default;
  virtual void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) = 0;
};
