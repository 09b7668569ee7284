// Month presenters drawn and hit-tested: grid lines and heights, weekday letters, clicks off the grid,
// missing palette roles, day numbers, and the strip's repeated month names.

#include <gtest/gtest.h>

#include <utility>

#include <algorithm>

#include "foundation/bDate.h"
#include "foundation/bPoint.h"
#include "graphics/bGraphics.h"
#include "graphics/bPalette.h"
#include "planner/dayViewInfo.h"
#include "planner/monthPresenter.h"
#include "planner/plannerSupport.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"

namespace {

struct Drawn {
  String text;
  double x, y;
};

// A surface that keeps what was written on it.
class WritingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  std::vector<Drawn> texts;
  void drawString(const String& text, double x, double y, double wrap) override {
    texts.push_back({text, x, y});
    bGraphics::drawString(text, x, y, wrap);
  }
};

struct Stage {
  Ref<Picture> pic = Picture::create(400, 300, 32);
  Ref<WritingSurface> surface;
  Stage() {
    Ref<Graphics> g = pic->Graphics();
    g->setForeColor(Color(0xFFFFFF));
    g->FillRect(0, 0, 400, 300);
    surface = make<WritingSurface>(g);
  }
};

Ref<monthPresenter> gridMonth(Integer month, Integer year, const Ref<bPalette>& palette,
                              Integer fontSize = 11) {
  auto m = make<monthPresenter>(month, year, 0);
  m->palColours = palette;
  auto info = make<dayViewInfo>();
  info->set(-100, -100, -100);
  m->specialDays = info;
  m->initDimension(28, 28, fontSize);
  m->initIntoCalendar(1, 400);
  m->moveTo(20, 60);
  return m;
}

bool isNumber(const String& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(MonthGrid, WeekLinesAndHeight) {
  struct Case {
    Integer month, year, lines;
  };
  // August 2008 starts on a Friday, November 2008 on a Saturday, February 2015 on a Sunday.
  for (const Case& c : {Case{8, 2008, 6}, Case{11, 2008, 6}, Case{2, 2015, 5}, Case{10, 2008, 5}}) {
    auto m = gridMonth(c.month, c.year, make<bPalette>());
    EXPECT_EQ(m->nbLinesUsed, c.lines) << c.month << "/" << c.year;
    EXPECT_EQ(m->height, (c.lines + 1) * 28) << c.month << "/" << c.year;
  }
}

TEST(MonthGrid, WeekdayLettersStandInOneRowAboveTheFirstWeek) {
  for (Integer language : {1, 0}) {
    plannerTest::Language texts{language};
    // October 2008 starts on a Wednesday, December 2026 on a Tuesday, February 2015 on a Sunday.
    for (const auto& [month, year] : {std::pair<Integer, Integer>{10, 2008}, {12, 2026}, {2, 2015}}) {
      SCOPED_TRACE(Str(month) + "/" + Str(year));
      Stage stage;
      auto m = gridMonth(month, year, make<bPalette>());
      m->draw(nullptr, stage.surface, nullptr);
      std::vector<Drawn> letters;
      for (const auto& d : stage.surface->texts)
        if (d.text.size() == 1 && !isNumber(d.text)) letters.push_back(d);
      const std::vector<String> expected = language == 1
                                               ? std::vector<String>{"D", "L", "M", "M", "J", "V", "S"}
                                               : std::vector<String>{"S", "M", "T", "W", "T", "F", "S"};
      ASSERT_EQ(letters.size(), 7u) << language;
      for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(letters[i].text, expected[i]) << language << " " << i;
        EXPECT_EQ(letters[i].x, 20 + Integer(i) * 28 + 3) << i;
        EXPECT_EQ(letters[i].y, 60 - 2) << i;
      }
    }
  }
}

