// The month of a calendar: its weekday of day 1, its size in each layout and its place in the day index.

#include <gtest/gtest.h>

#include <algorithm>

#include "planner/monthPresenter.h"

TEST(monthPresenter, LayoutAndDayIndex) {
  struct Case {
    Integer month, year, firstWeekday, weekLines;
  };
  // 1 Sunday ... 7 Saturday.
  const Case cases[] = {{9, 2008, 2, 5}, {2, 2015, 1, 4}, {2, 2024, 5, 5}, {3, 2025, 7, 6}, {1, 1500, 2, 5}};
  for (const auto& c : cases) {
    monthPresenter m(c.month, c.year, 0);
    EXPECT_EQ(m.firstWeekday(), c.firstWeekday) << c.month << "/" << c.year;
    // A month that fills only four lines still reserves five.
    EXPECT_EQ(m.nbLinesUsed, std::max<Integer>(5, c.weekLines)) << c.month << "/" << c.year;
    m.initDimension(10, 8, 5);
    EXPECT_EQ(m.width, 70);
    EXPECT_EQ(m.height, 8 * (m.nbLinesUsed + 1));
    EXPECT_TRUE(m.withDayNumbers);
  }
  monthPresenter feb(2, 2024, 1);
  feb.initDimension(10, 8, 4);
  EXPECT_EQ(feb.width, 291);
  EXPECT_EQ(feb.height, 8);
  EXPECT_FALSE(feb.withDayNumbers);
  EXPECT_EQ(feb.initIntoCalendar(5, 100), 71);
  EXPECT_EQ(feb.dayOne2calendar, 5);
  EXPECT_EQ(feb.dayLast2calendar, 29);
  EXPECT_EQ(feb.initIntoCalendar(1, 20), -9);
  EXPECT_EQ(feb.dayLast2calendar, 20);
}
