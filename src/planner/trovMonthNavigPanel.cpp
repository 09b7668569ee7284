/*
 * Shows the planner's months as a column of small grids inside a scrolling viewport and turns a
 * click on a day into a scroll of the planner page. create sets the sizes, then builds the
 * viewport, which calls back for its ground and for a list of values describing what the grids
 * show. calendarPrepare fills the months, and draw stacks them downwards. getBounds and daysShown
 * repeat draw's stacking arithmetic, so the starting offset and the gap between months must change
 * in all three together.
 */
#include "planner/trovMonthNavigPanel.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnFantom.h"
#include "canvas/uiBitmapLibrary.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiScroller.h"
#include "foundation/bVeil.h"
#include "foundation/generalUtils.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/theCursorUTILS.h"
#include "foundation/trace.h"
#include "framework/documents/qelInterface.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/clippingCache.h"
#include "planner/dayViewInfo.h"
#include "planner/globTROV_planner.h"
#include "planner/monthPresenter.h"
#include "planner/trovAgendaView.h"
#include "planner/uiViewPort.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"

using mathAndGraphics::HSB;

trovMonthNavigPanel::trovMonthNavigPanel() : optionalPanel(0, 0, 1, 1) {}

Ref<trovMonthNavigPanel> trovMonthNavigPanel::create(const Ref<trovAgendaView>& view) {
  auto p = make<trovMonthNavigPanel>();
  p->myView = view;
  p->weekStartOnMonday = globTROV::weekStartsOnMonday();
  p->dayWidth = 28;
  p->dayFontSize = 11;
  p->dayHeight = 28;
  // Eight day widths and a margin: 28 * 8 + 16 = 240. The height below is seven rows of 28, or
  // 196.
  p->monthWidth = p->dayWidth * 8 + 16;
  p->monthHeight = p->dayHeight * 7;
  // Comes after the sizes, which the viewport is created with, and after make, since the building
  // takes a reference to the panel itself.
  p->ConstructAllPanel();
  p->setMarges(0, 0);
  p->oldBounds = make<bRect>();
  // Must be in place before the viewport first asks for a description, as describeShown reads the
  // seven colours without a check.
  p->palColours = make<bPalette>();
  const Color colours[] = {HSB(107, 32, 59), HSB(102, 37, 91), HSB(102, 15, 100), Color(0xFFFFFF),
                           HSB(63, 20, 100), HSB(102, 17, 95), HSB(102, 2, 97)};
  for (Integer i = 0; i < 7; ++i) p->palColours->setColour(i, colours[i]);
  return p;
}

void trovMonthNavigPanel::ConstructAllPanel() {
  listOfMonth = uiViewPort::create(selfRef(this), monthWidth, monthHeight, 20);
  addBlindly(listOfMonth);
  listOfMonth->moveTo(0, 0);
  // The panel owns the viewport and the viewport keeps these callbacks. A strong reference in them
  // would close a circle and neither would be freed.
  WeakRef<trovMonthNavigPanel> me = selfRef(this);
  listOfMonth->drawGround = [me] {
    if (Ref<trovMonthNavigPanel> p = me.lock()) p->drawGround();
  };
  listOfMonth->describeContent = [me](std::vector<int64_t>& out) {
    if (Ref<trovMonthNavigPanel> p = me.lock()) p->describeShown(out);
  };
  // With no picture, bgImage and bgGr both stay null and drawGround uses a plain colour instead.
  Ref<Picture> pic = uiBitmapLibrary::getAppBmpPicture("fond panelgrilleLT v");
  if (!pic) {
    trace::put("HUH? pas d'image de fond");
    return;
  }
  bgImage = make<bVeil>(pic, false, false);
  bgGr = make<bGraphics>();
}

void trovMonthNavigPanel::drawGround() {
  Ref<clippingCache> cache = listOfMonth->viewCache;
  if (bgImage && cache && cache->picBuffer) {
    // bgGr is pointed at the cache's buffer on each call, so a buffer replaced since the last one
    // is followed. It is made together with bgImage, which is why testing bgImage is enough.
    bgGr->use(cache->picBuffer, nullptr, nullptr);
    bgImage->draw(bgGr, make<bRect>(0, 0, cache->picBuffer->Width(), cache->picBuffer->Height()));
  } else if (cache) {
    cache->clean(HSB(102, 15, 100));
  }
}

bool trovMonthNavigPanel::barHidden() {
  // From the heights, not the bar: the bar learns them only when it draws, after the months.
  return !listOfMonth->scrollers[1] || !listOfMonth->scrollers[1]->hideWhenFull ||
         getBounds()->h() <= listOfMonth->viewRect->h();
}

