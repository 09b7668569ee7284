#pragma once
// The window a dialog is asked in: one canvas, "dialogCanvas", that always fills it. The window is run
// modally by the platform's nested loop rather than as a toolkit dialog, so that Return, Enter and Escape
// reach the dialog's own key handling on the canvas.

#include "platform/Window.h"

class ModalLoop;
class uiCanvas;

class qelDialogWindow : public Window {
 public:
  // A hidden window of 536 x 342 with its canvas opened, so that the canvas's event records exist
  // before the dialog asks for them.
  static Ref<qelDialogWindow> create();

  // The control named "dialogCanvas"; nil once the window has closed.
  Ref<uiCanvas> dialogCanvas() const;
  // Shows the window and returns once it has closed. Nothing else gets input meanwhile.
  virtual void showModal();
  // Whether the window has closed (by a command or by its close button).
  bool hasClosed() const { return closed_; }
  // Whether the last modal run was ended by the test time limit rather than by a close.
  bool runTimedOut() const { return timedOut_; }

 protected:
  void eventClose() override;

 private:
  ModalLoop* modalLoop_ = nullptr;
  bool closed_ = false;
  bool timedOut_ = false;
};