TEST(MonthGrid, AWeekFromMondayPutsSundayLastWithTheWeekendAtTheEnd) {
  plannerTest::Language texts{1};
  Stage stage;
  // October 2008 starts on a Wednesday: the third column; the 5th, a Sunday, ends the first week.
  auto m = make<monthPresenter>(10, 2008, 0, true);
  m->palColours = make<bPalette>();
  m->palColours->setColour(2, Color(0xFFEEDD));
  m->palColours->setColour(5, Color(0x00FF00));
  auto info = make<dayViewInfo>();
  info->set(-100, -100, -100);
  m->specialDays = info;
  m->initDimension(28, 28, 11);
  m->initIntoCalendar(1, 400);
  m->moveTo(20, 60);
  EXPECT_EQ(m->dayMatrix[3][1], 1);
  EXPECT_EQ(m->dayMatrix[7][1], 5);
  EXPECT_EQ(m->dayMatrix[1][2], 6);
  EXPECT_EQ(m->mouse2MonthDay(20 + 2 * 28 + 5, 60 + 5), 1);
  m->draw(nullptr, stage.surface, nullptr);
  std::vector<String> letters;
  for (const auto& d : stage.surface->texts)
    if (d.text.size() == 1 && !isNumber(d.text)) letters.push_back(d.text);
  EXPECT_EQ(letters, (std::vector<String>{"L", "M", "M", "J", "V", "S", "D"}));
  // Saturday and Sunday, the last two columns, take the weekend's colour.
  const Ref<Graphics> g = stage.pic->Graphics();
  EXPECT_EQ(g->Pixel(20 + 5 * 28 + 14, 60 + 28 + 20), Color(0x00FF00));
  EXPECT_EQ(g->Pixel(20 + 6 * 28 + 14, 60 + 28 + 20), Color(0x00FF00));
  EXPECT_EQ(g->Pixel(20 + 4 * 28 + 14, 60 + 28 + 20), Color(0xFFEEDD));
  // Toggled back, the same month starts on Sunday again.
  m->init(false);
  EXPECT_EQ(m->dayMatrix[4][1], 1);
  EXPECT_EQ(m->dayMatrix[1][2], 5);
}

TEST(MonthGrid, PointsOffTheDaysGiveDayZero) {
  auto m = gridMonth(10, 2008, make<bPalette>());
  struct Case {
    double x, y;
    Integer day;
  };
  const Case cases[] = {
      {20 + 10, 60 + 10, 0},          // an empty cell of row 1
      {20 + 3 * 28 + 5, 60 + 5, 1},   // Wednesday the 1st
      {20 + 28, 60 + 28 + 5, 5},      // on the line between two cells: the left one
      {20, 60 + 40, 0},               // the left edge
      {20 - 60, 60 + 40, 0},          // well left of the grid
      {20 + 7 * 28 + 1, 60 + 40, 0},  // one unit past column 7
      {20 + 40, 60 + 6 * 28 + 1, 0},  // one unit below row 6
      {20 + 40, 60 - 100, 0},         // well above
  };
  for (const auto& c : cases) EXPECT_EQ(m->mouse2MonthDay(c.x, c.y), c.day) << c.x << "," << c.y;
  EXPECT_EQ(m->mouse2CalendarDay(20 + 10, 60 + 10), m->dayOne2calendar - 1);
}

TEST(MonthGrid, MissingPaletteRolesAndSmallFonts) {
  Stage stage;
  auto palette = make<bPalette>();
  palette->setColour(0, Color(0x00FF00));
  palette->setColour(2, Color(0xFFEEDD));
  auto m = gridMonth(10, 2008, palette, 4);
  EXPECT_FALSE(m->withDayNumbers);
  m->draw(nullptr, stage.surface, nullptr);
  auto px = [&](Integer x, Integer y) { return stage.pic->RGBSurface()->Pixel(x, y); };
  // Saturday the 4th: colour 5, which the palette lacks, reads black; Friday the 3rd is colour 2.
  EXPECT_EQ(px(20 + 6 * 28 + 14, 60 + 14), Color(0x000000));
  EXPECT_EQ(px(20 + 5 * 28 + 14, 60 + 14), Color(0xFFEEDD));
  for (const auto& d : stage.surface->texts) EXPECT_FALSE(isNumber(d.text) && d.text != "2008") << d.text;

  // The strip still numbers its days (those in its 400-unit window: the 19th is the last wholly in it).
  Stage strip;
  auto row = make<monthPresenter>(10, 2008, 1);
  row->initDimension(20, 100, 4);
  row->draw(nullptr, strip.surface, nullptr);
  EXPECT_TRUE(std::any_of(strip.surface->texts.begin(), strip.surface->texts.end(),
                          [](const Drawn& d) { return d.text == "19"; }));
}

