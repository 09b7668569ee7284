/*
 * Lays out one month, as a grid of weeks (mode 0) or a strip of day columns (mode 1), draws it,
 * and turns mouse points back into days. The constructor fills the day table through init;
 * initDimension then sets the cell sizes that drawing and hit testing work with, and
 * initIntoCalendar ties day 1 to an index in a longer calendar. draw picks the layout, and both
 * layouts call drawHeader before their cells. The text objects are shared by all these steps, so a
 * colour, weight or size changed for one item has to be put back before the next.
 */
#include "planner/monthPresenter.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiSprite.h"
#include "foundation/bDate.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/generalUtils.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "graphics/textMetrics.h"
#include "planner/dayPresentable.h"
#include "planner/dayViewInfo.h"
#include "platform/Strings.h"
#include "study/document/globTROV.h"

namespace {
// Rounds up, so that a point on the line between two cells belongs to the left or upper one.
Integer cellOf(double offset, Integer cell) {
  // With cells 20 wide, offset 20 gives 1 and 20.5 gives 2. Offset 0 gives 0, as does a zero cell
  // size, and 0 is the index before the first cell.
  if (cell == 0) return 0;
  return toInteger(std::ceil(offset / double(cell)));
}
}  // namespace

monthPresenter::monthPresenter(Integer month, Integer year, Integer mode, bool mondayFirst)
    : theYear(year), theMonth(std::clamp<Integer>(month, 1, 12)), displayMode(mode) {
  loc = make<bPoint>(0, 0);
  dateIndex = make<bDate>();
  dateIndex->setDate(1, theMonth, year);
  // Needs dateIndex and displayMode already set, since it asks for the month's length and first
  // weekday and chooses the layout by mode.
  init(mondayFirst);
  dayString = make<textMetrics>();
  theMonthName = make<textMetrics>();
  theMonthName->set(globTROV::giveMeMonthName(theMonth, 0), generalUtils::theFontWriting, 30, true, true);
  weekStr = make<textMetrics>();
  weekStr->set("D", generalUtils::theFontWriting, 10, true, false);
  theMonthName->recalc();
  weekStr->recalc();
  // Sunday first, and Sunday again at 8 for a week that starts on Monday.
  if (generalUtils::theApplicationLanguage == 0)
    weekChar = {"", "S", "M", "T", "W", "T", "F", "S", "S"};
  else
    weekChar = {"", "D", "L", "M", "M", "J", "V", "S", "D"};
}

Integer monthPresenter::daysInMonth() const {
  return dateIndex->daysInMonth(theMonth);
}

