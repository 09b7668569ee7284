// The window canvas: pictures and paints, redraw requests and frames, the roots, the finder, cursors,
// the live style, projector mode, sleep, teardown and high-density screens.
#include <gtest/gtest.h>

#include "canvas/ui.h"
#include "canvas/winMisc.h"
#include "canvasSupport.h"
#include "editing/uiEditUtils.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/someParams.h"
#include "foundation/textStyle.h"
#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/ListBox.h"
#include "platform/testing/platformTesting.h"
#include "support/scaledChild.h"
#include "support/testSupport.h"
#include "text/paragStyle.h"

using namespace canvasTest;
using testSupport::ManualClock;
using testSupport::Restore;

namespace {
// A stage with one box in each root, nested so that one point lies in all of them.
struct RootsStage : public Stage {
  // The boxes are nested so that single points tell the roots apart. (100, 75) lies in worldBox,
  // chromeBox, dialog and popup at once, while the tip spans y 10 to 50 and so straddles the top
  // edges of chromeBox and dialog.
  RootsStage() {
    world = make<Root>("world", &log);
    chrome = make<Root>("interface", &log);
    worldBox = make<Box>("worldBox", &log, 0, 0, 200, 150, Color(0xFF0000));
    chromeBox = make<Box>("chromeBox", &log, 20, 20, 160, 110, Color(0x00FF00));
    world->setSpriteVisible(worldBox);
    chrome->setSpriteVisible(chromeBox);
    // The last three are made but not handed to the canvas; a test that needs them shows them
    // itself.
    dialog = make<Box>("dialog", &log, 40, 40, 120, 70, Color(0x0000FF));
    tip = make<Box>("tip", &log, 60, 10, 80, 40, Color(0xFFFF00));
    popup = make<Box>("popup", &log, 80, 60, 40, 30, Color(0xFF00FF));
    // Setting the roots draws nothing. The pictures still hold the constructor's first paint until
    // a test calls redraw().
    canvas->theWorld = world;
    canvas->theInterface = chrome;
  }
  Log log;
  Ref<Root> world, chrome;
  Ref<Box> worldBox, chromeBox, dialog, tip, popup;
};
}  // namespace

TEST(Canvas, APaintAfterAResizeRedrawsAndAPlainPaintOnlyCopies) {
  Log log;
  Stage stage(200, 150);
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 30, 30, Color(0x112233));
  world->setSpriteVisible(box);
  Ref<uiCanvas> c = stage.canvas;
  // The one redraw counted here is the first paint made by the Stage constructor, when the canvas
  // had no root yet.
  EXPECT_EQ(c->countOfRedraws, 1);
  ASSERT_TRUE(c->bufferView);
  EXPECT_EQ(c->bufferView->Width(), 200);
  EXPECT_EQ(c->bufferFinder->Height(), 150);
  c->theWorld = world;
  // The size is unchanged, so this paint copies the existing view: the count stays at 1 and the
  // box is not drawn, although its layer is now in place.
  c->deliverPaint();
  EXPECT_EQ(c->countOfRedraws, 1);
  EXPECT_EQ(box->draws, 0);
  // The pictures no longer fit the canvas after this, so the next paint remakes both at 320 by 240
  // and draws the sprites into them. That is the box's first draw.
  c->setBounds(0, 0, 320, 240);
  c->deliverPaint();
  EXPECT_EQ(c->countOfRedraws, 2);
  EXPECT_EQ(box->draws, 1);
  EXPECT_EQ(c->bufferView->Width(), 320);
  EXPECT_EQ(c->bufferFinder->Width(), 320);
  EXPECT_EQ(c->bufferFinder->Height(), 240);
  // The paint showed the view picture.
  EXPECT_EQ(c->ScreenPicture()->Graphics()->Pixel(20, 20), Color(0x112233));
  EXPECT_EQ(c->ScreenPicture()->Width(), 320);
}

