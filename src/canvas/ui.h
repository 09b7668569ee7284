#pragma once
// The canvas framework's module state.

namespace ui {
// Debug painting, read each time a canvas paints its buffer into the window: with DEBUG_PAINT_FINDER the
// finder picture (every clickable sprite in its identifier colour) is drawn first and the view picture
// over it with white transparent; with DEBUG_DONTPAINT_BUFFER the view picture is left out.
inline bool DEBUG_DONTPAINT_BUFFER = false;
inline bool DEBUG_PAINT_FINDER = false;
}  // namespace ui
