// The planner page's days and places: day indexes of dates, the free height for a work, zoom, scrolling
// and the day cursor with today.
#include "planner/trovAgendaView.h"

#include <algorithm>
#include <cmath>

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "planner/btnToolBigLabel.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "planner/trovCalendar.h"
#include "planner/trovSchoolwork.h"

using generalUtils::MU;

Integer trovAgendaView::daysFromBegin(const Ref<bDate>& d) {
  if (!d || !monthBegin) return 0;
  // In Doubles: a damaged file's date may lie millions of years away. The difference reads both dates and
  // changes neither: no copy is made of a date that every work of a year asks about twice at its opening.
  const double apart = std::trunc(std::fabs(d->getNbrDaysDifference(monthBegin)));
  return toInteger(1 + (d->isBefore(monthBegin) ? -apart : apart));
}

Integer trovAgendaView::totalOfDays() const {
  return theBigCalendar ? theBigCalendar->totalOfDays : 0;
}

Integer trovAgendaView::calendarDayWidth() {
  return theBigCalendar ? theBigCalendar->dayWidth : possibleWidths[2];
}

namespace {

// A work's box when works are stacked: widened to the left by the margin, from its header top over its
// reserved height.
struct stackBox {
  double x, y, w, h;
  stackBox(const trovSchoolwork& work, Integer margin)
      : x(work.loc->x - double(margin)),
        y(double(work.yTOP)),
        w(double(work.currentWidth + margin)),
        h(double(work.hMAX)) {
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
  }
  // Boxes that only touch count as overlapping.
  bool overlaps(const stackBox& o) const {
    return o.x <= x + w && x <= o.x + o.w && o.y <= y + h && y <= o.y + o.h;
  }
};

}  // namespace

double trovAgendaView::nextAvailableYpos(const Ref<trovSchoolwork>& work) {
  if (!work || !work->loc) return 100;
  const Integer margin = calendarDayWidth() - 8;
  // One sort and one pass: each other work is tested once, in ascending height; works of one height keep
  // their order on the page.
  std::vector<trovSchoolwork*> others;
  if (content().objects())
    for (Integer i = 0; i <= content().objects()->uBound(); ++i) {
      auto* w = dynamic_cast<trovSchoolwork*>(content().objects()->getObjBlindly(i).get());
      if (w && w != work.get() && w->loc) others.push_back(w);
    }
  std::stable_sort(others.begin(), others.end(),
                   [](const trovSchoolwork* a, const trovSchoolwork* b) { return a->loc->y < b->loc->y; });
  stackBox r(*work, margin);
  const Integer offset = Integer(std::trunc(work->loc->y - double(work->yTOP)));
  for (const trovSchoolwork* o : others) {
    const stackBox q(*o, margin);
    if (q.overlaps(r)) r.y = q.y + q.h + 8;
  }
  return r.y + double(offset);
}

void trovAgendaView::zoomDirectSet(const Ref<uiEvent>& ev, Integer step) {
  step = std::max<Integer>(0, std::min<Integer>(4, step));
  curZoomLogique = step;
  const Integer first = dayCursor->viewPortFirstIndex;
  theBigCalendar->recalcCalendar(possibleWidths[size_t(step)], possibleSizes[size_t(step)]);
  if (ev) {
    scrollToDateIndex(ev, first + 3, false);
    mustRedraw(ev, 0);
  }
}

Ref<bRect> trovAgendaView::getBounds() {
  if (!betterBounds) betterBounds = make<bRect>();
  betterBounds->becomes(0, 0, 0, 0);
  if (bounds && !bounds->undefined()) betterBounds->becomes(bounds);
  if (theBigCalendar) betterBounds->addRect(theBigCalendar->getBounds());
  betterBounds->inflateXY(Integer(2.5 * calendarDayWidth()), 28);
  return betterBounds;
}

void trovAgendaView::scrollTo(const Ref<uiEvent>& ev, Integer sx, Integer sy, bool) {
  if (!betterBounds) getBounds();
  sy = std::min(sy, Integer(interfaceTopHeight - betterBounds->y()));
  qelView::scrollTo(ev, sx, sy, false);
  updateDayCursor(interfaceLeftWidth - sx);
}

void trovAgendaView::scrollToDateIndex(const Ref<uiEvent>& ev, Integer d, bool toTop) {
  const Integer i = std::max<Integer>(1, std::min(totalOfDays(), d - 3));
  const Integer x = theBigCalendar->findDate2Loc(i);
  const Integer y = toTop ? 999 : (ctx ? ctx->sy : 0);
  scrollTo(ev, interfaceLeftWidth - x, y, false);
}

void trovAgendaView::scrollToAujourdhui(const Ref<uiEvent>& ev) {
  // Today read now: the cursor's is as old as the last scroll and may be yesterday's.
  scrollToDateIndex(ev, daysFromBegin(readToday()), true);
}

void trovAgendaView::scrollToMonthAndDay(const Ref<uiEvent>& ev, const Ref<monthPresenter>& month,
                                         Integer day) {
  const Integer x = theBigCalendar->findDate2Loc(month, day);
  scrollTo(ev, interfaceLeftWidth - x, ctx ? ctx->sy : 0, false);
  mustRedraw(ev, 0);
}

void trovAgendaView::adjustCentered(const Ref<uiEvent>& ev, bool force, bool) {
  if (!ev || !force) return;
  scrollTo(ev, interfaceLeftWidth, interfaceTopHeight, false);
  mustRedraw(ev, 0);
}

void trovAgendaView::updateDayCursor(Integer x) {
  const Integer noted = aujourdhui->Day();
  aujourdhui = readToday();
  if (aujourdhui->Day() != noted) updateAujourdhui();
  const Integer first = theBigCalendar->findLoc2DayNumber(x);
  const Integer dw = std::max<Integer>(1, calendarDayWidth());
  const Integer n = Integer(std::ceil(double(width - interfaceLeftWidth - interfaceRightWidth) / dw));
  dayCursor->set(daysFromBegin(aujourdhui), first, first + n - 1);
}

void trovAgendaView::updateAujourdhui() {
  if (btnTODAY) btnTODAY->setBigText(MU("today is") + aujourdhui->longDate(true));
}
