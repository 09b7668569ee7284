#pragma once
// The canvas framework's module state, and the conversion of an event's canvas pixels into world units.

#include "foundation/bGContext.h"
#include "foundation/bPoint.h"

class uiEvent;

namespace ui {
// Debug painting, read each time a canvas paints its buffer into the window: with DEBUG_PAINT_FINDER the
// finder picture (every clickable sprite in its identifier colour) is drawn first and the view picture
// over it with white transparent; with DEBUG_DONTPAINT_BUFFER the view picture is left out.
inline bool DEBUG_DONTPAINT_BUFFER = false;
inline bool DEBUG_PAINT_FINDER = false;

// In place: (mouse - offset) / zoom of the context; nil changes nothing. The canvas reuses its records,
// so every later reader of the same record sees world units (privMx and privMy keep the pixels).
void mouse2world(const Ref<uiEvent>& ev, const Ref<bGContext>& ctx);
void mouse2world(const Ref<bPoint>& pt, const Ref<bGContext>& ctx);

// The canvas floor's wiring: lends the foundation what it needs of the canvas, the debug console's painting
// switch and the rest of an event's canvas while the picture chooser is open. Calling it again changes
// nothing.
void wire();
}  // namespace ui
