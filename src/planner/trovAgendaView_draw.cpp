// The planner page drawn: the strip and the works over it, a frame painted again only where it changed,
// and the due-date marks of the days.
#include "planner/trovAgendaView.h"

#include <algorithm>
#include <cmath>

#include "foundation/bBitmap.h"
#include "graphics/bGraphics.h"
#include "graphics/bPolygon.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/trovCalendar.h"
#include "platform/Graphics.h"
#include "platform/KeptDrawing.h"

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
  if (content())
    for (Integer i = 0; i <= content()->uBound(); ++i) {
      Ref<qelObject> obj = content()->getObj(i);
      Integer d = 0;
      const Integer code = questions->workStatus(obj, t, d);
      if (code < 0) continue;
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
