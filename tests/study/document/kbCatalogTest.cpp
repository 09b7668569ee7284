/*
 * Checks that a subject catalog starts empty, returns names by position with an empty text past
 * the end, and paints a square colour swatch of the requested size.
 */
#include <gtest/gtest.h>

#include "platform/RGBSurface.h"
#include "study/document/kbCatalog.h"

namespace {

TEST(SubjectCatalog, ASwatchIsTheSubjectsColourInABlackFrame) {
  auto c = make<kbCatalog>();
  EXPECT_EQ(c->uBound(), -1);
  c->addSubject("MAT", "Maths", Color(0xCC3333));
  EXPECT_EQ(c->uBound(), 0);
  EXPECT_EQ(c->nameAT(0), "Maths");
  EXPECT_EQ(c->nameAT(1), "");
  Ref<Picture> pic = c->picture(0, 21);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 21);
  EXPECT_EQ(pic->Height(), 21);
  auto px = [&](Integer x, Integer y) { return pic->RGBSurface()->Pixel(x, y); };
  EXPECT_EQ(px(10, 10), Color(0xCC3333));
  EXPECT_EQ(px(0, 10), Color(0x000000));
  EXPECT_EQ(px(20, 20), Color(0x000000));
  // The frame is one pixel thick: (0, 10) is black, while (1, 1) already has the subject's colour.
  EXPECT_EQ(px(1, 1), Color(0xCC3333));
}

}  // namespace
