/*
 * Checks how a viewport scrolls a world taller or shorter than itself: by line, page, wheel, drag
 * and direct offset. The fixture puts a 240 by 1000 world in a 240 by 300 port, and each test
 * draws once before it moves anything or reads a limit. Offsets are 0 at the top and go negative
 * as the content moves up, so the end is 300 - 1000 = -700.
 */
#include "planner/uiViewPort.h"

#include <gtest/gtest.h>

#include "canvas/scrollMetrics.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiScroller.h"
#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "graphics/bGraphics.h"
#include "graphics/clippingCache.h"

namespace {
// Content of a chosen size that draws nothing.
class WorldOfSize : public uiSprite {
 public:
  WorldOfSize(double w, double h) : box(make<bRect>(0, 0, w, h)) {}
  Ref<bRect> box;
  // Hands out the box itself, so calling setH on it changes the bounds of the world already in the
  // port.
  Ref<bRect> getBounds() override { return box; }
};

struct ViewPortFixture : ::testing::Test {
  // Members are built in this order: the port needs the world, and the event needs the canvas.
  Ref<WorldOfSize> world = make<WorldOfSize>(240, 1000);
  Ref<uiViewPort> port = uiViewPort::create(world, 240, 300, 20);
  Ref<uiCanvas> canvas = make<uiCanvas>();
  Ref<uiEvent> ev = make<uiEvent>(canvas);

  void drawOnce() {
    auto surface = make<clippingCache>(400, 400);
    port->draw(ev, surface->BVG, nullptr);
  }
};

TEST_F(ViewPortFixture, ArrowsPagesAndTheEndOfTheWorld) {
  drawOnce();
  EXPECT_EQ(port->scrollMax->yi(), -700);
  for (int i = 0; i < 3; ++i) port->scrollDeltaLine(ev, nullptr, 1, 1);
  EXPECT_EQ(port->sy(), -72);
  // A page moves 120 here, from -72 to -192; a hundred pages stop at -700.
  port->scrollDeltaPage(ev, nullptr, 1, 1);
  EXPECT_EQ(port->sy(), -192);
  port->scrollDeltaPage(ev, nullptr, 100, 1);
  EXPECT_EQ(port->sy(), -700);
  auto metrics = make<scrollMetrics>();
  port->getScrollData(metrics, 1);
  EXPECT_EQ(metrics->wStart, 0);
  EXPECT_EQ(metrics->wDim, 1000);
  // The scroll data is positive: the offset -700 is reported as 700.
  EXPECT_EQ(metrics->vStart, 700);
  EXPECT_EQ(metrics->vDim, 300);
}

TEST_F(ViewPortFixture, SmallWorldNeverScrolls) {
  world->box->setH(100);
  drawOnce();
  EXPECT_FALSE(port->scrollBy(0, -50));
  EXPECT_FALSE(port->scrollBy(0, 50));
  EXPECT_EQ(port->sy(), 0);
  EXPECT_TRUE(port->scrollers[1]->currentlyHidden());
}

TEST_F(ViewPortFixture, WheelMovesAnArrowStepANotchAndIsAlwaysTaken) {
  drawOnce();
  EXPECT_TRUE(port->mouseWheel(ev, 0, 3));
  EXPECT_EQ(port->sy(), -72);
  EXPECT_TRUE(port->mouseWheel(ev, 0, -1));
  EXPECT_EQ(port->sy(), -48);
  port->scrollTo(0, -700);
  EXPECT_TRUE(port->mouseWheel(ev, 0, 3));  // at the end: nothing moves, still taken
  EXPECT_EQ(port->sy(), -700);
  // A wheel that reports a huge turn at once goes to the end without overflowing.
  port->scrollTo(0, 0);
  // At 24 a notch this is 48 billion, too big for a 32-bit int.
  EXPECT_TRUE(port->mouseWheel(ev, 0, 2000000000));
  EXPECT_EQ(port->sy(), -700);
  EXPECT_TRUE(port->mouseWheel(ev, 0, -2000000000));
  EXPECT_EQ(port->sy(), 0);
}

TEST_F(ViewPortFixture, DragPansWithinLimits) {
  drawOnce();
  port->scrollTo(0, -100);
  auto press = make<uiEvent>(canvas);
  press->mousex = 50;
  press->mousey = 200;
  EXPECT_TRUE(port->mouseDown(press));
  auto now = make<uiEvent>(canvas);
  now->mousex = 50;
  now->mousey = 160;
  port->mouseDrag(press, now);
  EXPECT_EQ(port->sy(), -140);
  now->mousey = 200;
  // Back at the press point, the 40 of the earlier drag is undone.
  port->mouseDrag(press, now);
  EXPECT_EQ(port->sy(), -100);
  now->mousey = 0;
  // A still pointer must not pan: this move would otherwise give -100 - 200 = -300.
  now->still = true;
  port->mouseDrag(press, now);
  EXPECT_EQ(port->sy(), -100);
}

TEST_F(ViewPortFixture, MouseToContentCoordinates) {
  auto surface = make<clippingCache>(400, 400);
  surface->ctx->sx = 5;
  surface->ctx->sy = 10;
  port->draw(ev, surface->BVG, nullptr);
  port->scrollTo(0, -60);
  ev->mousex = 25;
  ev->mousey = 40;
  port->locateMouse(ev);
  EXPECT_EQ(port->inMouseX, 20);
  // 40 - 10 for the port's place on the surface, + 60 scrolled = 90.
  EXPECT_EQ(port->inMouseY, 90);
}

TEST_F(ViewPortFixture, ResizeKeepsOffsetsAndSizesTheBar) {
  drawOnce();
  port->scrollTo(0, -40);
  port->resize(240, 500);
  // The new end is 500 - 1000 = -500, so -40 stays in range.
  EXPECT_EQ(port->sy(), -40);
  EXPECT_EQ(port->scrollers[1]->wh->yi(), 500);
  EXPECT_EQ(port->scrollers[1]->wh->xi(), port->scrolSize);
}
}  // namespace
