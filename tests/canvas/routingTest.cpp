// Mouse routing: the finder, tools, the roots, drags and their repeat, releases, hovering and the wheel.
#include <gtest/gtest.h>

#include "canvasSupport.h"
#include "foundation/trace.h"
#include "platform/ListBox.h"
#include "support/testSupport.h"
#include "support/timeGrowth.h"

using namespace canvasTest;
using testSupport::ManualClock;
using testSupport::Restore;

namespace {
// A page with one box, a tool, a chrome layer and a dialog that can be shown.
struct PageStage : public Stage {
  PageStage() {
    world = make<Root>("world", &log);
    chrome = make<Root>("interface", &log);
    box = make<Box>("box", &log, 50, 50, 40, 40);
    tool = make<Box>("tool", &log, 0, 0, 0, 0);
    dialog = make<Box>("dialog", &log, 150, 10, 40, 40);
    popup = make<Box>("popup", &log, 150, 100, 40, 40);
    world->setSpriteVisible(box);
    // The tool has no area, so the pointer cannot find it; it is reached only through the world's
    // currentTool.
    world->currentTool = tool;
    canvas->theWorld = world;
    canvas->theInterface = chrome;
    // Sprites are found through the finder picture, so it has to be drawn before the first event.
    // The log is emptied afterwards, so that each test starts with no calls in it.
    redraw();
    log.clear();
  }
  Log log;
  Ref<Root> world, chrome;
  Ref<Box> box, tool, dialog, popup;
};
}  // namespace

TEST(Routing, APressOnEmptyPageGoesToTheCurrentTool) {
  PageStage s;
  // (10, 10) lies outside the box, which covers 50 to 89 both ways. No sprite is named, yet the
  // tool becomes the target.
  EXPECT_TRUE(s.click(10, 10));
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"tool.down", "tool.up"}));
  EXPECT_FALSE(s.canvas->eventClic->sp);
  EXPECT_EQ(s.canvas->eventClic->target, s.tool);
}

TEST(Routing, APressOnASpriteThatDefersGoesToTheToolAndStillNamesTheSprite) {
  PageStage s;
  s.box->toolSheep = true;
  s.canvas->deliverMouseDown(60, 60);
  EXPECT_EQ(s.canvas->eventClic->sp, s.box);
  EXPECT_EQ(s.canvas->eventClic->target, s.tool);
  s.canvas->deliverMouseUp(60, 60);
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"tool.down", "tool.up"}));
}

TEST(Routing, WithADialogShownTheRootsAreOfferedThePressAndTheTakerGetsDragsButNoRelease) {
  PageStage s;
  s.canvas->showDialog(s.dialog);
  s.canvas->showPopup(s.popup);
  s.dialog->takesPress = false;
  s.popup->takesPress = false;
  // Showing the two sprites is not enough: a redraw brings the finder picture up to date, and what
  // it logs is dropped.
  s.redraw();
  s.log.clear();
  // Nobody takes it: each root in turn, front first, and the canvas says no.
  EXPECT_FALSE(s.canvas->deliverMouseDown(10, 10));
  // The tool is missing from the list although it is still the world's current tool, because a
  // shown dialog keeps presses from it.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"popup.down", "dialog.down", "interface.down", "world.down"}));
  s.canvas->deliverMouseUp(10, 10);
  s.log.clear();
  s.chrome->takesPress = true;
  EXPECT_TRUE(s.canvas->deliverMouseDown(10, 10));
  EXPECT_EQ(s.canvas->eventClic->target, s.chrome);
  s.canvas->deliverMouseMove(12, 10);
  s.canvas->deliverMouseMove(14, 10);
  s.canvas->deliverMouseUp(14, 10);
  // The world is no longer asked once the interface has accepted, and the two moves arrive as two
  // drags. The release leaves no entry.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"popup.down", "dialog.down", "interface.down", "interface.drag",
                                              "interface.drag"}));
  // The sprite of the dialog itself is found as usual; the tool never takes a press meanwhile.
  s.log.clear();
  s.dialog->takesPress = true;
  s.click(160, 20);
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"dialog.down", "dialog.up"}));
  s.log.clear();
  // This flag would normally hand the press to the tool, as an earlier test shows; with the dialog
  // up, the box gets it itself.
  s.box->toolSheep = true;
  s.click(60, 60);
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"box.down", "box.up"}));
}

