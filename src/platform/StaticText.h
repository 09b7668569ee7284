#pragma once
// The framework's label: one line of text. It works whether or not it sits in a shown window.

#include "platform/Object.h"

class StaticText : public Object {
 public:
  explicit StaticText(const String& text = String());
  ~StaticText() override;

  String Text() const;
  void setText(const String& text);

  // The Qt widget, for other platform classes only.
  void* nativeWidget() const;

 private:
  struct Impl;
  Impl* impl_;
};
