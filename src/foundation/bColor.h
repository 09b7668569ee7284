#pragma once
// A colour held by reference, so that a style can mean "no colour" by holding nil.

#include "platform/Color.h"

class bColor : public Object {
 public:
  bColor() = default;
  explicit bColor(Color colour) : c(colour) {}

  // Black until set.
  Color c;

  // Copies other's colour; a nil other throws NilObjectException.
  virtual void becomes(const Ref<bColor>& other) { c = other->c; }
  operator Color() const { return c; }
  bColor& operator=(Color colour) {
    c = colour;
    return *this;
  }

  std::optional<Color> colorValue() const override { return c; }
};
