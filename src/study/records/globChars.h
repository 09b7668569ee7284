#pragma once
// The default geometry and font size of a record field, set once at start-up and read by the fields when
// they bind to the store.

#include "platform/Object.h"

namespace globChars {

// Gap between a field's label line and its value.
inline Integer margeXY = 0;
// Width of a text field's value text when it binds.
inline Integer startWidth = 0;
// Start height of a field; only fontSize is derived from it.
inline Integer startHeight = 0;
// Width of a field's label text when it binds.
inline Integer startWidthLabel = 0;
inline double fontSizeRatio = 0;
// Height of the label line: a field binds its label fontSize + margeXY above its value.
inline Integer fontSize = 0;

void initGlobChars();

}  // namespace globChars
