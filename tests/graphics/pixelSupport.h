/*
 * Draws on a white picture through a bound surface, then reads the pixels back as sets of
 * coordinates. A test builds a Sheet, may set a zoom, draws, and compares the inked set with one
 * built by box and minus, or reduces it to its Bounds.
 */
#pragma once
// Small helpers for pixel tests of drawing surfaces.

#include <algorithm>
#include <set>
#include <utility>

#include "foundation/bGContext.h"
#include "graphics/bGraphics.h"
#include "platform/Picture.h"

using PixelSet = std::set<std::pair<int, int>>;

inline constexpr Color kInk{0x102030};
inline constexpr Color kWhiteInk{0xFFFFFF};

// A white picture with a surface bound to it; antialiasing off unless asked for.
struct Sheet {
  // Declared before surface, since members initialize in declaration order and surface is built
  // from this picture's Graphics.
  Ref<Picture> pic;
  Ref<bGraphics> surface;
  explicit Sheet(Integer w = 60, Integer h = 60, bool antialias = false)
      : pic(Picture::create(w, h, 24)), surface(make<bGraphics>(pic->Graphics())) {
    pic->Graphics()->setAntiAlias(antialias);
    surface->setForeColor(kInk);
  }
  void zoom(double z, Integer sx, Integer sy) {
    Ref<bGContext> c = make<bGContext>();
    c->z = z;
    c->sx = sx;
    c->sy = sy;
    surface->useContext(c);
  }
  Color at(int x, int y) const { return pic->Graphics()->Pixel(x, y); }
  // Anything not exactly white counts, so blended edge pixels are included and white drawing goes
  // unnoticed.
  PixelSet inked() const {
    PixelSet s;
    for (int y = 0; y < pic->Height(); ++y)
      for (int x = 0; x < pic->Width(); ++x)
        if (at(x, y) != kWhiteInk) s.insert({x, y});
    return s;
  }
  bool onlyInkAndWhite() const {
    for (int y = 0; y < pic->Height(); ++y)
      for (int x = 0; x < pic->Width(); ++x)
        if (at(x, y) != kWhiteInk && at(x, y) != kInk) return false;
    return true;
  }
};

// The far edges are excluded: box(6, 8, 20, 20) spans x 6 to 25 and y 8 to 27.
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
  // Edges are inclusive; an empty set leaves these starting values, with right below left.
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
