#pragma once
// A window canvas: here, its frame timer and its asleep mark, which stop the frames while a modal
// dialog is up.

#include "platform/Timer.h"

class uiCanvas : public Object {
 public:
  // The frame rate of every canvas.
  static constexpr Integer framePeriod = 50;

  uiCanvas();

  // Marks the canvas asleep and stops its frame timer.
  void sleep();
  // Clears the asleep mark and restarts the frame timer (repeating, period counted from now) when it
  // is not enabled.
  void wake();

  bool asleep = false;
  Ref<Timer> frameTimer;
};
