// The planner: the calendar strip of a four-year planner at each zoom step (preparation, a full-HD draw,
// the mappings) with its growth from 12 to 48 months, and the step formulas and user-data parsing of
// 4,000 school works.
#include <QDate>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "benchSupport.h"
#include "foundation/bDate.h"
#include "framework/view/qelView.h"
#include "graphics/bGraphics.h"
#include "planner/agendaServices.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/monthPresenter.h"
#include "planner/trovCalendar.h"
#include "planner/trovSchoolwork.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "scales/globScale.h"
#include "store/pPlainString.h"
#include "study/document/globTROV.h"

namespace {

// Gives the school works fixed answers to what they ask of their page, so that their timing
// includes no real planner's work. It is also a qelView, as the works are constructed on it.
class benchPlanner : public qelView, public agendaServices {
 public:
  Ref<bDate> monthBegin = make<bDate>(1, 9, 2008);
  Integer daysFromBegin(const Ref<bDate>& date) override {
    // Days count from 1: monthBegin itself differs by 0 days and gives 1. The difference is asked
    // of a clone rather than of the caller's date.
    return 1 + toInteger(date->clone()->getNbrDaysDifference(monthBegin));
  }
  Integer calendarDayWidth() override { return 20; }
  String kbName(Integer) override { return "??"; }
  Color kbColor(Integer) override { return Color(0x000000); }
  // A constant, so a work's position does not depend on the other works.
  double nextAvailableYpos(const Ref<trovSchoolwork>&) override { return 100; }
  void changeSchoolworkRange(const Ref<uiEvent>&, const Ref<qelObject>&) override {}
  Ref<menuAnchor> kbMenu() override { return nullptr; }
};

// The two tables go together: a zoom step from 0 to 4 indexes both, and the same width goes to the
// QPainter peer.
const Integer zoomWidths[5] = {20, 25, 50, 100, 120};
const Integer zoomFonts[5] = {12, 15, 18, 21, 24};

// The peer of the strip's draw: the visible day columns filled, framed and numbered by QPainter.
void qtStrip(QImage& image, int dayWidth, int days) {
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(250, 250, 245));
  for (int d = 0; d < days; ++d) {
    const int x = d * dayWidth;
    // Columns starting beyond the right edge are skipped, so the cost is bounded by the image and
    // not by the planner's length. At 1,920 pixels and a width of 20, the column at x = 1920 is
    // still issued and the next stops the loop: 97 columns at most.
    if (x > image.width()) break;
    p.fillRect(x, 42, dayWidth, 999, QColor(255, 255, 250));
    p.drawRect(x, 42, dayWidth, 999);
    // The numbers run from 1 to 31 and start again whatever the month: d = 30 gives 31, d = 31
    // gives 1.
    p.drawText(x + 3, 60, QString::number(d % 31 + 1));
  }
}

