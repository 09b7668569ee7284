/*
 * Lays the planner's months side by side as one strip, draws them, and converts between dates, day
 * numbers and world x. calendarPrepare has the presenters made, recalcCalendar and draw place them
 * by adding up the widths of those before, and the conversions walk the same running sum. Lookups
 * from x also read each presenter's loc, so the months must have been placed before them. Drawing
 * asks visibleBand which x range shows, paints the background, then draws the months that touch
 * that range. drawHeaderLowered starts from the places the last placing left, so it belongs after
 * draw.
 */
#include "planner/trovCalendar.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnFantom.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "planner/dayViewInfo.h"
#include "planner/globTROV_planner.h"
#include "planner/monthPresenter.h"
#include "platform/Graphics.h"
#include "platform/Strings.h"
#include "platform/ValueKept.h"
#include "study/document/globTROV.h"

// The page is held weakly, so each use locks myView and copes with a page that is gone.
trovCalendar::trovCalendar(const Ref<qelView>& view) {
  using mathAndGraphics::HSB;
  myView = view;
  palColours = make<bPalette>();
  const Color colours[7] = {HSB(50, 32, 85),  HSB(50, 38, 93), HSB(50, 4, 100), HSB(50, 4, 100),
                            HSB(60, 15, 100), HSB(50, 8, 96),  HSB(50, 16, 98)};
  // Entry 2 is the one that the fills and backgroundColor read, so changing it recolours the
  // ground everywhere at once.
  for (Integer i = 0; i < 7; ++i) palColours->setColour(i, colours[i]);
}

// dayHeight stays as it was; width and font size alone come from the caller.
void trovCalendar::recalcCalendar(Integer width, Integer fontSize) {
  dayWidth = width;
  dayFontSize = fontSize;
  // The months are placed again at once: the day under a place is read from them before the next drawing.
  Integer x = 0;
  for (size_t i = 1; i < calendar.size(); ++i) {
    if (!calendar[i]) continue;
    // Sizing comes before the width is added to x, so that the next month starts where this one
    // ends at the new size.
    calendar[i]->initDimension(dayWidth, dayHeight, dayFontSize);
    calendar[i]->moveTo(x, 42);
    x += calendar[i]->width;
  }
}

// The result can index calendar directly. Slot 0 holds no presenter, which leaves 0 free to mean
// not found.
Integer trovCalendar::findMonth(const Ref<bDate>& date) const {
  for (size_t i = 1; i < calendar.size(); ++i)
    if (calendar[i] && calendar[i]->contains(date)) return Integer(i);
  return 0;
}

void trovCalendar::calendarPrepare(const Ref<bDate>& start, const Ref<bDate>& end,
                                   const Ref<dayViewInfo>& info) {
  dayInfo = info;
  totalOfDays = globTROV::calendarPrepareMany(calendar, start, end, 1, dayWidth, dayHeight, dayFontSize,
                                              dayInfo, palColours, nullptr);
}

Integer trovCalendar::sumOfWidths() const {
  Integer sum = 0;
  for (size_t i = 1; i < calendar.size(); ++i)
    if (calendar[i]) sum += calendar[i]->width;
  return sum;
}

// Counts the date's own column in: with dayWidth 100, the 5th of the first month gives 0 + 100 * 5
// = 500, the place where the 6th begins. The overload taking a presenter and a day gives 400 for
// that same day.
Integer trovCalendar::findDate2Loc(const Ref<bDate>& date) const {
  Integer before = 0;
  for (size_t i = 1; i < calendar.size(); ++i) {
    if (!calendar[i]) continue;
    if (calendar[i]->contains(date)) return before + dayWidth * date->Day();
    before += calendar[i]->width;
  }
  return before - dayWidth;
}

// The month is matched through its dateIndex, so a presenter from another calendar can be passed
// as well. A null month matches nothing and ends at the fallback, the strip's end less one day.
Integer trovCalendar::findDate2Loc(const Ref<monthPresenter>& month, Integer day) const {
  Integer before = 0;
  for (size_t i = 1; i < calendar.size(); ++i) {
    if (!calendar[i]) continue;
    if (month && calendar[i]->contains(month->dateIndex)) return before + (day - 1) * dayWidth;
    before += calendar[i]->width;
  }
  return before - dayWidth;
}