TEST(Routing, TheFirstColumnAndRowNeverFindASprite) {
  PageStage s;
  auto everywhere = make<Box>("all", &s.log, 0, 0, 200, 150);
  s.world->setSpriteVisible(2, everywhere);
  s.world->currentTool = nullptr;
  s.redraw();
  // The corner pixel does carry the sprite's colour, so the misses below come from the lookup and
  // not from a gap in the picture.
  EXPECT_EQ(s.finderPixel(0, 0), everywhere->activeColor(false));
  // The points cover column 0, row 0, their corner, a negative position, and the first column and
  // row past a 200 by 150 sprite, whose last pixel is (199, 149).
  for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {0, 0}, {-5, 10}, {200, 10}, {10, 150}})
    EXPECT_FALSE(s.canvas->locateInFinder(x, y)) << x << "," << y;
  EXPECT_EQ(s.canvas->locateInFinder(1, 1), everywhere);
  s.log.clear();
  EXPECT_FALSE(s.canvas->deliverMouseDown(0, 10));
  s.canvas->deliverMouseUp(0, 10);
  // With neither a sprite nor a tool to take it, the press is offered to the interface and then to
  // the world.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"interface.down", "world.down"}));
}

TEST(Routing, AnObjectInTheFinderThatIsNotASpriteIsIgnoredWithATrace) {
  PageStage s;
  auto list = make<ListBox>();
  // Traces go to this list for the length of the test, so they can be counted and read as rows.
  Restore<Ref<ListBox>> keep(trace::putplace, list);
  trace::PUTTRACEOFF = false;
  // It has an active colour, which is enough to be painted into the finder, but it does not derive
  // from a sprite.
  struct Stranger : public Object, public CLKIDactivable {
    Color activeColor(bool) override { return Color(0x123456); }
  };
  auto stranger = make<Stranger>();
  s.canvas->BFG->setFindColor(stranger);
  // Painted straight into the finder, with no redraw before the lookup that might paint over it.
  // (8, 8) is inside the patch.
  s.canvas->BFG->fillRect(5, 5, 10, 10, 0, false);
  EXPECT_FALSE(s.canvas->locateInFinder(8, 8));
  ASSERT_EQ(list->RowCount(), 3);
  EXPECT_EQ(list->List(0), "<<<!!!>>>");
}

TEST(Routing, ASpriteThatRefusesAPressGetsNoDragsOrRelease) {
  PageStage s;
  s.box->takesPress = false;
  EXPECT_FALSE(s.canvas->deliverMouseDown(60, 60));
  s.canvas->deliverMouseMove(61, 61);
  s.canvas->dragRepeatTick();
  s.canvas->deliverMouseUp(61, 61);
  // The move stays inside the box, yet not even a hover call is logged while the refused press is
  // held.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"box.down"}));
  EXPECT_TRUE(s.canvas->eventOver->isBAD);
}

TEST(Routing, ATakenPressGetsEveryDragThenOnlyTheRelease) {
  PageStage s;
  // Without this the box would not have been entered before the press, and the release would have
  // nothing to leave.
  s.canvas->deliverMouseMove(60, 60);  // hovering first
  s.canvas->deliverMouseDown(60, 60);
  s.canvas->deliverMouseMove(62, 60);
  s.canvas->deliverMouseMove(64, 60);
  s.log.clear();
  s.canvas->deliverMouseUp(64, 60);
  // No extra drag at the release; then the sprite under the pointer is left and entered again.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"box.up", "box.leave", "box.enter"}));
  EXPECT_TRUE(s.canvas->eventClic->isBAD);
  EXPECT_FALSE(s.canvas->wasClicked);
  EXPECT_FALSE(s.canvas->duringDragging);
}

