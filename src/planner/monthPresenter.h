#pragma once
// One calendar month laid out as a grid of weeks (display mode 0, the small month calendars) or as a row
// of day columns (display mode 1, the planner strip), drawn on a surface, and turning a point back into a
// day. Its days also have calendar indexes: 1 is day 1 of the first month its owner lays out.

#include <limits>
#include <memory>
#include <vector>

#include "platform/Object.h"

class bDate;
class bGraphics;
class bPalette;
class bPoint;
class dayPresentable;
class dayViewInfo;
class textMetrics;
class uiEvent;
class uiSprite;

class monthPresenter : public Object {
 public:
  // The flag is the owner's week start: the grid lays its weeks out from Monday, else from Sunday.
  monthPresenter(Integer month, Integer year, Integer displayMode, bool mondayFirst = false);

  // [column][row]: the day number in a weekday column of a week line; 0 is an empty cell, and column 0
  // and row 0 are never filled.
  Integer dayMatrix[8][7] = {};
  Integer theYear = 2000;
  Integer theMonth = 1;
  Integer dWidth = 0;
  Integer dHeight = 0;
  Ref<bPoint> loc;
  Integer width = 0;
  Integer height = 0;
  Ref<textMetrics> dayString;
  Ref<bPalette> palColours;
  bool withDayNumbers = false;
  // Whose identifier colour fills every day cell in the finder picture; nil when the owner takes no clicks.
  Ref<uiSprite> finderSprite;
  Ref<textMetrics> theMonthName;
  Ref<dayViewInfo> specialDays;
  Integer nbLinesUsed = 5;
  Integer dayOne2calendar = 0;
  // How many of the month's days the calendar holds.
  Integer dayLast2calendar = 0;
  Ref<bDate> dateIndex;
  std::vector<String> weekChar;
  Ref<textMetrics> weekStr;
  Integer weekMonday = 0;
  // Index 1 to n: the weekday of each day in the strip layout, 1 Sunday to 7 Saturday.
  std::vector<Integer> dayColumn;
  Integer displayMode = 0;
  // Set by the navigation panel only while a month draws.
  std::shared_ptr<dayPresentable> thisWillDisplaySpecialDays;
  // The strip's right edge in view, in world x, set by the strip before each drawing: a month name or
  // year of the strip that would run past it is left out rather than shown cut.
  Integer namesRightEdge = std::numeric_limits<Integer>::max();
  // The strip's left edge in view, likewise: a month that begins left of it names itself at that edge,
  // over its days still in view, so that the strip's first columns never stand under the next month's name.
  Integer namesLeftEdge = std::numeric_limits<Integer>::min();

  virtual void init(bool mondayFirst);
  // Day 1 takes the index first; the remaining count minus the month's days is answered.
  virtual Integer initIntoCalendar(Integer first, Integer remaining);
  virtual Integer mouse2CalendarDay(double x, double y);
  // Day number under a point given in the units of loc; 0 off the grid.
  virtual Integer mouse2MonthDay(double x, double y);
  virtual void moveTo(double x, double y);
  virtual void moveBy(double dx, double dy);
  virtual void draw(const Ref<uiEvent>& event, const Ref<bGraphics>& view, const Ref<bGraphics>& finder);
  virtual void initDimension(Integer dayWidth, Integer dayHeight, Integer fontSize);
  virtual void drawInMatrix(const Ref<uiEvent>& event, const Ref<bGraphics>& view,
                            const Ref<bGraphics>& finder);
  virtual void dump();
  virtual Integer day2Calendar(Integer column, Integer row);
  virtual void initAsMatrix();
  virtual void initAsColumnOrLine();
  virtual bool contains(const Ref<bDate>& date) const;
  virtual void drawInColumn(const Ref<uiEvent>& event, const Ref<bGraphics>& view,
                            const Ref<bGraphics>& finder);

  // Days of the month.
  Integer daysInMonth() const;
  // Weekday of day 1, 1 Sunday to 7 Saturday, also for years the platform date does not reach.
  Integer firstWeekday() const;
  // How many more times the strip repeats its month name along a width, and how far apart; a name that
  // measures nothing is not repeated.
  struct repeats {
    Integer count = 0;
    Integer step = 0;
  };
  static repeats repeatedNames(Integer width, Integer nameWidth);

 private:
  // The header both layouts draw first; gives the planner's first and last day in this month.
  void drawHeader(const Ref<bGraphics>& view, Integer x0, Integer y0, Integer wA, bool strip,
                  Integer& firstDay, Integer& lastDay);
  // The surface takes the year's text settings.
  void yearStyle(const Ref<bGraphics>& view);
  void fitNameAndYear(const Ref<bGraphics>& view);
};