// A right edge belongs to the next month: with widths of 3100 and 2800, x 3099 finds the first and
// 3100 the second. An x left of the strip finds the first month, as there is no lower limit.
Ref<monthPresenter> trovCalendar::presenterAt(Integer x) const {
  Integer upTo = 0;
  for (size_t i = 1; i < calendar.size(); ++i) {
    if (!calendar[i]) continue;
    upTo += calendar[i]->width;
    if (x < upTo) return calendar[i];
  }
  return nullptr;
}

Integer trovCalendar::findLoc2DayNumber(Integer x) const {
  Ref<monthPresenter> month = presenterAt(x);
  if (!month) return 0;
  // The presenter's own hit test, a little below its origin, gives its calendar index.
  return month->mouse2CalendarDay(x, month->loc->y + 10) + 1;
}

// The hit test takes a place, not a column number, so y is derived from the presenter's own loc
// and the answer holds wherever the strip was last placed.
Ref<bDate> trovCalendar::findLoc2Date(Integer x) const {
  Ref<monthPresenter> month = presenterAt(x);
  if (!month) return nullptr;
  const Integer day = month->mouse2MonthDay(x, month->loc->y + 10);
  // The date type holds a day of 0 or less to the 1st.
  return make<bDate>(day, month->theMonth, month->theYear);
}

void trovCalendar::fillWhole(const Ref<bGraphics>& view) const {
  Ref<Graphics> g = view->graphics();
  if (!g) return;
  g->setForeColor(palColours->colour(2));
  g->FillRect(0, 0, g->Width(), g->Height());
}

// Paints four rectangles, above, below, left and right of the columns, so that the pixels under
// the columns are not painted twice. An empty range, as when no month touches the band, fills the
// whole window.
void trovCalendar::fillAround(const Ref<bGraphics>& view, Integer from, Integer to) const {
  Ref<Graphics> g = view->graphics();
  if (!g) return;
  if (from >= to) {
    fillWhole(view);
    return;
  }
  // The drawn months' day columns cover the band of the strip from their first to their last pixel.
  const Integer w = g->Width(), h = g->Height();
  const Integer top = std::clamp<Integer>(Round(view->pixY(42)), 0, h);
  // Each clamp uses the edge before it as its lower limit, so bottom is at least top and r at
  // least l, and no rectangle gets a negative size however far the columns lie outside the window.
  // With dayHeight 999 the band runs from world y 42 to 1042.
  const Integer bottom = std::clamp<Integer>(Round(view->pixY(42 + dayHeight + 1)), top, h);
  const Integer l = std::clamp<Integer>(Round(view->pixX(double(from))), 0, w);
  const Integer r = std::clamp<Integer>(Round(view->pixX(double(to))), l, w);
  g->setForeColor(palColours->colour(2));
  g->FillRect(0, 0, w, top);
  g->FillRect(0, bottom, w, h - bottom);
  g->FillRect(0, top, l, bottom - top);
  g->FillRect(r, top, w - r, bottom - top);
}

// With a left panel of 240, a right panel of 0, sx at -500 and a view 1000 wide, left is 240 + 500
// = 740 and right is 740 + 1000 - 240 = 1500. Without a page both panels and the offset count as 0
// and the band is the whole view.
void trovCalendar::visibleBand(const Ref<bGraphics>& view, Integer& left, Integer& right) const {
  Ref<qelView> page = myView.lock();
  const Integer leftWidth = page ? page->interfaceLeftWidth : 0;
  const Integer rightWidth = page ? page->interfaceRightWidth : 0;
  Ref<bGContext> ctx = page ? page->ctx : nullptr;
  left = leftWidth - (ctx ? ctx->sx : 0);
  right = left + view->width() - (leftWidth + rightWidth);
}

