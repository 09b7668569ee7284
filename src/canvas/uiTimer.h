#pragma once
// A frame timer: calls its receiver's nextFrame on every tick and re-arms only once the call returned,
// so frames never pile up and a slow frame delays the next one (the period counts from the end of the
// frame before).

#include "canvas/uiBeaconable.h"
#include "platform/Timer.h"

class uiTimer : public Timer {
 public:
  // Period in milliseconds; the timer starts at once. The receiver is reached weakly: its owner keeps
  // the timer, so the timer must not keep the owner.
  uiTimer(Integer period, const Ref<Object>& callerOwner, uiBeaconable* caller);
  ~uiTimer() override;

  // Milliseconds between the starts of the last two ticks.
  double cycle = 0;
  // The clock at the start of the last tick (at construction: the construction time).
  double t = 0;
  // Milliseconds the receiver took in the last tick.
  double appTime = 0;

  // The tick (the platform timer's action calls it; tests call it with a manual clock).
  void tick();
  // Off (not enabled, mode off), and on again (enabled, repeating, the period counted from now). Switched
  // off during a tick, the timer stays off after it: a canvas put to sleep or closed by its own frame
  // gets no more ticks.
  void switchOff();
  void switchOn();
  uiBeaconable* caller() const;

 private:
  WeakRef<Object> callerOwner_;
  uiBeaconable* caller_ = nullptr;
  bool inTick_ = false;
  bool offDuringTick_ = false;
};
