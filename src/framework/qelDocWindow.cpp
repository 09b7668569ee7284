/*
 * Reports the window's opening, activation and close to the window factory, and puts the close
 * question and the close to the document as long as that still exists.
 */
#include "framework/qelDocWindow.h"

#include "framework/qelDocument.h"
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

bool qelDocWindow::eventCancelClose(bool appQuitting) {
  if (auto doc = theDocument.lock()) {
    if (doc->winCancelClose(nullptr)) return true;
  }
  return Window::eventCancelClose(appQuitting);
}

void qelDocWindow::eventClose() {
  // Set before the base class closes, so an activation arriving during the close no longer reaches
  // the factory.
  closed_ = true;
  Window::eventClose();
  if (auto doc = theDocument.lock()) {
    doc->winClose(nullptr);
    doc->setTheWindow(nullptr);
  }
  winFactory::windowClosed(this);
}
