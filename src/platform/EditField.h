#pragma once
// The framework's one-line text field, with a key handler that sees each key before the field does.

#include <functional>
#include <memory>

#include "platform/Color.h"
#include "platform/Window.h"

class EditField : public Control {
 public:
  EditField();
  ~EditField() override;

  String Text() const;
  void setText(const String& text);
  void setTextColor(Color color);
  void setBackColor(Color color);

  // Runs for each key pressed in the field, with the key as the framework delivers it (Return 13, Tab 9,
  // Escape 27, arrows 28 to 31, ...); answers true to consume the key, false to leave it to the field.
  std::function<bool(const String& key)> onKeyDown;

  // Delivers a key press to the field as the keyboard does (tests): a control code gives its key, any
  // other text is typed.
  void simulateKey(const String& key);

 private:
  struct Impl;
  std::unique_ptr<Impl> const impl_;
};