TEST(Routing, AHeldButtonAtRestKeepsSendingDragsAtTheSteadyRate) {
  PageStage s;
  // The clock counts in microseconds, so tickAt multiplies its milliseconds by 1000. Ticks are
  // sent by hand, which makes every count below exact.
  ManualClock clock(50e6);
  s.canvas->deliverMouseDown(60, 60);
  EXPECT_TRUE(s.canvas->dragRepeatRunning());
  double t = 50e6;
  auto tickAt = [&](double ms) {
    t = 50e6 + ms * 1000;
    clock.set(t);
    s.canvas->dragRepeatTick();
  };
  // The timer may tick early or late; a drag goes out once a whole period has passed since the last.
  tickAt(10);
  EXPECT_EQ(s.box->drags, 0);
  tickAt(20);
  EXPECT_EQ(s.box->drags, 1);
  tickAt(30);
  EXPECT_EQ(s.box->drags, 1);
  // Nine ticks, at 40, 60 and so on to 200, each a full period after the last drag: 1 + 9 = 10.
  for (int ms = 40; ms <= 200; ms += 20) tickAt(ms);
  EXPECT_EQ(s.box->drags, 10);
  // The repeated drags are still ones.
  EXPECT_TRUE(s.canvas->eventOver->still);
  EXPECT_EQ(s.canvas->eventOver->privMx, 60);
  // A real move restarts the period and moves the repeated position.
  tickAt(205);
  s.canvas->deliverMouseMove(70, 65);
  EXPECT_EQ(s.box->drags, 11);
  tickAt(220);
  EXPECT_EQ(s.box->drags, 11);
  tickAt(225);
  EXPECT_EQ(s.box->drags, 12);
  EXPECT_EQ(s.canvas->eventOver->privMx, 70);
  EXPECT_EQ(s.canvas->eventOver->privMy, 65);
  s.canvas->deliverMouseUp(70, 65);
  EXPECT_FALSE(s.canvas->dragRepeatRunning());
  // The release stopped the repeat, so a tick long after the period has passed leaves the count at
  // 12.
  tickAt(400);
  EXPECT_EQ(s.box->drags, 12);
}

TEST(Routing, ANewPressWithoutTheOldReleaseReleasesTheOldOneFirst) {
  PageStage s;
  s.canvas->deliverMouseDown(60, 60);
  s.log.clear();
  s.canvas->deliverMouseDown(10, 10);
  // Other calls may fall between the two, so only the first and last are fixed; the size is
  // checked first because both are read directly.
  ASSERT_GE(s.log.calls.size(), 2u);
  EXPECT_EQ(s.log.calls[0], "box.up");
  EXPECT_EQ(s.log.calls.back(), "tool.down");
  s.canvas->deliverMouseUp(10, 10);
}

TEST(Routing, APressHandedStraightToASprite) {
  PageStage s;
  // The popup was never shown and (10, 10) is outside its rectangle, so the target can only come
  // from the argument, not from the finder.
  s.canvas->mouseDownPopup(10, 10, s.popup);
  EXPECT_EQ(s.canvas->eventClic->target, s.popup);
  EXPECT_EQ(s.canvas->wasClicked, s.popup);
  // The press came from a sprite's own handling, so its drags are the canvas's own calls here.
  s.canvas->mouseDragInternal(11, 10);
  s.canvas->mouseUpInternal(11, 10);
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"popup.down", "popup.drag", "popup.up"}));
}

TEST(Routing, HoveringEntersMovesAndLeaves) {
  PageStage s;
  // Without a tool nothing stands in on the empty page, so moves to (10, 10) log nothing except
  // the box being left.
  s.world->currentTool = nullptr;
  s.canvas->deliverMouseMove(10, 10);
  s.canvas->deliverMouseMove(60, 60);
  s.canvas->deliverMouseMove(61, 60);
  s.canvas->deliverMouseMove(10, 10);
  s.canvas->deliverMouseMove(60, 60);
  s.canvas->deliverMouseExit();
  // The first move onto the box sends only an enter; a move is sent when the pointer was already
  // there. The final leave comes from the pointer exiting the canvas, which also clears the
  // hovered sprite.
  EXPECT_EQ(s.log.calls,
            (std::vector<String>{"box.enter", "box.move", "box.leave", "box.enter", "box.leave"}));
  EXPECT_FALSE(s.canvas->eventOver->sp);
}

