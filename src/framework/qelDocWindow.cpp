#include "framework/qelDocWindow.h"

#include "framework/winFactory.h"

Ref<qelDocWindow> qelDocWindow::create() {
  auto w = make<qelDocWindow>();
  winFactory::windowOpened(w);
  return w;
}

void qelDocWindow::eventActivate() {
  if (!closed_) winFactory::windowActivated(selfRef(this));
  Window::eventActivate();
}

void qelDocWindow::eventClose() {
  closed_ = true;
  Window::eventClose();
  winFactory::windowClosed(this);
}