// Goes through the months twice: the first pass places them all and finds the run from..to, which
// the background needs before the second pass can draw columns over it.
void trovCalendar::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!view) return;
  Integer left = 0, right = 0;
  visibleBand(view, left, right);
  // Months outside the band are only moved; those in it are one run of columns.
  Integer x = 0, from = 0, to = 0;
  bool any = false;
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& month = calendar[i];
    if (!month) continue;
    month->moveTo(x, 42);
    // A month that merely touches an edge of the band counts as visible. The second pass repeats
    // this test on loc, so the two must stay alike or a month would lack its columns or its
    // background.
    if (!(x + month->width < left || x > right)) {
      if (!any) from = x;
      any = true;
      to = x + month->width;
    }
    x += month->width;
  }
  // The background only where no day column lies: on the screen the columns cover the rest of the window.
  if (view->z() == 1 && dayHeight > 0 && !view->forPrinting)
    fillAround(view, from, to);
  else
    fillWhole(view);
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& month = calendar[i];
    if (month && !(month->loc->x + month->width < left || month->loc->x > right)) {
      month->namesRightEdge = right;
      month->namesLeftEdge = left;
      month->draw(ev, view, nullptr);
    }
  }
}

void trovCalendar::drawHeaderLowered(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                     const Ref<bGraphics>& finder, Integer shift) {
  Ref<Graphics> g = view ? view->graphics() : nullptr;
  if (!g || shift <= 0) return;
  Integer left = 0, right = 0;
  visibleBand(view, left, right);
  // The row ends under the day numbers: the day columns are drawn only that high.
  const Integer rowHeight = dayFontSize + dayFontSize / 2 + 4;
  // From the top of the page's area, under the toolbar.
  Ref<qelView> page = myView.lock();
  const Integer top = std::clamp<Integer>(page ? page->interfaceTopHeight : 0, 0, g->Height());
  const Integer bottom =
      std::clamp<Integer>(Round(view->pixY(double(42 + shift + rowHeight + 1))), top, g->Height());
  g->setForeColor(palColours->colour(2));
  g->FillRect(0, top, g->Width(), bottom - top);
  // The finder picture is whitened over the same pixel rows, and the months below draw with no
  // finder, so the lowered row adds nothing to hit there.
  if (Ref<Graphics> f = finder ? finder->graphics() : nullptr) {
    f->setForeColor(Color(0xFFFFFF));
    f->FillRect(0, top, f->Width(), bottom - top);
  }
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& month = calendar[i];
    if (!month) continue;
    // Copied out because moveTo changes loc. The month goes back to this place afterwards, since
    // the lookups from x read loc.
    const double x = month->loc->x, y = month->loc->y;
    if (x + month->width < left || x > right) continue;
    ValueKept<Integer> rowOnly(month->dHeight, rowHeight);
    month->namesRightEdge = right;
    month->namesLeftEdge = left;
    month->moveTo(x, y + shift);
    month->draw(ev, view, nullptr);
    month->moveTo(x, y);
  }
}

// Later calls refill the same rectangle, so a caller that keeps it sees its values change.
Ref<bRect> trovCalendar::getBounds() {
  const double w = double(sumOfWidths() + 20);
  if (!bounds)
    bounds = make<bRect>(-10, 20, w, 999);
  else
    bounds->becomes(make<bRect>(-10, 20, w, 999));
  return bounds;
}

// Accepts a press when the sprite hit carries a valid month index, 1 up to the last slot; the
// press itself changes nothing here.
bool trovCalendar::mouseDown(const Ref<uiEvent>& ev) {
  auto catcher = ev ? cast<btnFantom>(ev->sp) : nullptr;
  return catcher && catcher->lequel >= 1 && size_t(catcher->lequel) < calendar.size();
}

void trovCalendar::mouseEnter(const Ref<uiEvent>& ev) {
  if (Ref<uiCanvas> stage = ev ? ev->stage.lock() : nullptr) stage->cursor(theCursorUTILS::cursDoigt);
}

// Printing gets no ground from this method.
void trovCalendar::drawBackground(const Ref<uiEvent>&, const Ref<bGraphics>& view, const Ref<bGraphics>&) {
  if (!view || view->forPrinting) return;
  fillWhole(view);
}

Color trovCalendar::backgroundColor() const {
  return palColours->colour(2);
}