// Answers 1 for Sunday up to 7 for Saturday. It works on a clone, so dateIndex keeps its own day.
Integer monthPresenter::firstWeekday() const {
  Ref<bDate> first = dateIndex->clone();
  first->setDay(1);
  const Integer w = first->getDayofWeek();
  if (w >= 1 && w <= 7) return w;
  // Zeller's rule for the years the platform date does not reach.
  auto floorDiv = [](Integer a, Integer b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  Integer m = theMonth, y = theYear;
  // The rule counts January and February as months 13 and 14 of the year before.
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  // Rounding down keeps k within 0 to 99 for negative years too: year -1 gives j = -1 and k = 99.
  const Integer j = floorDiv(y, 100);
  const Integer k = y - 100 * j;
  // For 1 January 2000, m = 13, j = 19 and k = 99, so the sum is 1 + 36 + 99 + 24 + 4 + 95 = 259,
  // which is 0 modulo 7: Saturday, answered as 7.
  Integer h = 1 + (13 * (m + 1)) / 5 + k + k / 4 + floorDiv(j, 4) + 5 * j;
  // The second modulo lifts a negative remainder, possible for negative years, back into 0 to 6.
  h = ((h % 7) + 7) % 7;  // 0 Saturday, 1 Sunday ... 6 Friday
  return (h + 6) % 7 + 1;
}

void monthPresenter::init(bool mondayFirst) {
  // Kept as a number because drawInMatrix adds it to the column when it looks up a weekday letter.
  weekMonday = mondayFirst ? 1 : 0;
  if (displayMode == 0)
    initAsMatrix();
  else
    initAsColumnOrLine();
}

// Fills dayMatrix column first, then row, both counted from 1. Zero marks an empty cell, and the
// unused column 0 and row 0 stay zero, so a hit there reads as no day. With a Monday start, a
// month beginning on Sunday gets (1 + 5) % 7 + 1 = 7, and one beginning on Monday gets column 1.
void monthPresenter::initAsMatrix() {
  for (auto& column : dayMatrix)
    for (Integer& cell : column) cell = 0;
  const Integer n = daysInMonth();
  dateIndex->setDay(1);
  // Sunday (weekday 1) in column 1, or in column 7 when the week starts on Monday.
  Integer column = std::clamp<Integer>(weekMonday == 0 ? firstWeekday() : (firstWeekday() + 5) % 7 + 1, 1, 7);
  Integer row = 1;
  // Six rows are enough: 31 days starting in column 7 end at position 37 of 42.
  for (Integer d = 1; d <= n && row <= 6; ++d) {
    dayMatrix[column][row] = d;
    if (++column > 7) {
      column = 1;
      ++row;
    }
  }
  // At least five rows are counted, even for a February that fills four; initDimension takes the
  // grid's height from this.
  nbLinesUsed = 5;
  for (Integer c = 1; c <= 7; ++c)
    if (dayMatrix[c][6] != 0) nbLinesUsed = 6;
}

// Entry d holds the weekday of day d, 1 for Sunday, and entry 0 is unused. The day the week starts
// on plays no part here.
void monthPresenter::initAsColumnOrLine() {
  const Integer n = daysInMonth();
  dayColumn.assign(size_t(n) + 1, 0);
  Integer w = firstWeekday();
  for (Integer d = 1; d <= n; ++d) {
    dayColumn[size_t(d)] = w;
    w = w == 7 ? 1 : w + 1;
  }
}

void monthPresenter::initDimension(Integer dayWidth, Integer dayHeight, Integer fontSize) {
  dWidth = dayWidth;
  dHeight = dayHeight;
  // A font size below 5 turns the grid's day numbers off and leaves dayString as it was.
  if (fontSize < 5) {
    withDayNumbers = false;
  } else {
    withDayNumbers = true;
    dayString->set(String(), generalUtils::theFontSystem, fontSize, false, false);
  }
  const Integer nameColour = 1, letterColour = 0;
  auto colour = [&](Integer i) { return palColours ? palColours->colour(i) : Color(0x000000); };
  switch (displayMode) {
    case 0:
      // One row more than the weeks used: five weeks of cells 20 high give 120.
      height = dHeight * (nbLinesUsed + 1);
      width = dWidth * 7;
      theMonthName->tSize = toInteger(double(dHeight) * 1.5);
      break;
    case 1:
      height = dHeight;
      // The extra unit covers the right border, since each day's frame is drawn dWidth + 1 wide.
      width = dWidth * daysInMonth() + 1;
      theMonthName->tSize = 42;
      break;
    default:
      trace::put("not yet implemented!");
      // Leaves width, height and the text colours as they were, although the cell sizes above have
      // already changed.
      return;
  }
  theMonthName->setForecolor(colour(nameColour));
  weekStr->setForecolor(colour(letterColour));
}

// Places day 1 at calendar index first and answers how many calendar days remain after this month,
// ready to be passed on for the next one. A calendar ending inside the month gives a negative
// answer: 20 remaining in a month of 28 caps the last day at 20 and returns -8.
Integer monthPresenter::initIntoCalendar(Integer first, Integer remaining) {
  const Integer n = daysInMonth();
  dayOne2calendar = first;
  dayLast2calendar = std::min(n, remaining);
  return remaining - n;
}

// With day 1 at calendar index 32, day 5 becomes 36. Days past the capped last day all get that
// last day's index, and an empty cell gives the index just before day 1.
Integer monthPresenter::day2Calendar(Integer column, Integer row) {
  const Integer c = std::clamp<Integer>(column, 0, 7), r = std::clamp<Integer>(row, 0, 6);
  return std::min(dayLast2calendar, dayMatrix[c][r]) + dayOne2calendar - 1;
}

// Measures from loc, so with loc at 100 and days 20 wide, x = 145 falls in column 3. The grid
// answers 0 off the table or on an empty cell. The strip modes look at one coordinate only and do
// not limit the result, which can lie below 1 or beyond the month's end.
Integer monthPresenter::mouse2MonthDay(double x, double y) {
  const double dx = x - loc->x, dy = y - loc->y;
  switch (displayMode) {
    case 0: {
      const Integer column = cellOf(dx, dWidth), row = cellOf(dy, dHeight);
      // Off the table of cells, as a click one unit past the last finder cell is.
      if (column < 0 || column > 7 || row < 0 || row > 6) return 0;
      return dayMatrix[column][row];
    }
    case 1:
      return cellOf(dx, dWidth);
    case 2:
      return cellOf(dy, dHeight);
    default:
      return 0;
  }
}

Integer monthPresenter::mouse2CalendarDay(double x, double y) {
  // The cap works upwards only: a point on no day of the grid gives dayOne2calendar - 1, not a day
  // of this month.
  return std::min(dayLast2calendar, mouse2MonthDay(x, y)) + dayOne2calendar - 1;
}

// The year must be whole as well as equal, because converting it to Integer alone would drop a
// fraction. A nil date is in no month.
bool monthPresenter::contains(const Ref<bDate>& date) const {
  return date && Integer(date->Year()) == theYear && date->Year() == std::trunc(date->Year()) &&
         date->Month() == theMonth;
}

void monthPresenter::moveTo(double x, double y) {
  loc->x = x;
  loc->y = y;
}

void monthPresenter::moveBy(double dx, double dy) {
  loc->x += dx;
  loc->y += dy;
}

// Allows one name for every three name widths and spreads them evenly: width 1000 with a name of
// 100 gives a count of 3 and a step of 333. The count includes the first name, which drawHeader
// draws separately.
monthPresenter::repeats monthPresenter::repeatedNames(Integer width, Integer nameWidth) {
  repeats r;
  const Integer w = 3 * nameWidth;
  if (w <= 0) return r;
  r.count = width / w;
  if (r.count > 0) r.step = width / r.count;
  return r;
}

void monthPresenter::draw(const Ref<uiEvent>& event, const Ref<bGraphics>& view,
                          const Ref<bGraphics>& finder) {
  if (!view) return;
  // The drawing methods below use the palette without testing it, so it has to exist from here on.
  if (!palColours) palColours = make<bPalette>();
  switch (displayMode) {
    case 0:
      drawInMatrix(event, view, finder);
      break;
    case 1:
      drawInColumn(event, view, finder);
      break;
    case 2:
      trace::put("not yet implemented!! :-)");
      break;
    default:
      break;
  }
}

// Takes the weekday letters' font, three sizes larger and bold. The changes are made on the view,
// not on weekStr, so another text's style must be applied again before that text is measured or
// drawn.
void monthPresenter::yearStyle(const Ref<bGraphics>& view) {
  weekStr->applyTo(view);
  view->setTextSize(weekStr->tSize + 3);
  view->setBold(true);
}

void monthPresenter::fitNameAndYear(const Ref<bGraphics>& view) {
  // The grid's name and year share its width: a name too long for it is drawn smaller, so that it is read
  // whole ("December 2026" in a narrow panel).
  yearStyle(view);
  // The year is measured while its own style is still in force; the 1 is the gap between name and
  // year.
  const double room = double(width) - 1 - view->stringWidth(Str(theYear), true);
  theMonthName->applyTo(view);
  // Stops at size 8 even if the name is still too long. The smaller size stays in theMonthName
  // until initDimension sets it anew, since drawHeader takes its keptSize after this call.
  while (theMonthName->tSize > 8 && view->stringWidth(theMonthName->tData, true) > room) {
    --theMonthName->tSize;
    theMonthName->applyTo(view);
  }
}

// Draws what stands above the cells: the month name, its repeats on a strip, the line, and the
// year. x0 and y0 are the top left corner of the first day, and wA is the ascent of the weekday
// letters. Also hands back, through firstDay and lastDay, the range of days inside the agenda.
void monthPresenter::drawHeader(const Ref<bGraphics>& view, Integer x0, Integer y0, Integer wA, bool strip,
                                Integer& firstDay, Integer& lastDay) {
  if (!strip) fitNameAndYear(view);
  // Measured as its drawing measures it, also when it is left out.
  theMonthName->applyTo(view);
  // Measured before any reduction for the left edge, because the repeats are spaced and drawn at
  // full size.
  theMonthName->width = toInteger(view->stringWidth(theMonthName->tData, true));
  // The slanted last letter's ink reaches past its advance, by about a quarter of the ascent.
  auto fits = [&](double x, double w) {
    // On a strip, a text that would cross namesRightEdge is left out whole; the grid has no such
    // limit.
    const double slant = theMonthName->tItalic ? std::ceil(view->textAscent() / 4) : 0;
    return !strip || x + w + slant <= double(namesRightEdge);
  };
  const String year = Str(theYear);
  // Where the name and its year begin: the month's first column, or the strip's left edge while that
  // column is scrolled off; there the name is made smaller until it and its year end with the month.
  Integer nameX = x0;
  Integer nameBaseline = y0 - wA - 2;
  const Integer keptSize = theMonthName->tSize;
  bool named = true;
  // Made smaller, the name is no longer the pale ground the weekday letters stand over: it and its year
  // stand on the row of letters, no higher than the year beside a full-size name, and the year keeps clear
  // of the name's slanted last letter.
  bool titled = false;
  double yearGap = 1, yearBaseline = 0;
  if (strip && x0 < namesLeftEdge) {
    nameX = namesLeftEdge + 2;
    // Year and name have different styles, so the year's measures are taken first and the name's
    // style is applied afterwards for the loop.
    yearStyle(view);
    const double yearWidth = view->stringWidth(year, true);
    const double yearAscent = view->textAscent(), yearDescent = view->textHeight() - yearAscent;
    theMonthName->applyTo(view);
    const double lettersTop = double(y0 - 2 - wA);
    // The top of the year as it stands beside a full-size name, the same formula as yearBaseline
    // further down less the year's ascent. A reduced name may not rise above it.
    const double bandTop = double(y0 - wA - 4) - view->textAscent() / 2 + 8 - yearAscent;
    const double room = double(x0 + width - nameX) - 4 - yearWidth;
    // A sixth of the size, rounded up: size 30 gives 5, size 20 gives 4.
    auto gap = [&] { return std::ceil(double(theMonthName->tSize) / 6.0); };
    auto fitsRoom = [&] {
      const double w = view->stringWidth(theMonthName->tData, true);
      // At full size only the width matters; a reduced name also needs its gap and must fit in
      // height between bandTop and lettersTop.
      if (theMonthName->tSize == keptSize) return w <= room;
      return w + gap() <= room && view->textHeight() <= lettersTop - bandTop;
    };
    while (theMonthName->tSize > 8 && !fitsRoom()) {
      --theMonthName->tSize;
      theMonthName->applyTo(view);
    }
    // The loop can end at size 8 without a fit, and then neither the name nor its year is drawn.
    named = fitsRoom();
    titled = theMonthName->tSize < keptSize;
    if (titled) {
      // Height less ascent is the descent, so the lowest ink of the name ends at the top of the
      // weekday letters; the year is placed likewise.
      nameBaseline = toInteger(std::floor(lettersTop - (view->textHeight() - view->textAscent())));
      yearGap = gap();
      yearBaseline = lettersTop - yearDescent;
    }
  }
  const Integer nameWidth = toInteger(view->stringWidth(theMonthName->tData, true));
  if (named && fits(nameX, nameWidth)) theMonthName->draw(view, nameX, nameBaseline, 0, 0);
  const Color nameColour = theMonthName->tColor;
  if (strip) {
    const repeats r = repeatedNames(width, theMonthName->width);
    view->setForeColor(palColours->colour(6));
    // The repeats are full size even when the name at the left edge was reduced.
    theMonthName->tSize = keptSize;
    theMonthName->applyTo(view);
    // The repeats after the name shown at the left edge, none over it.
    const Integer clear =
        nameX == x0 ? x0
                    : nameX + nameWidth + toInteger(yearGap) + 4 + toInteger(view->stringWidth(year, true));
    for (Integer i = 1; i < r.count; ++i)
      if (x0 + i * r.step >= clear && fits(x0 + i * r.step, theMonthName->width))
        view->drawString(theMonthName->tData, x0 + i * r.step, y0 - wA - 2, -999);
    view->setForeColor(nameColour);
  }
  theMonthName->tSize = keptSize;
  view->setPen(1);
  view->setForeColor(nameColour);
  view->drawLine(x0, y0 - wA - 4, x0 + width, y0 - wA - 4, true);

  // Drawing the names left their style on the view, so the year's style is needed again before it
  // is measured and drawn.
  yearStyle(view);
  view->setForeColor(nameColour);
  if (!titled) yearBaseline = (y0 - wA - 4) - double(theMonthName->ascent) / 2 + 8;
  if (named && fits(nameX + yearGap + nameWidth, view->stringWidth(year, true)))
    view->drawString(year, nameX + yearGap + nameWidth, yearBaseline, -999);

  // Must happen before the callers save dayString's colour, which they put back after drawing
  // today's cell.
  if (withDayNumbers) dayString->setForecolor(palColours->colour(0));
  // 0 and 33 lie outside the days 1 to 31, so no day is greyed unless the agenda starts or ends in
  // this month.
  firstDay = 0;
  lastDay = 33;
  if (specialDays) {
    if (contains(specialDays->agendaStart)) firstDay = specialDays->agendaStart->Day();
    if (contains(specialDays->agendaEnd)) lastDay = specialDays->agendaEnd->Day();
  }
}

void monthPresenter::drawInMatrix(const Ref<uiEvent>& event, const Ref<bGraphics>& view,
                                  const Ref<bGraphics>& finder) {
  const Integer x0 = toInteger(loc->x), y0 = toInteger(loc->y), wA = weekStr->ascent;
  Integer firstDay = 0, lastDay = 33;
  drawHeader(view, x0, y0, wA, false, firstDay, lastDay);
  const Color c0 = palColours->colour(0);
  const Color savedColour = dayString->tColor;
  const bool savedBold = dayString->tBold;
  // Saturday and Sunday are columns 7 and 1 when the week starts on Sunday, 6 and 7 when it starts
  // on Monday.
  const Integer weekendA = weekMonday == 0 ? 7 : 6, weekendB = weekMonday == 0 ? 1 : 7;
  // The weekday letters: one row of seven above the first week, one over each column.
  for (Integer column = 1; column <= 7; ++column) {
    // For a Monday start, column 7 reads entry 8, the second Sunday.
    weekStr->tData = weekChar[size_t(std::clamp<Integer>(column + weekMonday, 0, 8))];
    weekStr->draw(view, x0 + (column - 1) * dWidth + 3, y0 - 2, 0, 0);
  }
  Ref<bRect> todayFrame;
  for (Integer row = 1; row <= 6; ++row) {
    const Integer y = y0 + (row - 1) * dHeight;
    for (Integer column = 1; column <= 7; ++column) {
      const Integer x = x0 + (column - 1) * dWidth;
      const Integer d = dayMatrix[column][row];
      if (d == 0) continue;
      Integer shift = 0;
      Color fill;
      if (d < firstDay || d > lastDay) {
        fill = palColours->colour(5);
      } else {
        // Moves a weekend day three places along the palette: 2 becomes 5, and 3 becomes 6 inside
        // the view port.
        shift = (column == weekendA || column == weekendB) ? 3 : 0;
        fill = palColours->colour(2 + shift);
      }
      const Integer cal = day2Calendar(column, row);
      bool isToday = false;
      if (specialDays) {
        // Today takes precedence over the view port's tint and over the grey of a day outside the
        // agenda.
        if (specialDays->todayIndex == cal) {
          isToday = true;
          fill = palColours->colour(4);
          todayFrame = make<bRect>(x, y, dWidth + 1, dHeight + 1);
          dayString->setForecolor(Color(0x000000));
          dayString->tBold = true;
        } else if (specialDays->viewPortFirstIndex <= cal && cal <= specialDays->viewPortLastIndex) {
          fill = palColours->colour(3 + shift);
        }
      }
      view->setForeColor(fill);
      view->fillRect(x, y, dWidth, dHeight, 0, false);
      view->setForeColor(c0);
      view->setPen(1);
      // One unit larger than the cell, so that neighbouring frames share their lines.
      view->drawRect(x, y, dWidth + 1, dHeight + 1, 0, false);
      if (withDayNumbers) {
        dayString->tData = Str(d);
        dayString->applyTo(view);
        dayString->draw(view, x + 3, y + dayString->ascent + 1, 0, 0);
      }
      // Put back at once, or the following days would also be black and bold.
      if (isToday) {
        dayString->setForecolor(savedColour);
        dayString->tBold = savedBold;
      }
      if (thisWillDisplaySpecialDays)
        thisWillDisplaySpecialDays->drawSpecialDay(event, view, x, y, dWidth, dHeight, cal);
      if (finderSprite && finder) {
        // The finder gets the same cell in the sprite's find colour, one unit larger like the
        // frame. A hit on that extra unit in the last column, such as offset 141 with cells 20
        // wide, is column 8 and reads as no day.
        finder->setFindColor(finderSprite);
        finder->fillRect(x, y, dWidth + 1, dHeight + 1, 0, false);
      }
    }
  }
  // Drawn after all the cells, because the frames of later neighbours would otherwise cover its
  // right and lower edges.
  if (todayFrame) {
    view->setForeColor(Color(0x000000));
    view->setPen(1);
    view->drawRect(todayFrame, 0, false);
  }
}

// Draws the days side by side in one row. Unlike the grid, it has no view port tint and calls no
// special day drawing.
void monthPresenter::drawInColumn(const Ref<uiEvent>&, const Ref<bGraphics>& view,
                                  const Ref<bGraphics>& finder) {
  const Integer x0 = toInteger(loc->x), y0 = toInteger(loc->y), wA = weekStr->ascent;
  Integer firstDay = 0, lastDay = 33;
  drawHeader(view, x0, y0, wA, true, firstDay, lastDay);
  const Color c0 = palColours->colour(0);
  const Color savedColour = dayString->tColor;
  const bool savedBold = dayString->tBold;
  const Integer n = Integer(dayColumn.size()) - 1;
  for (Integer d = 1; d <= n; ++d) {
    const Integer x = x0 + (d - 1) * dWidth;
    // Only the days in the window draw (with a day's margin for a text that reaches past its column): at
    // the widest zoom a month is wider than the window.
    if (!view->inView(x - dWidth, y0 - wA - 4, 3 * dWidth + 1, dHeight + wA + 5)) continue;
    // A day skipped above gets no finder cell either.
    const Integer weekday = dayColumn[size_t(d)];
    Color fill;
    if (d < firstDay || d > lastDay)
      fill = palColours->colour(5);
    else
      fill = palColours->colour(weekday == 7 || weekday == 1 ? 5 : 2);
    weekStr->tData = weekChar[size_t(std::clamp<Integer>(weekday, 0, 8))];
    weekStr->draw(view, x + 3, y0 - 2, 0, 0);
    // The same sum as day2Calendar, without the cap: with day 1 at index 32, day 5 is today when
    // todayIndex is 36.
    const bool isToday = specialDays && specialDays->todayIndex == d + dayOne2calendar - 1;
    if (isToday) {
      fill = palColours->colour(4);
      dayString->setForecolor(Color(0x000000));
      dayString->tBold = true;
    }
    view->setForeColor(fill);
    view->fillRect(x, y0, dWidth, dHeight, 0, false);
    view->setForeColor(c0);
    view->setPen(1);
    view->drawRect(x, y0, dWidth + 1, dHeight + 1, 0, false);
    dayString->tData = Str(d);
    dayString->applyTo(view);
    dayString->draw(view, x + 3, y0 + dayString->ascent + 1, 0, 0);
    if (isToday) {
      dayString->setForecolor(savedColour);
      dayString->tBold = savedBold;
    }
    if (finderSprite && finder) {
      finder->setFindColor(finderSprite);
      finder->fillRect(x, y0, dWidth + 1, dHeight + 1, 0, false);
    }
  }
}

// Traces the grid week by week, or for the other modes a line of day numbers above a line of their
// weekdays.
void monthPresenter::dump() {
  // Pads each value to three characters so that the columns line up: "__ " for an empty cell, " 7
  // ", "12 ".
  auto cell = [](Integer v) {
    if (v == 0) return String("__ ");
    if (v < 10) return " " + Str(v) + " ";
    return Str(v) + " ";
  };
  trace::put("_____________________________");
  trace::put(theMonthName->tData + " " + Str(theYear));
  if (displayMode == 0) {
    for (Integer row = 1; row <= 6; ++row) {
      String line;
      for (Integer column = 1; column <= 7; ++column) line += cell(dayMatrix[column][row]);
      trace::put(line);
    }
    return;
  }
  String days, columns;
  for (size_t d = 1; d < dayColumn.size(); ++d) {
    days += cell(Integer(d));
    columns += cell(dayColumn[d]);
  }
  trace::put(days);
  trace::put(columns);
}
