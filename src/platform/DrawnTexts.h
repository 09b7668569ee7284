#pragma once
// Every text that a Graphics draws, told to a watcher while one is set: where it went, how many lines it
// took and the box round its ink. The layout checks of the tests read the texts of a page as it is drawn
// through it; with no watcher set, drawing a text costs nothing more.

#include <functional>

#include "platform/Color.h"
#include "platform/Object.h"

class GraphicsTarget;

struct DrawnText {
  // The surface drawn on.
  const GraphicsTarget* target = nullptr;
  String text;
  Color colour;
  // The left end of the first baseline, and the width the text was wrapped at (0: not wrapped).
  Integer x = 0, y = 0, wrapWidth = 0;
  // The lines the text took.
  Integer lines = 1;
  // The box round the ink of every line, in the surface's pixels: left and top inside, right and bottom
  // past it; empty (right <= left) when nothing shows (blanks only).
  Integer left = 0, top = 0, right = 0, bottom = 0;
};

namespace drawnTexts {
using Watcher = std::function<void(const DrawnText&)>;
// Sets the watcher (an empty one stops the watch); answers the one it replaces.
Watcher watch(Watcher w);
}  // namespace drawnTexts