// Whatever changes the look of the grids has to add a value here, otherwise the viewport could go
// on showing a kept picture that is out of date. Addresses stand for identity: a presenter or
// palette that is replaced changes the list even when its fields are equal.
void trovMonthNavigPanel::describeShown(std::vector<int64_t>& out) {
  Ref<trovAgendaView> page = myView.lock();
  out.insert(out.end(),
             {dayWidth, dayHeight, dayFontSize, monthWidth, weekStartOnMonday, barHidden(),
              generalUtils::theApplicationLanguage, int64_t(reinterpret_cast<intptr_t>(page.get())),
              int64_t(reinterpret_cast<intptr_t>(bgImage.get()))});
  for (Integer i = 0; i < 7; ++i) out.push_back(palColours->colour(i).value);
  if (dayInfo) {
    out.insert(out.end(), {dayInfo->todayIndex, dayInfo->viewPortFirstIndex, dayInfo->viewPortLastIndex});
    for (const Ref<bDate>& d : {dayInfo->agendaStart, dayInfo->agendaEnd})
      if (d)
        out.insert(out.end(), {Integer(d->Day()), Integer(d->Month()), int64_t(std::llround(d->Year()))});
  }
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& m = calendar[i];
    if (!m) {
      // An empty slot still leaves a mark, so a month that disappears alters the list.
      out.push_back(0);
      continue;
    }
    out.insert(out.end(),
               {int64_t(reinterpret_cast<intptr_t>(m.get())),
                int64_t(reinterpret_cast<intptr_t>(m->finderSprite.get())),
                int64_t(reinterpret_cast<intptr_t>(m->palColours.get())),
                int64_t(reinterpret_cast<intptr_t>(m->specialDays.get())), m->theMonth, m->theYear,
                m->weekMonday, m->nbLinesUsed, m->width, m->height, m->dWidth, m->dHeight, m->withDayNumbers,
                m->dayOne2calendar, m->dayLast2calendar, m->theMonthName->tSize});
  }
  // The due-date marks the grids show.
  if (page) page->describeDueDates(out);
}

void trovMonthNavigPanel::calendarPrepare(const Ref<bDate>& start, const Ref<bDate>& end,
                                          const Ref<dayViewInfo>& info) {
  dayInfo = info;
  totalOfDays = globTROV::calendarPrepareMany(calendar, start, end, 0, dayWidth, dayHeight, dayFontSize, info,
                                              palColours, selfRef(this));
  // The grids keep the week start the pupil toggled.
  for (size_t i = 1; i < calendar.size(); ++i)
    if (calendar[i] && calendar[i]->weekMonday != (weekStartOnMonday ? 1 : 0))
      calendar[i]->init(weekStartOnMonday);
}

void trovMonthNavigPanel::draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                               const Ref<bGraphics>& finder) {
  if (!view) return;
  // Null when the page is gone or is not a dayPresentable.
  auto dp = std::dynamic_pointer_cast<dayPresentable>(myView.lock().shared());
  // With dayWidth 28 the grids stand at x 14, or at 22 when the bar is hidden.
  const Integer x = dayWidth / 2 + (barHidden() ? 8 : 0);
  const Integer top = -Integer(view->sy());
  const Integer height = view->height();
  // Two day heights are left above the first grid and one between grids. Two grids 196 high start
  // at y 56 and at 56 + 196 + 28 = 280.
  Integer y = 2 * dayHeight;
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& m = calendar[i];
    if (!m) continue;
    const Integer h = m->height;
    // Months outside the band are placed too, so loc is current for all of them after a draw. With
    // sy at -300 and a height of 500 the band is 300 to 800: the grid ending at 252 is skipped and
    // the one at 280 is drawn.
    m->moveTo(x, y);
    // Only the months in the visible band draw: a planner of many years stays quick.
    if (!(y + h < top || top + height < y)) {
      m->thisWillDisplaySpecialDays = dp;
      m->draw(ev, view, finder);
      // Cleared straight after drawing, so that a month does not go on referring to the page
      // between draws.
      m->thisWillDisplaySpecialDays = nullptr;
    }
    y += h + dayHeight;
  }
}

// Takes the band from the viewport, as no view is passed in. first and last are left untouched
// when the result is false, so callers must test it before using them. Without a viewport the band
// is empty at 0, above the first grid, and the result is false.
bool trovMonthNavigPanel::daysShown(Integer& first, Integer& last) const {
  // The band and the months' places as draw takes them.
  const Integer top = listOfMonth ? -listOfMonth->sy() : 0;
  const Integer height = listOfMonth ? (listOfMonth->viewCache ? Integer(listOfMonth->viewCache->height)
                                                               : Integer(listOfMonth->height()))
                                     : 0;
  Integer y = 2 * dayHeight;
  // 0 means none found yet, which works because slot 0 holds no month.
  size_t from = 0, to = 0;
  for (size_t i = 1; i < calendar.size(); ++i) {
    const Ref<monthPresenter>& m = calendar[i];
    if (!m) continue;
    const Integer h = m->height;
    if (!(y + h < top || top + height < y)) {
      if (from == 0) from = i;
      to = i;
    }
    y += h + dayHeight;
  }
  if (from == 0) return false;
  // The widened range is held to slots 1 to size - 1. The added neighbours may be empty, hence the
  // new check in the loop.
  from = std::max<size_t>(1, from - 1);
  to = std::min(calendar.size() - 1, to + 1);
  bool any = false;
  for (size_t i = from; i <= to; ++i) {
    const Ref<monthPresenter>& m = calendar[i];
    if (!m) continue;
    first = any ? std::min(first, m->dayOne2calendar) : m->dayOne2calendar;
    // The last day is included: a month of 28 days whose first index is 32 ends at 32 + 28 - 1 =
    // 59.
    const Integer end = m->dayOne2calendar + m->dayLast2calendar - 1;
    last = any ? std::max(last, end) : end;
    any = true;
  }
  return any;
}

