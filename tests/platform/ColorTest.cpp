/*
 * Checks how a color packs red, green and blue into one number, its text form, and its conversion
 * to and from HSV.
 */
#include <gtest/gtest.h>

#include "platform/Color.h"

TEST(Color, ComponentsAndText) {
  Color c = RGB(255, 128, 0);
  EXPECT_EQ(c.value, 0xFF8000u);
  EXPECT_EQ(c.Red(), 255);
  EXPECT_EQ(c.Green(), 128);
  EXPECT_EQ(c.Blue(), 0);
  EXPECT_EQ(c.toText(), "&h00FF8000");
  EXPECT_EQ(RGB(300, -5, 10), RGB(255, 0, 10));
}

TEST(Color, HSVIsTheHexconeRoundedToNearest) {
  // Red comes to 0.2 * (1 - 59/60) * 255 = 0.85, which rounds to 1; truncation would give 0.
  EXPECT_EQ(HSV(119.0 / 360, 1, 0.2), Color(0x013300));
  EXPECT_EQ(HSV(0, 0, 1), Color(0xFFFFFF));
  EXPECT_EQ(HSV(0, 1, 1), Color(0xFF0000));
  EXPECT_EQ(HSV(1.0 + 1.0 / 3, 1, 1), Color(0x00FF00));  // the hue wraps
  EXPECT_EQ(HSV(2.0 / 3, 7, 3), Color(0x0000FF));        // s and v clamp
}

TEST(Color, HueSaturationValueRoundTrip) {
  for (uint32_t v : {0x000000u, 0xFFFFFFu, 0x808080u, 0xFF0000u, 0x12AB34u, 0xC0FFEEu}) {
    Color c(v);
    EXPECT_EQ(HSV(c.Hue(), c.Saturation(), c.Value()), c) << std::hex << v;
  }
  EXPECT_EQ(Color(0x808080).Hue(), 0.0);
}
