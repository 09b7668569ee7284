#pragma once
// One month of a calendar: its month and year, how it is laid out (0 a grid of weeks, 1 one row of
// days), its cell size, and where its days stand in the calendar's running day index.

#include "canvas/uiSprite.h"

class bPalette;
class dayViewInfo;

class monthPresenter : public uiSprite {
 public:
  // The flag is kept for callers that pass it; it changes nothing.
  monthPresenter(Integer month, Integer year, Integer displayMode, bool flag = false);

  Integer month = 1;
  Integer year = 2000;
  Integer displayMode = 0;
  Ref<bPalette> palColours;
  Ref<dayViewInfo> specialDays;
  // The click catcher of the month in a calendar that reports clicks; nil otherwise.
  Ref<uiSprite> finderSprite;

  Integer dayWidth = 0;
  Integer dayHeight = 0;
  Integer dayFontSize = 0;
  // The size the layout takes.
  Integer width = 0;
  Integer height = 0;
  // The calendar index of day 1, and the last day shown (the month may be cut short by the range).
  Integer firstIndex = 0;
  Integer lastDay = 0;

  // Days of the month in its year.
  Integer daysInMonth() const;
  // Weekday of day 1, 1 Sunday to 7 Saturday.
  Integer firstWeekday() const;
  // The week lines a grid of weeks needs.
  Integer weekLines() const;
  // Day numbers are drawn from a font size of 5 on.
  bool showsDayNumbers() const { return dayFontSize >= 5; }
  virtual void initDimension(Integer dayWidth, Integer dayHeight, Integer dayFontSize);
  // Day 1 takes the index first; the remaining count minus the month's days is answered.
  virtual Integer initIntoCalendar(Integer first, Integer remaining);
};
