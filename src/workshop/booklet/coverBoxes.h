#pragma once
// The plain boxes the two covers are made of: filled or framed rectangles, corner radius 0.

#include "graphics/bGraphics.h"

inline void coverFill(const Ref<bGraphics>& g, double x, double y, double w, double h, Color colour) {
  g->setForeColor(colour);
  g->fillRect(x, y, w, h, 0, false);
}

inline void coverFrame(const Ref<bGraphics>& g, double x, double y, double w, double h, Color colour,
                       double pen) {
  g->setPen(pen);
  g->setForeColor(colour);
  g->drawRect(x, y, w, h, 0, false);
}
