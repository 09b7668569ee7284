#pragma once
// Small helpers for pixel tests: sets of pixels, boxes and bounds, and which pixels a drawing inked.

#include <algorithm>
#include <set>
#include <utility>

#include "platform/Graphics.h"
#include "platform/Picture.h"

using PixelSet = std::set<std::pair<int, int>>;

inline constexpr Color kInk{0x102030};
inline constexpr Color kWhiteInk{0xFFFFFF};

// Every pixel of the Graphics that is not white.
inline PixelSet inkedPixels(Graphics& g) {
  PixelSet s;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x)
      if (g.Pixel(x, y) != kWhiteInk) s.insert({x, y});
  return s;
}

// Every pixel is either ink or white.
inline bool onlyInkAndWhite(Graphics& g) {
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x)
      if (g.Pixel(x, y) != kWhiteInk && g.Pixel(x, y) != kInk) return false;
  return true;
}

// The pixels where two pictures of one size differ.
inline Integer differingPixels(const Ref<Picture>& a, const Ref<Picture>& b) {
  Integer n = 0;
  for (Integer y = 0; y < a->Height(); ++y)
    for (Integer x = 0; x < a->Width(); ++x)
      if (a->Graphics()->Pixel(x, y) != b->Graphics()->Pixel(x, y)) ++n;
  return n;
}

inline PixelSet box(int x, int y, int w, int h) {
  PixelSet s;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) s.insert({i, j});
  return s;
}

inline PixelSet minus(PixelSet a, const PixelSet& b) {
  for (auto& p : b) a.erase(p);
  return a;
}

struct Bounds {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool operator==(const Bounds&) const = default;
};
inline Bounds boundsOf(const PixelSet& s) {
  Bounds b;
  for (auto [x, y] : s) {
    b.left = std::min(b.left, x);
    b.top = std::min(b.top, y);
    b.right = std::max(b.right, x);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}
