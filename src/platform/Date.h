#pragma once
// The framework's Date: local calendar time. Year, Month, Day, Hour, Minute and Second are writable with
// carry (day 0 is the last day of the month before, month 13 January of the next year), in the proleptic
// Gregorian calendar.

#include <cstdint>

#include "platform/Object.h"

// a / b rounded toward minus infinity, as the day and era sums of the calendar need.
inline int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

class Date : public Object {
 public:
  // Now, in local time.
  Date();
  Date(Integer year, Integer month, Integer day, Integer hour = 0, Integer minute = 0, Integer second = 0);

  Integer Year() const { return year_; }
  Integer Month() const { return month_; }
  Integer Day() const { return day_; }
  Integer Hour() const { return hour_; }
  Integer Minute() const { return minute_; }
  Integer Second() const { return second_; }
  void setYear(Integer v);
  void setMonth(Integer v);
  void setDay(Integer v);
  void setHour(Integer v);
  void setMinute(Integer v);
  void setSecond(Integer v);
  // Moves by that many days either way (any count: the day number itself could not hold it).
  void addDays(int64_t days);
  // Lands exactly on the date (no carry between the three steps).
  void set(Integer year, Integer month, Integer day);

  // 1 (Sunday) to 7 (Saturday).
  Integer DayOfWeek() const;
  // 1 to 366.
  Integer DayOfYear() const;
  // Seconds since 1 January 1904 at midnight.
  double TotalSeconds() const;
  void setTotalSeconds(double s);

  Ref<Date> copy() const;

  // Days from 1 January 1970 of a civil date (any month and day, carried).
  static int64_t daysFromCivil(int64_t y, int64_t m, int64_t d);
  // The day a week starts on where the language is spoken ("en", "fr"), as DayOfWeek counts: 1 Sunday,
  // 2 Monday ... 7 Saturday.
  static Integer firstDayOfWeek(const String& language);

 private:
  void normalize(int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s);
  Integer year_ = 1904, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};
