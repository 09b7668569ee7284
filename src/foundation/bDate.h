#pragma once
// A calendar date: a year held as a Double (years before the era and far beyond the platform's range are
// allowed), a month, a day and a validity code. While the date is valid and from 1600 on, the arithmetic
// goes through the platform Date; otherwise the date steps itself over its own table of month lengths.

#include <vector>

#include "platform/Date.h"

class bDate : public Object {
 public:
  // Never set: day -1, month 0, year 0, code 0.
  bDate();
  // Adopts d itself: later steps move d too.
  explicit bDate(const Ref<Date>& d);
  // Note the order: day first, year last. The date ends valid, clamped, without a limit check.
  bDate(Integer day, Integer month, Integer year);
  explicit bDate(const Ref<bDate>& other);

  // The year, month and day; read through Year(), Month() and Day().
  double Year_ = 0;
  Integer Month_ = 0;
  Integer Day_ = -1;
  // Validity code: above 0 valid; 0 never set or unreadable; -1 no four-character year; -2 month clamped;
  // -3 day clamped; -10 before parseMinimum; -11 after parseMaximum; -99 more than three parts.
  Integer parsingEvaluation = 0;
  // Days of each month, entry 0 unused; entry 2 follows isLeapYear.
  std::vector<Integer> monthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Ref<Date> realDate;
  bool usingPlatformDate = false;
  bool isLeapYear = false;
  String delimiter = "[- /.]";
  String formatDelimiter;
  // The accepted range of parsing and normalisation; nil means no limit.
  Ref<bDate> parseMinimum;
  Ref<bDate> parseMaximum;

  // Day of the year.
  virtual Integer getNbrDays();
  virtual void nextMonth();
  virtual void nextYear();
  virtual void nextDay(Integer n);
  virtual double getNbrMonthsDifference(const Ref<bDate>& o) const;
  virtual double getNbrYearDifference(const Ref<bDate>& o) const;
  virtual void plusYear(double n);
  virtual bool isBefore(const Ref<bDate>& o) const;
  virtual bool isAfter(const Ref<bDate>& o) const;
  virtual bool isSame(const Ref<bDate>& o) const;
  virtual Ref<bDate> clone() const;
  virtual Integer Day() const { return Day_; }
  virtual Integer Month() const { return Month_; }
  virtual double Year() const { return Year_; }
  virtual void setAsToday();
  virtual void setYear(double v);
  virtual void setMonth(Integer m);
  virtual void setDay(Integer d);
  // Never negative.
  virtual double getNbrDaysDifference(const Ref<bDate>& o);
  // 1 Sunday to 7 Saturday in the platform mode, else -1.
  virtual Integer getDayofWeek() const;
  // Takes o's value; nil changes nothing.
  virtual void becomes(const Ref<bDate>& o);
  virtual void usePlatformDate(const Ref<Date>& d);
  // Weekday, day, month abbreviation and two-digit year.
  virtual String shortDate() const;
  // Year, month and day joined by the separator: the one stored form of a date.
  virtual String compactDate(const String& separator) const;
  // The full form in the current language.
  virtual String longDate(bool withWeekday) const;
  virtual void previousDay(Integer n);
  virtual void setDate(const String& text);
  virtual void setDate(Integer day, Integer month, Integer year);
  // Clamps month and day, checks the limits unless acceptAsValid, and enters the platform mode when the
  // date is valid and its year from 1600 on.
  virtual void updatePlatformDate(bool acceptAsValid);
  // Entry m of monthDays; m below 1 means the date's own month; 0 outside the table.
  virtual Integer daysInMonth(Integer m) const;
  // The outcome is the validity code.
  virtual void parseDate(const String& text);
  virtual bool validDate() const { return parsingEvaluation > 0; }
  virtual void parseLimits(const Ref<bDate>& minimum, const Ref<bDate>& maximum);

  // Month 1-12 in the language of the run: with n below 1 the full name, with n of 1 or more the short
  // name; "" outside 1-12.
  static String monthName(Integer month, Integer n);
  // "" outside 1-12.
  static String shortMonthName(Integer month);
  // Weekday 1 (Sunday) to 7 (Saturday), "" for any other; with n of 1 or more its first n characters
  // followed by ".".
  static String weekDayName(Integer day, Integer n);

 private:
  // The steps the constructors share with their virtual counterparts.
  void adoptPlatformDate(const Ref<Date>& d);
  void setDayMonthYear(Integer day, Integer month, Integer year);
  void becomeCopyOf(const Ref<bDate>& o);
  void normalise(bool acceptAsValid);
  void checkLeapYear();
  // Own arithmetic: the first day of the next month.
  void ownFirstOfNextMonth();
  void ownNextDay();
  double calcDaysBetweenYears(const bDate& o) const;
  void copyBack();
  void copyFrom(const bDate& other);
  static bool earlier(const bDate& a, const bDate& b);
  Integer monthLength(Integer m) const;
  String yearText() const;
};
