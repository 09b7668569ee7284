// The page's palette as the base view knows it.

#include "framework/view/qelView.h"

Color qelView::getColorInPalette(Integer) {
  return Color(0x000000);
}
