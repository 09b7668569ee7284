#include "planner/monthPresenter.h"

#include <algorithm>

#include "foundation/bDate.h"

monthPresenter::monthPresenter(Integer m, Integer y, Integer mode, bool)
    : month(std::clamp<Integer>(m, 1, 12)), year(y), displayMode(mode) {}

Integer monthPresenter::daysInMonth() const {
  bDate first(1, month, year);
  return first.daysInMonth(month);
}

Integer monthPresenter::firstWeekday() const {
  // Zeller's rule, so that years outside the platform's date range answer too.
  auto floorDiv = [](Integer a, Integer b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  Integer m = month, y = year;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  Integer j = floorDiv(y, 100);
  Integer k = y - 100 * j;
  Integer h = 1 + (13 * (m + 1)) / 5 + k + k / 4 + floorDiv(j, 4) + 5 * j;
  h = ((h % 7) + 7) % 7;  // 0 Saturday, 1 Sunday ... 6 Friday
  return (h + 6) % 7 + 1;
}

Integer monthPresenter::weekLines() const {
  return (firstWeekday() - 1 + daysInMonth() + 6) / 7;
}

void monthPresenter::initDimension(Integer w, Integer h, Integer fontSize) {
  dayWidth = w;
  dayHeight = h;
  dayFontSize = fontSize;
  if (displayMode == 1) {
    width = dayWidth * daysInMonth() + 1;
    height = dayHeight;
  } else {
    width = dayWidth * 7;
    height = dayHeight * (weekLines() + 1);
  }
}

Integer monthPresenter::initIntoCalendar(Integer first, Integer remaining) {
  firstIndex = first;
  lastDay = std::min(daysInMonth(), remaining);
  return remaining - daysInMonth();
}
