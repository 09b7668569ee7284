// Preparing a calendar: one month presenter per month of a range, numbered into one running day index.

#include <gtest/gtest.h>

#include "canvas/btnFantom.h"
#include "foundation/bDate.h"
#include "graphics/bPalette.h"
#include "planner/dayViewInfo.h"
#include "planner/globTROV_planner.h"
#include "planner/monthPresenter.h"
#include "planner/plannerSupport.h"
#include "study/document/globTROV.h"

namespace {
Ref<bDate> date(Integer d, Integer m, Integer y) {
  return make<bDate>(d, m, y);
}
}  // namespace

TEST(CalendarPreparation, SchoolYear) {
  // The three entries all point to one old presenter; the call must replace them, leaving slot 0
  // null and the months from slot 1.
  std::vector<Ref<monthPresenter>> months(3, make<monthPresenter>(1, 2000, 0));
  auto info = make<dayViewInfo>();
  auto palette = make<bPalette>();
  Integer days = globTROV::calendarPrepareMany(months, date(1, 9, 2008), date(30, 6, 2009), 1, 12, 20, 9,
                                               info, palette, nullptr);
  // September to May make 273 days and June adds 29, so the total is 302, the difference between
  // the two dates without counting the last day.
  EXPECT_EQ(days, 302);
  ASSERT_EQ(months.size(), 11u);
  EXPECT_EQ(months[0], nullptr);
  // Each start is the one before plus the length of that month: 1 + 30 = 31, 31 + 31 = 62, and
  // February 2009 gives 154 + 28 = 182.
  const Integer starts[10] = {1, 31, 62, 92, 123, 154, 182, 213, 243, 274};
  const Integer monthOf[10] = {9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
  for (size_t i = 1; i <= 10; ++i) {
    const auto& m = *months[i];
    EXPECT_EQ(m.dayOne2calendar, starts[i - 1]) << i;
    EXPECT_EQ(m.theMonth, monthOf[i - 1]) << i;
    EXPECT_EQ(m.theYear, i <= 4 ? 2008 : 2009) << i;
    EXPECT_EQ(m.specialDays, info);
    EXPECT_EQ(m.palColours, palette);
    EXPECT_EQ(m.finderSprite, nullptr);
    EXPECT_EQ(m.displayMode, 1);
  }
  // June is handed the 29 days left, one short of its 30.
  EXPECT_EQ(months[10]->dayLast2calendar, 29);
  EXPECT_EQ(months[1]->dayLast2calendar, 30);
  // One row of days, a cell per day and one more pixel.
  EXPECT_EQ(months[1]->width, 12 * 30 + 1);
  EXPECT_EQ(months[1]->height, 20);
  EXPECT_EQ(info->agendaStart->compactDate("-"), "2008-9-1");
  EXPECT_EQ(info->agendaEnd->compactDate("-"), "2009-6-30");
}

TEST(CalendarPreparation, OneMonthAndPreparedAgain) {
  std::vector<Ref<monthPresenter>> months;
  auto info = make<dayViewInfo>();
  auto finder = make<uiSprite>();
  // Both dates lie inside April, yet the count covers the month: 30 days less one, 29.
  EXPECT_EQ(globTROV::calendarPrepareMany(months, date(10, 4, 2024), date(12, 4, 2024), 0, 10, 10, 4, info,
                                          nullptr, finder),
            29);
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0], nullptr);
  ASSERT_NE(months[1], nullptr);
  EXPECT_FALSE(months[1]->withDayNumbers);
  auto catcher = cast<btnFantom>(months[1]->finderSprite);
  ASSERT_NE(catcher, nullptr);
  // The catcher carries the month's slot number, which tells a shared finder which month was hit.
  // It holds the finder weakly, so the finder must be kept alive elsewhere.
  EXPECT_EQ(catcher->lequel, 1);
  EXPECT_EQ(catcher->resp.lock(), finder);
  // April 2024 starts on a Monday: five week lines and the weekday line.
  EXPECT_EQ(months[1]->width, 70);
  EXPECT_EQ(months[1]->height, 60);

  // The same day info again: its dates change in place, so every holder sees the new range.
  Ref<bDate> start = info->agendaStart, end = info->agendaEnd;
  // February 2024 has 29 days and March gives 31 - 1 = 30, hence 59, although the range ends on 3
  // March.
  EXPECT_EQ(globTROV::calendarPrepareMany(months, date(1, 2, 2024), date(3, 3, 2024), 0, 10, 10, 9, info,
                                          nullptr, nullptr),
            59);
  EXPECT_EQ(info->agendaStart, start);
  EXPECT_EQ(info->agendaEnd, end);
  EXPECT_EQ(start->compactDate("-"), "2024-2-1");
  EXPECT_EQ(end->compactDate("-"), "2024-3-3");
  ASSERT_EQ(months.size(), 3u);
  EXPECT_EQ(months[2]->dayOne2calendar, 30);
  // No finder was passed this time, so the catcher of the first preparation must not linger.
  EXPECT_EQ(months[1]->finderSprite, nullptr);
}

TEST(CalendarPreparation, TodayIsANewDate) {
  auto a = globTROV::giveMeToday();
  auto b = globTROV::giveMeToday();
  ASSERT_NE(a, nullptr);
  // Each call returns its own object, so changing one caller's date cannot alter another's.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->validDate() || a->Year() > 2000);
  EXPECT_GE(a->Year(), 2024);
}

TEST(CalendarPreparation, TheGridsStartTheirWeeksAsTheEditionsLanguageDoes) {
  struct Case {
    Integer language;
    Integer weekMonday;
    // Columns count from 1: Wednesday is the fourth day of a week starting on Sunday and the third
    // of one starting on Monday.
    Integer columnOfTheFirst;  // 1 October 2008, a Wednesday
  };
  for (const Case& c : {Case{0, 0, 4}, Case{1, 1, 3}}) {
    // The language must be in force before the months are prepared, because each presenter
    // receives its weekMonday then.
    plannerTest::Language edition{c.language};
    std::vector<Ref<monthPresenter>> months;
    globTROV::calendarPrepareMany(months, date(1, 10, 2008), date(31, 10, 2008), 0, 10, 10, 9,
                                  make<dayViewInfo>(), nullptr, nullptr);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(globTROV::weekStartsOnMonday(), c.language == 1);
    EXPECT_EQ(months[1]->weekMonday, c.weekMonday) << c.language;
    // The matrix is indexed by column, then by week row, and row 1 is the first week.
    EXPECT_EQ(months[1]->dayMatrix[c.columnOfTheFirst][1], 1) << c.language;
  }
}
