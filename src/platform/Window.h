#pragma once
// A top-level window. Closing it runs the close handler; the program quits when its last window closes.

#include <functional>

#include "platform/Object.h"

class Window : public Object {
 public:
  Window();
  ~Window() override;

  String Title() const;
  void setTitle(const String& title);
  Integer Width() const;
  Integer Height() const;
  void setSize(Integer width, Integer height);
  void setMinimumSize(Integer width, Integer height);
  void Show();
  void Hide();
  void Close();
  bool Visible() const;

  // Runs when the window has closed.
  std::function<void()> onClose;
  // Answers true to keep the window open.
  std::function<bool()> onCancelClose;

  // The Qt widget, for other platform classes only.
  void* nativeWidget() const;

 private:
  struct Impl;
  Impl* impl_;
};
