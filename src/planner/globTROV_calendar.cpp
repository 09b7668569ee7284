#include "study/document/globTROV.h"

#include <cmath>
#include <cstdlib>

#include "canvas/btnFantom.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace globTROV {

namespace {
const char* const monthKeys[12] = {"jan", "fev", "marc", "avr", "mai", "jun",
                                   "jui", "aou", "sep",  "oct", "nov", "dec"};
const char* const shortMonthKeys[12] = {"jan-s", "fev-s", "marc-s", "avr-s", "mai-s", "jun-s",
                                        "jui-s", "aou-s", "sep-s",  "oct-s", "nov-s", "dec-s"};
const char* const weekDayKeys[7] = {"dim", "lun", "mard", "mer", "jeu", "ven", "sam"};
}  // namespace

String giveMeMonthName(Integer month, Integer n) {
  if (n >= 1) return giveMeShortMonthName(month);
  if (month < 1 || month > 12) return String();
  return generalUtils::MU(monthKeys[month - 1]);
}

String giveMeShortMonthName(Integer month) {
  if (month < 1 || month > 12) return String();
  return generalUtils::MU(shortMonthKeys[month - 1]);
}

String giveMeWeekDayName(Integer day, Integer n) {
  String name = (day >= 1 && day <= 7) ? generalUtils::MU(weekDayKeys[day - 1]) : String();
  if (n >= 1) return Left(name, n) + ".";
  return name;
}

Ref<bDate> giveMeToday() {
  auto today = make<bDate>();
  today->setAsToday();
  return today;
}

bool calendarYearLaidOut(const Ref<bDate>& d) {
  return d && d->Year() >= 1600 && d->Year() <= 29999;
}

Integer calendarPrepareMany(std::vector<Ref<monthPresenter>>& months, const Ref<bDate>& begin,
                            const Ref<bDate>& end, Integer displayMode, Integer dayWidth, Integer dayHeight,
                            Integer dayFontSize, const Ref<dayViewInfo>& dayInfo,
                            const Ref<bPalette>& palette, const Ref<uiSprite>& finder) {
  if (!begin || !end) return 0;
  // Whoever holds the range's dates sees the new ones.
  if (dayInfo) {
    if (dayInfo->agendaStart)
      dayInfo->agendaStart->becomes(begin);
    else
      dayInfo->agendaStart = begin->clone();
    if (dayInfo->agendaEnd)
      dayInfo->agendaEnd->becomes(end);
    else
      dayInfo->agendaEnd = end->clone();
  }
  if (!calendarYearLaidOut(begin) || !calendarYearLaidOut(end)) {
    months.assign(1, nullptr);
    return 0;
  }
  Ref<bDate> first = begin->clone();
  first->setDay(1);
  Ref<bDate> last = end->clone();
  last->setDay(last->daysInMonth(0));

  auto monthNumber = [](const bDate& d) { return Integer(d.Year()) * 12 + d.Month(); };
  const Integer monthCount = std::abs(monthNumber(*first) - monthNumber(*last)) + 1;
  // The difference, not the inclusive count of days.
  const Integer dayCount = Integer(std::trunc(first->getNbrDaysDifference(last)));

  Ref<bDate> cursor = first->clone();
  months.assign(size_t(monthCount) + 1, nullptr);
  Integer startIndex = 1;
  Integer remaining = dayCount;
  for (Integer i = 1; i <= monthCount; ++i) {
    auto presenter = make<monthPresenter>(cursor->Month(), Integer(cursor->Year()), displayMode, true);
    presenter->palColours = palette;
    presenter->specialDays = dayInfo;
    presenter->initDimension(dayWidth, dayHeight, dayFontSize);
    if (finder) presenter->finderSprite = make<btnFantom>(finder, i);
    months[size_t(i)] = presenter;
    remaining = presenter->initIntoCalendar(startIndex, remaining);
    cursor->nextMonth();
    startIndex = dayCount - remaining + 1;
    Wait::backgroundYield();
  }
  return dayCount;
}

}  // namespace globTROV
