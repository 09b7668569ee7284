#include "planner/trovAgendaView.h"

#include <algorithm>
#include <cmath>

#include "canvas/btnHandOverToTool.h"
#include "canvas/theTools.h"
#include "canvas/ui.h"
#include "canvas/uiEvent.h"
#include "foundation/bBitmap.h"
#include "foundation/bDate.h"
#include "foundation/generalUtils.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "framework/documents/qelDocument.h"
#include "graphics/bGraphics.h"
#include "graphics/bPolygon.h"
#include "graphics/textMetrics.h"
#include "menus/menuAnchor.h"
#include "menus/menuPopupText.h"
#include "planner/btnAddKBmenu.h"
#include "planner/btnToolBigLabel.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/globTROV_planner.h"
#include "planner/kbCatalog.h"
#include "planner/monthPresenter.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/Graphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Strings.h"
#include "store/pClassID.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"

using generalUtils::MU;

namespace {
// 30 June that ends the school year starting on that day.
Ref<bDate> schoolYearEnd(const Ref<bDate>& first) {
  const Integer year = Integer(first->Year()) + (first->Month() > 6 ? 1 : 0);
  return make<bDate>(30, 6, year);
}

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
  v->dateMinimum = make<bDate>(1, 1, Integer(now->Year()) - 1);
  v->dateMaximum = make<bDate>(31, 12, Integer(now->Year()) + 2);
  v->dayWithDueDates = make<Dictionary>();
  v->construct(id);
  if (!v->BADCALENDAR) {
    if (v->ctx) v->ctx->z = 1;
    v->backgroundColor = globAgenda::backgroundColor;
    v->updateOnce = false;
  }
  return v;
}

Ref<bDate> trovAgendaView::readToday() const {
  Ref<bDate> d = today ? today() : nullptr;
  return d ? d : globTROV::giveMeToday();
}

// --- loading and saving

void trovAgendaView::loadContent() {
  bool hasBegin = false;
  bool hasEnd = false;
  dateBeginSaved = boundDate(*stuff, "BEGINDATE", hasBegin);
  dateEndSaved = boundDate(*stuff, "ENDDATE", hasEnd);
  if (hasBegin) dateBegin->setDate(dateBeginSaved->text);
  if (hasEnd) dateEnd->setDate(dateEndSaved->text);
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
      dateBegin->setDate(1, now->Month(), Integer(now->Year()));
    }
    // A planner spans a few school years: a last day far from the first one is a damaged one.
    if (!dateEnd->validDate() || !globTROV::calendarYearLaidOut(dateEnd) ||
        std::fabs(dateEnd->Year() - dateBegin->Year()) > maxYearsApart)
      dateEnd->becomes(schoolYearEnd(dateBegin));
    prepareCalendars();
  } else {
    loadNewCalendar(dateBegin, dateEnd);
    Ref<someParams> answer = askForCalendarSettings();
    if (!answer) {
      BADCALENDAR = true;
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
    Ref<bDate> first = dateEnd->clone();
    dateEnd->becomes(dateBegin);
    dateBegin->becomes(first);
  }
  monthBegin->becomes(dateBegin);
  monthBegin->setDay(1);
  writeDateTexts();
  theBigCalendar->calendarPrepare(dateBegin, dateEnd, dayCursor);
  theNavigCalendar->calendarPrepare(dateBegin, dateEnd, dayCursor);
}

void trovAgendaView::writeDateTexts() {
  if (dateBeginSaved) dateBeginSaved->text = dateBegin->compactDate("/");
  if (dateEndSaved) dateEndSaved->text = dateEnd->compactDate("/");
}

void trovAgendaView::loadNewCalendar(const Ref<bDate>& begin, const Ref<bDate>& end) {
  Ref<bDate> now = readToday();
  begin->setDate(1, now->Month(), Integer(now->Year()));
  end->becomes(schoolYearEnd(begin));
  if (begin == dateBegin && end == dateEnd) {
    prepareCalendars();
    return;
  }
  theBigCalendar->calendarPrepare(begin, end, dayCursor);
  theNavigCalendar->calendarPrepare(begin, end, dayCursor);
}

void trovAgendaView::prepareSerialize(const Ref<ddSerializable>& value) {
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
  if (ev && ctx) ui::mouse2world(ev, ctx);
  newIDforObject(obj);
  obj->moveTo(ev ? ev->mousex : 0, ev ? ev->mousey : 0);
  actionInsert(ev, obj, "");
}

