// The planner's calendar strip: its months, day count and the mappings between dates, strip day numbers
// and world x; what it draws and what it leaves out.

#include <gtest/gtest.h>

#include "foundation/bDate.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "graphics/bGraphics.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "planner/plannerSupport.h"
#include "planner/trovCalendar.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

namespace {

class CalendarStrip : public ::testing::Test {
 protected:
  plannerTest::Language english{0};
  Ref<qelView> page = make<qelView>();
  Ref<trovCalendar> strip = make<trovCalendar>(page);
  Ref<dayViewInfo> info = make<dayViewInfo>();

  void SetUp() override {
    strip->recalcCalendar(20, 12);
    strip->calendarPrepare(make<bDate>(1, 9, 2008), make<bDate>(30, 6, 2009), info);
  }
  static Ref<bGraphics> surface(const Ref<Picture>& pic) {
    pic->Graphics()->setForeColor(Color(0xFFFFFF));
    pic->Graphics()->FillRect(0, 0, pic->Width(), pic->Height());
    return make<bGraphics>(pic->Graphics());
  }
};

TEST_F(CalendarStrip, ASchoolYear) {
  ASSERT_EQ(strip->calendar.size(), 11u);
  EXPECT_EQ(strip->totalOfDays, 302);
  EXPECT_EQ(strip->calendar[1]->width, 601);
  EXPECT_EQ(strip->findDate2Loc(31), 600);
  EXPECT_EQ(strip->findDate2Loc(strip->calendar[2], 1), 601);
  EXPECT_EQ(strip->findMonth(make<bDate>(15, 2, 2009)), 6);
  Integer sum = 0;
  for (size_t i = 1; i < strip->calendar.size(); ++i) sum += strip->calendar[i]->width;
  EXPECT_EQ(strip->findDate2Loc(make<bDate>(1, 8, 2009)), sum - 20);
  EXPECT_EQ(strip->findDate2Loc(make<bDate>(3, 10, 2008)), 601 + 60);
  auto outside = make<monthPresenter>(7, 2009, 1);
  EXPECT_EQ(strip->findDate2Loc(outside, 4), sum - 20);
  EXPECT_EQ(strip->getBounds()->xy->x, -10);
  EXPECT_EQ(strip->getBounds()->wh->x, sum + 20);
}

TEST_F(CalendarStrip, PositionsToDays) {
  struct Case {
    Integer x, day;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{20, 2}, Case{-5, 1}})
    EXPECT_EQ(strip->findLoc2DayNumber(c.x), c.day) << c.x;
  for (Integer x : {0, 1}) {
    Ref<bDate> d = strip->findLoc2Date(x);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->compactDate("/"), "2008/9/1") << x;
  }
  EXPECT_EQ(strip->findLoc2Date(21)->compactDate("/"), "2008/9/2");

  // The origins come from the last draw.
  auto pic = Picture::create(400, 100, 32);
  strip->draw(nullptr, surface(pic), nullptr);
  const auto& june = strip->calendar[10];
  const Integer x0 = Integer(june->loc->x);
  EXPECT_EQ(strip->findLoc2DayNumber(x0 + 29 * 20 - 5), 303);
  EXPECT_EQ(strip->findLoc2DayNumber(x0 + 28 * 20 + 5), 303);
  EXPECT_EQ(strip->findLoc2DayNumber(x0 + 27 * 20 + 5), 302);
  const Integer end = x0 + june->width;
  EXPECT_EQ(strip->findLoc2DayNumber(end), 0);
  EXPECT_EQ(strip->findLoc2Date(end), nullptr);
  // Inside 1 October's column: the next day, 2 October.
  EXPECT_EQ(strip->findLoc2DayNumber(601 + 5), 32);

  // A new zoom places the months at once: days are read from them before the next draw.
  strip->recalcCalendar(100, 21);
  EXPECT_EQ(june->loc->x, strip->getBounds()->wh->x - 20 - june->width);
}

TEST_F(CalendarStrip, DrawsOnlyTheVisibleMonthsAndNothingIntoTheFinder) {
  page->interfaceLeftWidth = 0;
  auto view = Picture::create(700, 1100, 32);
  auto finder = Picture::create(700, 1100, 32);
  strip->draw(nullptr, surface(view), surface(finder));
  for (size_t i = 1; i < strip->calendar.size(); ++i) EXPECT_EQ(strip->calendar[i]->loc->y, 42) << i;
  EXPECT_EQ(strip->calendar[2]->loc->x, 601);
  // The strip's background covers the whole view; the finder is left white.
  // Below the day columns.
  EXPECT_EQ(view->RGBSurface()->Pixel(690, 1070), strip->backgroundColor());
  bool untouched = true;
  for (Integer y = 0; y < 1100; y += 7)
    for (Integer x = 0; x < 700; x += 7)
      untouched = untouched && finder->RGBSurface()->Pixel(x, y) == Color(0xFFFFFF);
  EXPECT_TRUE(untouched);
}

TEST_F(CalendarStrip, PaintsEveryPixelAndANarrowWindowShowsWhatAWideOneShows) {
  // Only the days in the window draw, and the background only around the day columns: wherever the strip
  // is scrolled, at the narrowest and the widest zoom, nothing of what was there before shows through,
  // and a narrow window shows exactly what a wider one shows at the same place (a day's number may
  // reach past its column).
  page->interfaceLeftWidth = 0;
  struct Zoom {
    Integer width, font;
  };
  for (const Zoom zoom : {Zoom{20, 12}, Zoom{120, 24}}) {
    strip->recalcCalendar(zoom.width, zoom.font);
    const Integer total = strip->getBounds()->wh->x - 20;
    for (Integer scroll : {Integer(150), Integer(0), -(total / 2 + 7), -(total - 120)}) {
      auto draw = [&](Integer width, Integer sx, Color before) {
        auto pic = Picture::create(width, 1100, 32);
        pic->Graphics()->setForeColor(before);
        pic->Graphics()->FillRect(0, 0, width, 1100);
        auto ctx = make<bGContext>();
        ctx->sx = sx;
        page->ctx = ctx;
        strip->draw(nullptr, make<bGraphics>(pic->Graphics(), ctx), nullptr);
        page->ctx = nullptr;
        return pic;
      };
      const Integer margin = 2 * zoom.width + 40;
      Ref<Picture> narrow = draw(300, scroll, Color(0xFF00FF));
      Ref<Picture> painted = draw(300, scroll, strip->backgroundColor());
      Ref<Picture> wide = draw(300 + 2 * margin, scroll + margin, Color(0x00FF00));
      // Above the day cells the narrow window may leave out a month name or a year that would run past
      // its right edge, uncovering the weekday letters under it: the two agree from the day cells down.
      const Integer cellsTop = 42;
      Integer differences = 0, shownThrough = 0;
      for (Integer y = 0; y < 1100; y += (y < 80 || y > 1030 ? 1 : 37))
        for (Integer x = 0; x < 300; ++x) {
          const Color c = narrow->RGBSurface()->Pixel(x, y);
          if (c != painted->RGBSurface()->Pixel(x, y)) ++shownThrough;
          if (y >= cellsTop && c != wide->RGBSurface()->Pixel(x + margin, y)) ++differences;
        }
      EXPECT_EQ(shownThrough, 0) << "day width " << zoom.width << ", scrolled " << scroll;
      EXPECT_EQ(differences, 0) << "day width " << zoom.width << ", scrolled " << scroll;
    }
  }
}

}  // namespace
