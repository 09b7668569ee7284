/*
 * Counts every request before sounding it, so the count rises even without a QApplication.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace {
int beeps = 0;
}

namespace Beep {
void sound() {
  ++beeps;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}
int count() {
  return beeps;
}
void resetCount() {
  beeps = 0;
}
}  // namespace Beep
