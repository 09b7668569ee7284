// The zoom slider: the press picks or steps the knob's step, the release applies it to the page view,
// the knob keeps its own step while the same page stays shown, and a dialog leaves it knobless.

#include "tools/buttons/btnZoomscale.h"

#include "tools/buttons/buttonsSupport.h"

using namespace buttonsTest;

namespace {
constexpr Color kBack = Color(0xD0D8E0);
constexpr Color kKnob = Color(0x3060C0);

class ZoomSlider : public Buttons {
 protected:
  Ref<btnGroup> row = make<btnGroup>(0, 0, 1, 1);
  Ref<btnZoomscale> slider;
  // The slider's centre: (240, 115); x0 212, the band's top row... its last row 126, the knob row below.
  static constexpr Integer kX0 = 212, kBy = 126;

  void SetUp() override {
    openPage();
    putPicture("ico ZOOMSCALE2b", 80, 30, kBack);
    putPicture("cur ZOOMSCALE", 9, 9, kKnob);
    slider = make<btnZoomscale>(nullptr);
    row->setMarges(200, 100);
    row->addButton(slider, true);
    show(row);
  }
  void clickAt(Integer dx, Integer dy) { driver->click(kX0 + dx, kBy + dy); }
  // The knob's left edge as drawn, -1 when no knob shows.
  Integer knobShownAt() {
    for (Integer k = 0; k < 5; ++k)
      if (driver->pixel(kX0 + 13 * k + 4, kBy + 6) == kKnob &&
          driver->pixel(kX0 + 13 * k - 1, kBy + 6) != kKnob)
        return k;
    return -1;
  }
};
}  // namespace

TEST_F(ZoomSlider, APressOnTheRowPicksTheStepUnderItAndTheReleaseAppliesIt) {
  EXPECT_EQ(slider->x0, kX0);
  EXPECT_EQ(slider->by, kBy);
  EXPECT_EQ(slider->rendu, 2);
  EXPECT_EQ(knobShownAt(), 2);
  const double steps[] = {0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
  struct Case {
    Integer dx, step;
  };
  const Case cases[] = {{65, 4}, {30, 2}, {0, 0}, {12, 0}, {13, 1}, {51, 3}, {-3, 0}};
  for (const Case& c : cases) {
    clickAt(c.dx, 3);
    EXPECT_EQ(slider->rendu, c.step) << c.dx;
    EXPECT_DOUBLE_EQ(view->ctx->z, steps[c.step]) << c.dx;
    driver->redraw();
    EXPECT_EQ(knobShownAt(), c.step) << c.dx;
  }
}

TEST_F(ZoomSlider, TheBandAboveStepsDownOnItsLeftAndUpOnItsRightWithinTheSteps) {
  struct Case {
    Integer dx, before, after;
  };
  const Case cases[] = {{22, 2, 1}, {23, 2, 2}, {43, 2, 2}, {44, 2, 3}, {0, 0, 0}, {60, 4, 4}};
  const double steps[] = {0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
  for (const Case& c : cases) {
    slider->rendu = c.before;
    view->zoomDirectSet(canvas->eventDraw, c.before);
    driver->pause();
    driver->press(kX0 + c.dx, kBy - 10);
    EXPECT_EQ(slider->rendu, c.after) << c.dx;
    // The page changes at the release only.
    EXPECT_DOUBLE_EQ(view->ctx->z, steps[c.before]) << c.dx;
    driver->release(kX0 + c.dx, kBy - 10);
    EXPECT_DOUBLE_EQ(view->ctx->z, steps[c.after]) << c.dx;
  }
}

TEST_F(ZoomSlider, KeepsItsStepAfterTheZoomToolAndADragDoesNotMoveTheKnob) {
  use(theTools::theToolZooming);
  for (int i = 0; i < 4; ++i) driver->click(400, 400, {.option = true});
  EXPECT_DOUBLE_EQ(view->ctx->z, 0.5);
  EXPECT_EQ(slider->rendu, 2);
  EXPECT_EQ(knobShownAt(), 2);
  clickAt(40, -10);
  EXPECT_DOUBLE_EQ(view->ctx->z, 1.0);
  // Only the press counts.
  driver->drag(kX0 + 2, kBy + 3, kX0 + 60, kBy + 3, 6);
  EXPECT_EQ(slider->rendu, 0);
  EXPECT_DOUBLE_EQ(view->ctx->z, 0.75);
}

TEST_F(ZoomSlider, WhileADialogShowsItHasNoKnobAndTakesNoClick) {
  canvas->theDialog = make<uiSprite>();
  driver->redraw();
  EXPECT_TRUE(slider->inactif);
  EXPECT_EQ(knobShownAt(), -1);
  EXPECT_EQ(driver->probe(uiDriver::Box{205, 103, 80, 30}).count(kBack), 0);
  EXPECT_TRUE(driver->boundsOf(slider).empty());
  canvas->theDialog = nullptr;
  driver->redraw();
  EXPECT_EQ(driver->boundsOf(slider), (uiDriver::Box{205, 103, 80, 30}));
}
