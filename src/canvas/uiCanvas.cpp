#include "canvas/uiCanvas.h"

uiCanvas::uiCanvas() : frameTimer(make<Timer>()) {
  frameTimer->setPeriod(framePeriod);
  frameTimer->setMode(Timer::ModeMultiple);
}

void uiCanvas::sleep() {
  asleep = true;
  frameTimer->setMode(Timer::ModeOff);
  frameTimer->setEnabled(false);
}

void uiCanvas::wake() {
  asleep = false;
  if (!frameTimer->Enabled()) {
    frameTimer->setEnabled(true);
    frameTimer->setMode(Timer::ModeMultiple);
    frameTimer->Reset();
  }
}
