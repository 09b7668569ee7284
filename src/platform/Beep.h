#pragma once
// The system beep, counted so that tests can tell that one was sounded.

namespace Beep {
void sound();
int count();
void resetCount();
}  // namespace Beep

inline void beep() {
  Beep::sound();
}
