// Drag handles: their bounds and hit area, their looks and cursors, nothing on a printed page, and the
// press, drag and release that they report to their owner.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "framework/objects/qelObject.h"
#include "framework/view/trovHandle.h"
#include "graphics/bGraphics.h"
#include "platform/MouseCursor.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "support/pixelSupport.h"
#include "support/testSupport.h"

namespace {
constexpr Color kPaper{0xFFFFFF};

// An owner that writes down what its handles tell it.
class Listener : public qelObject {
 public:
  // Filled in step with senders by action(): entry i of both lists belongs to the same report, as
  // long as a test clears neither list alone.
  std::vector<String> heard;
  // Plain pointers, kept for comparing identity; they do not keep a handle alive.
  std::vector<const uiSprite*> senders;
  void action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant& command) override {
    heard.push_back(command.stringValue());
    senders.push_back(sender.get());
  }
};

// The fill gives each test a uniform background, so whatever a handle draws stands out from
// kPaper.
Ref<Picture> blankPicture(Integer w = 200, Integer h = 120) {
  Ref<Picture> pic = Picture::create(w, h);
  mathAndGraphics::fillWithColor(pic, kPaper);
  return pic;
}

// Only the zoom is set on the context; the offsets keep their defaults, so a world coordinate v is
// expected at pixel v * zoom.
Ref<bGraphics> zoomedSurface(const Ref<Picture>& pic, double zoom) {
  auto ctx = make<bGContext>();
  ctx->z = zoom;
  return make<bGraphics>(pic->Graphics(), ctx);
}

// A cursor of its own, told apart from the defaults by identity.
Ref<MouseCursor> someCursor() {
  Ref<Picture> pic = blankPicture(8, 8);
  return MouseCursor::create(pic, 0, 0);
}

// Each test gets a fresh owner, canvas and pair of events. Handles report to owner, while cursor
// changes are read back from the canvas that the events carry.
class Handles : public ::testing::Test {
 protected:
  // The two hands are separate cursor objects, so a pointer comparison notices when one is shown
  // in place of the other.
  testSupport::Restore<Ref<MouseCursor>> openHand{theCursorUTILS::cursMainOuverte, someCursor()};
  testSupport::Restore<Ref<MouseCursor>> draggingHand{theCursorUTILS::cursTraine, someCursor()};
  Ref<Listener> owner = make<Listener>();
  // Must stay declared before click and now: members are initialised in declaration order and both
  // events are built from the canvas.
  Ref<uiCanvas> canvas = make<uiCanvas>();
  Ref<uiEvent> click = make<uiEvent>(canvas);
  Ref<uiEvent> now = make<uiEvent>(canvas);

  void SetUp() override {
    canvas->setBounds(0, 0, 200, 120);
    // Cursors are shown only to a canvas with the focus, or one that shows them in the background.
    canvas->enableInBackground = true;
  }
  void TearDown() override {
    if (!canvas->Closed()) canvas->cleanUpAfterClose();
  }
  // Passes no cursors, so a handle made here falls back on the two shared hands.
  Ref<trovHandle> handle(Integer look = 1, bool centred = false) {
    auto h = make<trovHandle>(owner, 8, 8, look, nullptr, nullptr);
    h->isCentered = centred;
    return h;
  }
};
}  // namespace

TEST_F(Handles, BoundsFollowThePlaceAndTheCentring) {
  struct Case {
    const char* what;
    Integer w, h;
    bool centred;
    double x, y;
    String expected;
  };
  // Centring takes half the size off each coordinate without rounding: 100 - 8 / 2 = 96, and for
  // the odd size 10 - 7 / 2.0 = 6.5.
  const std::vector<Case> cases = {
      {"top-left corner", 8, 8, false, 100, 50, make<bRect>(100, 50, 8, 8)->toStr()},
      {"centred", 8, 8, true, 100, 50, make<bRect>(96, 46, 8, 8)->toStr()},
      {"centred, odd size: half units", 7, 5, true, 10, 10, make<bRect>(6.5, 7.5, 7, 5)->toStr()},
  };
  for (const Case& c : cases) {
    auto h = make<trovHandle>(owner, c.w, c.h, 1, nullptr, nullptr);
    EXPECT_EQ(h->bounds->toStr(), make<bRect>(0, 0, 0, 0)->toStr()) << "before the first move";
    h->isCentered = c.centred;
    h->moveTo(c.x, c.y);
    EXPECT_EQ(h->bounds->toStr(), c.expected) << c.what;
    // loc keeps the point that was asked for even when centred: (100, 50) here, though the bounds
    // then start at (96, 46).
    EXPECT_EQ(h->loc->toStr(), make<bPoint>(c.x, c.y)->toStr()) << c.what;
  }
}

TEST_F(Handles, TheConstructorKeepsLooksZeroToTwoAndTheDefaultColour) {
  // Pairs of requested and stored look: values outside the range go to its nearest end, so 7
  // becomes 2 and -3 becomes 0.
  const std::vector<std::pair<Integer, Integer>> looks = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-3, 0}};
  for (auto [asked, kept] : looks) EXPECT_EQ(handle(asked)->myLook, kept) << asked;
  auto h = handle();
  EXPECT_EQ(h->myColor, mathAndGraphics::HSB(208, 65, 100));
  EXPECT_FALSE(h->isCentered);
}

