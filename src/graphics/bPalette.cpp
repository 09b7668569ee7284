/*
 * Keeps colour access within the list, testing for negatives before the cast to size_t makes them
 * huge.
 */
#include "graphics/bPalette.h"

void bPalette::setColour(Integer i, Color c) {
  if (i < 0) return;
  if (size_t(i) >= palette.size()) palette.resize(size_t(i) + 1, Color(0x000000));
  palette[size_t(i)] = c;
}

Color bPalette::colour(Integer i) const {
  if (i < 0 || size_t(i) >= palette.size()) return Color(0x000000);
  return palette[size_t(i)];
}
