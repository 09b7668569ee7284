#include <gtest/gtest.h>

#include "platform/Date.h"

TEST(Date, FieldsCarry) {
  Date d(2008, 1, 31);
  d.setMonth(2);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 2);  // 2008 is a leap year: 31 February is 2 March

  Date e(2009, 1, 31);
  e.setMonth(2);
  EXPECT_EQ(e.Day(), 3);

  Date f(2008, 12, 15);
  f.setMonth(13);
  EXPECT_EQ(f.Year(), 2009);
  EXPECT_EQ(f.Month(), 1);

  Date g(2009, 3, 1);
  g.setDay(0);
  EXPECT_EQ(g.Month(), 2);
  EXPECT_EQ(g.Day(), 28);

  Date h(2009, 12, 31, 23, 59, 59);
  h.setSecond(60);
  EXPECT_EQ(h.Year(), 2010);
  EXPECT_EQ(h.Day(), 1);
  EXPECT_EQ(h.Hour(), 0);
}

TEST(Date, AtomicSetLandsExactly) {
  Date d(2009, 1, 31);
  d.set(2009, 2, 14);
  EXPECT_EQ(d.Year(), 2009);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 14);
}

TEST(Date, WeekdayAndDayOfYear) {
  struct Case {
    Integer y, m, d, weekday, dayOfYear;
  };
  const Case cases[] = {{2008, 9, 1, 2, 245}, {1904, 1, 1, 6, 1},      {2000, 12, 31, 1, 366},
                        {1600, 3, 1, 4, 61},  {29999, 12, 31, 6, 365}, {2026, 12, 16, 4, 350}};
  for (auto c : cases) {
    Date d(c.y, c.m, c.d);
    EXPECT_EQ(d.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Date, TotalSecondsCountFrom1904) {
  EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0);
  EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401);
  Date d;
  d.setTotalSeconds(Date(2009, 6, 30, 12, 30, 5).TotalSeconds());
  EXPECT_EQ(d.Year(), 2009);
  EXPECT_EQ(d.Month(), 6);
  EXPECT_EQ(d.Day(), 30);
  EXPECT_EQ(d.Minute(), 30);
  EXPECT_EQ(d.Second(), 5);
}
