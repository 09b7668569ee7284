// Pictures: which can be made, their masks (0 opaque, 255 transparent), pixel access, and how drawing a
// picture honours its mask.

#include <gtest/gtest.h>

#include <vector>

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

namespace {
// Every device pixel, row by row.
std::vector<Color> devicePixels(const Ref<Picture>& pic) {
  std::vector<Color> out;
  const Integer w = Integer(pic->Width() * pic->DevicePixelRatio()),
                h = Integer(pic->Height() * pic->DevicePixelRatio());
  for (Integer y = 0; y < h; ++y)
    for (Integer x = 0; x < w; ++x) out.push_back(pic->Graphics()->Pixel(x, y));
  return out;
}
}  // namespace

// A picture drawn over the whole of one of its size (a window's frame put on its screen) shows there as
// drawn, and whatever is painted on either afterwards, by any operation, leaves the other as it was,
// frame after frame; a see-through or masked picture still shows what lay under it.
TEST(Picture, DrawnOverAWholePictureOfItsSizeEachKeepsItsOwnPixelsAfterwards) {
  struct Case {
    const char* what;
    double ratio;
    Integer depth;
    // 1: white see-through; 2: a mask over its left half.
    int seeThrough;
  };
  const Case cases[] = {{"plain", 1.0, 24, 0},
                        {"at two device pixels a pixel", 2.0, 24, 0},
                        {"at a fractional resolution", 1.5, 32, 0},
                        {"with white see-through", 1.0, 32, 1},
                        {"masked", 1.0, 32, 2}};
  constexpr Integer w = 40, h = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<Picture> view = Picture::create(w, h, c.depth, c.ratio), screen = Picture::create(w, h, 32, c.ratio);
    ASSERT_TRUE(view && screen);
    if (c.seeThrough == 1) view->setTransparent(1);
    if (c.seeThrough == 2) fill(view->Mask(), Color(0));
    if (c.seeThrough == 2) {
      view->Mask()->Graphics()->setForeColor(Color(grey(255)));
      view->Mask()->Graphics()->FillRect(0, 0, w / 2, h);
    }
    // Each frame paints the view whole, or only in part, then puts it on the screen.
    struct Frame {
      Color colour;
      bool whole;
    };
    const Frame frames[] = {{Color(0x336699), true}, {Color(0x993366), false}, {Color(0x669933), true},
                            {Color(0xFFFFFF), true}, {Color(0x123456), true},  {Color(0x654321), false},
                            {Color(0xABCDEF), true}};
    for (const Frame& f : frames) {
      Ref<Graphics> g = view->Graphics();
      g->setForeColor(f.colour);
      if (f.whole)
        g->FillRect(0, 0, w, h);
      else
        g->FillRect(5, 5, 10, 10);
      g->setForeColor(Color(0xFFFFFF));
      g->FillRect(20, 2, 6, 6);
      g->setForeColor(Color(0x000000));
      g->DrawLine(0, h - 1, w - 1, 0);
      const std::vector<Color> drawn = devicePixels(view);
      fill(screen, Color(0xFF0000));
      screen->Graphics()->DrawPicture(view, 0, 0);
      const std::vector<Color> shown = devicePixels(screen);
      Integer differing = 0, under = 0;
      for (size_t i = 0; i < drawn.size(); ++i) {
        differing += shown[i] != drawn[i];
        under += shown[i] == Color(0xFF0000);
      }
      if (c.seeThrough == 0) {
        EXPECT_EQ(differing, 0) << "the screen shows the frame";
      } else {
        EXPECT_GT(under, 0) << "what lay under it shows through";
      }
      // The next frame's painting of the view, whole or not, leaves the screen as it was, also while
      // another picture holds what the view showed in between; painting the screen leaves the view.
      view->Graphics()->setForeColor(Color(0x00FF00));
      view->Graphics()->FillRect(0, 0, w, h);
      Ref<Picture> between = Picture::create(w, h, 32, c.ratio);
      between->Graphics()->DrawPicture(view, 0, 0);
      view->Graphics()->ClearRect(0, 0, w, h);
      view->Graphics()->setPixel(1, 1, Color(0x0000FF));
      EXPECT_EQ(devicePixels(screen), shown);
      screen->Graphics()->setForeColor(Color(0x00FFFF));
      screen->Graphics()->FillRect(0, 0, w / 2, h / 2);
      EXPECT_EQ(view->Graphics()->Pixel(1, 1), Color(0x0000FF));
      EXPECT_EQ(view->Graphics()->Pixel(Integer((w - 1) * c.ratio), Integer((h - 1) * c.ratio)),
                Color(0xFFFFFF));
    }
  }
}
