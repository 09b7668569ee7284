#pragma once
// The framework's label: one line of text. It works whether or not it sits in a shown window.

#include <memory>

#include "platform/Window.h"

class StaticText : public Control {
 public:
  explicit StaticText(const String& text = String());
  ~StaticText() override;

  String Text() const;
  void setText(const String& text);

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
