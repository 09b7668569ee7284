#pragma once
// The framework's push button: a caption and an action handler.

#include <functional>

#include <memory>

#include "platform/Window.h"

class PushButton : public Control {
 public:
  explicit PushButton(const String& caption = String());
  ~PushButton() override;

  String Caption() const;
  void setCaption(const String& caption);
  // Clicks the button as the user does.
  void Push();

  // Runs when the button is clicked.
  std::function<void()> onAction;

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