TEST(Canvas, RedrawRequestsRedrawOnTheNextFramesAndAnIdleFrameDrawsNothing) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 30, 30);
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  // Returns the difference in the counter rather than its value, so the redraws of earlier steps
  // don't disturb a later expectation.
  auto redrawsOver = [&](int frames) {
    Integer before = stage.canvas->countOfRedraws;
    for (int i = 0; i < frames; ++i) stage.canvas->nextFrame();
    return stage.canvas->countOfRedraws - before;
  };
  EXPECT_EQ(redrawsOver(5), 0);
  EXPECT_EQ(box->draws, 0);
  EXPECT_EQ(box->frames, 5);  // frames still go to the sprites
  // A request for n covers the next frame and n more: 0 gives one redraw, 5 gives six. Ten frames
  // outlast the longest run, so nothing is left over for the next round.
  for (Integer n : {0, 1, 2, 5}) {
    stage.canvas->pleaseRedraw(n);
    EXPECT_EQ(redrawsOver(10), n + 1) << n;
  }
  // A sprite asking during its own frame is redrawn in the same tick.
  struct Animator : public uiSprite {
    // The request is made while the frame is running. If the canvas looked for requests before
    // calling the sprites, the first of the three frames below would draw nothing and the count
    // would be 2.
    void nextFrame(const Ref<uiEvent>& ev) override { mustRedraw(ev, 0); }
  };
  world->setSpriteVisible(0, make<Animator>());
  EXPECT_EQ(redrawsOver(3), 3);
}

TEST(Canvas, TheBeaconReArmsAfterEachFrameAndMeasuresIt) {
  Log log;
  Stage stage;
  // The clock counts microseconds and moves only when told to, which makes the measured times
  // exact. The beacon reports milliseconds.
  ManualClock clock(10e6);
  Ref<uiTimer> beacon = stage.canvas->beacon;
  ASSERT_TRUE(beacon);
  EXPECT_EQ(beacon->Period(), 50);
  EXPECT_TRUE(beacon->isRunning());
  struct Slow : public uiSprite {
    void nextFrame(const Ref<uiEvent>&) override {
      // Pushes the clock on by 120000 microseconds instead of waiting, so the frame appears to
      // last 120 ms.
      platformTesting::setMicroseconds(Microseconds() + 120000);
    }
  };
  auto world = make<Root>("world", &log);
  world->setSpriteVisible(make<Slow>());
  stage.canvas->theWorld = world;
  // The tick is called directly, so no event loop has to run and no real time has to pass.
  beacon->tick();
  EXPECT_NEAR(beacon->appTime, 120, 1e-6);
  EXPECT_TRUE(beacon->isRunning());
  EXPECT_EQ(beacon->mode(), Timer::ModeMultiple);
  // The next tick comes a period after the end of the slow frame.
  clock.set(Microseconds() + 50000);
  beacon->tick();
  EXPECT_NEAR(beacon->cycle, 170, 1e-6);
}

TEST(Canvas, ASleepingCanvasGetsNoFramesAndWakesOnInput) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  stage.canvas->theWorld = world;
  stage.canvas->sleep();
  EXPECT_TRUE(stage.canvas->havingBadDreams);
  EXPECT_FALSE(stage.canvas->beacon->isRunning());
  // Calls the frame directly, past the stopped beacon: the canvas itself must refuse it while
  // asleep.
  stage.canvas->nextFrame();
  EXPECT_EQ(log.count("world.frame"), 0u);
  // A sleep asked during a frame holds after it.
  struct Sleeper : public uiSprite {
    // The beacon is armed again after a frame, so a sleep asked from inside one could be undone by
    // that very step. The tick below checks that the beacon stays stopped.
    void nextFrame(const Ref<uiEvent>& ev) override { ev->stage.lock()->sleep(); }
  };
  stage.canvas->wake();
  EXPECT_TRUE(stage.canvas->beacon->isRunning());
  world->setSpriteVisible(make<Sleeper>());
  stage.canvas->beacon->tick();
  EXPECT_FALSE(stage.canvas->beacon->isRunning());
  // The sleeper is taken out so that it can't put the canvas back to sleep; from here the state
  // depends on the key and the press.
  world->setSpriteVisible(nullptr);
  EXPECT_TRUE(stage.canvas->deliverKey("a"));
  EXPECT_FALSE(stage.canvas->havingBadDreams);
  EXPECT_TRUE(stage.canvas->beacon->isRunning());
  stage.canvas->sleep();
  stage.canvas->deliverMouseDown(5, 5);
  stage.canvas->deliverMouseUp(5, 5);
  EXPECT_FALSE(stage.canvas->havingBadDreams);
  EXPECT_TRUE(stage.canvas->beacon->isRunning());
}

