// The planner page drawn: the strip and the works over it, a frame painted again only where it changed,
// and the due-date marks of the days.
#include "planner/trovAgendaView.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "foundation/bBitmap.h"
#include "foundation/bRect.h"
#include "framework/objects/qelList.h"
#include "graphics/bGraphics.h"
#include "graphics/bPolygon.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/trovCalendar.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/Graphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Wait.h"

void trovAgendaView::drawVisible(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder) {
  // A printed page may show any day; the screen shows the days of the window and the panel.
  marksForEveryDay_ = view && view->forPrinting;
  drawPrepareSpecialDays();
  if (ctx) ctx->z = 1;
  if (!updateOnce) {
    scrollToAujourdhui(ev);
    updateOnce = true;
    // The scroll brought other days into view.
    drawPrepareSpecialDays();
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
  {
    trovSchoolwork::pageFrame frame(*this, *this, view);
    if (const Ref<qelList> works = content().objects()) frame.readyWorks(works->spList);
    trovView::drawVisible(ev, view, finder);
  }
  // Scrolled down, the page keeps its row of days and dates at the top, over the works that pass under it.
  if (view && !view->forPrinting && ctx && betterBounds) {
    const Integer shift = Integer(interfaceTopHeight - ctx->sy - betterBounds->y());
    if (shift > 0) theBigCalendar->drawHeaderLowered(ev, view, finder, shift);
  }
}

void trovAgendaView::recalcBounds() {
  bounds = make<bRect>();
  const Ref<qelList> list = content().objects();
  if (!list) return;
  for (const Ref<uiSprite>& s : list->spList) {
    uiSprite* at = s.get();
    // The page's works are the one kind met at every turn; anything else is asked as the core asks it.
    const bool object = at && (typeid(*at) == typeid(trovSchoolwork) || dynamic_cast<qelObject*>(at));
    if (object) {
      Ref<bRect> r = at->getBounds();
      if (r && !r->undefined()) bounds->addRect(r);
    }
    Wait::backgroundYield();
  }
}

KeptDrawing& trovAgendaView::keptDrawing() {
  if (!keptDrawing_) keptDrawing_ = std::make_shared<KeptDrawing>();
  return *keptDrawing_;
}

void trovAgendaView::listWorksByDueDay(Integer today) {
  const Ref<qelList> list = content().objects();
  const size_t n = list ? list->spList.size() : 0;
  bool same = !worksByDueDayStale_ && worksListedFrom_.size() == n;
  for (size_t i = 0; same && i < n; ++i) same = worksListedFrom_[i] == list->spList[i].get();
  if (same) return;
  worksByDueDay_.clear();
  worksListedFrom_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    worksListedFrom_[i] = list->spList[i].get();
    Ref<qelObject> obj = list->getObjBlindly(Integer(i));
    Integer d = 0;
    if (questions->workStatus(obj, today, d) >= 0) worksByDueDay_[d].push_back(obj);
  }
  worksByDueDayStale_ = false;
}

std::vector<std::pair<Integer, Integer>> trovAgendaView::daysInView() const {
  std::vector<std::pair<Integer, Integer>> days;
  // A work's lozenge lies in its due day's column, at the strip's uniform day width.
  const double dw = std::max<Integer>(1, theBigCalendar ? theBigCalendar->dayWidth : 1);
  const double sx = ctx ? ctx->sx : 0;
  const Integer first = Integer(std::floor(-sx / dw));
  const Integer last = Integer(std::floor((std::max<Integer>(width, 0) - sx) / dw)) + 2;
  days.emplace_back(first, last);
  Integer from = 0, to = 0;
  if (theNavigCalendar && theNavigCalendar->daysShown(from, to)) {
    if (to < first || last < from) {
      days.emplace_back(from, to);
    } else {
      days[0] = {std::min(first, from), std::max(last, to)};
    }
  }
  std::sort(days.begin(), days.end());
  return days;
}

bool trovAgendaView::appendMarksOfDay(Integer day, Integer today, std::vector<Integer>& due) {
  const auto at = worksByDueDay_.find(day);
  if (at == worksByDueDay_.end()) return true;
  for (const Ref<qelObject>& obj : at->second) {
    Integer d = 0;
    const Integer code = questions->workStatus(obj, today, d);
    if (code < 0 || d != day) return false;
    due.push_back(d);
    due.push_back(code);
  }
  return true;
}

void trovAgendaView::drawPrepareSpecialDays() {
  // Each shown day's works' due day and mark code, day after day: the marks are made again only when
  // these changed since the marks were made last. Only the works due on the days in view are asked, their
  // colour set for the frame; the works are listed by due day when they come, go or move.
  std::vector<Integer>& due = dueDatesNow_;
  const Integer t = dayCursor ? dayCursor->todayIndex : 0;
  std::vector<std::pair<Integer, Integer>> days;
  if (marksForEveryDay_) {
    listWorksByDueDay(t);
    std::vector<Integer> all;
    for (const auto& entry : worksByDueDay_) all.push_back(entry.first);
    std::sort(all.begin(), all.end());
    for (Integer d : all) days.emplace_back(d, d);
  } else {
    days = daysInView();
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A work asked answers another due day than it is listed under: its dates moved without a word.
    if (attempt == 1) worksByDueDayStale_ = true;
    listWorksByDueDay(t);
    due.clear();
    bool listed = true;
    for (const auto& [from, to] : days)
      for (Integer d = from; listed && d <= to; ++d) listed = appendMarksOfDay(d, t, due);
    if (listed) break;
  }
  marksDays_ = std::move(days);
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
  // A day the marks were not made for (a panel drawn without its page) has its works asked now.
  const bool prepared = std::any_of(marksDays_.begin(), marksDays_.end(), [&](const auto& r) {
    return r.first <= dayIndex && dayIndex <= r.second;
  });
  if (!prepared) {
    std::vector<Integer> due;
    listWorksByDueDay(dayCursor ? dayCursor->todayIndex : 0);
    if (appendMarksOfDay(dayIndex, dayCursor ? dayCursor->todayIndex : 0, due) && !due.empty()) {
      marks = make<bPolygon>();
      for (size_t k = 1; k < due.size(); k += 2) marks->pix.push_back(due[k]);
    }
  }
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