bool trovAgendaView::createMyButtons(const Ref<uiEvent>& ev) {
  if (!myButtons) plixView::createMyButtons(ev);
  return true;
}

// --- geometry

Integer trovAgendaView::daysFromBegin(const Ref<bDate>& d) {
  if (!d || !monthBegin) return 0;
  // In Doubles: a damaged file's date may lie millions of years away.
  const double apart = std::trunc(std::fabs(d->clone()->getNbrDaysDifference(monthBegin)));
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
  if (content)
    for (Integer i = 0; i <= content->uBound(); ++i) {
      auto* w = dynamic_cast<trovSchoolwork*>(content->getObjBlindly(i).get());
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

// --- keys and commands

bool trovAgendaView::keyDown(const Ref<uiEvent>& ev, const String& key) {
  const Integer code = key.empty() ? 0 : Asc(key);
  if (keyDownAction(ev, code, key)) {
    mustRedraw(ev, 0);
    return true;
  }
  return trovView::keyDown(ev, key);
}

bool trovAgendaView::keyDownAction(const Ref<uiEvent>& ev, Integer code, const String&) {
  const Integer f = dayCursor->viewPortFirstIndex;
  switch (code) {
    case 28:
      scrollToDateIndex(ev, f + 2, false);
      return true;
    case 29:
      scrollToDateIndex(ev, f + 4, false);
      return true;
    case 30:
      scrollToDateIndex(ev, f - 4, false);
      return true;
    case 31:
      scrollToDateIndex(ev, f + 10, false);
      return true;
    case 32:
      scrollToAujourdhui(ev);
      return true;
    case 'm':
    case 'M':
      if (trace::PUTTRACEOFF) return false;
      trace::put("<trovAgendaView> week starts on Monday: " +
                 String(theNavigCalendar->toggleSundayMonday() ? "yes" : "no"));
      return true;
    default:
      return false;
  }
}

void trovAgendaView::action(const Ref<uiEvent>& ev, const Ref<uiSprite>& sender, const Variant& command) {
  trovView::action(ev, sender, command);
  if (sender && sender == Ref<uiSprite>(theNavigCalendar)) return;
  const String c = command.stringValue();
  if (sameText(c, "CONFIGAGENDA"))
    changeCalendarSettings(ev);
  else if (sameText(c, "CONFIGWORK"))
    changeSchoolworkRange(ev, nullptr);
  else if (sameText(c, "ADDSCHWK"))
    insertNewSchoolwork(ev, "", "", nullptr, 0, false);
  else if (sameText(c, "CENTER"))
    scrollToAujourdhui(ev);
}

void trovAgendaView::viewEntering(const Ref<uiEvent>& ev) {
  trovView::viewEntering(ev);
  scrollToAujourdhui(ev);
}

// --- drawing

void trovAgendaView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  drawPrepareSpecialDays();
  if (ctx) ctx->z = 1;
  if (!updateOnce) {
    scrollToAujourdhui(ev);
    updateOnce = true;
  }
  // A frame mostly draws what the one before drew (a drag step moves one work): what is drawn on the
  // window is compared with that, and only where they differ is painted again. The window is taken as
  // filled whole with the strip's ground, so that it holds nothing the last frame left on it; the strip
  // covers that fill, which goes down only where something is painted again. The recording
  // takes in the window's panels and bars drawn over the page after it, and goes down when the window is
  // shown, so that they too are painted again only where they changed.
  // A frame after a scroll or a zoom changes nearly every pixel: it is drawn directly, as comparing would
  // only add to it, and the frames after it are kept again.
  if (view && view->g && !view->forPrinting && theBigCalendar) {
    // A frame nothing showed yet goes down first.
    keptDrawing().end();
    const std::array<Integer, 3> at = {ctx ? ctx->sx : 0, ctx ? ctx->sy : 0, curZoomLogique};
    const bool moved = lastFrameAt_ && *lastFrameAt_ != at;
    lastFrameAt_ = at;
    if (moved) {
      keptDrawing().forget();
    } else {
      keptDrawing().beginOpen(view->g, theBigCalendar->backgroundColor());
    }
  }
  theBigCalendar->draw(ev, view, finder);
  trovView::drawVisible(ev, view, finder);
  // Scrolled down, the page keeps its row of days and dates at the top, over the works that pass under it.
  if (view && !view->forPrinting && ctx && betterBounds) {
    const Integer shift = Integer(interfaceTopHeight - ctx->sy - betterBounds->y());
    if (shift > 0) theBigCalendar->drawHeaderLowered(ev, view, finder, shift);
  }
}

KeptDrawing& trovAgendaView::keptDrawing() {
  if (!keptDrawing_) keptDrawing_ = std::make_shared<KeptDrawing>();
  return *keptDrawing_;
}

void trovAgendaView::drawPrepareSpecialDays() {
  // Each work's due day and mark code, in the works' order: the marks are made again only when these
  // changed since the marks were made last.
  std::vector<Integer>& due = dueDatesNow_;
  due.clear();
  const Integer t = dayCursor->todayIndex;
  if (content)
    for (Integer i = 0; i <= content->uBound(); ++i) {
      Ref<qelObject> obj = content->getObj(i);
      Integer d = 0;
      Integer code = 0;
      if (workStatus) {
        code = workStatus(obj, t, d);
        if (code < 0) continue;
      } else {
        auto w = cast<trovSchoolwork>(obj);
        if (!w) continue;
        d = w->dateEndIndex;
        code = globAgenda::getSchwkColorCode(w, t, d);
        w->stateTotal = code + 4;
      }
      due.push_back(d);
      due.push_back(code);
    }
  if (dayWithDueDates && dayWithDueDates == dueDatesMade_ && due == dueDatesMadeFrom_) return;
  dayWithDueDates = make<Dictionary>();
  for (size_t k = 0; k + 1 < due.size(); k += 2) {
    const Integer d = due[k];
    Ref<bPolygon> marks = dayWithDueDates->Lookup(Variant(d), Variant()).objectAs<bPolygon>();
    if (!marks) {
      marks = make<bPolygon>();
      dayWithDueDates->setValue(Variant(d), Variant(marks));
    }
    marks->pix.push_back(due[k + 1]);
  }
  dueDatesMade_ = dayWithDueDates;
  dueDatesMadeFrom_.swap(due);
}

void trovAgendaView::describeDueDates(std::vector<int64_t>& out) const {
  if (!dayWithDueDates) return;
  for (Integer i = 0; i < dayWithDueDates->Count(); ++i) {
    Ref<bPolygon> marks = dayWithDueDates->valueAt(i).objectAs<bPolygon>();
    out.push_back(dayWithDueDates->Key(i).integerValue());
    out.push_back(marks ? Integer(marks->pix.size()) : -1);
    if (marks) out.insert(out.end(), marks->pix.begin(), marks->pix.end());
  }
}

void trovAgendaView::drawSpecialDay(const Ref<uiEvent>&, const Ref<bGraphics>& g, Integer x, Integer y,
                                    Integer w, Integer h, Integer dayIndex) {
  if (!g || !dayWithDueDates) return;
  Ref<bPolygon> marks = dayWithDueDates->Lookup(Variant(dayIndex), Variant()).objectAs<bPolygon>();
  if (!marks || marks->pix.empty()) return;
  if (globAgenda::iconLOZA.empty() || !globAgenda::iconLOZA[0] || !globAgenda::iconLOZA[0]->pic) return;
  const Integer n = std::min<Integer>(5, Integer(marks->pix.size()) - 1);
  const Integer iw = globAgenda::iconLOZA[0]->pic->Width();
  const Integer ih = globAgenda::iconLOZA[0]->pic->Height();
  for (Integer k = 0; k <= n; ++k) {
    const Integer code = marks->pix[size_t(k)];
    if (code < 0 || size_t(code) >= globAgenda::iconLOZA.size() || !globAgenda::iconLOZA[size_t(code)])
      continue;
    const size_t slot = size_t(n - k);
    const double offX = slot < globAgenda::offsetX.size() ? globAgenda::offsetX[slot] : 0;
    const double offY = slot < globAgenda::offsetY.size() ? globAgenda::offsetY[slot] : 0;
    const double left = x + w - std::round((offX + 1) * iw);
    const double top = y + h - std::round((offY + 1) * ih);
    g->drawPicture(globAgenda::iconLOZA[size_t(code)]->pic, left, top, iw, ih);
  }
}

// --- settings

void trovAgendaView::changeCalendarSettings(const Ref<uiEvent>& ev) {
  Ref<someParams> answer = askForCalendarSettings();
  if (answer) propViewApply(ev, answer);
}

Ref<someParams> trovAgendaView::askForCalendarSettings() {
  changePrepareCalendarParseLimits();
  Ref<bDate> begin = make<bDate>();
  begin->becomes(dateBegin);
  Ref<bDate> end = make<bDate>();
  end->becomes(dateEnd);
  Ref<someParams> answer = askSettings ? askSettings(begin, end, knowledgeBases, MU("AgendaSettings"))
                                       : globTROV::askUserDialogAgendaSettings(begin, end, knowledgeBases,
                                                                               MU("AgendaSettings"), nullptr);
  dateBegin->parseLimits(nullptr, nullptr);
  dateEnd->parseLimits(nullptr, nullptr);
  return answer;
}

void trovAgendaView::changePrepareCalendarParseLimits() {
  Ref<bDate> latestBegin = dateMaximum;
  Ref<bDate> earliestEnd = dateMinimum;
  bool anyWork = false;
  if (content && content->uBound() >= 0) {
    latestBegin = dateEnd;
    earliestEnd = dateBegin;
    for (Integer i = 0; i <= content->uBound(); ++i) {
      auto w = cast<trovSchoolwork>(content->getObj(i));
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
  synchroAllDates();
  if (ev) {
    scrollTo(ev, ctx ? ctx->sx : 0, ctx ? ctx->sy : 0, false);
    mustRedraw(ev, 0);
  }
}

void trovAgendaView::adjustMyKBmenu(const Ref<kbCatalog>& catalog) {
  if (!menuKB || !catalog) return;
  menuKB->addStart(menuItemStyle, true);
  for (Integer i = 0; i <= catalog->uBound(); ++i) {
    menuKB->addSimple(catalog->picture(i, 14), catalog->nameAT(i), Str(i));
    if (menuKB->last) menuKB->last->myImaAlign = 4;
  }
  menuKB->recalcBounds();
}

// --- school works

Ref<someParams> trovAgendaView::askDateInterval(const Ref<bDate>& begin, const Ref<bDate>& end,
                                                const String& title) {
  return askDateRange ? askDateRange(begin, end, title)
                      : globTROV::askUserDialogDateInterval(begin, end, title, nullptr);
}

void trovAgendaView::insertNewSchoolwork(const Ref<uiEvent>& ev, const String& name,
                                         const String& description, const Ref<FolderItem>& templateFile,
                                         Integer subject, bool oneDay) {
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
  if (!answer) {
    trace::put("User cancelled NEW PROJECT");
    return;
  }
  const String desc = description.empty() ? globTROV::getProjectDescription(name) : description;
  placeNewProject(ev, start, due, templateFile, name + desc, subject);
}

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
  const Variant reply = askNewProject ? askNewProject(bag) : globTROV::TPLIBdialogNewProjectShow(bag);
  start->parseLimits(nullptr, nullptr);
  due->parseLimits(nullptr, nullptr);
  Ref<someParams> answer = reply.objectAs<someParams>();
  if (!answer || !answer->Lookup(Variant("OK"), Variant(true)).booleanValue()) {
    trace::put("User cancelled NEW PROJECT");
    return;
  }
  Ref<FolderItem> templateFile = answer->Lookup(Variant("templateFile"), Variant()).objectAs<FolderItem>();
  const String chosen = answer->Lookup(Variant("projectName"), Variant(MU("defProjName"))).stringValue();
  const String workName = globTROV::cleanUpName(chosen);
  const String desc = description.empty() ? globTROV::getProjectDescription(chosen) : description;
  placeNewProject(ev, start, due, templateFile, workName + desc, subject);
}

void trovAgendaView::placeNewProject(const Ref<uiEvent>& ev, const Ref<bDate>& start, const Ref<bDate>& due,
                                     const Ref<FolderItem>& templateFile, const String& spec,
                                     Integer subject) {
  if (!ev) {
    trace::put("error!!! ev==NIL ...placeNewProject()");
    trace::beepError();
    return;
  }
  auto work = make<trovSchoolwork>(Ref<qelView>(selfRef(this)));
  actionInsert(ev, work, MU("undoAddProj"));
  work->placeOnCalendar(start, due, templateFile, spec, subject);
  selectAddAlone(work);
  scrollToDateIndex(ev, work->dateBeginIndex, false);
}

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
    if (!selection || selection->uBound() < 0) {
      trace::put("NO SELECTION!!!!!!!");
      trace::beepError();
      return;
    }
    for (Integer i = selection->uBound(); i >= 0 && !work; --i)
      work = cast<trovSchoolwork>(selection->getObj(i));
    if (!work) {
      trace::put("NO SCHWK is selected, only other things...");
      return;
    }
  }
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
    auto at = make<bPoint>(ev->mousex, ev->mousey);
    if (ctx) ui::mouse2world(at, ctx);
    Ref<bDate> day = theBigCalendar ? theBigCalendar->findLoc2Date(Integer(std::trunc(at->x))) : nullptr;
    if (!day) {
      trace::put("Outside of the calendar??");
      trace::beepError();
      return true;
    }
    Ref<bDate> start = day->clone();
    start->previousDay(7);
    insertNewSchoolwork(ev, start, day, 0);
    return true;
  }
  if (auto header = cast<btnHandOverToTool>(ev->sp))
    if (auto work = cast<trovSchoolwork>(header->resp.lock())) {
      ev->sp = work;
      work->mouseUpDouble(ev, ev);
      return true;
    }
  return trovView::toolDoubleClicEdit(ev);
}