Ref<bRect> trovMonthNavigPanel::getBounds() {
  if (!bounds) bounds = make<bRect>();
  Integer h = 2 * dayHeight;
  for (size_t i = 1; i < calendar.size(); ++i)
    if (calendar[i]) h += calendar[i]->height + dayHeight;
  // Takes back the gap added after the last grid. Two grids 196 high give 56 + 2 * 224 - 28 = 476,
  // exactly where draw ends the second one.
  h -= dayHeight;
  bounds->becomes(0, 0, monthWidth, h);
  return bounds;
}

void trovMonthNavigPanel::drawIntoBounds(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                         const Ref<bGraphics>& finder, const Ref<bRect>& area) {
  if (!area) return;
  // Size alone is compared, so an area that just moves causes no resize. The first draw adapts
  // when the remembered rectangle is still undefined.
  if (!oldBounds || oldBounds->undefined() || oldBounds->w() != area->w() || oldBounds->h() != area->h())
    adaptWindowResized(area);
  // The viewport fills its picture's ground when it draws the months anew.
  optionalPanel::drawIntoBounds(ev, view, finder, area);
}

void trovMonthNavigPanel::adaptWindowResized(const Ref<bRect>& area) {
  // Remembered so that the next draw at the same size skips the resize. The viewport keeps its
  // width and is stretched from its own top to the bottom of the area: at y 0 in an area 600 high
  // it becomes 600 high.
  oldBounds->becomes(area);
  Ref<bRect> v = listOfMonth->viewRect;
  listOfMonth->resize(Integer(v->w()), Integer(area->h() - v->y()));
}

void trovMonthNavigPanel::attachToOptionalPanel(const Ref<optionalInternalPanel>& panel) {
  if (!panel) return;
  panel->visible = true;
  // The window's panel takes its size from monthWidth, which create must already have set.
  panel->dimension = monthWidth;
  panel->panelDisplayed = selfRef(this);
}

// Every grid is set up again, since the flag has changed for all of them. The choice lives in this
// panel and is applied again by calendarPrepare. No redraw is requested here; the flag is part of
// describeShown, so the next description differs.
bool trovMonthNavigPanel::toggleSundayMonday() {
  weekStartOnMonday = !weekStartOnMonday;
  for (size_t i = 1; i < calendar.size(); ++i)
    if (calendar[i]) calendar[i]->init(weekStartOnMonday);
  return weekStartOnMonday;
}

bool trovMonthNavigPanel::mouseDown(const Ref<uiEvent>& ev) {
  auto hit = ev ? cast<btnFantom>(ev->sp) : nullptr;
  if (!hit) return false;
  // Must come before the hit test, which reads the inMouseX and inMouseY that this call brings up
  // to date for the event.
  listOfMonth->locateMouse(ev);
  const Integer k = hit->lequel;
  // lequel is the month's slot in calendar. A number outside it, or an empty slot, leaves the
  // press unhandled.
  if (k < 1 || size_t(k) >= calendar.size() || !calendar[size_t(k)]) return false;
  const Integer day = calendar[size_t(k)]->mouse2CalendarDay(listOfMonth->inMouseX, listOfMonth->inMouseY);
  if (Ref<trovAgendaView> v = myView.lock()) v->scrollToDateIndex(ev, day, true);
  // Asked for after the page has scrolled, so the grids can show the new range of days on the
  // page.
  mustRedraw(ev, 0);
  return true;
}

void trovMonthNavigPanel::mouseEnter(const Ref<uiEvent>& ev) {
  if (!ev) return;
  if (Ref<uiCanvas> stage = ev->stage.lock()) stage->cursor(theCursorUTILS::cursDoigt);
}

// The wheel goes straight to the viewport, whose answer tells whether it was used.
bool trovMonthNavigPanel::mouseWheel(const Ref<uiEvent>& ev, Integer dx, Integer dy) {
  return listOfMonth->mouseWheel(ev, dx, dy);
}

// The viewport and the month sprites are expected senders and need nothing here, as clicks are
// dealt with in mouseDown. Another sender is merely traced.
void trovMonthNavigPanel::action(const Ref<uiEvent>&, const Ref<uiSprite>& sender, const Variant&) {
  if (sender == Ref<uiSprite>(listOfMonth) || cast<btnFantom>(sender)) return;
  trace::put("unknown action() sprite??");
}
