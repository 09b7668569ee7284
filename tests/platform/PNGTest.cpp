// PNG bytes and pictures: the mask travels as the PNG's transparency.

#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/PNG.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

namespace {

// 3 x 2, each pixel its own colour; mask: opaque, transparent, half, and three more greys.
Ref<Picture> maskedSample() {
  Ref<Picture> pic = Picture::create(3, 2, 32);
  Ref<RGBSurface> s = pic->RGBSurface();
  Ref<RGBSurface> m = pic->Mask()->RGBSurface();
  const uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFEDCBA, 0x000000};
  const int greys[6] = {0, 255, 128, 1, 254, 77};
  for (int i = 0; i < 6; ++i) {
    // Index i runs row by row: i = 4 lands on x = 1, y = 1.
    s->setPixel(i % 3, i / 3, Color(colours[i]));
    // A mask value of 0 is opaque and 255 transparent, the reverse of PNG alpha. The
    // multiplication copies the grey into all three channels: 128 (0x80) becomes 0x808080.
    m->setPixel(i % 3, i / 3, Color(uint32_t(greys[i]) * 0x010101u));
  }
  return pic;
}

}  // namespace

TEST(PNG, MaskedPictureSurvivesARoundTripWithItsTransparency) {
  Ref<Picture> pic = maskedSample();
  String bytes = PNGu::GetData(pic, 0);
  ASSERT_FALSE(bytes.empty());
  // A PNG signature starts with one non-letter byte, so the letters begin at index 1.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  Ref<Picture> back = PNGu::GetPictureWithMask(bytes, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Depth(), 32);
  ASSERT_TRUE(back->HasMask());
  ASSERT_EQ(back->Width(), 3);
  ASSERT_EQ(back->Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Colours survive even where the picture is fully transparent.
      EXPECT_EQ(back->RGBSurface()->Pixel(x, y), pic->RGBSurface()->Pixel(x, y)) << x << "," << y;
      // The comparison is exact, so the greys 1 and 254 would expose a rounding slip of one step
      // at either end.
      EXPECT_EQ(back->Mask()->RGBSurface()->Pixel(x, y), pic->Mask()->RGBSurface()->Pixel(x, y))
          << x << "," << y;
    }
}

TEST(PNG, WithoutTheMaskTransparencyIsShownOverWhite) {
  Ref<Picture> back = PNGu::GetPicture(PNGu::GetData(maskedSample(), 0), 0);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->HasMask());
  EXPECT_EQ(back->RGBSurface()->Pixel(0, 0), Color(0xFF0000));
  EXPECT_EQ(back->RGBSurface()->Pixel(1, 0), Color(0xFFFFFF));
  // Blue under mask 128 keeps 127/255 of itself and takes 128/255 of white: red becomes 0 + 128,
  // while blue is 255 in both and stays 255. The tolerance on red leaves room for rounding.
  Color half = back->RGBSurface()->Pixel(2, 0);
  EXPECT_NEAR(half.Red(), 128, 2);
  EXPECT_EQ(half.Blue(), 255);
}

TEST(PNG, PictureWithoutMaskReadsBackOpaque) {
  Ref<Picture> pic = Picture::create(2, 2, 24);
  pic->RGBSurface()->setPixel(1, 1, Color(0x336699));
  String bytes = PNGu::GetData(pic, 0);
  ASSERT_FALSE(bytes.empty());
  Ref<Picture> back = PNGu::GetPictureWithMask(bytes, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->RGBSurface()->Pixel(1, 1), Color(0x336699));
  // This pixel was never set, so a new picture has to start out white.
  EXPECT_EQ(back->RGBSurface()->Pixel(0, 0), Color(0xFFFFFF));
  // The source was given no mask, yet the picture read back has one, 0 throughout, which means
  // opaque.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(back->Mask()->RGBSurface()->Pixel(x, y), Color(0));
}

TEST(PNG, UnreadableBytesGiveNil) {
  String good = PNGu::GetData(maskedSample(), 0);
  // The inputs are nothing, plain text, a PNG cut in half and a bare signature. The cut one
  // matters most: a partly decoded picture must not be returned.
  for (const String& bytes : {String(), String("not a png at all"), good.substr(0, good.size() / 2),
                              String("\x89PNG\r\n\x1a\n", 8)}) {
    EXPECT_FALSE(PNGu::GetPicture(bytes, 0));
    EXPECT_FALSE(PNGu::GetPictureWithMask(bytes, 0));
  }
  // Encoding nil gives an empty string, not an exception.
  EXPECT_EQ(PNGu::GetData(nullptr, 0), "");
}

TEST(PNG, EveryGammaIsAccepted) {
  Ref<Picture> pic = maskedSample();
  String reference = PNGu::GetData(pic, 0);
  for (float gamma : {-999.0f, -1.0f, 0.0f, 2.2f}) {
    String bytes = PNGu::GetData(pic, gamma);
    ASSERT_FALSE(bytes.empty()) << gamma;
    Ref<Picture> back = PNGu::GetPictureWithMask(bytes, gamma);
    ASSERT_TRUE(back) << gamma;
    // Black stays 0 under any power curve, so this holds for each gamma in the list. The mask's
    // middle grey, 77, would shift if gamma were applied to transparency too.
    EXPECT_EQ(back->RGBSurface()->Pixel(2, 1), Color(0));
    EXPECT_EQ(back->Mask()->RGBSurface()->Pixel(2, 1), Color(77 * 0x010101));
  }
}
