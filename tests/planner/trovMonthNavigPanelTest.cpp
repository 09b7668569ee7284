// The month navigation panel in a planner window: its column of month grids, its width and a click on a day.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "canvas/btnFantom.h"
#include "canvas/uiCanvas.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "framework/undo/undos.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/monthPresenter.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "planner/uiViewPort.h"
#include "platform/Picture.h"
#include "platform/internal/Native.h"
#include "support/uiDriver.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

TEST_F(PlannerDocuments, TheMonthPanelStacksItsGridsAndShiftsThemForItsBar) {
  struct Case {
    const char* what;
    Ref<bDate> today;
    size_t months;
    Integer x;
  };
  const Case cases[] = {
      {"September to June: ten months, the bar shown", make<bDate>(10, 9, 2008), 10, 14},
      {"June only: all fit, no bar", make<bDate>(15, 6, 2009), 1, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = c.today;
    auto d = newPlanner();
    ASSERT_TRUE(d->theWindow());
    // The first drawing already places the grids for the bar.
    d->theCanvas()->drawRemote();
    Ref<trovMonthNavigPanel> panel = d->agendaView->theNavigCalendar;
    EXPECT_EQ(d->leftNavPanel->dimension, 240);
    ASSERT_EQ(panel->calendar.size(), c.months + 1);
    EXPECT_EQ(panel->calendar[1]->loc->y, 56);
    for (size_t i = 1; i <= c.months; ++i) {
      EXPECT_EQ(panel->calendar[i]->loc->x, c.x) << i;
      if (i > 1) {
        EXPECT_EQ(panel->calendar[i]->loc->y,
                  panel->calendar[i - 1]->loc->y + panel->calendar[i - 1]->height + 28)
            << i;
      }
    }
  }
}

TEST_F(PlannerDocuments, AnUnpreparedMonthPanelIsOneRowHigh) {
  auto panel = trovMonthNavigPanel::create(nullptr);
  Ref<bRect> b = panel->getBounds();
  EXPECT_EQ(b->w(), 240);
  EXPECT_EQ(b->h(), 28);
}

TEST_F(PlannerDocuments, AClickOnADayOfTheThirdMonthShowsThatDay) {
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  uiDriver::Driver driver(d->theCanvas());
  driver.redraw();
  uiDriver::Found november;
  for (const uiDriver::Found& f : driver.sprites())
    if (auto fantom = cast<btnFantom>(f.sprite); fantom && fantom->lequel == 3) november = f;
  ASSERT_TRUE(november);
  ASSERT_TRUE(driver.click(november));
  // November holds the planner's days 62 to 91; the page shows the day clicked fourth.
  const Integer shown = d->agendaView->dayCursor->viewPortFirstIndex + 3;
  EXPECT_GE(shown, 62);
  EXPECT_LE(shown, 91);
}

// A notch of the wheel over the months moves them as far as a press on the down arrow of their bar, and
// the grids shown move with them; a notch back brings them back.
TEST_F(PlannerDocuments, ANotchOfTheWheelMovesTheMonthsAsFarAsAnArrowOfTheirBar) {
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  uiDriver::Driver driver(d->theCanvas());
  driver.redraw();
  Ref<uiViewPort> port = d->agendaView->theNavigCalendar->listOfMonth;
  auto september = [&] {
    driver.redraw();
    for (const uiDriver::Found& f : driver.sprites())
      if (auto fantom = cast<btnFantom>(f.sprite); fantom && fantom->lequel == 1) return f.bounds;
    return uiDriver::Box{};
  };
  const uiDriver::Box atRest = september();
  ASSERT_FALSE(atRest.empty());
  ASSERT_EQ(port->sy(), 0);
  // The down arrow: the bottom end of the months' bar.
  const uiDriver::Box bar = driver.boundsOf(port->scrollers[1]);
  ASSERT_FALSE(bar.empty());
  ASSERT_TRUE(driver.click(bar.centreX(), bar.bottom() - 4));
  const Integer arrowStep = port->sy();
  ASSERT_LT(arrowStep, -10);
  port->scrollTo(0, 0);
  const uiDriver::Box grid = september();
  EXPECT_EQ(grid, atRest);
  EXPECT_TRUE(driver.wheel(grid.centreX(), grid.centreY() + 30, 0, 1));
  EXPECT_EQ(port->sy(), arrowStep);
  EXPECT_EQ(september().bottom(), atRest.bottom() + arrowStep);
  EXPECT_TRUE(driver.wheel(grid.centreX(), grid.centreY(), 0, 2));
  EXPECT_EQ(port->sy(), 3 * arrowStep);
  EXPECT_TRUE(driver.wheel(grid.centreX(), grid.centreY(), 0, -3));
  EXPECT_EQ(port->sy(), 0);
  EXPECT_EQ(september(), atRest);
}

// The month grids are drawn anew only when what they show changes; otherwise the last frame's pictures
// are shown again. After each change the window (and its finder) is what drawing the grids anew gives,
// the grids show the change, and a click on a grid still finds its month.
TEST_F(PlannerDocuments, TheMonthPanelKeptBetweenFramesShowsWhatItDrawsAnew) {
  // The marks' pictures.
  globAgenda::initGlobAgenda();
  auto d = newPlanner();
  ASSERT_TRUE(d->theWindow());
  Ref<uiEvent> ev = eventOf(d);
  Ref<trovAgendaView> v = d->agendaView;
  for (Integer i = 0; i < 12; ++i)
    v->placeNewProject(ev, make<bDate>(1 + 2 * i, 9, 2008), make<bDate>(6 + 2 * i, 9, 2008), nullptr,
                       "Essay " + Str(i) + "|A|a;b;c|0", i % 10);
  Ref<trovSchoolwork> work;
  for (Integer i = 0; i <= v->content().objects()->uBound() && !work; ++i)
    work = cast<trovSchoolwork>(v->content().objects()->getObj(i));
  ASSERT_TRUE(work);
  Ref<uiCanvas> canvas = d->theCanvas();
  Ref<uiViewPort> port = v->theNavigCalendar->listOfMonth;
  struct Frame {
    std::vector<uint32_t> view, finder;
    bool operator==(const Frame&) const = default;
  };
  auto pixels = [](const Ref<Picture>& pic) {
    const QImage& img = Native::image(*pic);
    std::vector<uint32_t> out;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) out.push_back(img.pixel(x, y));
    return out;
  };
  auto frame = [&] {
    canvas->drawRemote();
    return Frame{pixels(canvas->bufferView), pixels(canvas->bufferFinder)};
  };
  // The left panel's columns of the window.
  auto panelPart = [&](const Frame& f) {
    const size_t w = size_t(canvas->bufferView->Width());
    std::vector<uint32_t> out;
    for (size_t i = 0; i < f.view.size(); ++i)
      if (i % w < 240) out.push_back(f.view[i]);
    return out;
  };
  auto tickAll = [&] {
    auto ticks = make<arrayBoolean>();
    ticks->copyFrom(work->userCheckedStep);
    for (size_t i = 1; i < ticks->b.size(); ++i) ticks->b[i] = true;
    auto bag = make<someParams>();
    bag->setValue("userCheckedStep", Variant(ticks));
    v->selectAddAlone(work);
    v->styleApply(ev, bag);
  };
  struct Change {
    const char* what;
    std::function<void()> make;
    bool drawnAnew, shownByTheGrids;
  };
  const Change changes[] = {
      {"nothing", [] {}, false, false},
      {"a due date three days later",
       [&] {
         work->dateEnd->nextDay(3);
         work->synchroDates();
         work->moveTo(0, work->loc->y);
       },
       true, true},
      {"every step ticked", tickAll, true, true},
      {"one more work",
       [&] {
         v->placeNewProject(ev, make<bDate>(20, 9, 2008), make<bDate>(24, 9, 2008), nullptr, "More|A|a;b;c|0",
                            2);
       },
       true, true},
      {"the work undone", [&] { undos::doUndo(ev); }, true, true},
      {"a work moved down", [&] { work->moveTo(0, work->loc->y + 40); }, false, false},
      {"the page a week on",
       [&] {
         for (int i = 0; i < 7; ++i) v->keyDown(ev, String(1, char(29)));
       },
       true, true},
      {"another zoom step", [&] { v->zoomDirectSet(ev, 4); }, true, true},
      {"the grids scrolled", [&] { port->scrollBy(0, -120); }, true, true},
      {"today two days on",
       [&] {
         now = make<bDate>(12, 9, 2008);
         v->scrollToAujourdhui(ev);
       },
       true, true},
      // The grids lay their weeks out from the other day.
      {"the week-start flag turned", [&] { v->theNavigCalendar->toggleSundayMonday(); }, true, true},
  };
  // The first frame lays out what the next ones show.
  frame();
  Frame last = frame();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const Integer drawings = port->contentDrawings;
    c.make();
    const Frame kept = frame();
    EXPECT_EQ(port->contentDrawings > drawings, c.drawnAnew);
    port->forgetKeptContent();
    EXPECT_TRUE(kept == frame());
    EXPECT_EQ(panelPart(kept) != panelPart(last), c.shownByTheGrids);
    last = kept;
  }
  // A click on a grid of a kept frame finds its month.
  frame();
  uiDriver::Driver driver(canvas);
  const Integer drawings = port->contentDrawings;
  driver.redraw();
  EXPECT_EQ(port->contentDrawings, drawings);
  uiDriver::Found grid;
  for (const uiDriver::Found& f : driver.sprites())
    if (auto fantom = cast<btnFantom>(f.sprite); fantom && fantom->lequel == 2) grid = f;
  EXPECT_TRUE(grid);
}

}  // namespace