bool trovAgendaView::clipFILTERING() {
  if (selection)
    for (Integer i = 0; i <= selection->uBound(); ++i)
      if (cast<trovSchoolwork>(selection->getObj(i))) {
        trace::beepError();
        return true;
      }
  return false;
}

bool trovAgendaView::clipCut(const Ref<uiEvent>& ev, const Ref<bClipboard>& clip) {
  trace::put("clipCut() is <<filtered>>...");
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
  if (!content) return;
  for (Integer i = 0; i <= content->uBound(); ++i) {
    auto w = cast<trovSchoolwork>(content->getObj(i));
    if (!w) continue;
    w->synchroDates();
    w->synchKB();
    w->moveX(calendarDayWidth());
  }
}

// --- subjects

bool trovAgendaView::popupShow(const Ref<uiEvent>& ev, double x, double y) {
  if (!menuKB) return false;
  menuKB->myResp = Ref<menuPopupTriggable>(selfRef(this));
  return menuKB->popupShow(ev, x, y);
}

void trovAgendaView::popupSelect(const Ref<uiEvent>& ev, const Ref<menuPopup>&,
                                 const Ref<menuPopupable>& item) {
  theTools::temporaryBack();
  if (btnKB) btnKB->state = 0;
  auto text = cast<menuPopupText>(item);
  if (!text) {
    trace::put("KB menu didn't work?");
    trace::beepError();
    return;
  }
  insertNewSchoolwork(ev, text->myText, MU("defKBdesc"), nullptr, Integer(Val(text->myKey)), true);
}

