#pragma once
// What every sticky note shares: its geometry, the style of a new note's text and the counter that
// numbers the notes made since start-up.

#include "foundation/someParams.h"
#include "platform/Object.h"

namespace globNotes {

// Between the frame and the text on the left, right and bottom, and above the text under the header.
inline Integer margeXY = 8;
// Height of the header band of an open note.
inline Integer margeHead = 17;
// Width of the wrapped text, so that an open note is 200 wide.
inline Integer startWidth = 184;
// Least height of the text area.
inline Integer startHeight = 133;
// Font of the minimised extract.
inline String fontName;
// Extract size as a fraction of the space under the header.
inline double fontSizeRatio = 0.6;
// Style of new note texts.
inline Ref<someParams> sty;
inline Integer numNote = 0;
inline Integer miniW = 52;
inline Integer miniH = 26;

// Once at start-up, after the writing font is known.
void initGlobNotes();
// The number of the next note made.
Integer nextNote();

}  // namespace globNotes
