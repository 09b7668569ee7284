// Mouse positions at the ends of the Integer range, as a platform may deliver them: they lie outside the
// finder picture, find nothing, and the window correction of the event record saturates.

#include <gtest/gtest.h>

#include <limits>

#include "canvasSupport.h"

using namespace canvasTest;

namespace {
constexpr Integer least = std::numeric_limits<Integer>::min();
constexpr Integer greatest = std::numeric_limits<Integer>::max();
}  // namespace

TEST(ExtremePositions, FindNothingAndTheWindowCorrectionSaturates) {
  struct Case {
    const char* what;
    Integer x, y;
    // The pointer on the screen, from the window's corner: with it the correction leaves the range.
    Integer fromLeft, fromTop;
  };
  for (const Case& c : {Case{"least", least, least, 7, 7}, Case{"greatest", greatest, greatest, -7, -7},
                        Case{"least x, greatest y", least, greatest, 1, -1}}) {
    SCOPED_TRACE(c.what);
    Stage stage;
    Log log;
    auto world = make<Root>("world", &log);
    auto box = make<Box>("box", &log, 0, 0, 200, 150);
    world->setSpriteVisible(box);
    stage.canvas->theWorld = world;
    stage.redraw();
    InputState s;
    s.screenX = stage.canvas->WindowLeft() + c.fromLeft;
    s.screenY = stage.canvas->WindowTop() + c.fromTop;
    HeldInput input(s);

    // A hover over the box first, so that leaving it shows.
    stage.canvas->deliverMouseMove(50, 50);
    ASSERT_EQ(stage.canvas->eventOver->sp.get(), box.get());
    stage.canvas->deliverMouseMove(c.x, c.y);
    EXPECT_FALSE(stage.canvas->eventOver->sp);
    EXPECT_EQ(stage.canvas->eventOver->winCorrx, c.x);
    EXPECT_EQ(stage.canvas->eventOver->winCorry, c.y);
    EXPECT_EQ(log.count("box.leave"), 1u);

    log.clear();
    EXPECT_FALSE(stage.canvas->deliverMouseDown(c.x, c.y)) << "offered to the roots, which refuse";
    EXPECT_FALSE(stage.canvas->eventClic->sp);
    EXPECT_EQ(stage.canvas->eventClic->winCorrx, c.x);
    EXPECT_EQ(stage.canvas->eventClic->winCorry, c.y);
    EXPECT_EQ(log.presses(), std::vector<String>{"world.down"});
    stage.canvas->deliverMouseUp(c.x, c.y);

    // A position inside the window keeps its plain correction.
    EXPECT_TRUE(stage.canvas->deliverMouseDown(50, 60));
    EXPECT_EQ(stage.canvas->eventClic->winCorrx, 50 - c.fromLeft);
    EXPECT_EQ(stage.canvas->eventClic->winCorry, 60 - c.fromTop);
    stage.canvas->deliverMouseUp(50, 60);
  }
}
