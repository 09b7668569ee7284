// The rectangular shapes' outlines: "rect" exactly its corners, "rounded" with its shared corner piece,
// "underline" filled with a rule along its bottom edge and no frame.

#include <gtest/gtest.h>

#include "diagram/shapes/boxStyleSupport.h"
#include "diagram/shapes/shapeSupport.h"
#include "diagram/shapes/trovNormalBoxStyle.h"
#include "platform/Graphics.h"

using boxStyleSupport::laidOut;
using boxStyleSupport::newBox;

TEST(RectShapes, TheRectOutlineIsItsFourCornersAroundTheCentre) {
  Ref<trovBoxStyled> box = newBox("Hi", 100.5, 50.5);
  laidOut(box, "rect");
  const std::vector<std::pair<double, double>> want = {
      {150.5, 38.5}, {150.5, 62.5}, {50.5, 62.5}, {50.5, 38.5}, {150.5, 38.5}};
  EXPECT_EQ(shapeSupport::pointsOf(box->boxShape), want);
}

TEST(RectShapes, RoundedCornersAreOnePieceMadeOnce) {
  Ref<trovBoxStyled> box = newBox("Hi", 0, 0);
  Ref<trovRoundRectBoxStyle> style = cast<trovRoundRectBoxStyle>(laidOut(box, "rounded"));
  ASSERT_TRUE(style);
  ASSERT_EQ(style->coin.size(), 2u);
  const bPointplex* piece = style->coin[0].get();
  const auto& line = box->boxShape->line;
  ASSERT_EQ(line.size(), 9u);
  // Frame 100 x 24 centred on the origin: the first curve leaves the top edge 12 before the corner.
  EXPECT_EQ(line[0]->x, 38);
  EXPECT_EQ(line[0]->y, -12);
  ASSERT_TRUE(line[0]->h2);
  EXPECT_EQ(line[0]->h2->x, 46);
  EXPECT_EQ(line[1]->x, 50);
  EXPECT_EQ(line[1]->y, 0);
  ASSERT_TRUE(line[1]->h1);
  EXPECT_EQ(line[1]->h1->y, -8);
  EXPECT_FALSE(line[8]->h1);
  EXPECT_FALSE(line[8]->h2);
  // The corners are flattened in steps; the outline stays within the frame and touches its edges.
  EXPECT_GT(shapeSupport::pointsOf(box->boxShape).size(), 80u);
  shapeSupport::Extent e = shapeSupport::extentOf(box->boxShape);
  EXPECT_DOUBLE_EQ(e.left, -50);
  EXPECT_DOUBLE_EQ(e.right, 50);
  EXPECT_DOUBLE_EQ(e.top, -12);
  EXPECT_DOUBLE_EQ(e.bottom, 12);
  EXPECT_FALSE(shapeSupport::hasPoint(box->boxShape, 50, -12, 1.0));  // no sharp corner
  Ref<trovBoxStyled> other = newBox("Hi", 10, 10);
  laidOut(other, "rounded");
  EXPECT_EQ(style->coin[0].get(), piece);
}

TEST(RectShapes, AnUnderlinedBoxHasARuleAndNoFrame) {
  struct Case {
    bool noLine;
    bool rule;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    Ref<trovBoxStyled> box = newBox("", 100.5, 50.5);
    box->paintInfo = make<paintStyle>();
    if (c.noLine) box->paintInfo->drawColor = nullptr;
    Ref<trovBoxStyle> style = laidOut(box, "underline");
    EXPECT_TRUE(style->isMadeWithBizarreShape);
    Ref<Picture> pic = Picture::create(200, 100, 32);
    mathAndGraphics::fillWithColor(pic, Color(0xDDDDDD));
    Ref<bGraphics> view = boxStyleSupport::surfaceOn(pic, false);
    view->paintSettings(box->paintInfo);
    style->draw(nullptr, view, nullptr, box);
    Ref<Graphics> g = pic->Graphics();
    auto darkIn = [&](Integer x, Integer y0, Integer y1) {
      for (Integer y = y0; y <= y1; ++y)
        if (g->Pixel(x, y).Red() < 0x80) return true;
      return false;
    };
    EXPECT_EQ(darkIn(100, 61, 63), c.rule) << c.noLine;
    EXPECT_FALSE(darkIn(100, 36, 40)) << "no top edge";
    EXPECT_FALSE(darkIn(51, 42, 58)) << "no left edge";
    EXPECT_EQ(g->Pixel(100, 50), Color(0xFFFFFF)) << "filled";
    EXPECT_EQ(g->Pixel(100, 20), Color(0xDDDDDD)) << "nothing outside";
  }
}
