// Pictures: which can be made, their masks (0 opaque, 255 transparent), pixel access, and how drawing a
// picture honours its mask.

#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

namespace {

void fill(const Ref<Picture>& pic, Color c) {
  Ref<Graphics> g = pic->Graphics();
  g->setForeColor(c);
  g->FillRect(0, 0, pic->Width(), pic->Height());
}

int grey(Integer v) {
  return int(v) * 0x010101;
}

}  // namespace

TEST(Picture, IsNilWhenItCannotBeMade) {
  struct Case {
    Integer w, h, depth;
  };
  for (Case k : {Case{0, 10, 32}, Case{10, 0, 32}, Case{-1, 5, 24}, Case{5, -3, 8}, Case{40000, 1, 32},
                 Case{1, 40000, 32}, Case{20000, 20000, 32}, Case{10, 10, 16}, Case{10, 10, 0}}) {
    EXPECT_FALSE(Picture::create(k.w, k.h, k.depth)) << k.w << " x " << k.h << " x " << k.depth;
  }
  for (Integer depth : {8, 24, 32}) {
    Ref<Picture> pic = Picture::create(3, 2, depth);
    ASSERT_TRUE(pic) << depth;
    EXPECT_EQ(pic->Width(), 3);
    EXPECT_EQ(pic->Height(), 2);
    EXPECT_EQ(pic->Depth(), depth);
    EXPECT_EQ(pic->RGBSurface()->Pixel(2, 1), Color(0xFFFFFF));  // new pictures are white
  }
}

TEST(Picture, OnlyThirtyTwoBitPicturesCarryMasks) {
  for (Integer depth : {8, 24}) {
    Ref<Picture> pic = Picture::create(4, 4, depth);
    EXPECT_FALSE(pic->Mask()) << depth;
    EXPECT_FALSE(pic->HasMask()) << depth;
  }
  Ref<Picture> pic = Picture::create(4, 3, 32);
  EXPECT_FALSE(pic->HasMask());
  Ref<Picture> mask = pic->Mask();
  ASSERT_TRUE(mask);
  EXPECT_TRUE(pic->HasMask());
  EXPECT_EQ(pic->Mask().get(), mask.get());
  EXPECT_EQ(mask->Width(), 4);
  EXPECT_EQ(mask->Height(), 3);
  EXPECT_EQ(mask->RGBSurface()->Pixel(0, 0), Color(0));  // created opaque
  // The mask is a picture that can be drawn into.
  fill(mask, Color(0xFFFFFF));
  EXPECT_EQ(pic->Mask()->RGBSurface()->Pixel(3, 2), Color(0xFFFFFF));
}

TEST(RGBSurface, ReadsWritesAndTransformsPixels) {
  Ref<Picture> pic = Picture::create(3, 2, 32);
  Ref<RGBSurface> s = pic->RGBSurface();
  s->setPixel(1, 1, Color(0x123456));
  EXPECT_EQ(s->Pixel(1, 1), Color(0x123456));
  EXPECT_EQ(pic->Graphics()->Pixel(1, 1), Color(0x123456));
  s->setPixel(3, 0, Color(0));
  s->setPixel(0, -1, Color(0));
  EXPECT_EQ(s->Pixel(3, 0), Color(0));
  EXPECT_EQ(s->Pixel(-1, 0), Color(0));
  EXPECT_EQ(s->Pixel(2, 1), Color(0xFFFFFF));

  std::vector<Integer> table(256);
  for (int v = 0; v < 256; ++v) table[size_t(v)] = v < 0x20 ? -40 : v + 100;  // clamped to 0-255
  s->Transform(table);
  EXPECT_EQ(s->Pixel(1, 1), RGB(0, 0x34 + 100, 0x56 + 100));
  EXPECT_EQ(s->Pixel(0, 0), Color(0xFFFFFF));
  // A short table changes nothing.
  s->Transform(std::vector<Integer>(10, 0));
  EXPECT_EQ(s->Pixel(0, 0), Color(0xFFFFFF));
}