void calendar() {
  globTROV::initTROVtranslationDict();
  auto page = make<qelView>();
  for (Integer months : bench::sizes<Integer>({12, 48})) {
    // Dates run from 1 January 2008 to 31 December of this year, so 12 months cover 2008 and 48
    // cover 2008 to 2011. Another size would need its own last year.
    const Integer lastYear = months == 12 ? 2008 : 2011;
    const std::string size = std::to_string(months) + " months";
    for (Integer step = 0; step < 5; ++step) {
      // Each step gets a new strip, so no layout is carried over from the previous zoom.
      auto strip = make<trovCalendar>(page);
      auto info = make<dayViewInfo>();
      strip->recalcCalendar(zoomWidths[step], zoomFonts[step]);
      const std::string zoom = " zoom " + std::to_string(step);
      bench::row("strip preparation" + zoom, size, bench::seconds([&] {
                   // This row comes first because the draw and the mappings below use the strip
                   // that it prepares, with its totalOfDays, calendar and bounds.
                   strip->calendarPrepare(make<bDate>(1, 1, 2008), make<bDate>(31, 12, lastYear), info);
                 }),
                 "QDate month lengths", bench::seconds([&] {
                   int n = 0;
                   // One step a month: 12 steps adding up to 366 days for 2008, or 48 steps and
                   // 1,461 days for the four years.
                   for (QDate d(2008, 1, 1); d.year() <= lastYear; d = d.addMonths(1)) n += d.daysInMonth();
                   bench::keep(n);
                 }));
      // Both surfaces are made outside the timings, so only drawing is measured.
      Ref<Picture> pic = Picture::create(1920, 1080, 32);
      auto surface = make<bGraphics>(pic->Graphics());
      QImage image(1920, 1080, QImage::Format_RGB32);
      bench::row("strip draw 1920x1080" + zoom, size,
                 bench::seconds([&] { strip->draw(nullptr, surface, nullptr); }, 5), "QPainter day columns",
                 bench::seconds([&] { qtStrip(image, zoomWidths[step], strip->totalOfDays); }, 5));
      const Integer total = strip->getBounds()->wh->x;
      std::vector<Integer> prefix;
      // Running sums of the widths, leaving out entry 0 of the calendar. Widths of 600 and 580
      // would give 600 and 1180; upper_bound then answers 0 for x = 599 and 1 for x = 600.
      for (size_t i = 1; i < strip->calendar.size(); ++i)
        prefix.push_back((prefix.empty() ? 0 : prefix.back()) + strip->calendar[i]->width);
      auto peer = [&] {
        Integer s = 0;
        for (Integer i = 0; i < 10000; ++i) {
          // The multiplier scatters the positions over the strip instead of sweeping it, and the
          // remainder keeps them from 0 to total - 1. With a total of 7,320, i = 1 gives 599 and i
          // = 2 gives 1198. The total must not be 0.
          const Integer x = (i * 7919) % total;
          s += Integer(std::upper_bound(prefix.begin(), prefix.end(), x) - prefix.begin());
        }
        bench::keep(s);
      };
      // Measured once per zoom and set beside all four mapping rows.
      const double peerTime = bench::seconds(peer);
      bench::row("10,000 findLoc2DayNumber" + zoom, size, bench::seconds([&] {
                   Integer s = 0;
                   for (Integer i = 0; i < 10000; ++i) s += strip->findLoc2DayNumber((i * 7919) % total);
                   bench::keep(s);
                 }),
                 "std::upper_bound over widths", peerTime);
      bench::row("10,000 findLoc2Date" + zoom, size, bench::seconds([&] {
                   Integer s = 0;
                   // A position may yield no date; it then adds nothing to the sum.
                   for (Integer i = 0; i < 10000; ++i)
                     if (auto d = strip->findLoc2Date((i * 7919) % total)) s += d->Day();
                   bench::keep(s);
                 }),
                 "std::upper_bound over widths", peerTime);
      auto dates = std::vector<Ref<bDate>>();
      // Days stay within 1 to 28, so each date exists in any month; i = 13 gives 14 February 2009.
      // On the 12-month strip, the 75 dates of 2009 to 2011 lie outside the prepared range.
      for (Integer i = 0; i < 100; ++i) dates.push_back(make<bDate>(1 + i % 28, 1 + i % 12, 2008 + i % 4));
      bench::row("10,000 findDate2Loc(date)" + zoom, size, bench::seconds([&] {
                   Integer s = 0;
                   for (Integer i = 0; i < 10000; ++i) s += strip->findDate2Loc(dates[size_t(i % 100)]);
                   bench::keep(s);
                 }),
                 "std::upper_bound over widths", peerTime);
      bench::row("10,000 findDate2Loc(day number)" + zoom, size, bench::seconds([&] {
                   Integer s = 0;
                   // Day numbers here start at 0 and wrap before totalOfDays.
                   for (Integer i = 0; i < 10000; ++i) s += strip->findDate2Loc(i % strip->totalOfDays);
                   bench::keep(s);
                 }),
                 "std::upper_bound over widths", peerTime);
    }
  }
}

void schoolworks() {
  // Called here as well as in calendar(), so neither group depends on the other having run.
  globTROV::initTROVtranslationDict();
  globScale::initGlobScale();
  globAgenda::initGlobAgenda();
  auto page = make<benchPlanner>();
  for (Integer count : bench::sizes<Integer>({1000, 4000})) {
    std::vector<Ref<trovSchoolwork>> works;
    for (Integer i = 0; i < count; ++i) {
      auto w = make<trovSchoolwork>(page);
      // The letter changes with i, so each of the four is given to a quarter of the works.
      // Starting from a String makes the + append the character instead of moving a pointer.
      w->templateData->text = String("Work|") + "ABCK"[i % 4] + "|Read;Write;Check;Hand in|0";
      // Work 3 gets "3;0,1,0,1,0,0"; the peer's texts below are built to the same pattern.
      w->userDataSaved->text = Str(i % 10) + ";0,1,0,1,0,0";
      w->nbrOfDays = i % 100;
      works.push_back(w);
    }
    std::vector<std::string> texts;
    for (Integer i = 0; i < count; ++i) texts.push_back(std::to_string(i % 10) + ";0,1,0,1,0,0");
    const std::string size = std::to_string(count) + " works";
    bench::row("description, user data and step formulas", size, bench::seconds([&] {
                 // The four calls are timed as one chain for each work, with the steps
                 // recalculated after both decoding calls. The peer only splits the user data, so
                 // it has no counterpart for the formulas.
                 for (const auto& w : works) {
                   w->decortiqueSpec();
                   w->decortiqueUser();
                   w->recalcSteps();
                   w->encortiqueUser();
                 }
               }),
               "std::string split of the user data", bench::seconds([&] {
                 int ticks = 0;
                 for (const auto& t : texts) {
                   const size_t semi = t.find(';');
                   ticks += std::stoi(t.substr(0, semi));
                   // Moving by two skips the commas, which relies on flags of one character. For
                   // "3;0,1,0,1,0,0" the number adds 3 and the flags 2, so ticks grows by 5.
                   for (size_t i = semi + 1; i < t.size(); i += 2) ticks += t[i] == '1';
                 }
                 bench::keep(ticks);
               }));
  }
}

bench::Group calendarGroup("planner strip", calendar);
bench::Group worksGroup("planner works", schoolworks);
}  // namespace
