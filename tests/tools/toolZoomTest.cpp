// The zoom tool worked through the canvas: steps of one eighth between 0.5 and 2 around the release
// point, Alt at the press for zooming out, the page's zoom steps left alone.

#include <cmath>

#include "platform/testing/platformTesting.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class ZoomTool : public Tools {
 protected:
  void SetUp() override {
    open(false);
    use(theTools::theToolZooming);
  }
};
}  // namespace

TEST_F(ZoomTool, ClicksStepByAnEighthAndStopAtTheLimits) {
  // The page origin under the pointer: only the zoom changes.
  place(200, 100, 1);
  for (Integer i = 0; i < 8; ++i) driver->click(200, 100);
  EXPECT_DOUBLE_EQ(view->ctx->z, 2.0);
  driver->click(200, 100);
  EXPECT_DOUBLE_EQ(view->ctx->z, 2.0);
  EXPECT_EQ(view->ctx->sx, 200);
  EXPECT_EQ(view->ctx->sy, 100);
  place(200, 100, 1);
  for (Integer i = 0; i < 4; ++i) driver->click(200, 100, {.option = true});
  EXPECT_DOUBLE_EQ(view->ctx->z, 0.5);
  driver->click(200, 100, {.option = true});
  EXPECT_DOUBLE_EQ(view->ctx->z, 0.5);
}

TEST_F(ZoomTool, AClickKeepsThePagePointUnderThePointer) {
  place(0, 0, 1);
  driver->click(96, 64);
  EXPECT_DOUBLE_EQ(view->ctx->z, 1.125);
  EXPECT_EQ(view->ctx->sx, -12);
  EXPECT_EQ(view->ctx->sy, -8);
  // Alt at the press and not at the release zooms out, around the release point.
  place(0, 0, 1);
  driver->pause();
  driver->press(50, 50, {.option = true});
  platformTesting::setInputState({});
  driver->release(100, 80);
  EXPECT_DOUBLE_EQ(view->ctx->z, 0.875);
  EXPECT_EQ(view->ctx->sx, Integer(std::round(100 - 100 * 0.875)));
  EXPECT_EQ(view->ctx->sy, 10);
}

TEST_F(ZoomTool, FromASliderStepTheToolGoesOffTheStepsAndLeavesTheStepAlone) {
  place(0, 0, 7.0 / 6.0);
  const Integer step = view->curZoom;
  driver->click(300, 300);
  EXPECT_DOUBLE_EQ(view->ctx->z, 7.0 / 6.0 + 0.125);
  EXPECT_EQ(view->curZoom, step);
}
