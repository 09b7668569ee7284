// The planner page made on its record: the dates read and written as its record's texts, a new
// planner's settings asked, and the objects it makes and places.
#include "planner/trovAgendaView.h"

#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"

namespace {
// 30 June that ends the school year starting on that day.
Ref<bDate> schoolYearEnd(const Ref<bDate>& first) {
  // A start on 1 September 2024 gives 30 June 2025, and one on 1 March 2024 gives 30 June 2024.
  // June still belongs to the year that is ending; July is the first month to move on to the next.
  const Integer year = Integer(first->Year()) + (first->Month() > 6 ? 1 : 0);
  return make<bDate>(30, 6, year);
}

// Answers the text object held by the record itself, so that writing its text later changes what
// the record holds. When the key has no such text, a new one is stored under it and found stays
// false, which is how loadContent recognises a new planner.
Ref<pPlainString> boundDate(ddStuff& record, const String& key, bool& found) {
  found = false;
  if (auto text = record.at(key).objectAs<pPlainString>()) {
    found = true;
    return text;
  }
  auto text = make<pPlainString>();
  record.setAt(key, Variant(text));
  return text;
}
}  // namespace

Ref<trovAgendaView> trovAgendaView::create(const Ref<ddID>& id, const Ref<kbCatalog>& catalog,
                                           const Ref<menuAnchor>& kbMenu) {
  auto v = make<trovAgendaView>();
  v->knowledgeBases = catalog;
  v->menuKB = kbMenu;
  v->menuItemStyle = make<someParams>(std::initializer_list<Variant>{
      Variant("font"), Variant("Verdana"), Variant("size"), Variant(Integer(15)), Variant("bold"),
      Variant(false), Variant("interln"), Variant(Integer(6))});
  v->adjustMyKBmenu(catalog);
  v->dontSelectWithRectTool = true;
  v->aujourdhui = make<bDate>();
  v->dayCursor = make<dayViewInfo>();
  v->theNavigCalendar = trovMonthNavigPanel::create(v);
  v->dateBegin = v->readToday();
  v->dateEnd = make<bDate>();
  v->monthBegin = make<bDate>();
  Ref<bDate> now = v->readToday();
  // The limits are whole years around today: any day in 2025 gives 1 January 2024 to 31 December
  // 2027.
  v->dateMinimum = make<bDate>(1, 1, Integer(now->Year()) - 1);
  v->dateMaximum = make<bDate>(31, 12, Integer(now->Year()) + 2);
  v->dayWithDueDates = make<Dictionary>();
  // The dates, the day cursor and the navigation panel have to exist by now, because loadContent
  // uses them without testing for nil.
  v->construct(id);
  if (!v->BADCALENDAR) {
    if (v->ctx) v->ctx->z = 1;
    v->backgroundColor = globAgenda::backgroundColor;
    v->updateOnce = false;
  }
  return v;
}

Ref<bDate> trovAgendaView::readToday() const {
  // The answer from questions comes first; the global date serves only when it gives none.
  Ref<bDate> d = questions->today();
  return d ? d : globTROV::giveMeToday();
}

