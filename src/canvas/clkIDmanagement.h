#pragma once
// The identifier colours of the sprites, one application-wide counter shared by every canvas. A colour
// is handed out by stepping the counter by 11 modulo 2^24; black and white are never handed out, and
// once the counter has wrapped a colour still held by a live sprite is skipped, so that two live sprites
// never share one.

#include "platform/Color.h"

namespace clkIDmanagement {
// The last identifier handed out; 0 when the program starts.
inline Integer idNextUnique = 0;
inline Integer maxIDpossible = 16777216;

// The next identifier colour (not recorded as held: the sprite that takes it does that).
Color clkidUnique();
// A sprite holds the colour from now on, or lets it go. Black and white are never held.
void hold(Color c);
void release(Color c);
bool isHeld(Color c);
}  // namespace clkIDmanagement
