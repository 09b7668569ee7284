// The event record: multiple clicks, stillness, targets, copies and the world conversion.
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "canvasSupport.h"
#include "support/testSupport.h"

using namespace canvasTest;
using testSupport::ManualClock;

namespace {
// A stage whose whole page is one box that takes every press.
struct ClickStage : public Stage {
  // Both sprites get the address of the same log, so a test reads what they record, in order, from
  // one list.
  ClickStage() {
    world = make<Root>("world", &log);
    box = make<Box>("box", &log, 0, 0, 200, 150);
    world->setSpriteVisible(box);
    canvas->theWorld = world;
    redraw();
  }
  Log log;
  Ref<Root> world;
  Ref<Box> box;
};
}  // namespace

TEST(EventRecord, PressesCountAsAMultipleClickWithinTheDelay) {
  struct Case {
    double gap;
    Integer count;
  };
  // The gaps are in microseconds and the limit is inclusive: a second press 333000 after the first
  // counts as 1, while 333001 starts again at 0.
  for (Case c : {Case{333000, 1}, Case{333001, 0}, Case{1, 1}, Case{10e6, 0}}) {
    // A fresh stage for each case keeps the press series of one case from running into the next.
    ClickStage stage;
    ManualClock clock(5e6);
    stage.click(50, 50);
    EXPECT_EQ(stage.canvas->eventClic->multipleClick, 0);
    clock.set(5e6 + c.gap);
    stage.canvas->deliverMouseDown(50, 50);
    EXPECT_EQ(stage.canvas->eventClic->multipleClick, c.count) << c.gap;
    stage.canvas->deliverMouseUp(50, 50);
  }
}

TEST(EventRecord, FourQuickPressesCountZeroOneTwoZeroAndReleasesFollowTheCount) {
  ClickStage stage;
  ManualClock clock(1e6);
  std::vector<Integer> counts;
  for (int i = 0; i < 4; ++i) {
    // Presses come 100000 apart, well inside the delay, so the fall back to 0 at the fourth comes
    // from the length of the series and not from time.
    clock.set(1e6 + i * 100000);
    stage.canvas->deliverMouseDown(60, 60);
    counts.push_back(stage.canvas->eventClic->multipleClick);
    stage.canvas->deliverMouseUp(60, 60);
  }
  EXPECT_EQ(counts, (std::vector<Integer>{0, 1, 2, 0}));
  std::vector<String> releases;
  for (const String& s : stage.log.calls)
    if (s == "box.up" || s == "box.double" || s == "box.triple") releases.push_back(s);
  // A release logs box.up first and then the multiple click, if there is one: count 0 gives up, 1
  // gives up and double, 2 gives up and triple, and the fourth press gives a plain up again.
  EXPECT_EQ(releases,
            (std::vector<String>{"box.up", "box.up", "box.double", "box.up", "box.triple", "box.up"}));
}

TEST(EventRecord, ASecondPressTooFarAwayCancelsTheDoubleClickAtTheFirstDragOrRelease) {
  struct Case {
    Integer dx, dy;
    bool dragFirst;
    Integer finalCount;
  };
  // Each axis is measured on its own, in either direction: 3 is accepted and 4 or -4 is not. The
  // pair 3, 3 still passes although its straight distance is about 4.2.
  for (Case c : {Case{3, 0, false, 1}, Case{0, 3, true, 1}, Case{4, 0, false, 0}, Case{0, 4, true, 0},
                 Case{-4, 0, false, 0}, Case{3, 3, false, 1}}) {
    ClickStage stage;
    ManualClock clock(2e6);
    stage.click(50, 50);
    clock.set(2e6 + 1000);
    stage.canvas->deliverMouseDown(50 + c.dx, 50 + c.dy);
    // The time is decided at the press: the count is 1 until the distance is looked at.
    EXPECT_EQ(stage.canvas->eventClic->multipleClick, 1);
    if (c.dragFirst) {
      // The move goes to the very point of the second press, so what is measured is the distance
      // from the first press, not the length of the drag.
      stage.canvas->deliverMouseMove(50 + c.dx, 50 + c.dy);
      EXPECT_EQ(stage.canvas->eventClic->multipleClick, c.finalCount);
      EXPECT_EQ(stage.canvas->eventClic->toleranceForDblClick, c.finalCount == 1);
    }
    stage.log.clear();
    stage.canvas->deliverMouseUp(50 + c.dx, 50 + c.dy);
    EXPECT_EQ(stage.canvas->eventClic->multipleClick, c.finalCount) << c.dx << "," << c.dy;
    // The final count is 0 or 1 here, so it also serves as the number of double clicks expected in
    // the log.
    EXPECT_EQ(stage.log.count("box.double"), size_t(c.finalCount)) << c.dx << "," << c.dy;
  }
}

TEST(EventRecord, APressNobodyTakesStartsANewSeries) {
  ClickStage stage;
  ManualClock clock(3e6);
  stage.click(50, 50);
  stage.box->takesPress = false;
  clock.set(3e6 + 1000);
  EXPECT_FALSE(stage.canvas->deliverMouseDown(50, 50));
  // A refused press leaves the time at zero, so the accepted press 2000 after the first click
  // counts as 0 despite being within the delay.
  EXPECT_EQ(stage.canvas->eventClic->chrono, 0);
  stage.canvas->deliverMouseUp(50, 50);
  stage.box->takesPress = true;
  clock.set(3e6 + 2000);
  stage.canvas->deliverMouseDown(50, 50);
  EXPECT_EQ(stage.canvas->eventClic->multipleClick, 0);
  stage.canvas->deliverMouseUp(50, 50);
}

