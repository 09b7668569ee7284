// The school works of the planner page: made from the dialogs, their dates changed, always selected
// alone, kept off the clipboard, and realigned when the dates change.
#include "planner/trovAgendaView.h"

#include <cmath>

#include "canvas/btnHandOverToTool.h"
#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "graphics/textMetrics.h"
#include "planner/trovCalendar.h"
#include "planner/trovSchoolwork.h"
#include "study/document/globTROV.h"

using generalUtils::MU;

// Creates school works, changes their dates and keeps them selected one at a time and off the
// clipboard. A new work comes from a menu subject, the toolbar or a double click; both
// insertNewSchoolwork forms ask the user through a dialog and end in placeNewProject, which
// inserts, places, selects and scrolls. Around a dialog the dates are limited to the planner's
// period, and the limits are lifted afterwards. A date change goes through changeSchoolworkRange,
// and synchroAllDates realigns the works once the period itself has changed.
Ref<someParams> trovAgendaView::askDateInterval(const Ref<bDate>& begin, const Ref<bDate>& end,
                                                const String& title) {
  return questions->askDateRange(begin, end, title);
}

void trovAgendaView::insertNewSchoolwork(const Ref<uiEvent>& ev, const String& name,
                                         const String& description, const Ref<FolderItem>& templateFile,
                                         Integer subject, bool oneDay) {
  // Two separate dates, since nextDay moves due in place. If today is the 3rd, a one-day work is
  // proposed for the 4th and any other for the 10th.
  Ref<bDate> start = readToday();
  Ref<bDate> due = readToday();
  due->nextDay(oneDay ? 1 : 7);
  if (name.empty()) {
    askNewWork(ev, start, due, description, subject);
    return;
  }
  start->parseLimits(dateBegin, dateEnd);
  due->parseLimits(dateBegin, dateEnd);
  Ref<someParams> answer = askDateInterval(start, due, name);
  start->parseLimits(nullptr, nullptr);
  due->parseLimits(nullptr, nullptr);
  // The answer is tested only for null: the work is placed with start and due, the same objects
  // the dialog was given.
  if (!answer) {
    trace::put("User cancelled NEW PROJECT");
    return;
  }
  const String desc = description.empty() ? globTROV::getProjectDescription(name) : description;
  placeNewProject(ev, start, due, templateFile, name + desc, subject);
}

// Keeps the caller's days where the other form starts from today; without both dates nothing is
// asked.
void trovAgendaView::insertNewSchoolwork(const Ref<uiEvent>& ev, const Ref<bDate>& start,
                                         const Ref<bDate>& due, Integer subject) {
  if (!start || !due) return;
  askNewWork(ev, start, due, "", subject);
}

void trovAgendaView::askNewWork(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                                const String& description, Integer subject) {
  start->parseLimits(dateBegin, dateEnd);
  due->parseLimits(dateBegin, dateEnd);
  auto bag = make<someParams>();
  bag->setValue(Variant("DATEBEGIN"), Variant(start));
  bag->setValue(Variant("DATEEND"), Variant(due));
  const Variant reply = questions->askNewProject(bag);
  start->parseLimits(nullptr, nullptr);
  due->parseLimits(nullptr, nullptr);
  Ref<someParams> answer = reply.objectAs<someParams>();
  // Only an explicit false under "OK" cancels; an answer without that key counts as accepted, and
  // a reply that is no someParams as cancelled.
  if (!answer || !answer->Lookup(Variant("OK"), Variant(true)).booleanValue()) {
    trace::put("User cancelled NEW PROJECT");
    return;
  }
  Ref<FolderItem> templateFile = answer->Lookup(Variant("templateFile"), Variant()).objectAs<FolderItem>();
  const String chosen = answer->Lookup(Variant("projectName"), Variant(MU("defProjName"))).stringValue();
  const String workName = globTROV::cleanUpName(chosen);
  // Looked up under the name as chosen, not the cleaned one, which serves only as the start of the
  // work's text.
  const String desc = description.empty() ? globTROV::getProjectDescription(chosen) : description;
  placeNewProject(ev, start, due, templateFile, workName + desc, subject);
}

// The work joins the page before it is placed, and its dateBeginIndex is read only after
// placeOnCalendar has received the dates. The scroll leaves three days of room before it: a work
// starting on day 40 brings day 37 to the left edge.
void trovAgendaView::placeNewProject(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                                     const Ref<FolderItem>& templateFile, const String& description,
                                     Integer subject) {
  if (!ev) {
    trace::put("error!!! ev==NIL ...placeNewProject()");
    trace::beepError();
    return;
  }
  auto work = make<trovSchoolwork>(Ref<qelView>(selfRef(this)));
  actionInsert(ev, work, MU("undoAddProj"));
  work->placeOnCalendar(start, due, templateFile, description, subject);
  selectAddAlone(work);
  scrollToDateIndex(ev, work->dateBeginIndex, false);
}

