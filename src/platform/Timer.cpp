/*
 * Runs an action once or repeatedly from a Qt timer. The setters and Reset all go through apply,
 * which stops the timer or starts its period afresh, so changing a setting while it runs also
 * restarts the wait.
 */
#include "platform/Timer.h"

#include <QPointer>
#include <QTimer>

#include "platform/Application.h"

struct Timer::Impl {
  QPointer<QTimer> timer;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
  impl_->timer = new QTimer();
  impl_->timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(impl_->timer.data(), &QTimer::timeout,
                   [this] { guardedCall("Timer.Action", [this] { fire(); }); });
}

Timer::~Timer() {
  if (impl_->timer) {
    impl_->timer->stop();
    // Deletion waits for the event loop, so this may run inside the timeout itself; disconnecting
    // keeps the lambda from using a dead this.
    impl_->timer->disconnect();
    impl_->timer->deleteLater();
  }
}

void Timer::setPeriod(Integer ms) {
  period_ = ms < 1 ? 1 : ms;
  apply();
}

void Timer::setMode(Integer m) {
  mode_ = (m == ModeSingle || m == ModeMultiple) ? m : ModeOff;
  apply();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  apply();
}

void Timer::Reset() {
  apply();
}

bool Timer::isRunning() const {
  return impl_->timer && impl_->timer->isActive();
}

void Timer::apply() {
  QTimer* t = impl_->timer;
  if (!t) return;
  if (!enabled_ || mode_ == ModeOff) {
    t->stop();
    return;
  }
  t->setSingleShot(mode_ == ModeSingle);
  t->start(period_);  // restarts a running timer
}

void Timer::fire() {
  // The action may drop the last reference to this timer: keep it alive until the action returns.
  std::shared_ptr<Object> keep = weak_from_this().lock();
  // Cleared before the action, so that a mode set by the action stays.
  if (mode_ == ModeSingle) mode_ = ModeOff;
  if (Action) {
    // The copy lets the action replace Action while running.
    auto action = Action;
    action();
  }
}