TEST(EventRecord, TheFirstPressAfterTheClockStartsIsASingleClick) {
  ClickStage stage;
  // The time 1000 is less than 333000 away from zero, so a zero press time must mean no earlier
  // press, not a press at time zero.
  ManualClock clock(1000);  // only a millisecond after the clock's start
  stage.canvas->deliverMouseDown(50, 50);
  EXPECT_EQ(stage.canvas->eventClic->multipleClick, 0);
  stage.canvas->deliverMouseUp(50, 50);
}

TEST(EventRecord, StillnessDuringAGesture) {
  ClickStage stage;
  // Both records are fetched once and read throughout the gesture, which works only while the
  // canvas updates them in place.
  Ref<uiEvent> click = stage.canvas->eventClic, over = stage.canvas->eventOver;
  stage.canvas->deliverMouseDown(40, 40);
  stage.canvas->deliverMouseMove(45, 40);
  EXPECT_FALSE(over->still);
  // Repeating the position with the button down marks both records still; the one-pixel move to 46
  // clears the mark again.
  stage.canvas->deliverMouseMove(45, 40);
  EXPECT_TRUE(over->still);
  EXPECT_TRUE(click->still);
  EXPECT_EQ(over->multipleClick, 0);
  EXPECT_EQ(over->privOldMx, 45);
  stage.canvas->deliverMouseMove(46, 40);
  EXPECT_FALSE(over->still);
  stage.canvas->deliverMouseUp(46, 40);
  // A plain hover never marks the record still.
  stage.canvas->deliverMouseMove(46, 40);
  stage.canvas->deliverMouseMove(46, 40);
  EXPECT_FALSE(over->still);
}

TEST(EventRecord, TargetsCopiesAndTheSnapOfARecordWithoutCanvas) {
  Stage stage;
  auto s = make<uiSprite>(), tool = make<uiSprite>();
  auto ev = make<uiEvent>(stage.canvas, "OVER");
  // Without a second argument the target falls back to the sprite. With both, sp keeps the sprite
  // and target takes the tool; with neither, the record is marked bad.
  ev->snapTargets(s, nullptr);
  EXPECT_EQ(ev->target, s);
  EXPECT_FALSE(ev->isBAD);
  ev->snapTargets(nullptr, nullptr);
  EXPECT_TRUE(ev->isBAD);
  ev->snapTargets(s, tool);
  EXPECT_EQ(ev->sp, s);
  EXPECT_EQ(ev->target, tool);

  auto copy = make<uiEvent>(stage.canvas, "CLIC");
  copy->multipleClick = 2;
  ev->mousex = 7;
  ev->chrono = 99;
  ev->multipleClick = 1;
  // The copy takes position, time and target but keeps its own kind and click count, so CLIC and 2
  // survive a source holding OVER and 1.
  copy->becomes(ev);
  EXPECT_EQ(copy->kind, "CLIC");
  EXPECT_EQ(copy->multipleClick, 2);
  EXPECT_EQ(copy->mousex, 7);
  EXPECT_EQ(copy->chrono, 99);
  EXPECT_EQ(copy->target, tool);

  auto orphan = make<uiEvent>();
  // The canvas passed to snap does not stand in for the one the record was made without, so the
  // call throws.
  EXPECT_THROW(orphan->snap(stage.canvas, 1, 1), NilObjectException);
}

TEST(EventRecord, ModifiersAndTheSpaceBarAreReadAtTheSnap) {
  ClickStage stage;
  HeldInput input;
  InputState s;
  s.shift = true;
  s.control = true;
  s.space = true;
  // The held keys must be set before the press, since the record reads them at that moment.
  input.set(s);
  stage.canvas->deliverMouseDown(30, 30, true);
  Ref<uiEvent> click = stage.canvas->eventClic;
  EXPECT_TRUE(click->shiftDown);
  EXPECT_TRUE(click->controlDown);
  EXPECT_TRUE(click->spacebarDown);
  EXPECT_FALSE(click->commandDown);
  EXPECT_TRUE(click->rightMouse);
  EXPECT_TRUE(click->mousedown);
  input.set(InputState());
  stage.canvas->deliverMouseUp(30, 30);
  EXPECT_FALSE(stage.canvas->eventOver->mousedown);
  EXPECT_FALSE(stage.canvas->eventOver->shiftDown);
  EXPECT_FALSE(stage.canvas->eventOver->rightMouse);
}

TEST(EventRecord, MouseToWorldAndBack) {
  Stage stage;
  auto ev = make<uiEvent>(stage.canvas, "DRAW");
  ev->snap(stage.canvas, 300, 250);
  auto ctx = make<bGContext>();
  ctx->sx = 100;
  ctx->sy = 50;
  ctx->z = 2;
  // The offset is taken off before dividing by the zoom: (300 - 100) / 2 = 100 and (250 - 50) / 2
  // = 100.
  ui::mouse2world(ev, ctx);
  EXPECT_EQ(ev->mousex, 100);
  EXPECT_EQ(ev->mousey, 100);
  // The snapped position outlives the conversion, so the original 300, 250 can be restored without
  // the context.
  ev->priv2Mouse();
  EXPECT_EQ(ev->mousex, 300);
  EXPECT_EQ(ev->mousey, 250);
  ui::mouse2world(ev, nullptr);
  EXPECT_EQ(ev->mousex, 300);
  auto pt = make<bPoint>(300, 250);
  ui::mouse2world(pt, ctx);
  EXPECT_EQ(pt->x, 100);
  EXPECT_EQ(pt->y, 100);
}
