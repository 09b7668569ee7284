// The month navigation panel in a planner window: its column of month grids, its width and a click on a day.

#include <gtest/gtest.h>

#include "canvas/btnFantom.h"
#include "foundation/bDate.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovMonthNavigPanel.h"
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

}  // namespace
