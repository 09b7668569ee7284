/*
 * Pins how a Date carries fields that are out of range, how it derives weekday, day of year and
 * seconds since 1904, and what it makes of seconds too large to hold. Hand-picked cases cover the
 * setters and the constructor in both directions; a long sweep then compares the same arithmetic
 * with Qt's calendar. Weekdays count from Sunday as 1.
 */
#include <gtest/gtest.h>

#include <QDate>

#include <cmath>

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
  // Set one field at a time, month 2 on day 31 would carry to 3 March before the day arrived;
  // taking all three together avoids that step.
  d.set(2009, 2, 14);
  EXPECT_EQ(d.Year(), 2009);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 14);
}

TEST(Date, WeekdayAndDayOfYear) {
  struct Case {
    Integer y, m, d, weekday, dayOfYear;
  };
  // 1 September 2008 is a Monday, hence 2; January to August of a leap year hold 244 days, hence
  // 245.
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

TEST(Date, CarriesAcrossYearsBothWays) {
  struct Case {
    Integer y, m, d, h, mi, s;
    Integer ey, em, ed, eh;
  };
  const Case cases[] = {
      {2009, 0, 15, 0, 0, 0, 2008, 12, 15, 0},   // month 0 is December before
      {2009, -11, 1, 0, 0, 0, 2008, 1, 1, 0},    // a negative month
      {2009, 25, 1, 0, 0, 0, 2011, 1, 1, 0},     // two years on
      {2009, 3, -1, 0, 0, 0, 2009, 2, 27, 0},    // a negative day
      {2008, 2, 30, 0, 0, 0, 2008, 3, 1, 0},     // 30 February of a leap year
      {2009, 1, 1, -1, 0, 0, 2008, 12, 31, 23},  // an hour before midnight
      {2009, 1, 1, 0, 0, -1, 2008, 12, 31, 23},  // a second before midnight
      {1900, 2, 29, 0, 0, 0, 1900, 3, 1, 0},     // 1900 was no leap year
      {2000, 2, 29, 0, 0, 0, 2000, 2, 29, 0},    // 2000 was
      {2009, 1, 400, 0, 0, 0, 2010, 2, 4, 0},
  };
  for (auto c : cases) {
    Date d(c.y, c.m, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(d.Year(), c.ey) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.Month(), c.em) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.Day(), c.ed) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.Hour(), c.eh) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Date, CalendarAgreesWithQt) {
  // Day carry, weekday and day of year agree with Qt's calendar over the years the system needs.
  const QDate origin(1600, 1, 1);
  // The whole offset goes into the day argument, so one constructor call carries up to ten million
  // days, past the year 29500. The step of 997 is no multiple of 7, so the samples run through all
  // weekdays.
  for (int i = 0; i < 10'200'000; i += 997) {
    const QDate q = origin.addDays(i);
    const Date d(1600, 1, 1 + i);
    ASSERT_EQ(d.Year(), q.year()) << i;
    ASSERT_EQ(d.Month(), q.month()) << i;
    ASSERT_EQ(d.Day(), q.day()) << i;
    // Qt counts Monday as 1 and Sunday as 7: 7 % 7 + 1 makes Sunday 1, and 6 % 7 + 1 makes
    // Saturday 7.
    ASSERT_EQ(d.DayOfWeek(), q.dayOfWeek() % 7 + 1) << i;
    ASSERT_EQ(d.DayOfYear(), q.dayOfYear()) << i;
  }
}

TEST(Date, TotalSecondsOutOfRangeIsClampedNotUndefined) {
  Date d;
  d.setTotalSeconds(-1.5);
  // -1.5 lands on -2, two seconds before midnight; cutting towards zero would give second 59.
  EXPECT_EQ(d.Year(), 1903);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 31);
  EXPECT_EQ(d.Hour(), 23);
  EXPECT_EQ(d.Minute(), 59);
  EXPECT_EQ(d.Second(), 58);
  for (double s : {1e30, -1e30, HUGE_VAL}) {
    d.setTotalSeconds(s);
    EXPECT_GE(d.Month(), 1);
    EXPECT_LE(d.Month(), 12);
    EXPECT_GE(d.Day(), 1);
    EXPECT_LE(d.Day(), 31);
  }
}
