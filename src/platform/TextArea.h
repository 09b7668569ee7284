#pragma once
// The framework's multi-line text field: plain text, lines ended by LF as typed.

#include <memory>

#include "platform/Window.h"

class TextArea : public Control {
 public:
  TextArea();
  ~TextArea() override;
  String Text() const;
  void setText(const String& text);

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
