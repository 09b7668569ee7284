#pragma once
// The framework's Timer: calls its Action on the event thread every Period milliseconds (repeating
// mode) or once (single mode, after which the mode turns off). It runs while Enabled and its mode is not
// off, in nested event loops too. A new timer is enabled, off, with a period of 1000 ms.

#include <functional>
#include <memory>

#include "platform/Object.h"

class Timer : public Object {
 public:
  enum Mode : Integer { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

  Timer();
  ~Timer() override;

  Integer Period() const { return period_; }
  // Periods below 1 ms count as 1 ms. A running timer starts its new period now.
  void setPeriod(Integer ms);
  Integer mode() const { return mode_; }
  void setMode(Integer m);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Starts the period again from now (when the timer runs).
  void Reset();
  // Whether the timer is counting down to its next Action.
  bool isRunning() const;

  // Runs on each tick; an exception goes to the application's unhandled-exception report.
  std::function<void()> Action;

 private:
  void apply();
  void fire();
  struct Impl;
  std::unique_ptr<Impl> const impl_;
  Integer period_ = 1000;
  Integer mode_ = ModeOff;
  bool enabled_ = true;
};
