// The pan tool worked through the canvas: the page follows the pointer from the offsets at the press.

#include "platform/testing/platformTesting.h"
#include "tools/toolPan.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class PanTool : public Tools {
 protected:
  void SetUp() override {
    open(false);
    place(-100, -50, 1);
    use(theTools::theToolPanning);
  }
  std::pair<Integer, Integer> offsets() const { return {view->ctx->sx, view->ctx->sy}; }
};
}  // namespace

TEST_F(PanTool, ADragMovesThePageByThePointersMotionSinceThePress) {
  EXPECT_TRUE(driver->drag(400, 300, 430, 290, 3));
  EXPECT_EQ(offsets(), std::make_pair(-70, -60));
  // Out and back to the start: the offsets come back, nothing accumulates.
  driver->pause();
  driver->press(400, 300);
  for (auto [x, y] : std::vector<std::pair<Integer, Integer>>{{450, 350}, {300, 200}, {400, 300}}) {
    driver->wait(20);
    driver->moveTo(x, y);
  }
  driver->wait(20);
  driver->release(400, 300);
  EXPECT_EQ(offsets(), std::make_pair(-70, -60));
}

TEST_F(PanTool, AStillDragScrollsNothingAndKeepsTheFirstScrollForMotion) {
  auto pan = cast<toolPan>(theTools::theToolPanning);
  driver->pause();
  driver->press(400, 300);
  driver->wait(200);  // the canvas repeats the drag at rest
  EXPECT_EQ(offsets(), std::make_pair(-100, -50));
  EXPECT_TRUE(pan->justStarting);
  driver->moveTo(410, 300);
  driver->wait(20);
  EXPECT_FALSE(pan->justStarting);
  driver->release(410, 300);
  EXPECT_EQ(offsets(), std::make_pair(-90, -50));
}

TEST_F(PanTool, TheSpaceBarGivesThePanToolAndWithCtrlTheZoomTool) {
  use(theTools::theToolSelecting);
  struct Case {
    InputState keys;
    Ref<uiSprite> tool;
  };
  const std::vector<Case> cases = {{{.space = true}, theTools::theToolPanning},
                                   {{.command = true, .space = true}, theTools::theToolZooming},
                                   {{}, theTools::theToolSelecting}};
  for (const Case& c : cases) {
    platformTesting::setInputState(c.keys);
    driver->moveTo(500, 400);
    driver->moveTo(501, 400);
    EXPECT_EQ(theTools::curTool(), c.tool);
  }
}