TEST(MonthStrip, RepeatedMonthNames) {
  struct Case {
    Integer width, nameWidth, count, step;
  };
  for (const Case& c :
       {Case{1501, 230, 2, 750}, Case{600, 230, 0, 0}, Case{1501, 0, 0, 0}, Case{3000, 100, 10, 300}}) {
    const auto r = monthPresenter::repeatedNames(c.width, c.nameWidth);
    EXPECT_EQ(r.count, c.count) << c.width << " " << c.nameWidth;
    EXPECT_EQ(r.step, c.step) << c.width << " " << c.nameWidth;
  }
}

}  // namespace

namespace {

// A month's name and year fit the grid's width, in both languages: a long name is drawn smaller, a short
// one keeps its size.
TEST(MonthGrid, TheNameAndTheYearAreReadWholeWithinTheGrid) {
  for (Integer language : {0, 1})
    for (Integer month = 1; month <= 12; ++month) {
      plannerTest::Language texts{language};
      SCOPED_TRACE(Str(language) + " " + Str(month));
      Stage stage;
      auto m = gridMonth(month, 2026, make<bPalette>());
      const Integer size = m->theMonthName->tSize;
      m->draw(nullptr, stage.surface, nullptr);
      // The year is written just after the name.
      const Drawn* year = nullptr;
      for (const Drawn& d : stage.surface->texts)
        if (d.text == "2026") year = &d;
      ASSERT_TRUE(year);
      m->weekStr->applyTo(stage.surface);
      stage.surface->setTextSize(m->weekStr->tSize + 3);
      stage.surface->setBold(true);
      const double yearRight = year->x + stage.surface->stringWidth("2026", true);
      EXPECT_LE(yearRight, 20 + m->width);
      EXPECT_LE(m->theMonthName->tSize, size);
      if (m->theMonthName->tSize < size) {
        // No bigger than it must be: one size up would not fit.
        m->theMonthName->tSize += 1;
        m->theMonthName->applyTo(stage.surface);
        EXPECT_GT(stage.surface->stringWidth(m->theMonthName->tData, true) + 1 + (yearRight - year->x),
                  m->width);
      }
    }
}

}  // namespace

namespace {

// A strip scrolled so that only the last days of a month are left of the next one: the month names
// itself over those days, at the strip's left edge, name and year ending before the next month begins;
// scrolled back, it names itself at its first day again, at full size.
TEST(MonthStrip, AMonthScrolledPartlyOffNamesItselfOverItsDaysInView) {
  for (Integer language : {0, 1}) {
    plannerTest::Language texts{language};
    SCOPED_TRACE(language);
    auto m = make<monthPresenter>(12, 2026, 1);
    m->palColours = make<bPalette>();
    m->initDimension(43, 100, 11);
    m->initIntoCalendar(1, 400);
    const String name = m->theMonthName->tData;
    const Integer size = m->theMonthName->tSize;
    struct Case {
      Integer leftEdge;  // the strip's first column in view: a day of the month, 1 to 31
      bool atLeftEdge;
    };
    for (const Case& c : {Case{27, true}, Case{20, true}, Case{1, false}}) {
      SCOPED_TRACE(c.leftEdge);
      Stage stage;
      const Integer edge = 10;
      m->moveTo(edge - (c.leftEdge - 1) * 43, 120);
      m->namesLeftEdge = edge;
      m->namesRightEdge = 400;
      m->draw(nullptr, stage.surface, nullptr);
      const Drawn* shown = nullptr;
      const Drawn* year = nullptr;
      for (const Drawn& d : stage.surface->texts) {
        if (d.text == name && !shown) shown = &d;
        if (d.text == "2026") year = &d;
      }
      ASSERT_TRUE(shown);
      ASSERT_TRUE(year);
      const Integer monthEnd = Integer(m->loc->x) + m->width;
      if (c.atLeftEdge) {
        EXPECT_GE(shown->x, edge);
        EXPECT_LT(shown->x, edge + 10);
        m->weekStr->applyTo(stage.surface);
        stage.surface->setTextSize(m->weekStr->tSize + 3);
        stage.surface->setBold(true);
        EXPECT_LE(year->x + stage.surface->stringWidth("2026", true), monthEnd);
        EXPECT_GT(year->x, shown->x);
      } else {
        EXPECT_EQ(shown->x, m->loc->x);
      }
      // The name keeps its size for the next drawing.
      EXPECT_EQ(m->theMonthName->tSize, size);
    }
  }
}

}  // namespace
