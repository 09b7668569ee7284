// The planner settings: the dialog on the page's dates and subject names, the date limits it allows and
// an answer applied to the page.
#include "planner/trovAgendaView.h"

#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "menus/menuAnchor.h"
#include "planner/kbCatalog.h"
#include "planner/trovSchoolwork.h"
#include "platform/Strings.h"

using generalUtils::MU;

// Lets the user change the planner's first and last day and its subject names, and carries the
// answer through the page. The dialog gets its date limits from the works already placed, so that
// the period keeps covering them. Settings travel in a bag under the same three keys in
// propExtract and propApply; applying them rebuilds the subject menu and the calendars, then
// realigns the works.
void trovAgendaView::changeCalendarSettings(const Ref<uiEvent>& ev) {
  Ref<someParams> answer = askForCalendarSettings();
  if (answer) propViewApply(ev, answer);
}

// The dialog gets copies of both dates, so a cancelled one leaves the page's period as it was. The
// limits sit on the page's own dates only while the dialog runs and are lifted whatever the
// answer.
Ref<someParams> trovAgendaView::askForCalendarSettings() {
  changePrepareCalendarParseLimits();
  Ref<bDate> begin = make<bDate>();
  begin->becomes(dateBegin);
  Ref<bDate> end = make<bDate>();
  end->becomes(dateEnd);
  Ref<someParams> answer = questions->askSettings(begin, end, knowledgeBases, MU("AgendaSettings"));
  dateBegin->parseLimits(nullptr, nullptr);
  dateEnd->parseLimits(nullptr, nullptr);
  return answer;
}

void trovAgendaView::changePrepareCalendarParseLimits() {
  Ref<bDate> latestBegin = dateMaximum;
  Ref<bDate> earliestEnd = dateMinimum;
  bool anyWork = false;
  if (content().objects() && content().objects()->uBound() >= 0) {
    // Each search starts from the opposite end of the period, so that a work inside it narrows the
    // limit. With works on days 10 to 20 and 15 to 40, the begin may be no later than day 10 and
    // the end no earlier than day 40. A page without objects keeps the full dateMinimum to
    // dateMaximum for both.
    latestBegin = dateEnd;
    earliestEnd = dateBegin;
    for (Integer i = 0; i <= content().objects()->uBound(); ++i) {
      auto w = cast<trovSchoolwork>(content().objects()->getObj(i));
      if (!w) continue;
      anyWork = true;
      if (w->dateBegin && w->dateBegin->isBefore(latestBegin)) latestBegin = w->dateBegin;
      if (w->dateEnd && w->dateEnd->isAfter(earliestEnd)) earliestEnd = w->dateEnd;
    }
  }
  (void)anyWork;
  dateBegin->parseLimits(dateMinimum, latestBegin);
  dateEnd->parseLimits(earliestEnd, dateMaximum);
}

Ref<someParams> trovAgendaView::propExtract(const Ref<uiEvent>&, const Ref<someParams>& bag) {
  Ref<someParams> b = bag ? bag : make<someParams>();
  Ref<bDate> begin = make<bDate>();
  begin->becomes(dateBegin);
  Ref<bDate> end = make<bDate>();
  end->becomes(dateEnd);
  auto names = make<kbCatalog>();
  names->copyNames(knowledgeBases);
  b->setValue(Variant("DATEBEGIN"), Variant(begin));
  b->setValue(Variant("DATEEND"), Variant(end));
  b->setValue(Variant("changedKB"), Variant(names));
  return b;
}

// Each key is optional: a missing one, or a value of another type, leaves that setting alone, and
// a bag with none of them causes no rebuilding.
void trovAgendaView::propApply(const Ref<uiEvent>& ev, const Ref<someParams>& bag) {
  if (!bag) return;
  bool any = false;
  if (auto d = bag->Lookup(Variant("DATEBEGIN"), Variant()).objectAs<bDate>()) {
    dateBegin->becomes(d);
    any = true;
  }
  if (auto d = bag->Lookup(Variant("DATEEND"), Variant()).objectAs<bDate>()) {
    dateEnd->becomes(d);
    any = true;
  }
  if (auto names = bag->Lookup(Variant("changedKB"), Variant()).objectAs<kbCatalog>()) {
    knowledgeBases->renameFrom(names);
    any = true;
  }
  if (!any) return;
  adjustMyKBmenu(knowledgeBases);
  prepareCalendars();
  // After prepareCalendars, because the works are moved with the day width read from the calendar.
  synchroAllDates();
  if (ev) {
    // Scrolling to the present place still matters: it passes through updateDayCursor, which works
    // out today's index and the days in view for the changed period.
    scrollTo(ev, ctx ? ctx->sx : 0, ctx ? ctx->sy : 0, false);
    mustRedraw(ev, 0);
  }
}

void trovAgendaView::adjustMyKBmenu(const Ref<kbCatalog>& catalog) {
  if (!menuKB || !catalog) return;
  menuKB->addStart(menuItemStyle, true);
  for (Integer i = 0; i <= catalog->uBound(); ++i) {
    // The item's key is the subject's index as text; popupSelect turns it back into a number for
    // the new work.
    menuKB->addSimple(catalog->picture(i, 14), catalog->nameAT(i), Str(i));
    if (menuKB->last) menuKB->last->myImaAlign = 4;
  }
  menuKB->recalcBounds();
}
