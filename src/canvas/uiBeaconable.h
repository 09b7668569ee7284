#pragma once
// The receiver of a frame timer's ticks.

class uiBeaconable {
 public:
  virtual ~uiBeaconable() = default;
  virtual void nextFrame() = 0;
};