TEST(Canvas, RootsAreDrawnBackToFrontInBothPicturesAndTheTipIsNeverClickable) {
  RootsStage s;
  // The dialog and the pop-up go through their show methods, while the tip is assigned directly.
  // The redraw must come after all three, since it fills both pictures.
  s.canvas->showDialog(s.dialog);
  s.canvas->showPopup(s.popup);
  s.canvas->theRollOver = s.tip;
  s.redraw();
  struct Case {
    Integer x, y;
    Color view;
    Ref<Box> finder;
  };
  // Each case pairs the colour seen with the sprite found at that point. (45, 75) is in the dialog
  // but left of the pop-up, which starts at x 80; (65, 15) is above chromeBox, which starts at y
  // 20, so under the tip the finder holds worldBox.
  for (const Case& c :
       {Case{5, 5, Color(0xFF0000), s.worldBox}, Case{25, 25, Color(0x00FF00), s.chromeBox},
        Case{45, 75, Color(0x0000FF), s.dialog}, Case{100, 75, Color(0xFF00FF), s.popup},
        // The tip covers the dialog in the view only.
        Case{100, 45, Color(0xFFFF00), s.dialog}, Case{65, 15, Color(0xFFFF00), s.worldBox}}) {
    EXPECT_EQ(s.viewPixel(c.x, c.y), c.view) << c.x << "," << c.y;
    EXPECT_EQ(s.finderPixel(c.x, c.y), c.finder->activeColor(false)) << c.x << "," << c.y;
  }
  s.log.clear();
  // The point is where the tip covers the dialog, so the press must pass through the tip to what
  // lies under it.
  s.click(100, 45);
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"dialog.down", "dialog.up"}));
  // The press dropped the tip and asked for a redraw.
  EXPECT_FALSE(s.canvas->theRollOver);
  EXPECT_TRUE(s.canvas->redrawNeeded);
}

TEST(Canvas, ShowingAPopupEmptiesTheFinderAtOnce) {
  RootsStage s;
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(50, 50), s.chromeBox);
  s.canvas->showPopup(s.popup);
  // No redraw has run since the pop-up was shown. The chrome box found here a moment ago is gone
  // from the finder, and the pop-up isn't in it yet either, so a press in between can't hit a
  // sprite from the old picture.
  EXPECT_FALSE(s.canvas->locateInFinder(50, 50));
  EXPECT_FALSE(s.canvas->locateInFinder(100, 75));
  EXPECT_TRUE(s.canvas->redrawNeeded);
  s.log.clear();
  s.click(100, 75);
  // No sprite is found: the roots are offered the press.
  EXPECT_EQ(s.log.presses(), (std::vector<String>{"popup.down"}));
  s.canvas->showPopup(nullptr);
  EXPECT_FALSE(s.canvas->thePopup);
  s.redraw();
  EXPECT_EQ(s.canvas->locateInFinder(100, 75), s.chromeBox);
}

