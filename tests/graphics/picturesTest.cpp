// Pictures on the drawing surface: world forms follow the zoom, bitmap forms are pixels, and the
// stretched strip keeps both ends of the picture.

#include <gtest/gtest.h>

#include "foundation/bBitmap.h"
#include "sheetSupport.h"

namespace {

// A picture whose column i is coloured i + 1 (in blue), so a strip tells which columns it shows.
Ref<Picture> columns(Integer w, Integer h = 3) {
  Ref<Picture> p = Picture::create(w, h, 32);
  for (Integer x = 0; x < w; ++x)
    for (Integer y = 0; y < h; ++y) p->Graphics()->setPixel(x, y, Color(uint32_t(x + 1)));
  return p;
}

Ref<bBitmap> bitmapOf(const Ref<Picture>& p) {
  Ref<bBitmap> b = make<bBitmap>();
  b->pic = p;
  return b;
}

Ref<Picture> solid(Integer w, Integer h, Color c) {
  Ref<Picture> p = Picture::create(w, h, 32);
  p->Graphics()->setForeColor(c);
  p->Graphics()->FillRect(0, 0, w, h);
  return p;
}

// The source column shown at each x of row 1.
std::vector<int> strip(const Sheet& sheet, int from, int to) {
  std::vector<int> cols;
  for (int x = from; x < to; ++x) cols.push_back(int(sheet.at(x, 1).value) - 1);
  return cols;
}

std::vector<int> expectedStrip(int pw, int width) {
  std::vector<int> cols;
  int half = pw / 2, mid = width - pw;
  for (int i = 0; i < half; ++i) cols.push_back(i);
  for (int i = 0; i < mid; ++i) cols.push_back(half);
  for (int i = half; i < pw; ++i) cols.push_back(i);
  return cols;
}

}  // namespace

TEST(bGraphicsPictures, WorldFormsFollowTheContext) {
  Ref<Picture> p = solid(10, 10, kInk);
  Sheet plain;
  plain.surface->drawPicture(p, 10.4, 10.6);
  EXPECT_EQ(plain.inked(), box(10, 11, 10, 10));

  Sheet zoom2;
  zoom2.zoom(2, 0, 0);
  zoom2.surface->drawPicture(p, 3, 4);
  EXPECT_EQ(zoom2.inked(), box(6, 8, 20, 20));

  Sheet half(200, 200);
  half.zoom(0.5, 100, 50);
  half.surface->drawPicture(p, 20, 20, 40, 30);
  EXPECT_EQ(half.inked(), box(110, 60, 20, 15));

  // A source part, scaled, its values unchanged by the zoom.
  Ref<Picture> cols = columns(10);
  Sheet part;
  part.zoom(2, 0, 0);
  part.surface->drawPicture(cols, 0, 0, 4, 2, 3, 0, 2, 3);
  EXPECT_EQ(strip(part, 0, 8), (std::vector<int>{3, 3, 3, 3, 4, 4, 4, 4}));

  // drawCache: the position follows the zoom, the size does not.
  Sheet cache;
  cache.zoom(2, 1, 1);
  cache.surface->drawCache(p, 5, 5);
  EXPECT_EQ(cache.inked(), box(11, 11, 10, 10));

  // Nil pictures and unbound surfaces draw nothing and do not fail.
  plain.surface->drawPicture(nullptr, 0, 0);
  make<bGraphics>()->drawPicture(p, 0, 0, 5, 5);
}

TEST(bGraphicsPictures, BitmapFormsArePixels) {
  Ref<bBitmap> b = bitmapOf(solid(6, 4, kInk));
  Sheet sheet;
  sheet.zoom(3, 10, 20);
  sheet.surface->drawBitmap(b, 2, 3, 6, 4, 0, 0, 6, 4);
  EXPECT_EQ(sheet.inked(), box(2, 3, 6, 4));
  Sheet shifted;
  shifted.zoom(3, 10, 20);
  shifted.surface->drawBitmapSXSY(b, 2, 3, 6, 4, 0, 0, 6, 4);
  EXPECT_EQ(shifted.inked(), box(12, 23, 6, 4));
  shifted.surface->drawBitmap(make<bBitmap>(), 0, 0, 5, 5, 0, 0, 5, 5);
  shifted.surface->drawBitmap(nullptr, 0, 0, 5, 5, 0, 0, 5, 5);
}

TEST(bGraphicsPictures, StretchingKeepsBothEndsAndFillsTheWidthExactly) {
  struct Case {
    int pw, width;
  };
  for (Case k : {Case{9, 30}, Case{9, 9}, Case{10, 30}, Case{10, 11}, Case{10, 10}, Case{1, 5}}) {
    Sheet sheet(60, 10);
    sheet.surface->drawBitmapStretchedW(bitmapOf(columns(k.pw)), 5, 0, k.width);
    EXPECT_EQ(strip(sheet, 5, 5 + k.width), expectedStrip(k.pw, k.width)) << k.pw << " to " << k.width;
    EXPECT_EQ(sheet.at(4, 1), kWhiteInk) << k.pw << " to " << k.width;
    EXPECT_EQ(sheet.at(5 + k.width, 1), kWhiteInk) << k.pw << " to " << k.width;
  }
  // The example of 9 to 30: columns 0-3, column 4 over 21 pixels, columns 4-8.
  std::vector<int> nine = expectedStrip(9, 30);
  EXPECT_EQ(std::count(nine.begin(), nine.end(), 4), 22);

  // With a context, the scroll offsets move the strip.
  Sheet scrolled(60, 10);
  scrolled.zoom(2, 7, 2);
  scrolled.surface->drawBitmapStretchedW(bitmapOf(columns(9, 1)), 5, 0, 20);
  EXPECT_EQ(scrolled.at(12, 2), Color(1));
  EXPECT_EQ(scrolled.at(31, 2), Color(9));
  EXPECT_EQ(scrolled.at(32, 2), kWhiteInk);
}

TEST(bGraphicsPictures, NarrowerStripStillHasExactlyTheWidthAndBothEnds) {
  for (auto [pw, width] : {std::pair{10, 6}, {9, 4}, {9, 5}}) {
    Sheet sheet(60, 10);
    sheet.surface->drawBitmapStretchedW(bitmapOf(columns(pw)), 20, 0, width);
    std::vector<int> expected;
    int left = width / 2;
    for (int i = 0; i < left; ++i) expected.push_back(i);
    for (int i = pw - (width - left); i < pw; ++i) expected.push_back(i);
    EXPECT_EQ(strip(sheet, 20, 20 + width), expected) << pw << " to " << width;
    EXPECT_EQ(sheet.at(19, 1), kWhiteInk);
    EXPECT_EQ(sheet.at(20 + width, 1), kWhiteInk);
  }
}

TEST(bGraphicsPictures, MasksAreHonoured) {
  Ref<Picture> p = solid(10, 10, kInk);
  Ref<Picture> mask = p->Mask();
  mask->Graphics()->setForeColor(Color(0xFFFFFF));
  mask->Graphics()->FillRect(5, 0, 5, 10);  // right half transparent
  Sheet sheet;
  sheet.surface->drawPicture(p, 0, 0);
  EXPECT_EQ(sheet.inked(), box(0, 0, 5, 10));
}
