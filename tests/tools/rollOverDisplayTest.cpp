// The roll-over tips: their phases on the manual clock, their place inside the page area, and a tip
// shown and hidden through the canvas over the window's real tool buttons.

#include <cstdlib>
#include <fstream>

#include "canvas/btnTool.h"
#include "platform/PNG.h"
#include "tools/rollOverDisplay.h"
#include "tools/toolsSupport.h"

using namespace toolsTest;

namespace {
class Tips : public Tools {
 protected:
  void SetUp() override { open(true); }
  Ref<rollOverDisplay> top() const { return cast<rollOverDisplay>(winFactory::ROtoptoolDisplay); }
  Ref<uiEvent> ev() const { return canvas->eventOver; }
  // Frames until the given time from now; the display's state after them.
  Integer after(double ms) {
    driver->wait(ms);
    return top()->mode;
  }
};
}  // namespace

TEST_F(Tips, TheEnteringPhaseGrowsWithTheHoverCountThenTheTipHoldsFourSecondsAndLingersOne) {
  struct Case {
    Integer count;
    double enteringMs;
  };
  const std::vector<Case> cases = {{0, 100}, {1, 500}, {3, 500}, {4, 1500}, {9, 1500}, {-3, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    top()->mode = 0;
    EXPECT_EQ(top()->enterSprite(ev(), "Select Objects", 300, 0, c.count), c.count + 1);
    EXPECT_EQ(canvas->theRollOver, Ref<uiSprite>(top()));
    EXPECT_EQ(top()->mode, 3) << "drawn from the first redraw";
    EXPECT_EQ(after(c.enteringMs - 60), 3);
    EXPECT_EQ(after(120), 2);
    EXPECT_EQ(after(4000 - 120), 2);
    EXPECT_EQ(after(200), 0);
  }
  // Leaving while it holds: it lingers one second.
  top()->enterSprite(ev(), "Select Objects", 300, 0, 0);
  after(200);
  ASSERT_EQ(top()->mode, 2);
  top()->leaveSprite(ev(), false);
  EXPECT_EQ(top()->mode, 1);
  EXPECT_EQ(after(900), 1);
  EXPECT_EQ(after(200), 0);
  // Entering again while shown skips the entering phase.
  top()->enterSprite(ev(), "Select Objects", 300, 0, 0);
  after(200);
  top()->enterSprite(ev(), "Edit Text", 340, 0, 0);
  EXPECT_EQ(top()->mode, 2);
}

TEST_F(Tips, ASpanReachingAnEdgeStartsOrEndsFourPixelsInside) {
  Ref<rollOverDisplay> tip = top();
  tip->enterSprite(ev(), "Select Objects", 450, 0, 0);
  const Integer width = tip->metrics->width;
  ASSERT_GT(width, 20);
  // The page area ends at the chrome's right edge, the vertical scroll bar's.
  const Integer right = W - std::max<Integer>(12, view->interfaceRightWidth);
  struct Case {
    Integer x;
    Integer left;
  };
  const std::vector<Case> cases = {{450, 450 - width / 2},
                                   {0, 4},
                                   {width / 2, 4},
                                   {width / 2 + 1, 1},
                                   {right, right - width - 4},
                                   {right - width / 2, right - width - 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    tip->enterSprite(ev(), "Select Objects", c.x, 0, 0);
    EXPECT_EQ(Integer(tip->loc->x), c.left);
  }
  // The top display sits its text's top at the page area's top edge.
  EXPECT_EQ(Integer(tip->loc->y), chrome->topPanelHeight() + tip->metrics->ascent);
  // The zone bar's display its text's bottom at the page area's bottom edge.
  auto bottom = cast<rollOverDisplay>(winFactory::RObottoolDisplay);
  bottom->enterSprite(ev(), "Browse", 450, 0, 0);
  EXPECT_EQ(Integer(bottom->loc->y),
            H - view->interfaceBotHeight - (bottom->metrics->height - bottom->metrics->ascent));
  EXPECT_EQ(top()->metrics->tData, "Browse") << "the two share one style and text";
  EXPECT_EQ(canvas->theRollOver, Ref<uiSprite>(bottom));
}

TEST_F(Tips, ATipKeepsOutOfTheSidePanelsOpenBesideThePage) {
  testSupport::Restore<Integer> leftPanel{view->interfaceLeftWidth, 216};
  testSupport::Restore<Integer> rightPanel{view->interfaceRightWidth, 240};
  Ref<rollOverDisplay> tip = top();
  tip->enterSprite(ev(), "Find", 450, 0, 0);
  const Integer width = tip->metrics->width;
  // Hovered over either panel's column, or at the page's middle.
  struct Case {
    Integer x;
    Integer left;
  };
  const std::vector<Case> cases = {{W - 20, W - 240 - width - 4},
                                   {W - 240, W - 240 - width - 4},
                                   {10, 216 + 4},
                                   {216, 216 + 4},
                                   {450, 450 - width / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    tip->enterSprite(ev(), "Find", c.x, 0, 0);
    EXPECT_EQ(Integer(tip->loc->x), c.left);
  }
}

TEST_F(Tips, WithoutAPageViewTheTipKeepsToTheCanvasBottom) {
  canvas->theWorld = make<uiLayer>();
  auto bottom = cast<rollOverDisplay>(winFactory::RObottoolDisplay);
  bottom->enterSprite(ev(), "Browse", 450, 300, 0);
  EXPECT_DOUBLE_EQ(bottom->zone->y() + bottom->zone->h(), H);
  // Placed at the hovered point, as anywhere without a page.
  EXPECT_EQ(Integer(bottom->loc->y), 300 - (bottom->metrics->height - bottom->metrics->ascent));
  canvas->theWorld = view;
}

TEST_F(Tips, HoveringAToolButtonShowsItsTipAndAPressHidesIt) {
  uiDriver::Found select = driver->byCommand("SELECT");
  ASSERT_TRUE(select);
  auto [x, y] = driver->clickPoint(select);
  // Just under the toolbar, where the top display puts its text.
  const uiDriver::Box band{0, chrome->topPanelHeight(), x + 120, 24};
  const uiDriver::Probe before = driver->probe(band);
  driver->moveTo(x, y);
  driver->wait(200);
  EXPECT_EQ(canvas->theRollOver, Ref<uiSprite>(top()));
  EXPECT_EQ(top()->metrics->tData, "Select Objects");
  EXPECT_NE(top()->mode, 0);
  // The page is black here: the tip's white halo shows where the page had nothing.
  const uiDriver::Probe shown = driver->probe(band);
  if (const char* out = std::getenv("ZIB_TIP_PICTURE")) {
    std::ofstream file(out, std::ios::binary);
    file << PNGu::GetData(canvas->bufferView, 0);
  }
  EXPECT_GT(shown.countOtherThan(Color(0)), before.countOtherThan(Color(0)) + 100);
  driver->press(x, y);
  EXPECT_FALSE(canvas->theRollOver);
  EXPECT_EQ(top()->mode, 0);
  // Gone from the next redraw, while the button is held.
  driver->wait(60);
  EXPECT_EQ(driver->probe(band).countOtherThan(Color(0)), before.countOtherThan(Color(0)));
  driver->release(x, y);
}