TEST(Canvas, ProjectorModeMapsTheViewAfterEveryFullRedrawOnly) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  world->setSpriteVisible(make<Box>("box", &log, 0, 0, 50, 50, Color(0x204060)));
  stage.canvas->theWorld = world;
  // Maps a channel value v to 255 - v, so 0x204060 becomes 0xDFBF9F and the white ground becomes
  // black.
  std::vector<Integer> invert(256);
  for (int i = 0; i < 256; ++i) invert[size_t(i)] = 255 - i;
  // The map and the flag are static and shared by the whole process, so they are changed through
  // Restore rather than by plain assignment.
  Restore<std::vector<Integer>> map(mathAndGraphics::hiContrastMap, invert);
  Restore<bool> projector(generalUtils::usedWithAProjector, true);
  stage.redraw();
  EXPECT_EQ(stage.viewPixel(10, 10), Color(0xDFBF9F));
  EXPECT_EQ(stage.viewPixel(100, 100), Color(0x000000));
  // The inversion undoes itself, so a second mapping during this paint would bring back 0x204060
  // and show up at once.
  stage.canvas->deliverPaint();
  EXPECT_EQ(stage.viewPixel(10, 10), Color(0xDFBF9F));  // not mapped twice
  EXPECT_EQ(stage.canvas->ScreenPicture()->Graphics()->Pixel(10, 10), Color(0xDFBF9F));
}

TEST(Canvas, TheFirstLiveStyleOfARedrawWins) {
  Stage stage;
  struct Reporter : public uiSprite {
    Integer size = 0;
    void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>&, const Ref<bGraphics>&) override {
      auto t = make<textStyle>();
      t->tSize = size;
      auto p = make<paragStyle>();
      p->dxLeft = size;
      // One number goes into both the text size and the left indent, so each live style can be
      // traced to the sprite that reported it.
      ev->stage.lock()->liveStyleUpdate(t, p);
    }
  };
  auto world = make<uiLayer>();
  auto first = make<Reporter>(), second = make<Reporter>();
  first->size = 31;
  second->size = 47;
  world->setSpriteVisible(0, first);
  world->setSpriteVisible(1, second);
  stage.canvas->theWorld = world;
  stage.redraw();
  ASSERT_TRUE(stage.canvas->liveStyleText);
  EXPECT_EQ(stage.canvas->liveStyleText->tSize, 31);
  EXPECT_EQ(stage.canvas->liveStyleParag->dxLeft, 31);
  // The rule holds within one redraw, not for good: the next redraw accepts a first report again,
  // and 12 replaces 31.
  first->size = 12;
  stage.redraw();
  EXPECT_EQ(stage.canvas->liveStyleText->tSize, 12);
  // The bag form, outside a redraw that already had its report.
  stage.canvas->liveStyleChecked = false;
  auto bag = make<someParams>();
  bag->setValue("size", Variant(Integer(20)));
  stage.canvas->liveStyleUpdate(bag);
  EXPECT_EQ(stage.canvas->liveStyleText->tSize, 20);
  bag->setValue("size", Variant(Integer(30)));
  stage.canvas->liveStyleUpdate(bag);
  EXPECT_EQ(stage.canvas->liveStyleText->tSize, 20);
}

TEST(Canvas, RefreshPassesItsFlagInverted) {
  Stage stage;
  // The canvas's flag and the platform's have opposite senses: false here arrives as a refresh
  // that erases.
  stage.canvas->refresh(false);
  EXPECT_TRUE(stage.canvas->LastRefreshErased());
  stage.canvas->refresh(true);
  EXPECT_FALSE(stage.canvas->LastRefreshErased());
  stage.canvas->refreshRect(1, 2, 3, 4, false);
  EXPECT_TRUE(stage.canvas->LastRefreshErased());
}

