#pragma once
// The planner page's calendar strip: one month presenter per month of the planner, side by side as rows
// of day columns behind the school works, and the mappings between dates, strip day numbers and world x.
// Strip day 1 is the 1st of the month of the planner's first day.

#include <vector>

#include "framework/objects/qelObject.h"

class bDate;
class bPalette;
class bRect;
class dayViewInfo;
class monthPresenter;

class trovCalendar : public qelObject {
 public:
  explicit trovCalendar(const Ref<qelView>& view);

  // Index 0 holds no presenter.
  std::vector<Ref<monthPresenter>> calendar;
  // Days from the 1st of the first month to the last day of the last month, as a difference.
  Integer totalOfDays = 0;
  Ref<bPalette> palColours;
  Integer dayWidth = 100;
  Ref<dayViewInfo> dayInfo;
  Integer dayHeight = 999;
  Integer dayFontSize = 32;
  Ref<bRect> bounds;

  void draw(const Ref<uiEvent>& ev, const Ref<bGraphics>& view, const Ref<bGraphics>& finder) override;
  bool mouseDown(const Ref<uiEvent>& ev) override;
  void mouseEnter(const Ref<uiEvent>& ev) override;
  void mouseDrag(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  void mouseUp(const Ref<uiEvent>&, const Ref<uiEvent>&) override {}
  void action(const Ref<uiEvent>&, const Ref<uiSprite>&, const Variant&) override {}
  Ref<bRect> getBounds() override;

  virtual void recalcCalendar(Integer dayWidth, Integer dayFontSize);
  // 1 to N, 0 when no month holds the date.
  virtual Integer findMonth(const Ref<bDate>& date) const;
  virtual void calendarPrepare(const Ref<bDate>& start, const Ref<bDate>& end, const Ref<dayViewInfo>& info);
  // The left edge of the day after that date's column; the strip's end less a day outside it.
  virtual Integer findDate2Loc(const Ref<bDate>& date) const;
  // The left edge of that day of the presenter's month.
  virtual Integer findDate2Loc(const Ref<monthPresenter>& month, Integer day) const;
  // The first day whose column starts at or right of x; 0 beyond the strip.
  virtual Integer findLoc2DayNumber(Integer x) const;
  virtual Integer findDate2Loc(Integer dayNumber) const { return (dayNumber - 1) * dayWidth; }
  // The date under x; nil beyond the strip.
  virtual Ref<bDate> findLoc2Date(Integer x) const;
  virtual void drawBackground(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                              const Ref<bGraphics>& finder);
  virtual Color backgroundColor() const;
  // The row of month names, weekdays and day numbers again, lowered by shift world units, over whatever
  // the page drew there: a page scrolled down keeps its days and dates in view. Clicks on the row reach
  // nothing under it.
  virtual void drawHeaderLowered(const Ref<uiEvent>& ev, const Ref<bGraphics>& view,
                                 const Ref<bGraphics>& finder, Integer shift);

 private:
  // The world x band the view shows, between the window's side panels.
  void visibleBand(const Ref<bGraphics>& view, Integer& left, Integer& right) const;
  Integer sumOfWidths() const;
  // The presenter under x, with the widths of those before it; nil beyond the strip.
  Ref<monthPresenter> presenterAt(Integer x) const;
  void fillWhole(const Ref<bGraphics>& view) const;
  // The background around the day columns of world x from to to (the whole window when none).
  void fillAround(const Ref<bGraphics>& view, Integer from, Integer to) const;
};
