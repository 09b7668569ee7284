#pragma once
// The one action target of every tool button of every window: the button's tool becomes current and the
// page view of the clicked window is told.

#include "canvas/ActionnABLE.h"
#include "platform/Object.h"

class delegateToolChanger : public Object, public ActionnABLE {
 public:
  void action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) override;
};