// The dialog works on copies, so the caller's dates are unchanged by it. A null result means
// cancelled.
Ref<someParams> trovAgendaView::createDateRange2someParams(const Ref<bDate>& start, const Ref<bDate>& due,
                                                           const String& title) {
  Ref<bDate> first = make<bDate>();
  first->becomes(start);
  Ref<bDate> last = make<bDate>();
  last->becomes(due);
  Ref<someParams> answer = askDateInterval(first, last, title);
  if (!answer) return nullptr;
  first->parseLimits(nullptr, nullptr);
  last->parseLimits(nullptr, nullptr);
  return answer;
}

void trovAgendaView::changeSchoolworkRange(const Ref<uiEvent>& ev, const Ref<qelObject>& given) {
  Ref<trovSchoolwork> work = cast<trovSchoolwork>(given);
  if (!work) {
    if (!content().selection || content().selection->uBound() < 0) {
      trace::put("NO SELECTION!!!!!!!");
      trace::beepError();
      return;
    }
    // Searched from the last selected object back, stopping at the first work: with three objects
    // and works at 0 and 1, the one at 1 is taken.
    for (Integer i = content().selection->uBound(); i >= 0 && !work; --i)
      work = cast<trovSchoolwork>(content().selection->getObj(i));
    if (!work) {
      trace::put("NO SCHWK is selected, only other things...");
      return;
    }
  }
  // Done before the dialog because styleApply below receives the answer but not the work it is
  // for.
  selectAddAlone(work);
  work->dateBegin->parseLimits(dateBegin, dateEnd);
  work->dateEnd->parseLimits(dateBegin, dateEnd);
  Ref<someParams> answer = createDateRange2someParams(
      work->dateBegin, work->dateEnd, work->projectName ? work->projectName->tData : String());
  work->dateBegin->parseLimits(nullptr, nullptr);
  work->dateEnd->parseLimits(nullptr, nullptr);
  if (!answer) {
    trace::put("user cancelled the dialog box...");
    return;
  }
  styleApply(ev, answer);
}

// A work replaces the selection instead of joining it; other objects add up as in any view.
void trovAgendaView::selectAdd(const Ref<qelObject>& obj) {
  if (cast<trovSchoolwork>(obj))
    selectAddAlone(obj);
  else
    trovView::selectAdd(obj);
}

void trovAgendaView::selectAll(const Ref<uiEvent>&) {
  trace::put("can't select all here!");
  trace::beepError();
}

bool trovAgendaView::toolDoubleClicEdit(const Ref<uiEvent>& ev) {
  if (!ev) return false;
  if (!ev->sp) {
    // The click is in window coordinates, while the calendar finds its days in the page's own, so
    // scroll and zoom have to be undone first.
    auto at = make<bPoint>(ev->mousex, ev->mousey);
    if (ctx) ui::mouse2world(at, ctx);
    Ref<bDate> day = theBigCalendar ? theBigCalendar->findLoc2Date(Integer(std::trunc(at->x))) : nullptr;
    if (!day) {
      trace::put("Outside of the calendar??");
      trace::beepError();
      return true;
    }
    // The clicked day becomes the due day and the start lies a week before: a click on the 20th
    // proposes the 13th to the 20th. The clone keeps previousDay from moving the due day too.
    Ref<bDate> start = day->clone();
    start->previousDay(7);
    insertNewSchoolwork(ev, start, day, 0);
    return true;
  }
  if (auto header = cast<btnHandOverToTool>(ev->sp))
    if (auto work = cast<trovSchoolwork>(header->resp.lock())) {
      // A double click on a work's header counts as one on the work, so the event is pointed at
      // the work before it is passed on. A header whose work is gone falls through to trovView.
      ev->sp = work;
      work->mouseUpDouble(ev, ev);
      return true;
    }
  return trovView::toolDoubleClicEdit(ev);
}

// True means refused. One work among the selected objects is enough to block the whole selection;
// an empty selection passes.
bool trovAgendaView::clipFILTERING() {
  if (content().selection)
    for (Integer i = 0; i <= content().selection->uBound(); ++i)
      if (cast<trovSchoolwork>(content().selection->getObj(i))) {
        trace::beepError();
        return true;
      }
  return false;
}

bool trovAgendaView::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  trace::put("clipCut() is <<filtered>>...");
  // The filter is asked first, so a refused cut never reaches trovView and returns false, as copy
  // and duplicate do.
  return !clipFILTERING() && trovView::clipCut(ev, clip);
}

bool trovAgendaView::clipCopy(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  trace::put("clipCopy() is <<filtered>>...");
  return !clipFILTERING() && trovView::clipCopy(ev, clip);
}

bool trovAgendaView::clipDuplicate(const Ref<uiEvent>& ev) {
  trace::put("clipDuplicate() is <<filtered>>...");
  return !clipFILTERING() && trovView::clipDuplicate(ev);
}

void trovAgendaView::synchroAllDates() {
  if (!content().objects()) return;
  for (Integer i = 0; i <= content().objects()->uBound(); ++i) {
    auto w = cast<trovSchoolwork>(content().objects()->getObj(i));
    if (!w) continue;
    // Each work takes up its dates and subject again, then gets the current day width, which may
    // have changed with the calendar. Objects that are not works stay where they are.
    w->synchroDates();
    w->synchKB();
    w->moveX(calendarDayWidth());
  }
}
