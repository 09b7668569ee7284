/*
 * Checks how cursors are loaded into global references, how the busy cursor steps through its
 * frames, what Qt cursors are made from them, and how a cursor is built from a picture. One table
 * pairs the globals with their resource names, and the loading tests walk through it. The fixture
 * clears those globals and the animation state around each test and points the trace at its own
 * list, where a loading error shows up as a row. The clock and absent resources are simulated
 * through platformTesting and put back afterwards.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <set>

#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "platform/internal/Native.h"
#include "platform/testing/platformTesting.h"

namespace {

// property points at the global itself and not at a copy, so the fixture can clear it and a test
// sees what loading put there.
struct Role {
  Ref<MouseCursor>* property;
  const char* resource;
};

const std::vector<Role>& roles() {
  using namespace theCursorUTILS;
  // A new cursor resource needs a row here: one test compares the table's size with that of
  // resourceNames, and a global left out would not be cleared between tests.
  static const std::vector<Role> table = {
      {&cursFleche, "PrivcursFlechMac"},
      {&cursDoigt, "PrivcursDoigt"},
      {&cursMain, "PrivcursMain"},
      {&cursTraine, "PrivcursTraine"},
      {&cursMainOuverte, "PrivcursMainOuverte"},
      {&cursGrid, "PrivcursGrid"},
      {&cursJusteIci, "PrivcursJusteici"},
      {&cursPrends, "PrivcursPrends"},
      {&cursPris, "PrivcursPris"},
      {&cursPick, "PrivcursPick"},
      {&cursPickDrag, "PrivcursPickDrag"},
      {&curs4arrows, "Privcurs4arrows"},
      {&cursCenter, "PrivcursCenter"},
      {&cursZoomIn, "PrivcursZoomin"},
      {&cursZoomOut, "PrivcursZoomout"},
      {&cursTexte, "PrivcursTexte"},
      {&cursNote, "privcursNote"},
      {&cursElasti, "privcursElasti"},
      {&cursCheck, "PrivcursCheck"},
      {&cursChrono1, "PrivcursChrono1"},
      {&cursChrono2, "PrivcursChrono2"},
      {&cursChrono3, "PrivcursChrono3"},
      {&cursChrono4, "PrivcursChrono4"},
  };
  return table;
}

// The cursor's look, colour and see-through, pixel by pixel.
String looks(const Ref<MouseCursor>& c) {
  // One character per pixel, row by row: '.' where the mask is white and so see-through, '#' where
  // the picture's red is below 128, '-' where it is lighter.
  String out;
  auto pixels = c->Image()->RGBSurface();
  auto greys = c->Image()->Mask()->RGBSurface();
  for (Integer y = 0; y < c->Height(); ++y)
    for (Integer x = 0; x < c->Width(); ++x)
      out += greys->Pixel(x, y).Red() == 255 ? '.' : (pixels->Pixel(x, y).Red() < 128 ? '#' : '-');
  return out;
}

class Cursors : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals outlive a test; without this, a cursor loaded earlier could hide a load that
    // failed.
    for (const Role& r : roles()) *r.property = nullptr;
    theCursorUTILS::waitCycle = 0;
    theCursorUTILS::chronoDelay = 0;
    list = make<ListBox>();
    trace::putplace = list;
    trace::PUTTRACEOFF = false;
  }
  void TearDown() override {
    // Runs even when a test stopped at an ASSERT. Otherwise later tests would find cursors missing
    // or the clock standing still.
    platformTesting::setMissingCursorResources({});
    platformTesting::useRealClock();
    trace::putplace = nullptr;
    for (const Role& r : roles()) *r.property = nullptr;
    theCursorUTILS::waitCycle = 0;
    theCursorUTILS::chronoDelay = 0;
  }
  bool traced(const String& text) const {
    for (Integer i = 0; i < list->RowCount(); ++i)
      if (list->List(i) == text) return true;
    return false;
  }
  Ref<ListBox> list;
};

}  // namespace

TEST_F(Cursors, EveryRoleLoadsItsOwnPictureWithTheHotSpotOnIt) {
  theCursorUTILS::cursLinkToBuggyRessource();
  EXPECT_EQ(list->RowCount(), 0);
  std::set<String> seenLooks;
  std::set<const MouseCursor*> seenObjects;
  for (const Role& r : roles()) {
    SCOPED_TRACE(r.resource);
    const Ref<MouseCursor>& c = *r.property;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Name(), r.resource);
    EXPECT_EQ(c->Width(), 16);
    EXPECT_EQ(c->Height(), 16);
    // These checks stop the test, because the pixel read below needs a mask and a hot spot inside
    // the picture.
    ASSERT_TRUE(c->Image()->HasMask());
    ASSERT_GE(c->HotSpotX(), 0);
    ASSERT_LT(c->HotSpotX(), c->Width());
    ASSERT_GE(c->HotSpotY(), 0);
    ASSERT_LT(c->HotSpotY(), c->Height());
    // The point that acts is a visible one, not a see-through pixel beside the shape.
    EXPECT_EQ(c->Image()->Mask()->RGBSurface()->Pixel(c->HotSpotX(), c->HotSpotY()).Red(), 0);
    String look = looks(c);
    auto shown = std::count_if(look.begin(), look.end(), [](char ch) { return ch != '.'; });
    // Of 16 x 16 = 256 pixels, 13 to 243 must be visible, so neither an almost blank picture nor
    // an almost full block passes.
    EXPECT_GT(shown, 12) << look;
    EXPECT_LT(shown, 256 - 12) << look;
    // Light and dark both: the cursor shows on any page.
    EXPECT_NE(look.find('#'), String::npos);
    EXPECT_NE(look.find('-'), String::npos);
    // insert reports false for a string already in the set, which catches two roles drawn alike;
    // the next line does the same for two roles sharing one object.
    EXPECT_TRUE(seenLooks.insert(look).second) << "drawn like another cursor";
    EXPECT_TRUE(seenObjects.insert(c.get()).second);
  }
  EXPECT_EQ(MouseCursor::resourceNames().size(), roles().size());
}

TEST_F(Cursors, LoadingAgainGivesTheSameObjects) {
  theCursorUTILS::cursLinkToBuggyRessource();
  // Holds references of its own, so the comparison does not depend on what the second load writes
  // into the globals.
  std::vector<Ref<MouseCursor>> first;
  for (const Role& r : roles()) first.push_back(*r.property);
  theCursorUTILS::cursLinkToBuggyRessource();
  for (size_t i = 0; i < roles().size(); ++i) {
    SCOPED_TRACE(roles()[i].resource);
    EXPECT_TRUE(*roles()[i].property == first[i]);
    EXPECT_TRUE(MouseCursor::fromResource(roles()[i].resource) == first[i]);
  }
  // Resource names compare case-blind; an unknown name has no cursor.
  EXPECT_TRUE(MouseCursor::fromResource("PRIVCURSDOIGT") == theCursorUTILS::cursDoigt);
  EXPECT_TRUE(MouseCursor::fromResource("PrivcursNothing").isNil());
  EXPECT_TRUE(MouseCursor::fromResource("").isNil());
}

TEST_F(Cursors, AMissingFingerIsTracedAndTheOthersStillLoad) {
  platformTesting::setMissingCursorResources({"PrivcursDoigt"});
  theCursorUTILS::cursLinkToBuggyRessource();
  EXPECT_TRUE(theCursorUTILS::cursDoigt.isNil());
  EXPECT_TRUE(traced("ERROR? cursLinkToBuggyResource...."));
  for (const Role& r : roles()) {
    // Compares the addresses of the globals, which singles out the finger even though its
    // reference is nil.
    if (r.property != &theCursorUTILS::cursDoigt) {
      EXPECT_TRUE(*r.property) << r.resource;
    }
  }

  // Only the finger is checked: another missing cursor stays nil without a word.
  list->DeleteAllRows();
  platformTesting::setMissingCursorResources({"PrivcursZoomout"});
  theCursorUTILS::cursLinkToBuggyRessource();
  EXPECT_TRUE(theCursorUTILS::cursZoomOut.isNil());
  EXPECT_TRUE(theCursorUTILS::cursDoigt);
  EXPECT_EQ(list->RowCount(), 0);

  // Back again, it is the very object that was loaded before.
  auto finger = theCursorUTILS::cursDoigt;
  platformTesting::setMissingCursorResources({});
  theCursorUTILS::cursLinkToBuggyRessource();
  EXPECT_TRUE(theCursorUTILS::cursDoigt == finger);
}

TEST_F(Cursors, TheBusyCursorRunsThroughItsFramesAQuarterMillisecondApart) {
  using namespace theCursorUTILS;
  cursLinkToBuggyRessource();
  struct Step {
    double at;
    Integer frame;
  };
  // The 250 microseconds run from the last frame change, not from the last call: the call at 1250
  // changes nothing, yet 1251 moves on, being 251 after 1000. At 9000 the wait has been 6800, and
  // the frame still goes only from 1 to 2.
  const std::vector<Step> steps = {
      {1000, 1},                                   // the first call always shows the first frame
      {1000, 1},                                   // no time passed
      {1200, 1},                                   // within 250 microseconds
      {1250, 1},                                   // exactly 250: not yet
      {1251, 2}, {1600, 3}, {1900, 4}, {2200, 1},  // round again
      {9000, 2},                                   // a long pause moves on by one frame only
  };
  const Ref<MouseCursor> frames[] = {cursChrono1, cursChrono2, cursChrono3, cursChrono4};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    platformTesting::setMicroseconds(s.at);
    auto c = cursChrono();
    EXPECT_EQ(waitCycle, s.frame);
    EXPECT_TRUE(c == frames[s.frame - 1]);
  }
  // Loading again resets nothing: the next long task goes on from the current frame.
  cursLinkToBuggyRessource();
  platformTesting::setMicroseconds(9300);
  // Frame 2 came up at 9000, so 300 microseconds later frame 3 is due.
  EXPECT_TRUE(cursChrono() == cursChrono3);
}

TEST_F(Cursors, TheBusyCursorAdvancesOnTheRealClock) {
  theCursorUTILS::cursLinkToBuggyRessource();
  platformTesting::useRealClock();
  auto first = theCursorUTILS::cursChrono();
  EXPECT_TRUE(first == theCursorUTILS::cursChrono1);
  // 300 is past the 250 limit. If the loop overruns, frame 2 is still the answer, since a long
  // pause moves on by one frame only.
  double until = Microseconds() + 300;
  while (Microseconds() < until) {
  }
  EXPECT_TRUE(theCursorUTILS::cursChrono() == theCursorUTILS::cursChrono2);
}

TEST_F(Cursors, TheQtCursorCarriesThePictureAndHotSpot) {
  theCursorUTILS::cursLinkToBuggyRessource();
  for (const Role& r : roles()) {
    SCOPED_TRACE(r.resource);
    const QCursor& q = Native::cursor(**r.property);
    EXPECT_EQ(q.shape(), Qt::BitmapCursor);
    EXPECT_EQ(q.hotSpot(), QPoint((*r.property)->HotSpotX(), (*r.property)->HotSpotY()));
    EXPECT_EQ(q.pixmap().size(), QSize(16, 16));
    EXPECT_TRUE(q.pixmap().hasAlphaChannel());
  }
  QWidget widget;
  Native::showCursor(*theCursorUTILS::cursDoigt, &widget);
  // The hot spot's x is read from the cursor, while its y is fixed at 1, so moving the finger's
  // hot spot to another row fails here.
  EXPECT_EQ(widget.cursor().hotSpot(), QPoint(theCursorUTILS::cursDoigt->HotSpotX(), 1));
  Native::showCursor(*theCursorUTILS::cursDoigt, nullptr);
}

TEST_F(Cursors, ACursorFromAPictureKeepsItsOwnCopy) {
  EXPECT_TRUE(MouseCursor::create(nullptr, 0, 0).isNil());

  auto pic = Picture::create(8, 6, 32);
  auto g = pic->Graphics();
  g->setAntiAlias(false);
  g->setForeColor(Color(0xFF0000));
  g->FillRect(0, 0, 4, 6);
  // White in the mask makes the right half see-through; the left half keeps the mask's black and
  // stays visible.
  pic->Mask()->Graphics()->setForeColor(Color(0xFFFFFF));
  pic->Mask()->Graphics()->FillRect(4, 0, 4, 6);
  auto c = MouseCursor::create(pic, 2, 3);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Name(), "");
  EXPECT_EQ(c->Width(), 8);
  EXPECT_EQ(c->Height(), 6);
  EXPECT_EQ(c->HotSpotX(), 2);
  EXPECT_EQ(c->HotSpotY(), 3);

  // Drawing into the picture afterwards leaves the cursor as it was.
  g->setForeColor(Color(0x0000FF));
  g->FillRect(0, 0, 8, 6);
  EXPECT_EQ(c->Image()->RGBSurface()->Pixel(1, 1), Color(0xFF0000));
  EXPECT_EQ(c->Image()->Mask()->RGBSurface()->Pixel(1, 1), Color(0x000000));
  EXPECT_EQ(c->Image()->Mask()->RGBSurface()->Pixel(6, 1), Color(0xFFFFFF));
  EXPECT_FALSE(c->Image() == pic);

  // A hot spot outside the picture is pulled onto its edge.
  struct Case {
    Integer x, y, wantX, wantY;
  };
  // The picture is 8 by 6, so a hot spot runs from 0 to 7 and from 0 to 5. 20, -1 becomes 7, 0,
  // and 3, 6, one row too far, becomes 3, 5.
  for (const Case& k : std::vector<Case>{{-5, 2, 0, 2}, {20, -1, 7, 0}, {3, 6, 3, 5}, {8, 100, 7, 5}}) {
    auto moved = MouseCursor::create(pic, k.x, k.y);
    EXPECT_EQ(moved->HotSpotX(), k.wantX);
    EXPECT_EQ(moved->HotSpotY(), k.wantY);
  }

  // White see-through becomes the mask of the cursor's copy.
  auto plain = Picture::create(4, 4, 24);
  plain->Graphics()->setForeColor(Color(0));
  plain->Graphics()->FillRect(0, 0, 2, 4);
  // Only the two left columns were painted black. The white ones turn see-through, which the alpha
  // of 0 at x = 3 and 255 at x = 0 confirms.
  plain->setTransparent(1);
  auto fromPlain = MouseCursor::create(plain, 0, 0);
  EXPECT_TRUE(fromPlain->Image()->drawsWithAlpha());
  EXPECT_EQ(qAlpha(Native::cursor(*fromPlain).pixmap().toImage().pixel(3, 0)), 0);
  EXPECT_EQ(qAlpha(Native::cursor(*fromPlain).pixmap().toImage().pixel(0, 0)), 255);
}
