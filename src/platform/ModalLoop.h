#pragma once
// A nested event loop for modal dialogs drawn on a canvas: run() returns once done() is called, while
// timers, paints and the events of the dialog's window go on; the other windows get no input meanwhile.
// Every canvas's drag repeat stops before the loop runs.

#include <memory>

#include "platform/Object.h"

class Window;

class ModalLoop {
 public:
  // Input goes to this window only (every window when nil).
  explicit ModalLoop(const Ref<Window>& window = nullptr);
  ~ModalLoop();
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

  // One pass of the pending events, input reaching that window only: a long task that the pupil may stop
  // from a box lets the box's clicks and keys in between two of its steps.
  static void runPendingFor(const Ref<Window>& window);

  // Returns at once when done() was already called.
  void run();
  void done();
  bool running() const { return running_; }
  // Whether the test time limit ended the loop.
  bool timedOut() const { return timedOut_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
  bool running_ = false;
  bool finished_ = false;
  bool timedOut_ = false;
};