TEST(Canvas, TheCursorIsSetOnlyWhenItChangesAndOnlyWithTheFocus) {
  Stage stage;
  auto pic = Picture::create(16, 16);
  Ref<MouseCursor> finger = MouseCursor::create(pic, 1, 1), hand = MouseCursor::create(pic, 2, 2);
  stage.canvas->cursor(finger);
  EXPECT_EQ(stage.canvas->CurrentCursor(), finger);
  EXPECT_EQ(stage.canvas->lastCursor, finger);
  // This goes straight to the control and leaves lastCursor at finger. The next call compares with
  // lastCursor, sees no change and leaves the hand showing.
  stage.canvas->setMouseCursor(hand);  // behind the canvas's back: the same cursor is not set again
  stage.canvas->cursor(finger);
  EXPECT_EQ(stage.canvas->CurrentCursor(), hand);
  stage.canvas->noCursorChange = true;
  stage.canvas->cursor(hand);
  EXPECT_EQ(stage.canvas->lastCursor, finger);
  stage.canvas->noCursorChange = false;
  stage.canvas->deliverFocus(false);
  stage.canvas->cursor(hand);
  EXPECT_EQ(stage.canvas->lastCursor, finger);
  // The same call was ignored just above because the focus was gone; this flag lifts that
  // condition.
  stage.canvas->enableInBackground = true;
  stage.canvas->cursor(hand);
  EXPECT_EQ(stage.canvas->lastCursor, hand);
}

TEST(Canvas, AnUnfocusedCanvasNeitherAnimatesNorRedrawsButStillPaints) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 0, 0, 40, 40, Color(0x445566));
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  stage.redraw();
  stage.canvas->deliverFocus(false);
  EXPECT_FALSE(stage.canvas->iHaveTheFocus);
  log.clear();
  // A request made without the focus is held, not dropped. The frame below leaves it alone, and
  // the first frame after the focus returns carries it out, hence redraws + 1.
  stage.canvas->pleaseRedraw(0);
  Integer redraws = stage.canvas->countOfRedraws;
  stage.canvas->nextFrame();
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(stage.canvas->countOfRedraws, redraws);
  // Painting doesn't depend on the focus: the view left by the last redraw is still copied to the
  // screen.
  stage.canvas->deliverPaint();
  EXPECT_EQ(stage.canvas->ScreenPicture()->Graphics()->Pixel(5, 5), Color(0x445566));
  // Without the focus no sprite is found: presses go to the roots.
  stage.canvas->deliverMouseDown(5, 5);
  stage.canvas->deliverMouseUp(5, 5);
  EXPECT_EQ(log.presses(), (std::vector<String>{"world.down"}));
  stage.canvas->deliverFocus(true);
  stage.canvas->nextFrame();
  EXPECT_EQ(stage.canvas->countOfRedraws, redraws + 1);
  // With this flag the frames reach the sprites although the focus is lost again.
  stage.canvas->animateInBackground = true;
  stage.canvas->deliverFocus(false);
  log.clear();
  stage.canvas->nextFrame();
  EXPECT_EQ(log.count("box.frame"), 1u);
}

TEST(Canvas, APopupCanvasAnimatesOnlyWhileItsWindowShows) {
  Log log;
  Stage stage;
  stage.canvas->theWorld = make<Root>("world", &log);
  // Stage opens the canvas but doesn't show the window, so the first frame below is refused and
  // the log stays empty until Show().
  stage.canvas->IAmThePopup = true;
  stage.canvas->nextFrame();
  EXPECT_TRUE(log.calls.empty());
  stage.window->Show();
  stage.canvas->nextFrame();
  EXPECT_EQ(log.calls, (std::vector<String>{"world.frame"}));
  stage.window->Hide();
}

TEST(Canvas, TheSystemClipboardIsImportedOnceOnTheSecondFrameAfterActivation) {
  Stage stage;
  // The setting is a countdown in frames: the first frame lowers 2 to 1, the second imports, and
  // the third must not import again.
  Restore<Integer> check(generalUtils::OS9clipboardCheck, 2);
  // The clipboard is shared between tests, so the imports are compared with the number found at
  // the start.
  Integer before = uiEditUtils::theClipboard()->systemImports;
  stage.canvas->nextFrame();
  EXPECT_EQ(uiEditUtils::theClipboard()->systemImports, before);
  EXPECT_EQ(generalUtils::OS9clipboardCheck, 1);
  stage.canvas->nextFrame();
  EXPECT_EQ(uiEditUtils::theClipboard()->systemImports, before + 1);
  stage.canvas->nextFrame();
  EXPECT_EQ(uiEditUtils::theClipboard()->systemImports, before + 1);
}

