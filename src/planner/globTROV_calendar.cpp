/*
 * Lays a date range out as whole months, each presenter taking its first day number from where the
 * previous one stopped. The range is first copied into the shared day cursor, then widened to full
 * months, and the count of days still to place is handed from presenter to presenter.
 */
#include "planner/globTROV_planner.h"

#include <cmath>
#include <cstdlib>

#include "canvas/btnFantom.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "platform/Date.h"
#include "platform/Strings.h"
#include "platform/Wait.h"

namespace globTROV {

bool weekStartsOnMonday() {
  return Date::firstDayOfWeek(generalUtils::theApplicationLanguage == 1 ? "fr" : "en") == 2;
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
  // The range is already in dayInfo at this point, so the page keeps its dates even when no month
  // is made.
  if (!calendarYearLaidOut(begin) || !calendarYearLaidOut(end)) {
    months.assign(1, nullptr);
    return 0;
  }
  Ref<bDate> first = begin->clone();
  // Widens the range to whole months, so a range from the 10th to the 20th still shows its full
  // month.
  first->setDay(1);
  Ref<bDate> last = end->clone();
  last->setDay(last->daysInMonth(0));

  auto monthNumber = [](const bDate& d) { return Integer(d.Year()) * 12 + d.Month(); };
  // Counting months from year 0 makes year ends harmless: September 2023 is 24285 and February
  // 2024 is 24290, which gives 6 months.
  const Integer monthCount = std::abs(monthNumber(*first) - monthNumber(*last)) + 1;
  // The difference, not the inclusive count of days.
  const Integer dayCount = Integer(std::trunc(first->getNbrDaysDifference(last)));

  Ref<bDate> cursor = first->clone();
  // One slot more than the months, since presenters are stored from index 1.
  months.assign(size_t(monthCount) + 1, nullptr);
  Integer startIndex = 1;
  Integer remaining = dayCount;
  const bool mondayFirst = weekStartsOnMonday();
  for (Integer i = 1; i <= monthCount; ++i) {
    auto presenter = make<monthPresenter>(cursor->Month(), Integer(cursor->Year()), displayMode, mondayFirst);
    presenter->palColours = palette;
    presenter->specialDays = dayInfo;
    presenter->initDimension(dayWidth, dayHeight, dayFontSize);
    if (finder) presenter->finderSprite = make<btnFantom>(finder, i);
    months[size_t(i)] = presenter;
    remaining = presenter->initIntoCalendar(startIndex, remaining);
    cursor->nextMonth();
    // If January leaves 27 of 58 days, February starts at 58 - 27 + 1 = 32.
    startIndex = dayCount - remaining + 1;
    Wait::backgroundYield();
  }
  return dayCount;
}

}  // namespace globTROV
