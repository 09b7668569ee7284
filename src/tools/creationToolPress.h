#pragma once
// The press of a tool that makes objects on a page: a press on something is the select tool's, its drag
// and release included; a press on empty page space gives the page point, none beyond every page position
// (a page scrolled or zoomed out of reach).

#include "foundation/bGContext.h"
#include "foundation/bPoint.h"

class uiEvent;

namespace creationToolPress {
// Whether the press lands on a sprite; `taken` then tells whether the select tool took it.
bool handedToSelecting(const Ref<uiEvent>& ev, bool& taken);
// The page point of the press in the page's context; nil beyond every page position.
Ref<bPoint> pagePoint(const Ref<uiEvent>& ev, const Ref<bGContext>& ctx);
}  // namespace creationToolPress
