#pragma once
// The program's own mouse cursors, loaded once at start-up from the application's cursor resources, and
// the animated busy cursor. Users set their canvas's cursor to one of these and compare them by identity.

#include "platform/MouseCursor.h"

namespace theCursorUTILS {
inline Ref<MouseCursor> cursFleche;
inline Ref<MouseCursor> cursDoigt;
inline Ref<MouseCursor> cursMain;
inline Ref<MouseCursor> cursTraine;
inline Ref<MouseCursor> cursMainOuverte;
inline Ref<MouseCursor> cursGrid;
inline Ref<MouseCursor> cursJusteIci;
inline Ref<MouseCursor> cursPrends;
inline Ref<MouseCursor> cursPris;
inline Ref<MouseCursor> cursPick;
inline Ref<MouseCursor> cursPickDrag;
inline Ref<MouseCursor> curs4arrows;
inline Ref<MouseCursor> cursCenter;
inline Ref<MouseCursor> cursZoomIn;
inline Ref<MouseCursor> cursZoomOut;
inline Ref<MouseCursor> cursTexte;
inline Ref<MouseCursor> cursNote;
inline Ref<MouseCursor> cursElasti;
inline Ref<MouseCursor> cursCheck;
inline Ref<MouseCursor> cursChrono1;
inline Ref<MouseCursor> cursChrono2;
inline Ref<MouseCursor> cursChrono3;
inline Ref<MouseCursor> cursChrono4;

// The busy cursor's current frame (1 to 4 once asked for) and the clock time after which the next call
// shows the next frame.
inline Integer waitCycle = 0;
inline double chronoDelay = 0;

// Loads every cursor from its resource; a missing finger cursor is written to the developer trace.
void cursLinkToBuggyRessource();
// The busy cursor's frame, moved on first when its time has come.
Ref<MouseCursor> cursChrono();
}  // namespace theCursorUTILS