TEST(Picture, DrawingHonoursTheMaskAndTheWhiteTransparency) {
  Ref<Picture> src = Picture::create(4, 1, 32);
  fill(src, Color(0xFF0000));
  Ref<RGBSurface> mask = src->Mask()->RGBSurface();
  mask->setPixel(1, 0, Color(grey(255)));
  mask->setPixel(2, 0, Color(grey(128)));

  Ref<Picture> dest = Picture::create(4, 1, 24);
  Ref<Graphics> g = dest->Graphics();
  g->setAntiAlias(false);
  g->DrawPicture(src, 0, 0);
  EXPECT_EQ(g->Pixel(0, 0), Color(0xFF0000));
  EXPECT_EQ(g->Pixel(1, 0), Color(0xFFFFFF));
  Color half = g->Pixel(2, 0);
  EXPECT_EQ(half.Red(), 255);
  EXPECT_NEAR(half.Green(), 128, 2);
  EXPECT_NEAR(half.Blue(), 128, 2);
  EXPECT_EQ(g->Pixel(3, 0), Color(0xFF0000));

  // A later change of the mask is seen by the next drawing.
  mask->setPixel(0, 0, Color(grey(255)));
  fill(dest, Color(0x0000FF));
  g->DrawPicture(src, 0, 0);
  EXPECT_EQ(g->Pixel(0, 0), Color(0x0000FF));
  EXPECT_EQ(g->Pixel(3, 0), Color(0xFF0000));

  // Drawing the source changed neither it nor its mask.
  EXPECT_EQ(src->RGBSurface()->Pixel(1, 0), Color(0xFF0000));
  EXPECT_EQ(mask->Pixel(2, 0), Color(grey(128)));

  // White see-through: white pixels of the picture leave the destination as it was.
  Ref<Picture> white = Picture::create(2, 1, 24);
  white->RGBSurface()->setPixel(1, 0, Color(0x00FF00));
  white->setTransparent(1);
  fill(dest, Color(0x0000FF));
  g->DrawPicture(white, 0, 0);
  EXPECT_EQ(g->Pixel(0, 0), Color(0x0000FF));
  EXPECT_EQ(g->Pixel(1, 0), Color(0x00FF00));
}

TEST(Picture, DrawsPartsScaledIntoTheTargetRectangle) {
  // A 2 x 2 checker of four colours, its top-right quarter and then the whole, scaled by 3.
  Ref<Picture> src = Picture::create(2, 2, 32);
  Ref<RGBSurface> s = src->RGBSurface();
  s->setPixel(0, 0, Color(0xFF0000));
  s->setPixel(1, 0, Color(0x00FF00));
  s->setPixel(0, 1, Color(0x0000FF));
  s->setPixel(1, 1, Color(0x000000));
  src->Mask();  // an opaque mask changes nothing

  Ref<Picture> dest = Picture::create(10, 10, 24);
  Ref<Graphics> g = dest->Graphics();
  g->setAntiAlias(false);
  g->DrawPicture(src, 1, 1, 6, 6);
  for (int y = 1; y < 7; ++y)
    for (int x = 1; x < 7; ++x) {
      Color want = s->Pixel((x - 1) / 3, (y - 1) / 3);
      EXPECT_EQ(g->Pixel(x, y), want) << x << "," << y;
    }
  EXPECT_EQ(g->Pixel(0, 0), Color(0xFFFFFF));
  EXPECT_EQ(g->Pixel(7, 7), Color(0xFFFFFF));

  g->DrawPicture(src, 8, 8, 2, 2, 1, 0, 1, 1);
  for (auto [x, y] : {std::pair{8, 8}, {9, 8}, {8, 9}, {9, 9}}) EXPECT_EQ(g->Pixel(x, y), Color(0x00FF00));
}

TEST(Picture, CanBeDrawnIntoItselfAndIntoItsOwnMask) {
  Ref<Picture> pic = Picture::create(4, 1, 32);
  Ref<Graphics> g = pic->Graphics();
  g->setAntiAlias(false);
  pic->RGBSurface()->setPixel(0, 0, Color(0x112233));
  pic->RGBSurface()->setPixel(1, 0, Color(0x445566));
  g->DrawPicture(pic, 2, 0, 2, 1, 0, 0, 2, 1);
  EXPECT_EQ(g->Pixel(2, 0), Color(0x112233));
  EXPECT_EQ(g->Pixel(3, 0), Color(0x445566));

  // Drawing into the mask of the picture being read: the mask takes the drawn pixels.
  Ref<Picture> greyPic = Picture::create(4, 1, 24);
  fill(greyPic, Color(grey(200)));
  Ref<Picture> mask = pic->Mask();
  mask->Graphics()->DrawPicture(greyPic, 0, 0);
  EXPECT_EQ(mask->RGBSurface()->Pixel(3, 0), Color(grey(200)));
  Ref<Picture> dest = Picture::create(4, 1, 24);
  dest->Graphics()->DrawPicture(pic, 0, 0);
  // 55/255 of the picture's 0x11 over white.
  EXPECT_NEAR(dest->RGBSurface()->Pixel(0, 0).Red(), 0x11 * 55 / 255 + 200, 2);
}