TEST(Canvas, DebugFlagsShowTheFinder) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 0, 0, 40, 40, Color(0x445566));
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  stage.redraw();
  // The first flag paints the finder on the screen and the second holds back the view, so the
  // pixel shows the box's find colour instead of its own.
  Restore<bool> a(ui::DEBUG_PAINT_FINDER, true), b(ui::DEBUG_DONTPAINT_BUFFER, true);
  stage.canvas->deliverPaint();
  EXPECT_EQ(stage.canvas->ScreenPicture()->Graphics()->Pixel(5, 5), box->activeColor(false));
  ui::DEBUG_DONTPAINT_BUFFER = false;
  stage.canvas->deliverPaint();
  // The view is drawn over the finder with white see-through.
  EXPECT_EQ(stage.canvas->ScreenPicture()->Graphics()->Pixel(5, 5), Color(0x445566));
}

TEST(Canvas, RemoteDrawsSnapshotsTheShadeAndTheModifiedMark) {
  Log log;
  Stage stage;
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 0, 0, 40, 40, Color(0x445566));
  world->setSpriteVisible(box);
  stage.canvas->theWorld = world;
  // A remote draw redraws and shows the result at once, with neither a frame nor a paint
  // delivered.
  stage.canvas->drawRemote();
  EXPECT_EQ(box->draws, 1);
  EXPECT_EQ(stage.canvas->ScreenPicture()->Graphics()->Pixel(5, 5), Color(0x445566));
  auto copy = Picture::create(200, 150);
  // Copies just the 20 by 20 corner. (30, 30) lies inside the 40 by 40 box but outside that
  // corner, so it stays white as in a new picture.
  stage.canvas->drawSnapShot(copy->Graphics(), 0, 0, 20, 20);
  EXPECT_EQ(copy->Graphics()->Pixel(5, 5), Color(0x445566));
  EXPECT_EQ(copy->Graphics()->Pixel(30, 30), Color(0xFFFFFF));
  // On a black ground the result is the shade's share alone: 60 % of 255 is 153, with 3 allowed
  // for rounding.
  auto shaded = Picture::create(20, 20);
  shaded->Graphics()->setForeColor(Color(0x000000));
  shaded->Graphics()->FillRect(0, 0, 20, 20);
  stage.canvas->paintTheShade(shaded->Graphics());
  Color c = shaded->Graphics()->Pixel(10, 10);
  EXPECT_NEAR(c.Red(), 153, 3);  // white at 60 %
  winMisc::MarkAsModified(stage.window, true);
  EXPECT_TRUE(stage.window->Modified());
  winMisc::MarkAsModified(stage.window, false);
  EXPECT_FALSE(stage.window->Modified());
  stage.window->setTitle("Devoirs");
  EXPECT_EQ(stage.window->Title(), "Devoirs");
}

