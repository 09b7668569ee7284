/*
 * Waits by running a nested Qt event loop that a single-shot timer quits, and keeps one
 * process-wide cancel flag for callers to set and read.
 */
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
bool cancelled = false;
}

namespace Wait {
void runEventsWithoutInput(double milliseconds) {
  if (!QCoreApplication::instance()) return;
  QEventLoop loop;
  if (milliseconds <= 0) {
    loop.processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // Adding 0.999 before the truncation rounds up: 0.2 becomes 1 and 2.5 becomes 3, while 2 stays
  // 2.
  timer.start(int(milliseconds + 0.999));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void backgroundYield() {}

bool userCancelled() {
  return cancelled;
}

void setUserCancelled(bool c) {
  cancelled = c;
}
}  // namespace Wait