void trovAgendaView::loadContent() {
  bool hasBegin = false;
  bool hasEnd = false;
  dateBeginSaved = boundDate(*stuff, "BEGINDATE", hasBegin);
  dateEndSaved = boundDate(*stuff, "ENDDATE", hasEnd);
  if (hasBegin) dateBegin->setDate(dateBeginSaved->text);
  if (hasEnd) dateEnd->setDate(dateEndSaved->text);
  // This case is only reported. Loading goes on with dateEnd as create made it, and the checks
  // below decide whether it can stay.
  if (hasBegin && !hasEnd) {
    trace::put("STRANGE BUG: the was a BEGINDATE but not a ENDDATE ???");
    trace::beepError();
  }
  theBigCalendar = make<trovCalendar>(selfRef(this));
  if (hasBegin) {
    // A damaged text gives no date, or a year no calendar lays out: the page falls back on the default
    // school year.
    if (!dateBegin->validDate() || !globTROV::calendarYearLaidOut(dateBegin)) {
      trace::put("<trovAgendaView> unreadable first day \"" + dateBeginSaved->text + "\"");
      Ref<bDate> now = readToday();
      // The first day is repaired before the last one is checked, since both the span and the
      // default end are worked out from it.
      dateBegin->setDate(1, now->Month(), Integer(now->Year()));
    }
    // A planner spans a few school years: a last day far from the first one is a damaged one.
    if (!dateEnd->validDate() || !globTROV::calendarYearLaidOut(dateEnd) ||
        std::fabs(dateEnd->Year() - dateBegin->Year()) > maxYearsApart)
      dateEnd->becomes(schoolYearEnd(dateBegin));
    // Both dates are usable here but may still be in reverse order, which prepareCalendars
    // settles.
    prepareCalendars();
  } else {
    // Passing the page's own two dates makes this call prepare everything on the default school
    // year before the settings are asked.
    loadNewCalendar(dateBegin, dateEnd);
    Ref<someParams> answer = askForCalendarSettings();
    if (!answer) {
      BADCALENDAR = true;
      // Leaving here skips the zoom and the base class's loading, so a cancelled planner stays
      // incomplete and its creator must test the flag.
      return;
    }
    propApply(nullptr, answer);
    updateOnce = false;
  }
  zoomDirectSet(nullptr, curZoomLogique);
  trovView::loadContent();
}

void trovAgendaView::prepareCalendars() {
  if (dateEnd->isBefore(dateBegin)) {
    // The clone keeps the old last day while dateEnd is overwritten; without it both dates would
    // end up equal.
    Ref<bDate> first = dateEnd->clone();
    dateEnd->becomes(dateBegin);
    dateBegin->becomes(first);
  }
  monthBegin->becomes(dateBegin);
  // Day indexes count from this date: for a planner that begins on 12 September, 1 September has
  // index 1 and the first day has index 12.
  monthBegin->setDay(1);
  writeDateTexts();
  theBigCalendar->calendarPrepare(dateBegin, dateEnd, dayCursor);
  theNavigCalendar->calendarPrepare(dateBegin, dateEnd, dayCursor);
}

void trovAgendaView::writeDateTexts() {
  // The texts are nil until loadContent has fetched them from the record.
  if (dateBeginSaved) dateBeginSaved->text = dateBegin->compactDate("/");
  if (dateEndSaved) dateEndSaved->text = dateEnd->compactDate("/");
}

void trovAgendaView::loadNewCalendar(const Ref<bDate>& begin, const Ref<bDate>& end) {
  Ref<bDate> now = readToday();
  begin->setDate(1, now->Month(), Integer(now->Year()));
  end->becomes(schoolYearEnd(begin));
  // The page's own dates take the full path, which also moves monthBegin and rewrites the record's
  // texts. Any other pair only lays out the two calendars.
  if (begin == dateBegin && end == dateEnd) {
    prepareCalendars();
    return;
  }
  theBigCalendar->calendarPrepare(begin, end, dayCursor);
  theNavigCalendar->calendarPrepare(begin, end, dayCursor);
}

void trovAgendaView::prepareSerialize(const Ref<ddSerializable>& value) {
  // Either text being saved refreshes both from the live dates, so the file gets the present
  // range.
  if (value == Ref<ddSerializable>(dateBeginSaved) || value == Ref<ddSerializable>(dateEndSaved)) {
    writeDateTexts();
    return;
  }
  trovView::prepareSerialize(value);
}

Ref<qelObject> trovAgendaView::newAnyObject(const Ref<pClassID>& kind) {
  if (kind && sameText(kind->k4, "APrj")) return make<trovSchoolwork>(selfRef(this));
  return trovView::newAnyObject(kind);
}

void trovAgendaView::placeNewObject(const Ref<uiEvent>& ev, const Ref<qelObject>& obj) {
  if (!obj) return;
  // The event's point is turned into world units before moveTo reads it. Without an event the
  // object goes to 0, 0.
  if (ev && ctx) ui::mouse2world(ev, ctx);
  newIDforObject(obj);
  obj->moveTo(ev ? ev->mousex : 0, ev ? ev->mousey : 0);
  actionInsert(ev, obj, "");
}

bool trovAgendaView::createMyButtons(const Ref<uiEvent>& ev) {
  // The base class makes the buttons once; later calls find myButtons set and just answer true.
  if (!myButtons) plixView::createMyButtons(ev);
  return true;
}
