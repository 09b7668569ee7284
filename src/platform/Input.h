#pragma once
// The keyboard and mouse state read at the moment of use, as the framework's asynchronous key tests
// did: modifiers, the space bar, the mouse button, the contextual-click test and the mouse position on
// the screen. Command is Ctrl, Option is Alt, and the framework's Control key is Meta.

#include "platform/Object.h"

struct InputState {
  bool shift = false;
  bool command = false;
  bool option = false;
  bool control = false;
  bool space = false;
  // The global mouse position, in screen pixels.
  Integer screenX = 0;
  Integer screenY = 0;
};

namespace Input {
// The key and pointer state now (the test state while one is set).
InputState now();
// The asynchronous key test; only the space bar (code 49) is known, every other code answers false.
bool AsyncKeyDown(Integer code);
// Whether a mouse button is down, and whether that press is a contextual click (right button). Canvases
// report their presses and releases here, so that the state is the one of the events they delivered.
bool MouseButtonDown();
bool IsContextualClick();
void notePress(bool contextual);
void noteRelease();
// Starts following the space bar (canvases do it when they are made).
void watchKeys();

// For its life, Shift reads as the key being handled carries it, whatever the keyboard says now: Shift+Tab
// walks back even when Shift was let go before the program got to the key.
class KeyShift {
 public:
  explicit KeyShift(bool down);
  ~KeyShift();
  KeyShift(const KeyShift&) = delete;
  KeyShift& operator=(const KeyShift&) = delete;

 private:
  int former_;
};

}  // namespace Input
