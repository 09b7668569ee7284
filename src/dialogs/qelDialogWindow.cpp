#include "dialogs/qelDialogWindow.h"

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "platform/ModalLoop.h"

Ref<qelDialogWindow> qelDialogWindow::create() {
  auto w = make<qelDialogWindow>();
  w->setSize(536, 342);
  w->setMinimumSize(64, 64);
  w->setMaximumSize(32000, 32000);
  auto canvas = make<uiCanvas>();
  canvas->setName("dialogCanvas");
  canvas->setBounds(0, 0, 536, 342);
  canvas->setLocks(true, true, true, true);
  w->addControl(canvas);
  canvas->deliverOpen();
  return w;
}

Ref<uiCanvas> qelDialogWindow::dialogCanvas() const {
  return cast<uiCanvas>(controlNamed("dialogCanvas"));
}

void qelDialogWindow::showModal() {
  if (closed_) return;
  Ref<qelDialogWindow> keep = selfRef(this);
  Show();
  if (Ref<uiCanvas> canvas = dialogCanvas()) canvas->drawRemote();
  ModalLoop loop(keep);
  modalLoop_ = &loop;
  loop.run();
  modalLoop_ = nullptr;
  timedOut_ = loop.timedOut();
  // A run stopped by the time limit must not leave a window behind that nobody answers.
  if (!closed_) {
    trace::put("<qelDialogWindow> the modal run ended with the window still open");
    Close();
  }
}

void qelDialogWindow::eventClose() {
  closed_ = true;
  Window::eventClose();
  if (Ref<uiCanvas> canvas = dialogCanvas()) {
    // The field in edition ends its edit, so that it does not show as edited at the next request.
    if (canvas->eventDraw) canvas->activateEditor(canvas->eventDraw, nullptr, false);
    canvas->cleanUpAfterClose();
  }
  if (modalLoop_) modalLoop_->done();
}
