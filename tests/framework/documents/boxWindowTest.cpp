// Splash, credits and progress boxes: the texts they draw, the progress task that shows one, and the
// refusal to close while the task runs.

#include <gtest/gtest.h>

#include "app/initCentral.h"
#include "canvas/uiCanvas.h"
#include "framework/documents/qelBoxWindow.h"
#include "framework/documents/winFactory.h"
#include "graphics/bGraphics.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"

namespace {
constexpr Color kNight{0x102040};

Ref<Picture> filled(Integer w, Integer h, Color c) {
  auto p = Picture::create(w, h);
  auto g = p->Graphics();
  g->setForeColor(c);
  g->FillRect(0, 0, w, h);
  return p;
}

// The pixels of one colour family: near white for the message, the pale yellow of the version.
PixelSet pixelsWhere(Graphics& g, bool (*test)(Color)) {
  PixelSet s;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x)
      if (test(g.Pixel(x, y))) s.insert({x, y});
  return s;
}

bool isInked(Color c) {
  return c != kNight;
}

struct Pictures {
  testSupport::Restore<Ref<Picture>> splash{initCentral::splashPic, filled(404, 294, kNight)};
  testSupport::Restore<Ref<Picture>> credits{initCentral::generiquePic, filled(404, 294, Color(0x00FF00))};
  testSupport::Restore<Ref<Picture>> progressPicture{initCentral::progressPic, filled(372, 102, kNight)};
};
}  // namespace

TEST(Boxes, TheMessageTitleAndVersionAreDrawnWhereTheBoxSays) {
  Pictures pictures;
  auto box = winFactory::getSplashWindow(false);
  auto viewer = box->myViewerProgress;
  ASSERT_TRUE(viewer);
  struct Case {
    const char *info, *title, *version;
  };
  auto target = Picture::create(404, 294);
  auto drawn = [&](const Case& c) {
    viewer->info = c.info;
    viewer->littleTitle = c.title;
    viewer->versionInfo = c.version;
    viewer->draw(nullptr, make<bGraphics>(target->Graphics()), nullptr);
    auto g = target->Graphics();
    return pixelsWhere(*g, isInked);
  };
  // Nothing but the picture when every text is empty.
  EXPECT_TRUE(drawn({"", "", ""}).empty());

  Bounds message = boundsOf(drawn({"Initial", "", ""}));
  EXPECT_GE(message.left, 29);
  EXPECT_LE(message.left, 32);
  EXPECT_LE(message.bottom, 242 + 1);
  EXPECT_GE(message.bottom, 242 - 3);
  EXPECT_GE(message.top, 242 - 20);

  Bounds title = boundsOf(drawn({"", "Opening [work]", ""}));
  EXPECT_GE(title.left, 29);
  EXPECT_LE(title.bottom, 24 + 5);

  // The version's right edge stays 29 + 10 pixels from the right edge, whatever its length.
  for (const char* v : {"1.2.3", "10.20.300"}) {
    Bounds version = boundsOf(drawn({"", "", v}));
    EXPECT_LE(version.right, 404 - 29 - 10) << v;
    EXPECT_GE(version.right, 404 - 29 - 10 - 6) << v;
    EXPECT_LE(version.bottom, 30 + 1) << v;
  }
  box->myViewerProgress->isDoneWith = true;
  box->hideAndSleep(true);
}

TEST(Boxes, AProgressTaskShowsItsBoxRefusesToCloseItAndClosesItAtTheEnd) {
  Pictures pictures;
  auto box = winFactory::progressTaskBegins("Saving [work]", "Writing", false);
  ASSERT_TRUE(box && box->myViewerProgress);
  auto viewer = box->myViewerProgress;
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->Width(), 372);
  EXPECT_EQ(box->Height(), 102);
  EXPECT_EQ(progress::theProgressDisplay.get(), static_cast<progressShowable*>(viewer.get()));
  EXPECT_EQ(viewer->littleTitle, "Saving [work]");
  EXPECT_EQ(viewer->info, "Writing");

  // Each text is painted at once, without the event loop.
  Integer paints = box->splashCanvas->countOfRedraws;
  progress::progressRun(-1);
  EXPECT_EQ(viewer->info, "Writing.");
  EXPECT_GT(box->splashCanvas->countOfRedraws, paints);
  ASSERT_TRUE(box->splashCanvas->bufferView);
  auto shown = box->splashCanvas->bufferView->Graphics();
  Bounds text = boundsOf(pixelsWhere(*shown, isInked));
  EXPECT_GE(text.left, 14);        // the small title and the message, from 14 pixels in
  EXPECT_LE(text.bottom, 79 + 5);  // the baseline is 23 pixels above the bottom, "g" goes below
  EXPECT_GE(text.bottom, 79 - 3);

  // While the task runs: the close box, any key, and a second space are refused.
  box->Close();
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(viewer->keyDown(nullptr, "x"));
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(viewer->keyDown(nullptr, " "));  // the second page has no picture
  EXPECT_FALSE(viewer->bgpic);
  EXPECT_EQ(viewer->info, "");
  viewer->keyDown(nullptr, " ");
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(box->myViewerProgress);

  winFactory::progressTaskEnds(box);
  EXPECT_FALSE(box->Visible());
  EXPECT_FALSE(box->myViewerProgress);
  EXPECT_FALSE(progress::theProgressDisplay);
  EXPECT_FALSE(box->splPic);

  // Ending without a box only stops the display.
  auto other = winFactory::progressTaskBegins("t", "m", true);
  winFactory::progressTaskEnds(nullptr);
  EXPECT_FALSE(progress::theProgressDisplay);
  other->myViewerProgress->isDoneWith = true;
  other->hideAndSleep(true);
}