TEST(Canvas, TearingDownStopsEverythingAndNoEventReachesASpriteOfAClosedWindow) {
  Log log;
  // Held by pointer so that the stage can be destroyed in the middle of the test, while c keeps
  // the canvas alive for the checks that follow.
  auto stage = std::make_unique<Stage>();
  Ref<uiCanvas> c = stage->canvas;
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 0, 0, 200, 150);
  world->setSpriteVisible(box);
  c->theWorld = world;
  stage->redraw();
  stage->window->Show();
  // The button is left down on purpose: the window must close in the middle of a press, with the
  // drag repeat running.
  ASSERT_TRUE(c->deliverMouseDown(20, 20));
  EXPECT_TRUE(c->dragRepeatRunning());
  stage->window->Close();
  EXPECT_TRUE(c->Closed());
  EXPECT_FALSE(c->dragRepeatRunning());
  EXPECT_FALSE(c->beacon->isRunning());
  log.clear();
  c->wake();  // a dialog ending after the close must not restart the frames
  EXPECT_FALSE(c->beacon->isRunning());
  // From here the input, redraw and frame entry points are called on the closed canvas, which
  // still holds its world. An empty log shows that they stop before the sprites.
  c->deliverMouseMove(30, 30);
  c->deliverMouseUp(30, 30);
  EXPECT_FALSE(c->deliverMouseDown(20, 20));
  c->deliverKey("a");
  c->deliverMouseWheel(20, 20, 0, 1);
  c->pleaseRedraw(0);
  c->nextFrame();
  c->dragRepeatTick();
  EXPECT_TRUE(log.calls.empty());

  // Closing stopped the timers but kept the objects; this second step releases them. The null
  // checks cover each reference through which the canvas could keep sprites or pictures alive.
  c->cleanUpAfterClose();
  EXPECT_FALSE(c->beacon);
  EXPECT_FALSE(c->BFG);
  EXPECT_FALSE(c->BVG);
  EXPECT_FALSE(c->bufferFinder);
  EXPECT_FALSE(c->bufferView);
  EXPECT_FALSE(c->eventClic);
  EXPECT_FALSE(c->eventDraw);
  EXPECT_FALSE(c->eventOver);
  EXPECT_FALSE(c->wasOverThis);
  EXPECT_FALSE(c->theWorld);
  EXPECT_FALSE(c->theInterface);
  EXPECT_FALSE(c->theDialog);
  EXPECT_FALSE(c->thePopup);
  EXPECT_FALSE(c->theRollOver);
  EXPECT_FALSE(c->theEditor);
  EXPECT_FALSE(c->wasClicked);
  // Nothing breaks on a cleaned canvas.
  c->deliverPaint();
  c->nextFrame();
  c->drawRemote();
  // Stage's destructor skips the cleaning for a canvas that is already closed, so it isn't run
  // twice. Afterwards c should hold the last strong reference, and the expired weak one proves
  // that no cycle is left.
  stage.reset();
  WeakRef<uiCanvas> gone = c;
  c.reset();
  EXPECT_TRUE(gone.expired());
}

namespace {
// A layer that is clickable itself: the finder's table then holds it, as its own surface holds the table.
class ClickableRoot : public Root {
 public:
  using Root::Root;
  // Fills the whole finder with the layer itself, so points outside the box find the layer instead
  // of nothing.
  void drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>&, const Ref<bGraphics>& finder,
                      bool) override {
    if (!finder) return;
    finder->setFindColor(selfRef(this));
    finder->fillRect(0, 0, 200, 150, 0, false);
  }
};
}  // namespace

TEST(Canvas, ClosingEmptiesTheFinderTableThatTheLayersShare) {
  Log log;
  // The table is held strongly so that it outlives the canvas, the layer and the box weakly so
  // that their end can be observed.
  Ref<Dictionary> table;
  WeakRef<uiLayer> world;
  WeakRef<Box> box;
  {
    Stage stage(200, 150);
    auto layer = make<ClickableRoot>("world", &log);
    auto inside = make<Box>("box", &log, 10, 10, 30, 30);
    layer->setSpriteVisible(inside);
    stage.canvas->theWorld = layer;
    stage.redraw();
    ASSERT_TRUE(stage.canvas->BFG);
    table = stage.canvas->BFG->idALL;
    ASSERT_TRUE(table);
    // Both lookups must succeed first; otherwise an empty table after the cleaning would prove
    // nothing.
    EXPECT_EQ(stage.canvas->locateInFinder(20, 20), inside);
    EXPECT_EQ(stage.canvas->locateInFinder(100, 100), layer);
    world = layer;
    box = inside;
    stage.canvas->cleanUpAfterClose();
    EXPECT_EQ(table->Count(), 0);
  }
  // Nothing the closed window showed is kept alive by the table.
  EXPECT_TRUE(world.expired());
  EXPECT_TRUE(box.expired());
}

