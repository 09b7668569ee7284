/*
 * Runs one tick at a time: the timer is disarmed, the receiver called, and the timer armed again
 * unless it was switched off meanwhile.
 */
#include "canvas/uiTimer.h"

#include "platform/Clock.h"

uiTimer::uiTimer(Integer period, const Ref<Object>& callerOwner, uiBeaconable* caller)
    : callerOwner_(callerOwner), caller_(caller) {
  setPeriod(period);
  setEnabled(true);
  setMode(ModeMultiple);
  t = Microseconds();
  Action = [this] { tick(); };
}

uiTimer::~uiTimer() {
  // The action captures this timer, so it must not outlive it.
  Action = nullptr;
  caller_ = nullptr;
}

// The plain pointer is good only while its owner lives, so the weak reference decides.
uiBeaconable* uiTimer::caller() const {
  return callerOwner_.expired() ? nullptr : caller_;
}

void uiTimer::tick() {
  setEnabled(false);
  setMode(ModeOff);
  const double now = Microseconds();
  // The clock counts microseconds: 16000 between two starts gives a cycle of 16.
  cycle = (now - t) / 1000;
  t = now;
  // The receiver stays alive for the call.
  Ref<Object> owner = callerOwner_.lock();
  inTick_ = true;
  offDuringTick_ = false;
  if (owner && caller_) caller_->nextFrame();
  inTick_ = false;
  appTime = (Microseconds() - now) / 1000;
  // Set by switchOff during the call; a later switchOn in the same call clears it again.
  if (offDuringTick_) return;
  setMode(ModeMultiple);
  Reset();
  setEnabled(true);
}

void uiTimer::switchOff() {
  if (inTick_) offDuringTick_ = true;
  setMode(ModeOff);
  setEnabled(false);
}

void uiTimer::switchOn() {
  offDuringTick_ = false;
  setEnabled(true);
  setMode(ModeMultiple);
  Reset();
}
