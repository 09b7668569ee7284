#pragma once
// The framework's colour: &h00RRGGBB, with RGB and hue/saturation/value access (all 0-1 for HSV).

#include <cstdint>

#include "platform/Object.h"

struct Color {
  uint32_t value = 0;  // &h00RRGGBB

  constexpr Color() = default;
  constexpr explicit Color(uint32_t v) : value(v & 0xFFFFFFu) {}

  constexpr int Red() const { return int((value >> 16) & 0xFF); }
  constexpr int Green() const { return int((value >> 8) & 0xFF); }
  constexpr int Blue() const { return int(value & 0xFF); }

  // 0-1; hue 0 for greys.
  double Hue() const;
  double Saturation() const;
  double Value() const;

  constexpr bool operator==(const Color& o) const { return value == o.value; }
  constexpr bool operator!=(const Color& o) const { return value != o.value; }

  // "&h00RRGGBB"
  String toText() const;
};

// Each component is clamped to 0-255.
Color RGB(int r, int g, int b);
// The hexcone model, rounded to the nearest unit; the hue wraps, saturation and value are clamped to 0-1.
Color HSV(double h, double s, double v);
