#include "foundation/bDate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "platform/Strings.h"

namespace {
const char* const monthKeys[12] = {"jan", "fev", "marc", "avr", "mai", "jun",
                                   "jui", "aou", "sep",  "oct", "nov", "dec"};
const char* const shortMonthKeys[12] = {"jan-s", "fev-s", "marc-s", "avr-s", "mai-s", "jun-s",
                                        "jui-s", "aou-s", "sep-s",  "oct-s", "nov-s", "dec-s"};
const char* const weekDayKeys[7] = {"dim", "lun", "mard", "mer", "jeu", "ven", "sam"};

// The platform date's range: a date whose year leaves it steps in own arithmetic (the platform date
// holds its year in an Integer, and carries must not overflow it).
constexpr double kPlatformYearEnd = 30000;
constexpr double kPlatformYearStart = -kPlatformYearEnd;

bool inPlatformRange(double year) {
  return year > kPlatformYearStart && year < kPlatformYearEnd;
}

// Days from 1 January of one year to 1 January of the next in own arithmetic.
Integer ownYearLength(double year) {
  double y = std::trunc(year);
  bool leap = std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
  return leap ? 366 : 365;
}

// Own arithmetic repeats its calendar every 400 years.
constexpr Integer kDaysIn400Years = 146097;

// Digits only, without a leading zero: the way the compact form writes a year.
bool isPlainWholeNumber(const String& s) {
  if (s.empty()) return false;
  if (s.size() > 1 && s[0] == '0') return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bDate::bDate() : realDate(make<Date>()) {}

// The constructors run their steps through the private helpers: a subclass's overrides do not exist yet.
bDate::bDate(const Ref<Date>& d) : bDate() {
  adoptPlatformDate(d);
}

bDate::bDate(Integer day, Integer month, Integer year) : bDate() {
  setDayMonthYear(day, month, year);
}

bDate::bDate(const Ref<bDate>& other) : bDate() {
  becomeCopyOf(other);
}

void bDate::checkLeapYear() {
  double y = std::trunc(Year_);
  isLeapYear = std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
  monthDays[2] = isLeapYear ? 29 : 28;
}

Integer bDate::monthLength(Integer m) const {
  if (m < 0 || m > 12) return 0;
  return monthDays[size_t(m)];
}

void bDate::copyBack() {
  Year_ = realDate->Year();
  Month_ = realDate->Month();
  Day_ = realDate->Day();
  // A step that carried the year out of the platform date's range goes on in own arithmetic.
  if (!inPlatformRange(Year_)) usingPlatformDate = false;
}

Integer bDate::getNbrDays() {
  if (usingPlatformDate) return realDate->DayOfYear();
  Integer k = std::clamp<Integer>(Month_ - 1, 0, 12);
  Integer sum = 0;
  for (Integer i = 1; i <= k; ++i) sum += monthDays[size_t(i)];
  return sum + Day_;
}

void bDate::nextMonth() {
  if (usingPlatformDate) {
    realDate->setMonth(realDate->Month() + 1);
    copyBack();
    checkLeapYear();
    return;
  }
  ownFirstOfNextMonth();
}

void bDate::ownFirstOfNextMonth() {
  Day_ = 1;
  if (Month_ < 12) {
    Month_ += 1;
  } else {
    Month_ = 1;
    Year_ += 1;
    checkLeapYear();
  }
}

void bDate::nextYear() {
  if (usingPlatformDate) {
    realDate->setYear(realDate->Year() + 1);
    copyBack();
    checkLeapYear();
    return;
  }
  Year_ += 1;
  Month_ = 1;
  Day_ = 1;
  checkLeapYear();
}

void bDate::nextDay(Integer n) {
  if (usingPlatformDate) {
    realDate->addDays(n);
    copyBack();
    checkLeapYear();
    return;
  }
  int64_t left = n;
  // Single steps up to the first of a month; then whole 400-year cycles, years and months at once, which
  // land where as many single steps would.
  while (left > 0 && !(Day_ == 1 && Month_ >= 1 && Month_ <= 12)) {
    ownNextDay();
    --left;
  }
  while (left > 0 && Month_ != 1 && left >= monthLength(Month_)) {
    left -= monthLength(Month_);
    ownFirstOfNextMonth();
  }
  if (Month_ == 1 && Day_ == 1) {
    if (left >= kDaysIn400Years) {
      Year_ += 400 * double(left / kDaysIn400Years);
      left %= kDaysIn400Years;
      checkLeapYear();
    }
    while (left >= ownYearLength(Year_)) {
      left -= ownYearLength(Year_);
      Year_ += 1;
      checkLeapYear();
    }
  }
  while (left > 0 && left >= monthLength(Month_)) {
    left -= monthLength(Month_);
    ownFirstOfNextMonth();
  }
  for (; left > 0; --left) ownNextDay();
}

void bDate::ownNextDay() {
  if (Day_ < monthLength(Month_)) {
    Day_ += 1;
  } else {
    ownFirstOfNextMonth();
  }
}

void bDate::previousDay(Integer n) {
  if (usingPlatformDate) {
    realDate->addDays(-int64_t(n));
    copyBack();
    checkLeapYear();
    return;
  }
  // Own arithmetic steps back one day at a time, the mirror of nextDay.
  for (Integer i = 0; i < n; ++i) {
    if (Day_ > 1) {
      Day_ = std::min(Day_ - 1, std::max<Integer>(monthLength(Month_), 1));
    } else {
      if (Month_ > 1) {
        Month_ -= 1;
      } else {
        Month_ = 12;
        Year_ -= 1;
        checkLeapYear();
      }
      Day_ = monthLength(Month_);
    }
  }
}

double bDate::getNbrMonthsDifference(const Ref<bDate>& o) const {
  const bDate& other = *o;
  if (Year_ > other.Year_ || (Year_ == other.Year_ && Month_ > other.Month_)) {
    trace::put("inversion des dates dans le calcul de différence de mois total, pour que " +
               other.compactDate("/") + " < " + compactDate("/"));
  }
  return std::fabs(12 * (Year_ - other.Year_) + double(Month_ - other.Month_));
}

double bDate::getNbrYearDifference(const Ref<bDate>& o) const {
  return std::fabs(Year_ - o->Year_);
}

void bDate::plusYear(double n) {
  if (usingPlatformDate) {
    if (!inPlatformRange(Year_ + n)) {
      usingPlatformDate = false;
    } else {
      realDate->setYear(toInteger(realDate->Year() + n));
      copyBack();
      checkLeapYear();
      return;
    }
  }
  Year_ += n;
  Month_ = 1;
  Day_ = 1;
  checkLeapYear();
}

bool bDate::earlier(const bDate& a, const bDate& b) {
  if (a.Year_ != b.Year_) return a.Year_ < b.Year_;
  if (a.Month_ != b.Month_) return a.Month_ < b.Month_;
  return a.Day_ < b.Day_;
}

bool bDate::isBefore(const Ref<bDate>& o) const {
  return earlier(*this, *o);
}

bool bDate::isAfter(const Ref<bDate>& o) const {
  return earlier(*o, *this);
}

bool bDate::isSame(const Ref<bDate>& o) const {
  const bDate& other = *o;
  return Year_ == other.Year_ && Month_ == other.Month_ && Day_ == other.Day_;
}

Ref<bDate> bDate::clone() const {
  auto copy = make<bDate>();
  copy->copyFrom(*this);
  return copy;
}

void bDate::setAsToday() {
  usePlatformDate(make<Date>());
}

void bDate::setYear(double v) {
  parsingEvaluation = 1;
  Year_ = v;
  updatePlatformDate(false);
}

void bDate::setMonth(Integer m) {
  Month_ = m;
  if (!validDate()) updatePlatformDate(false);
  if (usingPlatformDate) realDate->setMonth(Month_);
}

void bDate::setDay(Integer d) {
  Day_ = d;
  if (!validDate()) updatePlatformDate(false);
  if (usingPlatformDate) realDate->setDay(Day_);
}

double bDate::calcDaysBetweenYears(const bDate& o) const {
  double n = std::fabs(o.Year_ - Year_);
  if (!usingPlatformDate || !o.usingPlatformDate) return std::floor(n * 365.2425);
  // Leap years from 1600 up to, but not including, the date's own year (less one, on both sides alike).
  auto leapDays = [](const bDate& d) {
    int64_t y = int64_t(std::trunc(d.Year_)) - 1600;
    int64_t k = floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
    return d.isLeapYear ? k - 1 : k;
  };
  return 365 * n + double(std::llabs(leapDays(*this) - leapDays(o)));
}

double bDate::getNbrDaysDifference(const Ref<bDate>& o) {
  bDate& other = *o;
  double d1 = getNbrDays();
  double d2 = other.getNbrDays();
  double y1 = Year_, y2 = other.Year_;
  double between = std::trunc(calcDaysBetweenYears(other));
  if (y1 > y2 || (y1 == y2 && d1 > d2)) return between - d2 + d1;
  return between - d1 + d2;
}

Integer bDate::getDayofWeek() const {
  return usingPlatformDate ? realDate->DayOfWeek() : -1;
}

void bDate::becomes(const Ref<bDate>& o) {
  becomeCopyOf(o);
}

void bDate::becomeCopyOf(const Ref<bDate>& o) {
  if (!o) {
    trace::put("ERREUR DATE toClone = NIL!!");
    return;
  }
  copyFrom(*o);
}

void bDate::copyFrom(const bDate& other) {
  Year_ = other.Year_;
  Month_ = other.Month_;
  Day_ = other.Day_;
  parsingEvaluation = other.parsingEvaluation;
  usingPlatformDate = other.usingPlatformDate;
  if (usingPlatformDate) realDate->set(toInteger(other.Year_), other.Month_, other.Day_);
  isLeapYear = other.isLeapYear;
  monthDays[2] = other.monthDays[2];
  parseMinimum = other.parseMinimum;
  parseMaximum = other.parseMaximum;
}

void bDate::usePlatformDate(const Ref<Date>& d) {
  adoptPlatformDate(d);
}

void bDate::adoptPlatformDate(const Ref<Date>& d) {
  const Date& date = *d;
  usingPlatformDate = true;
  realDate = d;
  Day_ = date.Day();
  Month_ = date.Month();
  Year_ = date.Year();
  parsingEvaluation = 1;
  checkLeapYear();
}

String bDate::yearText() const {
  double y = std::round(Year_);
  if (y == 0) y = 0;  // no "-0"
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.0f", y);
  return buf;
}

String bDate::compactDate(const String& separator) const {
  return yearText() + separator + Str(Month_) + separator + Str(Day_);
}

String bDate::monthName(Integer month, Integer n) {
  if (n >= 1) return shortMonthName(month);
  if (month < 1 || month > 12) return String();
  return generalUtils::MU(monthKeys[month - 1]);
}

String bDate::shortMonthName(Integer month) {
  if (month < 1 || month > 12) return String();
  return generalUtils::MU(shortMonthKeys[month - 1]);
}

String bDate::weekDayName(Integer day, Integer n) {
  String name = (day >= 1 && day <= 7) ? generalUtils::MU(weekDayKeys[day - 1]) : String();
  if (n >= 1) return Left(name, n) + ".";
  return name;
}

String bDate::shortDate() const {
  return weekDayName(getDayofWeek(), 3) + " " + Str(Day_) + " " + monthName(Month_, 3) + " " +
         Right(yearText(), 2);
}

String bDate::longDate(bool withWeekday) const {
  String weekday = withWeekday ? weekDayName(getDayofWeek(), 0) : String();
  String month = monthName(Month_, 0);
  if (generalUtils::theApplicationLanguage == 1) {
    String text = Str(Day_) + " " + month + " " + yearText();
    return withWeekday ? weekday + " " + text : text;
  }
  String text = month + " " + Str(Day_) + ", " + yearText();
  return withWeekday ? weekday + ", " + text : text;
}

void bDate::setDate(const String& text) {
  parseDate(text);
}

void bDate::setDate(Integer day, Integer month, Integer year) {
  setDayMonthYear(day, month, year);
}

void bDate::setDayMonthYear(Integer day, Integer month, Integer year) {
  parsingEvaluation = 1;
  Year_ = year;
  Month_ = month;
  Day_ = day;
  normalise(true);
}

void bDate::updatePlatformDate(bool acceptAsValid) {
  normalise(acceptAsValid);
}

void bDate::normalise(bool acceptAsValid) {
  checkLeapYear();
  // A year the platform date cannot hold leaves its mode, as plusYear does: the next step must not go on
  // from the platform date's old year.
  if (!inPlatformRange(Year_)) usingPlatformDate = false;
  if (Month_ < 1 || Month_ > 12) {
    parsingEvaluation = -2;
    Month_ = std::clamp<Integer>(Month_, 1, 12);
  }
  Integer length = monthDays[size_t(Month_)];
  if (Day_ < 1 || Day_ > length) {
    parsingEvaluation = -3;
    Day_ = std::clamp<Integer>(Day_, 1, length);
  }
  if (acceptAsValid) {
    parsingEvaluation = 1;
  } else {
    if (parseMinimum && earlier(*this, *parseMinimum)) {
      trace::put(" ..... la date est plus petite que " + parseMinimum->longDate(true));
      parsingEvaluation = -10;
      return;
    }
    if (parseMaximum && earlier(*parseMaximum, *this)) {
      trace::put(" ..... la date est plus grande que " + parseMaximum->longDate(true));
      parsingEvaluation = -11;
      return;
    }
  }
  if (parsingEvaluation >= 1 && Year_ >= 1600 && Year_ < kPlatformYearEnd) {
    usingPlatformDate = true;
    realDate->set(toInteger(Year_), Month_, Day_);
  }
}

Integer bDate::daysInMonth(Integer m) const {
  return monthLength(m < 1 ? Month_ : m);
}

void bDate::parseDate(const String& input) {
  usingPlatformDate = false;
  parsingEvaluation = 0;
  if (input.empty()) return;
  String text = input;
  bool minus = false;
  if (text[0] == '-') {
    minus = true;
    text = text.substr(1);
  }
  std::vector<String> parts{text};
  for (const char* d : {"/", "-", ".", " "}) {
    if (InStrExact(text, d) > 0) {
      parts = Split(text, d);
      break;
    }
  }
  for (const String& p : parts) {
    if (!IsNumeric(p)) return;
  }
  auto len = [&](size_t i) { return Len(parts[i]); };
  auto whole = [&](size_t i) { return toInteger(Val(parts[i])); };
  double year = 0;
  Integer month = 1, day = 1;
  switch (parts.size()) {
    case 1:
      year = Val(parts[0]);
      break;
    case 2:
      if (len(0) == 4) {
        year = Val(parts[0]);
        month = whole(1);
      } else if (len(1) == 4) {
        year = Val(parts[1]);
        month = whole(0);
      } else {
        parsingEvaluation = -1;
        return;
      }
      break;
    case 3:
      // Year first when the first part has four characters, day first when the last has; otherwise a
      // year written as the compact form writes it (plain digits, so of any length) comes first, so
      // that every stored date reads back.
      // A padded day ("12/9/08") never comes from the compact form: such a text stays refused.
      if (len(0) == 4 || (len(2) != 4 && isPlainWholeNumber(parts[0]) && isPlainWholeNumber(parts[2]))) {
        year = Val(parts[0]);
        month = whole(1);
        day = whole(2);
      } else if (len(2) == 4) {
        year = Val(parts[2]);
        month = whole(1);
        day = whole(0);
      } else {
        parsingEvaluation = -1;
        return;
      }
      break;
    default:
      parsingEvaluation = -99;
      return;
  }
  Year_ = year;
  Month_ = month;
  Day_ = day;
  parsingEvaluation = 1;
  if (minus && Year_ > 0) Year_ = -Year_;
  updatePlatformDate(false);
}

void bDate::parseLimits(const Ref<bDate>& minimum, const Ref<bDate>& maximum) {
  parseMinimum = minimum;
  parseMaximum = maximum;
}
