#pragma once
// The values of the scale pages, without any object: dates read and written as years with their fraction
// (any year, before the era too, without the platform's date type), numbers as a pupil types them, the
// steps of the ticks along a line, and the packing of labels into rows.

#include <functional>
#include <optional>
#include <vector>

#include "platform/Strings.h"

namespace scaleValues {

// A date as a pupil types it: a year alone ("1914", "-500", "30000"), or a year of four digits with a month
// and a day ("1789/7/14", "1789-07-14", "-0044/3/15"). A leading "-" is the sign, one between numbers a
// separator. Nothing is read from an empty or damaged text.
struct date {
  double year = 0;
  Integer month = 0;  // 0: the year alone
  Integer day = 0;
};
std::optional<date> readDate(const String& text);
bool isLeapYear(double year);
Integer daysInMonth(double year, Integer month);
// The year with the fraction of it gone at the date's first day; a year alone is its first day, or the end
// of the year (the next one's first day) when it closes a span.
double dateValue(const date& d, bool asEnd = false);
// The date of a value, to the day.
date valueDate(double value);
// The year alone when the step is whole years or the year is beyond four digits, else "YYYY/M/D" with the
// year on four digits ("-0044/3/15").
String writeDate(double value, bool yearsOnly);

// A number: an optional sign, digits with "." or "," as the decimal mark, an optional exponent; nothing
// else around it but spaces. Beyond maxInt it is no number.
std::optional<double> readNumber(const String& text);
// The label of a number, four decimals at most, -0 as 0.
String writeNumber(double value);

// One kind of step along a line: the unit, the count of units of a labelled step, and the step between two
// minor ticks in the same unit.
enum class unit { days, months, years, plain };
struct step {
  unit in = unit::plain;
  double size = 1;  // in its unit
  double minor = 0;
  // The step in the line's values (years for a timeline): a month is 1/12 year, a day 1/365.2425.
  double value() const;
  double minorValue() const;
};
// The smallest step whose labels stand apart on a line of the given length over the range: at least
// max(50, widest label + 8) units between two labels. widest gives the widest label of a step. The steps of
// a timeline are 1, 5 and 10 days, 1, 3 and 6 months, then {1, 2, 5} x 10^k years; of a plain scale
// {1, 2, 5} x 10^k from k = -4.
step chooseStep(bool timeline, double first, double last, double length,
                const std::function<double(const step&)>& widest);
// The ticks of a step from one value to another, computed as k times the step (no drift), for a timeline on
// the step's own calendar places: months on their first day, days on the 1st, 11th and 21st.
std::vector<double> ticks(const step& s, double from, double to, bool minorTicks, size_t most = 20000);
// The calendar place nearest a value: the first day of a month for a month step, the start of a day for a
// day step; the value itself for other steps.
double nearestCalendarPlace(unit in, double value);
// The label of a tick: a year, a short month name, or a day's number.
String tickLabel(const step& s, double value, bool timeline);

// Labels packed into rows: each box, in order of its left edge, then its value, then its number, takes the
// lowest row at or after its preferred one where the last box ends at least gap before it.
struct box {
  double left = 0;
  double width = 0;
  Integer preferred = 0;
  double value = 0;
  Integer number = 0;
  Integer row = 0;  // the answer
};
// steps, when given, counts the places of the search tree visited: the work, for the tests of growth.
void packRows(std::vector<box>& boxes, double gap = 6, size_t* steps = nullptr);
// The order of the packing: by left edge, then value, then number.
bool packedBefore(const box& a, const box& b);

}  // namespace scaleValues
