#pragma once
// Closes whatever pop-up menu a canvas shows, telling its receiver that nothing was chosen.

#include "platform/Object.h"

class uiEvent;

namespace popSystem {
// A pop-up sprite that is not a menu, or none, is left alone.
void hidePop(const Ref<uiEvent>& ev);
}  // namespace popSystem