TEST(Routing, AToolStandsInForHoveringOnEmptySpaceAndOverDeferringSprites) {
  PageStage s;
  s.box->toolSheep = true;
  s.canvas->deliverMouseMove(10, 10);
  s.canvas->deliverMouseMove(12, 10);
  s.canvas->deliverMouseMove(60, 60);
  s.canvas->deliverMouseMove(10, 10);
  // At each crossing the tool is told before the box: tool.enter precedes box.enter, and
  // tool.leave precedes box.leave. The last tool.enter shows it standing in again on the empty
  // page.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"tool.move", "tool.move", "tool.enter", "box.enter",
                                              "tool.leave", "box.leave", "tool.enter"}));
}

TEST(Routing, TheWheelGoesToTheSpriteUnderThePointerElseToTheWorld) {
  PageStage s;
  EXPECT_TRUE(s.canvas->deliverMouseWheel(60, 60, 0, 1));
  // The box is asked first and declines, so the wheel passes on to the world; once takesWheel is
  // set, the world hears nothing.
  EXPECT_EQ(s.log.calls, (std::vector<String>{"box.wheel", "world.wheel"}));
  s.log.clear();
  s.box->takesWheel = true;
  EXPECT_TRUE(s.canvas->deliverMouseWheel(60, 60, 0, -1));
  EXPECT_EQ(s.log.calls, (std::vector<String>{"box.wheel"}));
  s.log.clear();
  EXPECT_TRUE(s.canvas->deliverMouseWheel(10, 10, 0, 1));
  EXPECT_EQ(s.log.calls, (std::vector<String>{"world.wheel"}));
  s.log.clear();
  // Set by hand so that losing focus has something to clear. The wheel afterwards goes to the
  // world even though (60, 60) is over the box and the box would still take it.
  s.canvas->theRollOver = s.popup;
  s.canvas->deliverFocus(false);
  EXPECT_TRUE(s.canvas->deliverMouseWheel(60, 60, 0, 1));
  EXPECT_EQ(s.log.calls, (std::vector<String>{"world.wheel"}));
  EXPECT_FALSE(s.canvas->theRollOver);
}

TEST(Routing, AHitTestCostsTheSameHoweverManySpritesThePageHolds) {
  Stage stage(400, 300);
  Log log;
  auto world = make<Root>("world", &log);
  stage.canvas->theWorld = world;
  std::vector<std::pair<Integer, Integer>> points;
  // x runs from 1 to 398 and y from 1 to 298, so the points stay inside the 400 by 300 stage and
  // off the first column and row, where nothing is ever found. For i = 11 the point is (10, 108).
  for (Integer i = 0; i < 20000; ++i) points.push_back({1 + (i * 37) % 398, 1 + (i * 91) % 298});
  std::vector<Ref<Box>> boxes;
  auto prepare = [&](int n) {
    // The last round's sprites go first, so that every round's page holds exactly n of them.
    world->setSpriteVisible(nullptr);
    boxes.clear();
    stage.redraw();
    auto list = make<uiList>();
    for (int i = 0; i < n; ++i) {
      // The offsets stop at 379 and 279, so a 20 by 20 box ends at 398 and 298 at the latest and
      // is never cut off. Later boxes overlap earlier ones.
      boxes.push_back(make<Box>("b", &log, (i * 13) % 380, (i * 7) % 280, 20, 20));
      list->addBlindly(boxes.back());
    }
    world->setSpriteVisible(list);
    stage.redraw();
  };
  Integer found = 0, drawn = 0;
  auto draws = [&] {
    Integer sum = 0;
    for (const auto& b : boxes) sum += b->draws;
    return sum;
  };
  // The size is ignored: the same 20000 points are tested whatever n is, so any growth in time
  // must come from the page. Draws are compared before and after, which leaves out those made by
  // the redraws in prepare.
  auto job = [&](int) {
    const Integer before = draws();
    for (auto [x, y] : points) found += stage.canvas->locateInFinder(x, y) ? 1 : 0;
    drawn += draws() - before;
  };
  EXPECT_TRUE(testSupport::growsLessThan(2.0, job, 250, prepare));
  // Guards against a run in which every point misses, which would say nothing about finding
  // sprites.
  EXPECT_GT(found, 0);
  // A hit test reads the finder picture: it draws no sprite.
  EXPECT_EQ(drawn, 0);
}
