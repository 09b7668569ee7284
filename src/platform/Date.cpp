/*
 * Converts between calendar dates and day counts from 1 January 1970, and uses them to keep a
 * Date's fields in range. Constructors and setters pass raw values to normalize, which carries the
 * time of day into days, turns the date into one day number and splits that back into year, month
 * and day. The seconds count shifts the same day numbers to 1904. A shared test date can stand in
 * for today.
 */
#include "platform/Date.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/testing/platformTesting.h"

namespace {
// Years start on 1 March here, which puts the leap day last, and are grouped in eras of 400 years
// or 146097 days. Day 0 becomes z = 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, so 1
// January, and the last step moves 1969 on to 1970.
void civilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term keeps the era's final day in
  // year 399: doe 146096 gives 145999, where 146000 would make 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
}

const int64_t kDays1904 = Date::daysFromCivil(1904, 1, 1);

struct Day {
  Integer year, month, day;
};
std::optional<Day> testToday;
}  // namespace

int64_t Date::daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Carry the month into the year first, then count the days from the first of that month.
  y += floorDiv(m - 1, 12);
  m = (m - 1) - floorDiv(m - 1, 12) * 12 + 1;
  int64_t yy = m <= 2 ? y - 1 : y;
  const int64_t era = floorDiv(yy, 400);
  const int64_t yoe = yy - era * 400;
  const int64_t mp = m > 2 ? m - 3 : m + 9;
  const int64_t doy = (153 * mp + 2) / 5;  // day 1 of the month
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + (d - 1);
}

Date::Date() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // Only the date is replaced: the time of day still comes from the clock.
  if (testToday)
    normalize(testToday->year, testToday->month, testToday->day, tm.tm_hour, tm.tm_min, tm.tm_sec);
  else
    normalize(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

namespace platformTesting {
void setToday(Integer year, Integer month, Integer day) {
  testToday = Day{year, month, day};
}
void useRealToday() {
  testToday.reset();
}
}  // namespace platformTesting

Date::Date(Integer year, Integer month, Integer day, Integer hour, Integer minute, Integer second) {
  normalize(year, month, day, hour, minute, second);
}

void Date::normalize(int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s) {
  int64_t days = daysFromCivil(y, mo, d);
  int64_t secs = h * 3600 + mi * 60 + s;
  // Rounding down lets negative times borrow a day: -1 second gives day -1 and leaves 86399,
  // 23:59:59 of the day before.
  days += floorDiv(secs, 86400);
  secs -= floorDiv(secs, 86400) * 86400;
  int64_t yy, mm, dd;
  civilFromDays(days, yy, mm, dd);
  year_ = Integer(yy), month_ = Integer(mm), day_ = Integer(dd);
  hour_ = Integer(secs / 3600), minute_ = Integer(secs / 60 % 60), second_ = Integer(secs % 60);
}

void Date::setYear(Integer v) {
  normalize(v, month_, day_, hour_, minute_, second_);
}
void Date::setMonth(Integer v) {
  normalize(year_, v, day_, hour_, minute_, second_);
}
void Date::setDay(Integer v) {
  normalize(year_, month_, v, hour_, minute_, second_);
}
void Date::setHour(Integer v) {
  normalize(year_, month_, day_, v, minute_, second_);
}
void Date::setMinute(Integer v) {
  normalize(year_, month_, day_, hour_, v, second_);
}
void Date::setSecond(Integer v) {
  normalize(year_, month_, day_, hour_, minute_, v);
}
void Date::addDays(int64_t days) {
  // About 750 million years either way: the year stays an Integer.
  constexpr int64_t kLimit = int64_t(1) << 38;
  normalize(year_, month_, day_ + std::clamp(days, -kLimit, kLimit), hour_, minute_, second_);
}
// One normalize for all three: from 31 January 2023, setMonth(2) alone would already carry to 3
// March.
void Date::set(Integer year, Integer month, Integer day) {
  normalize(year, month, day, hour_, minute_, second_);
}

Integer Date::DayOfWeek() const {
  int64_t days = daysFromCivil(year_, month_, day_);  // 1970-01-01 was a Thursday (5)
  int64_t w = (days + 4) % 7;
  // % takes the sign of the dividend, so days before 1970 can give a negative remainder.
  if (w < 0) w += 7;
  return Integer(w + 1);
}

Integer Date::DayOfYear() const {
  return Integer(daysFromCivil(year_, month_, day_) - daysFromCivil(year_, 1, 1) + 1);
}

double Date::TotalSeconds() const {
  int64_t days = daysFromCivil(year_, month_, day_) - kDays1904;
  return double(days) * 86400.0 + hour_ * 3600.0 + minute_ * 60.0 + second_;
}

void Date::setTotalSeconds(double s) {
  // std::clamp lets a NaN through, and converting one to an integer is undefined.
  if (std::isnan(s)) s = 0;
  // About thirty million years either way: beyond that the day count would overflow.
  constexpr double kLimit = 1e15;
  s = std::clamp(s, -kLimit, kLimit);
  int64_t whole = int64_t(std::floor(s));
  int64_t days = floorDiv(whole, 86400);
  int64_t rest = whole - days * 86400;
  int64_t yy, mm, dd;
  civilFromDays(days + kDays1904, yy, mm, dd);
  normalize(yy, mm, dd, 0, 0, rest);
}

Ref<Date> Date::copy() const {
  return make<Date>(year_, month_, day_, hour_, minute_, second_);
}

Integer Date::firstDayOfWeek(const String& language) {
  const Qt::DayOfWeek first = QLocale(QString::fromStdString(language)).firstDayOfWeek();
  // Qt counts Monday 1 to Sunday 7, so Sunday becomes 7 % 7 + 1 = 1 and Monday 2.
  return Integer(first) % 7 + 1;
}