// The high-density case runs in a child process: the scale factor is read when the application starts.
TEST(Canvas, OnAHighDensityScreenTheViewHasTheScreensResolutionAndTheFinderLogicalPixels) {
  if (!testSupport::inScaledChild()) return testSupport::runScaled();
  Log log;
  Stage stage(200, 150);
  Ref<uiCanvas> c = stage.canvas;
  // Everything below is worked out for a factor of 2, so the test stops here with any other.
  ASSERT_EQ(c->DevicePixelRatio(), 2.0);
  auto world = make<Root>("world", &log);
  auto box = make<Box>("box", &log, 10, 10, 30, 20, Color(0x336699));
  world->setSpriteVisible(box);
  c->theWorld = world;
  stage.redraw();
  // Width() is in logical pixels: 200 at a ratio of 2 means 400 device pixels across. The finder
  // keeps one pixel for each logical one.
  EXPECT_EQ(c->bufferView->Width(), 200);
  EXPECT_EQ(c->bufferView->DevicePixelRatio(), 2.0);
  EXPECT_EQ(c->bufferFinder->Width(), 200);
  EXPECT_EQ(c->bufferFinder->DevicePixelRatio(), 1.0);
  // The view's device pixels: the box from (20, 20) to (80, 60).
  Ref<::Graphics> view = c->bufferView->Graphics();
  EXPECT_EQ(view->Pixel(21, 21), Color(0x336699));
  EXPECT_EQ(view->Pixel(79, 59), Color(0x336699));
  EXPECT_EQ(view->Pixel(81, 61), Color(0xFFFFFF));
  // The finder in logical pixels.
  EXPECT_EQ(stage.finderPixel(39, 29), box->activeColor(false));
  EXPECT_EQ(stage.finderPixel(41, 31), Color(0xFFFFFF));
  log.clear();
  stage.click(39, 29);
  EXPECT_EQ(log.presses(), (std::vector<String>{"box.down", "box.up"}));
  // Pointer positions stay logical too: the event holds 39, not 78.
  EXPECT_DOUBLE_EQ(c->eventOver->mousex, 39);
  // The screen picture keeps the resolution when the view is copied onto it.
  c->deliverPaint();
  EXPECT_EQ(c->ScreenPicture()->DevicePixelRatio(), 2.0);
  EXPECT_EQ(c->ScreenPicture()->Graphics()->Pixel(79, 59), Color(0x336699));
  EXPECT_EQ(c->ScreenPicture()->Graphics()->Pixel(81, 61), Color(0xFFFFFF));
  // A cached layer copies at the same resolution.
  world->cached(true);
  stage.redraw();
  EXPECT_EQ(world->bufferView->DevicePixelRatio(), 2.0);
  EXPECT_EQ(view->Pixel(79, 59), Color(0x336699));
  EXPECT_EQ(view->Pixel(81, 61), Color(0xFFFFFF));
  // Text is drawn at the device resolution: its edges lie on device pixels a logical pixel cannot hold.
  struct Label : public uiSprite {
    void draw(const Ref<uiEvent>&, const Ref<bGraphics>& v, const Ref<bGraphics>&) override {
      v->setForeColor(Color(0));
      v->textSettings("System", 12, false, false, false);
      v->drawString("Il", 100, 100, -999);
    }
  };
  world->cached(false);
  world->setSpriteVisible(2, make<Label>());
  stage.redraw();
  bool oddEdge = false;
  // The area is given in device pixels around the text at logical (100, 100). x & ~1 and y & ~1
  // give the top left pixel of the 2 by 2 block that makes up one logical pixel: (201, 175) is
  // compared with (200, 174). Text drawn at logical resolution and enlarged would fill such blocks
  // evenly, so one differing pixel is enough.
  for (int y = 170; y < 202 && !oddEdge; ++y)
    for (int x = 198; x < 230 && !oddEdge; ++x)
      if (view->Pixel(x, y) != view->Pixel(x & ~1, y & ~1) || view->Pixel(x, y) != view->Pixel(x & ~1, y))
        oddEdge = true;
  EXPECT_TRUE(oddEdge);
}