// A task that adds a dot a step (an open of many pages) draws its box for the dots that show: a dot a
// frame at most, and none once the line runs past the right edge, so the steps' drawing does not grow
// with the task. A new message, a percentage and the first dot after a message are drawn at once.
TEST(Boxes, TheProgressBoxDrawsOnlyTheStepsThatShow) {
  Pictures pictures;
  testSupport::ManualClock clock(1e6);
  auto box = winFactory::progressTaskBegins("Opening [work]", "Reading", false);
  ASSERT_TRUE(box && box->myViewerProgress);
  auto viewer = box->myViewerProgress;
  auto redrawsFor = [&](int steps, double microsecondsAStep) {
    progress::progressStart("Reading", -1);
    const Integer before = box->splashCanvas->countOfRedraws;
    for (int i = 0; i < steps; ++i) {
      clock.set(Clock::Microseconds() + microsecondsAStep);
      progress::progressRun(-1);
    }
    return box->splashCanvas->countOfRedraws - before;
  };
  // A frame a step: as many draws as dots fit in the box, 372 pixels wide, whatever the count of steps.
  const Integer few = redrawsFor(1000, 20000);
  const Integer many = redrawsFor(4000, 20000);
  EXPECT_EQ(viewer->info, "Reading" + String(4000, '.'));
  EXPECT_GT(few, 10);
  EXPECT_LT(few, 372);
  EXPECT_EQ(many, few);
  // Steps faster than frames: the first dot after the message, then a dot a frame (5 steps of 4 ms).
  EXPECT_EQ(redrawsFor(1000, 0), 1);
  EXPECT_EQ(redrawsFor(40, 4000), 8);
  // Another message after a long line, and a percentage, are drawn at once.
  Integer paints = box->splashCanvas->countOfRedraws;
  progress::progressStart("Writing", 100);
  EXPECT_GT(box->splashCanvas->countOfRedraws, paints);
  paints = box->splashCanvas->countOfRedraws;
  progress::progressRun(40);
  EXPECT_GT(box->splashCanvas->countOfRedraws, paints);
  EXPECT_EQ(viewer->info, "Writing.........40%");
  winFactory::progressTaskEnds(box);
}

TEST(Boxes, TheCreditsBoxTurnsToItsSecondPictureThenCloses) {
  Pictures pictures;
  struct Case {
    const char* first;
    bool turns;
  };
  for (const Case& c : std::vector<Case>{{" ", true}, {"q", false}}) {
    auto box = winFactory::getSplashWindow(true);
    box->showAndWake(false);
    auto viewer = box->myViewerProgress;
    viewer->info = "something";
    EXPECT_EQ(viewer->bgpic.get(), initCentral::splashPic.get());
    EXPECT_TRUE(viewer->keyDown(nullptr, c.first));
    if (c.turns) {
      EXPECT_TRUE(box->Visible());
      EXPECT_EQ(viewer->bgpic.get(), initCentral::generiquePic.get());
      EXPECT_EQ(viewer->info, "");
      viewer->keyDown(nullptr, " ");
    }
    EXPECT_FALSE(box->Visible()) << c.first;
    EXPECT_FALSE(box->myViewerProgress);
  }
  // A viewer outside a box takes no key.
  auto loose = make<splashViewer>(make<uiCanvas>(), nullptr, 0, 0);
  EXPECT_FALSE(loose->keyDown(nullptr, " "));
}
