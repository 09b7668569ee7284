// Pictures to look at: a September grid month, a September strip month, a ten-month strip at the middle
// zoom step and a new planner window at both ends of the zoom.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/mathAndGraphics.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/plannerSupport.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace {

Ref<bGraphics> whiteSurface(const Ref<Picture>& pic) {
  pic->Graphics()->setForeColor(Color(0xFFFFFF));
  pic->Graphics()->FillRect(0, 0, pic->Width(), pic->Height());
  return make<bGraphics>(pic->Graphics());
}

TEST(PlannerLook, MonthsAndStrip) {
  plannerTest::Language english{0};
  using mathAndGraphics::HSB;
  auto info = make<dayViewInfo>();
  info->agendaStart = make<bDate>(3, 9, 2008);
  info->agendaEnd = make<bDate>(30, 6, 2009);
  // Today the 17th, the page showing the 8th to the 12th.
  info->set(17, 8, 12);

  auto navigation = make<bPalette>();
  const Color navigationColours[7] = {HSB(107, 32, 59), HSB(102, 37, 91), HSB(102, 15, 100), Color(0xFFFFFF),
                                      HSB(63, 20, 100), HSB(102, 17, 95), HSB(102, 2, 97)};
  for (Integer i = 0; i < 7; ++i) navigation->setColour(i, navigationColours[i]);
  auto grid = make<monthPresenter>(9, 2008, 0);
  grid->palColours = navigation;
  grid->specialDays = info;
  grid->initDimension(28, 28, 11);
  grid->initIntoCalendar(1, 302);
  grid->moveTo(10, 70);
  auto gridPic = Picture::create(220, 260, 32);
  grid->draw(nullptr, whiteSurface(gridPic), nullptr);
  testSupport::saveLook(gridPic, "planner-grid-september.png");

  auto page = make<qelView>();
  auto strip = make<trovCalendar>(page);
  strip->recalcCalendar(50, 18);
  strip->calendarPrepare(make<bDate>(3, 9, 2008), make<bDate>(30, 6, 2009), info);
  auto monthPic = Picture::create(strip->calendar[1]->width + 20, 200, 32);
  auto september = strip->calendar[1];
  september->moveTo(10, 60);
  september->draw(nullptr, whiteSurface(monthPic), nullptr);
  testSupport::saveLook(monthPic, "planner-strip-september.png");

  const Integer total = strip->getBounds()->wh->x;
  auto stripPic = Picture::create(total, 160, 32);
  page->interfaceRightWidth = 0;
  strip->draw(nullptr, whiteSurface(stripPic), nullptr);
  testSupport::saveLook(stripPic, "planner-strip-ten-months.png");
  EXPECT_EQ(strip->calendar[10]->loc->x, total - 20 - strip->calendar[10]->width);
}

}  // namespace

namespace {

using plannerDocumentTest::PlannerDocuments;

// A new planner window at the narrowest and the widest zoom step.
TEST_F(PlannerDocuments, ANewPlannerWindowAtBothEndsOfTheZoom) {
  auto d = newPlanner();
  Ref<uiCanvas> canvas = d->theCanvas();
  canvas->deliverPaint();
  for (Integer step : {0, 4}) {
    SCOPED_TRACE(step);
    d->agendaView->zoomDirectSet(eventOf(d), step);
    d->agendaView->scrollToAujourdhui(eventOf(d));
    canvas->drawRemote();
    canvas->deliverPaint();
    ASSERT_TRUE(canvas->bufferView);
    testSupport::saveLook(canvas->bufferView, "plannerWindowZoom" + Str(step) + ".png");
    EXPECT_EQ(d->agendaView->dayCursor->viewPortFirstIndex, 7);
  }
}

}  // namespace

namespace {

using plannerDocumentTest::PlannerDocuments;

// The window is not cleared before a planner frame: the page paints every pixel of it, at both ends of
// the zoom, at today and at the planner's last days, so what was there before never shows.
TEST_F(PlannerDocuments, APlannerFramePaintsEveryPixelOfTheWindow) {
  auto d = newPlanner();
  Ref<uiCanvas> canvas = d->theCanvas();
  Ref<uiEvent> ev = eventOf(d);
  canvas->drawRemote();
  auto frameOver = [&](Color before) {
    Ref<Graphics> g = canvas->bufferView->Graphics();
    g->setForeColor(before);
    g->FillRect(0, 0, g->Width(), g->Height());
    canvas->drawRemote();
    std::vector<Color> out;
    for (Integer y = 0; y < g->Height(); ++y)
      for (Integer x = 0; x < g->Width(); ++x) out.push_back(g->Pixel(x, y));
    return out;
  };
  for (Integer step : {0, 4})
    for (bool atTheEnd : {false, true}) {
      SCOPED_TRACE(testing::Message() << "zoom " << step << (atTheEnd ? ", the last days" : ", today"));
      d->agendaView->zoomDirectSet(ev, step);
      if (atTheEnd)
        d->agendaView->scrollToDateIndex(ev, d->agendaView->totalOfDays(), false);
      else
        d->agendaView->scrollToAujourdhui(ev);
      EXPECT_EQ(frameOver(Color(0xFF00FF)), frameOver(Color(0xFFFFFF)));
    }
}

}  // namespace
