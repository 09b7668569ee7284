#pragma once
// Small helpers for pixel tests: sets of pixels, boxes and bounds, and which pixels a drawing inked.

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/internal/Native.h"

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

// The pixels where two pictures of one size differ, read as Graphics.Pixel reads them (the colour without
// its alpha, none outside the picture), a row at a time: asking for each pixel is most of a redraw test's
// time under the address checker.
inline Integer differingPixels(const Ref<Picture>& a, const Ref<Picture>& b) {
  const QImage& ia = Native::image(*a);
  const QImage& ib = Native::image(*b);
  const auto rowOf = [](const QImage& i, Integer y, std::vector<uint32_t>& row) {
    std::fill(row.begin(), row.end(), 0u);
    if (y >= i.height()) return;
    const Integer w = std::min<Integer>(Integer(row.size()), i.width());
    if (i.format() == QImage::Format_RGB32 || i.format() == QImage::Format_ARGB32) {
      const QRgb* line = reinterpret_cast<const QRgb*>(i.constScanLine(int(y)));
      for (Integer x = 0; x < w; ++x) row[size_t(x)] = uint32_t(line[x]) & 0xFFFFFFu;
    } else {
      for (Integer x = 0; x < w; ++x) row[size_t(x)] = uint32_t(i.pixel(int(x), int(y))) & 0xFFFFFFu;
    }
  };
  const Integer width = a->Width(), height = a->Height();
  std::vector<uint32_t> rowA(size_t(std::max<Integer>(width, 0))), rowB(rowA.size());
  Integer n = 0;
  for (Integer y = 0; y < height; ++y) {
    rowOf(ia, y, rowA);
    rowOf(ib, y, rowB);
    for (size_t x = 0; x < rowA.size(); ++x)
      if (rowA[x] != rowB[x]) ++n;
  }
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