TEST_F(Handles, AnOutlineIsDrawnAndTheHitAreaReachesFourUnitsFurther) {
  // At zoom 1 a centred handle at (100, 50) spans 96 to 104 and 46 to 54, so its outline inks the pixels
  // 96..103 and 46..53; it is hit over 92..107 and 42..57. Look 0 draws nothing but is hit the same.
  for (Integer look : {1, 0}) {
    SCOPED_TRACE(look);
    auto h = handle(look, true);
    h->moveTo(100, 50);
    Ref<Picture> pic = blankPicture();
    Ref<Picture> finderPic = blankPicture();
    // The finder is a second surface on which the handle paints its hit area in an identifying
    // colour, which findColor later turns back into the object.
    Ref<bGraphics> finder = zoomedSurface(finderPic, 1);
    finder->initIDALL();
    h->draw(nullptr, zoomedSurface(pic, 1), finder);
    PixelSet ink = inkedPixels(*pic->Graphics());
    if (look == 1) {
      ASSERT_FALSE(ink.empty());
      EXPECT_EQ(boundsOf(ink), (Bounds{96, 46, 103, 53}));
      EXPECT_EQ(pic->Graphics()->Pixel(96, 50), h->myColor);
      EXPECT_EQ(pic->Graphics()->Pixel(100, 50), kPaper) << "only the outline";
    } else {
      EXPECT_TRUE(ink.empty());
    }
    PixelSet hit = inkedPixels(*finderPic->Graphics());
    EXPECT_EQ(boundsOf(hit), (Bounds{92, 42, 107, 57}));
    // The bounds alone would also fit a hollow frame; the count proves a solid square of 8 + 4 + 4
    // = 16 pixels a side.
    EXPECT_EQ(hit.size(), 16u * 16u);
    Color id = finderPic->Graphics()->Pixel(92, 42);
    EXPECT_EQ(finder->findColor(id).get(), static_cast<CLKIDactivable*>(h.get()));
  }
}

TEST_F(Handles, TheSizeScalesWithTheZoom) {
  // 8 units at zoom 0.75 are 6 pixels.
  auto h = handle(1, false);
  h->moveTo(40, 40);
  Ref<Picture> pic = blankPicture();
  h->draw(nullptr, zoomedSurface(pic, 0.75), nullptr);
  Bounds b = boundsOf(inkedPixels(*pic->Graphics()));
  // The position scales too: 40 * 0.75 = 30.
  EXPECT_EQ(b.left, 30);
  EXPECT_EQ(b.top, 30);
  // Bounds include their last pixel, so six pixels give a difference of 5; the tolerance accepts 5
  // to 7.
  EXPECT_NEAR(b.right - b.left, 6, 1);
}

TEST_F(Handles, APrintedPageShowsNoHandle) {
  auto h = handle(1, false);
  h->moveTo(20, 20);
  Ref<Picture> pic = blankPicture();
  Ref<Picture> finderPic = blankPicture();
  Ref<bGraphics> view = zoomedSurface(pic, 1);
  // Set on the view and not on the finder, yet both pictures must stay blank: the view's flag also
  // suppresses the hit area.
  view->forPrinting = true;
  Ref<bGraphics> finder = zoomedSurface(finderPic, 1);
  finder->initIDALL();
  h->draw(nullptr, view, finder);
  EXPECT_TRUE(inkedPixels(*pic->Graphics()).empty());
  EXPECT_TRUE(inkedPixels(*finderPic->Graphics()).empty());
}

TEST_F(Handles, PressDragAndReleaseAreReportedWithTheHandleAsSender) {
  auto h = handle();
  EXPECT_TRUE(h->mouseDown(click)) << "the handle takes the drag and the release";
  // The flag is read from the current event, the second argument, not from the press.
  now->still = true;
  h->mouseDrag(click, now);
  h->mouseDrag(click, now);
  EXPECT_EQ(owner->heard, std::vector<String>{"mDown"}) << "holding still sends no drag";
  now->still = false;
  h->mouseDrag(click, now);
  h->mouseUp(click, now);
  EXPECT_EQ(owner->heard, (std::vector<String>{"mDown", "mDrag", "mUP"}));
  for (const uiSprite* s : owner->senders) EXPECT_EQ(s, h.get());

  // Pressed and released without a move: nothing in between.
  owner->heard.clear();
  // Only heard was emptied; senders still holds the three earlier entries.
  h->mouseDown(click);
  h->mouseUp(click, click);
  EXPECT_EQ(owner->heard, (std::vector<String>{"mDown", "mUP"}));
}

TEST_F(Handles, EnteringAndPressingShowTheHandsOrTheCursorsGiven) {
  auto h = handle();
  h->mouseEnter(click);
  EXPECT_EQ(canvas->lastCursor.get(), theCursorUTILS::cursMainOuverte.get());
  h->mouseDown(click);
  EXPECT_EQ(canvas->lastCursor.get(), theCursorUTILS::cursTraine.get());

  Ref<MouseCursor> pick = someCursor();
  Ref<MouseCursor> pickDrag = someCursor();
  // Look 0 has nothing to draw but must still change the cursor, first to pick on entering, then
  // to pickDrag on pressing.
  auto own = make<trovHandle>(owner, 10, 5, 0, pick, pickDrag);
  own->mouseEnter(click);
  EXPECT_EQ(canvas->lastCursor.get(), pick.get());
  own->mouseDown(click);
  EXPECT_EQ(canvas->lastCursor.get(), pickDrag.get());
}

TEST_F(Handles, AnOwnerThatIsGoneHearsNothingAndNothingBreaks) {
  auto h = handle();
  // Drops the fixture's reference to the owner. The press must still be claimed, and the release
  // must run through without a listener.
  owner = nullptr;
  EXPECT_TRUE(h->mouseDown(click));
  h->mouseUp(click, click);
}