Color trovAgendaView::kbColor(Integer i) {
  if (!knowledgeBases || i < 0 || i > knowledgeBases->uBound()) return Color(0x000000);
  return knowledgeBases->kbCOLOR[size_t(i)];
}

String trovAgendaView::kbName(Integer i) {
  if (!knowledgeBases || i < 0 || i > knowledgeBases->uBound()) return "??";
  return knowledgeBases->nameAT(i);
}

void trovAgendaView::trackKBfile(const Ref<qelDocWindow>& window, const Ref<FolderItem>& file) {
  if (!knowledgeBases) return;
  for (Integer i = 0; i <= knowledgeBases->uBound(); ++i)
    if (window && knowledgeBases->windowAT(i) == window) {
      knowledgeBases->setFileAT(i, file);
      markPlannerChanged();
      return;
    }
  trace::put("didn't find the associated window of that KB file...");
}

void trovAgendaView::trackSWfile(const Ref<Object>& schoolwork, const Ref<FolderItem>& file) {
  auto work = cast<trovSchoolwork>(schoolwork);
  if (!work) return;
  work->projectFile = file;
  markPlannerChanged();
}

void trovAgendaView::markPlannerChanged() {
  // This page's own planner, when its window is open: with two planners open, the front one is not
  // necessarily the one that holds the work.
  Ref<qelDocument> doc = agendaDocument.lock();
  if (doc && doc->theWindow()) doc->setChanged(true);
}
