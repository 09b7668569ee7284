// The off-screen text cache: built on the first call and when the asked size changes, only cleared
// otherwise, drawn either on a coloured ground or into the mask, and unbound when no picture can be made.

#include <gtest/gtest.h>

#include "foundation/bTextCropper.h"
#include "graphics/bGraphics.h"
#include "platform/Graphics.h"

namespace {
constexpr Color kGround{0x336699};
constexpr Color kCropInk{0x000000};

// What the cache shows when it is laid onto a white page.
Color shownAt(const Ref<Picture>& cache, Integer x, Integer y) {
  Ref<Picture> page = Picture::create(cache->Width(), cache->Height(), 24);
  page->Graphics()->DrawPicture(cache, 0, 0);
  return page->Graphics()->Pixel(x, y);
}
}  // namespace

TEST(bTextCropper, NewCropperHasNoPicture) {
  auto cropper = make<bTextCropper>();
  EXPECT_EQ(cropper->cacheLastHeight, -1);
  EXPECT_EQ(cropper->cacheLastWidth, 0);
  EXPECT_FALSE(cropper->cacheLowMem);
  EXPECT_EQ(cropper->cachePic, nullptr);
  ASSERT_TRUE(cropper->cacheBG);
  EXPECT_EQ(cropper->cacheBG->c.get(), cropper->cacheCTX.get());
  EXPECT_EQ(cropper->cacheCTX->z, 1);
}

TEST(bTextCropper, RebuildsOnlyWhenTheAskedSizeChanges) {
  auto cropper = make<bTextCropper>();
  ASSERT_TRUE(cropper->textCachePrepare(40.7, 20, 2, kGround, true));
  Ref<Picture> first = cropper->cachePic;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Width(), 40);
  EXPECT_EQ(first->Height(), 20);
  EXPECT_EQ(first->Depth(), 32);
  EXPECT_EQ(cropper->cacheCTX->z, 2);
  EXPECT_EQ(cropper->cacheBG->graphics().get(), first->Graphics().get());
  EXPECT_EQ(first->Graphics()->Pixel(39, 19), kGround);

  // Drawing through the surface lands in the picture; the same size again only clears it.
  cropper->cacheBG->setForeColor(kCropInk);
  cropper->cacheBG->fillRect(0, 0, 5, 5, 0, false);  // zoom 2: 10 x 10 pixels
  EXPECT_EQ(first->Graphics()->Pixel(9, 9), kCropInk);
  EXPECT_EQ(first->Graphics()->Pixel(10, 10), kGround);
  ASSERT_TRUE(cropper->textCachePrepare(40.7, 20, 1, kGround, true));
  EXPECT_EQ(cropper->cachePic.get(), first.get());
  EXPECT_EQ(first->Graphics()->Pixel(5, 5), kGround);
  EXPECT_EQ(cropper->cacheCTX->z, 1);

  // 40.7 and 40 give the same pixels, yet another asked size is another picture.
  ASSERT_TRUE(cropper->textCachePrepare(40, 20, 1, kGround, true));
  EXPECT_NE(cropper->cachePic.get(), first.get());
  EXPECT_EQ(cropper->cachePic->Width(), 40);
  EXPECT_EQ(cropper->cacheLastWidth, 40);
  EXPECT_EQ(cropper->cacheLastHeight, 20);
}

TEST(bTextCropper, DrawingIntoTheMaskLeavesTheRestTransparent) {
  auto cropper = make<bTextCropper>();
  ASSERT_TRUE(cropper->textCachePrepare(30, 30, 1, kGround, false));
  Ref<Picture> pic = cropper->cachePic;
  EXPECT_EQ(cropper->cacheBG->graphics().get(), pic->Mask()->Graphics().get());
  // Right after the call the picture shows nothing at all.
  for (auto [x, y] : {std::pair{0, 0}, {15, 15}, {29, 29}}) EXPECT_EQ(shownAt(pic, x, y), Color(0xFFFFFF));

  cropper->cacheBG->setForeColor(kCropInk);
  cropper->cacheBG->fillRect(0, 0, 10, 10, 0, false);
  EXPECT_EQ(shownAt(pic, 5, 5), kGround);
  EXPECT_EQ(shownAt(pic, 20, 20), Color(0xFFFFFF));

  // The same size with another colour clears the mask and keeps the first colour.
  ASSERT_TRUE(cropper->textCachePrepare(30, 30, 1, Color(0xFF0000), false));
  EXPECT_EQ(shownAt(pic, 5, 5), Color(0xFFFFFF));
  cropper->cacheBG->setForeColor(kCropInk);  // clearing used the same platform Graphics
  cropper->cacheBG->fillRect(0, 0, 10, 10, 0, false);
  EXPECT_EQ(shownAt(pic, 5, 5), kGround);
}

TEST(bTextCropper, NoPictureLeavesTheSurfaceUnbound) {
  auto cropper = make<bTextCropper>();
  ASSERT_TRUE(cropper->textCachePrepare(30, 30, 1, kGround, true));
  Ref<Picture> old = cropper->cachePic;

  // A width below 1 asks for a picture 0 pixels wide, which the platform refuses.
  EXPECT_FALSE(cropper->textCachePrepare(0.5, 30, 1, kGround, true));
  EXPECT_TRUE(cropper->cacheLowMem);
  EXPECT_EQ(cropper->cachePic, nullptr);
  EXPECT_EQ(cropper->cacheBG->graphics(), nullptr);
  // A careless caller drawing anyway reaches nothing, least of all the previous picture.
  cropper->cacheBG->setForeColor(kCropInk);
  cropper->cacheBG->fillRect(0, 0, 30, 30, 0, false);
  EXPECT_EQ(old->Graphics()->Pixel(10, 10), kGround);

  // The same failing size again tries again and fails again; a good size recovers.
  EXPECT_FALSE(cropper->textCachePrepare(0.5, 30, 1, kGround, false));
  EXPECT_TRUE(cropper->textCachePrepare(12, 8, 1, kGround, true));
  EXPECT_FALSE(cropper->cacheLowMem);
  EXPECT_EQ(cropper->cacheBG->graphics().get(), cropper->cachePic->Graphics().get());
  EXPECT_EQ(cropper->cacheBG->c.get(), cropper->cacheCTX.get());
}
