#pragma once
// The screens and the area of each that windows may use (the available area: the screen less the panels
// and docks of the desktop). Screen 0 is the main screen. Tests may set screens of their own.

#include "platform/Object.h"

struct ScreenArea {
  Integer left = 0;
  Integer top = 0;
  Integer width = 0;
  Integer height = 0;
  bool operator==(const ScreenArea&) const = default;
};

namespace Screen {
// At least 1: a system that reports no screen is taken as one screen of 1024 x 768.
Integer ScreenCount();
// The available area of screen i; an index out of range gives the main screen's.
ScreenArea availableArea(Integer i = 0);
// Whether the point lies in the available area of some screen.
bool onSomeScreen(Integer x, Integer y);
}  // namespace Screen
