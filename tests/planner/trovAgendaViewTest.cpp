// The planner page in its window: the default school year, the dates it accepts, zoom steps, scrolling by
// keys and commands, the today column and the due-date marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/trace.h"
#include "graphics/bGraphics.h"
#include "graphics/bPolygon.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovCalendar.h"
#include "platform/Dictionary.h"
#include "platform/Picture.h"
#include "platform/Strings.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

// Counts the pictures drawn on it.
class pictureCountingSurface : public bGraphics {
 public:
  using bGraphics::bGraphics;
  Integer pictures = 0;
  // Counts and then hands the call on to the base, so the picture is still drawn. The count adds
  // up over drawings until the test sets it back to 0.
  void drawPicture(const Ref<Picture>& p, double x, double y, double w, double h) override {
    ++pictures;
    bGraphics::drawPicture(p, x, y, w, h);
  }
};
using testSupport::Restore;

// Opens a new planner for each test and draws it once. A fatal failure in SetUp skips the test
// body, so the tests use d, v and ev without checking them.
class PlannerPageTest : public PlannerDocuments {
 protected:
  Ref<trovAgendaDocument> d;
  Ref<trovAgendaView> v;
  Ref<uiEvent> ev;
  void SetUp() override {
    PlannerDocuments::SetUp();
    d = newPlanner();
    ASSERT_TRUE(d->theWindow());
    v = d->agendaView;
    ev = eventOf(d);
    // The first drawing scrolls the page to today, so it is done here; left to a later moment, it
    // could undo a test's own scrolling.
    d->theCanvas()->drawRemote();
  }
  Integer first() const { return v->dayCursor->viewPortFirstIndex; }
  // Sends the code as a one-character string. 28 and 29 go a day back and on, 30 and 31 a week
  // back and on, and 32 goes to today.
  void key(Integer code) { v->keyDown(ev, String(1, char(code))); }
};

TEST_F(PlannerDocuments, ANewPlannerRunsTheSchoolYearOfItsDay) {
  struct Case {
    Ref<bDate> today;
    const char* begin;
    const char* end;
  };
  // The year begins on the first of today's month and ends on the next 30 June. June is the edge:
  // 15 June 2009 still gives a planner of one month, while 2 July 2009 runs to 30 June 2010.
  const Case cases[] = {
      {make<bDate>(10, 9, 2008), "2008/9/1", "2009/6/30"},
      {make<bDate>(15, 6, 2009), "2009/6/1", "2009/6/30"},
      {make<bDate>(2, 7, 2009), "2009/7/1", "2010/6/30"},
      {make<bDate>(31, 12, 2008), "2008/12/1", "2009/6/30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today->compactDate("/"));
    // Must be set before newPlanner, because the planner takes its dates from this day when it is
    // made.
    now = c.today;
    auto p = newPlanner();
    ASSERT_TRUE(p->theWindow());
    EXPECT_EQ(dateText(p, "BEGINDATE"), c.begin);
    EXPECT_EQ(dateText(p, "ENDDATE"), c.end);
  }
}

TEST_F(PlannerDocuments, ThePlannerAcceptsDatesFromTheYearBeforeToTwoYearsAfter) {
  now = make<bDate>(20, 3, 2009);
  // The nil answer supplies no dates, yet the page must exist and carry its limits.
  answer = [](const Ref<bDate>&, const Ref<bDate>&) { return Ref<someParams>(); };
  auto p = trovAgendaDocument::createNew(++docManagement::nextNumber, false);
  ASSERT_TRUE(p->agendaView);
  // The limits are whole calendar years around today: 2009 - 1 gives 1 January 2008, and 2009 + 2
  // gives 31 December 2011.
  EXPECT_EQ(p->agendaView->dateMinimum->compactDate("/"), "2008/1/1");
  EXPECT_EQ(p->agendaView->dateMaximum->compactDate("/"), "2011/12/31");
}

TEST_F(PlannerPageTest, ZoomStepsAreClampedAndKeepTheFirstVisibleDay) {
  struct Case {
    Integer asked;
    Integer step;
    Integer width;
    Integer size;
  };
  // Steps run from 0 to 4, so 7 becomes 4 and -1 becomes 0. The font size is 12 + 3 * step, while
  // the widths follow no such rule and are listed one by one.
  const Case cases[] = {{7, 4, 120, 24}, {-1, 0, 20, 12}, {2, 2, 50, 18}, {1, 1, 25, 15}, {3, 3, 100, 21}};
  // Starts well inside the calendar, so that a zoom which reset the scrolling would be noticed.
  v->scrollToDateIndex(ev, 40, false);
  const Integer shown = first();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    v->zoomDirectSet(ev, c.asked);
    EXPECT_EQ(v->zoomDirectGet(false), c.step);
    EXPECT_EQ(v->theBigCalendar->dayWidth, c.width);
    EXPECT_EQ(v->theBigCalendar->dayFontSize, c.size);
    EXPECT_EQ(first(), shown);
  }
}

TEST_F(PlannerPageTest, ArrowsMoveADayOrAWeekAndTodayComesFourth) {
  v->scrollToDateIndex(ev, 1, false);
  EXPECT_EQ(first(), 1);
  // Day 1 is the lowest first column, so going back a day from it changes nothing.
  key(28);
  EXPECT_EQ(first(), 1);
  key(29);
  EXPECT_EQ(first(), 2);
  key(31);
  EXPECT_EQ(first(), 9);
  key(30);
  EXPECT_EQ(first(), 2);
  // Today is the 10th of September, day 10.
  EXPECT_EQ(v->dayCursor->todayIndex, 10);
  // Today is shown with three days before it: 10 - 3 = 7. The CENTER command below must reach the
  // same column from day 100.
  key(32);
  EXPECT_EQ(first(), 7);
  v->scrollToDateIndex(ev, 100, false);
  v->action(ev, nullptr, Variant("CENTER"));
  EXPECT_EQ(first(), 7);
  // An index past the end is cut to the last day, which may itself be the first visible column.
  v->scrollToDateIndex(ev, v->totalOfDays() + 50, false);
  EXPECT_EQ(first(), v->totalOfDays());
}

TEST_F(PlannerPageTest, TheFirstDrawingShowsTodayFourth) {
  // Made in September, first drawn on the 3rd of November.
  auto p = newPlanner();
  // The day changes after the planner is made, so the index must come from the drawing. Counting 1
  // September as day 1, 3 November is 30 + 31 + 3 = 64, and the first column is 64 - 3 = 61.
  now = make<bDate>(3, 11, 2008);
  p->theCanvas()->drawRemote();
  EXPECT_EQ(p->agendaView->dayCursor->todayIndex, 64);
  EXPECT_EQ(p->agendaView->dayCursor->viewPortFirstIndex, 61);
}

TEST_F(PlannerPageTest, TheWeekStartKeyIsForTracingOnly) {
  trace::PUTTRACEOFF = true;
  EXPECT_FALSE(v->keyDownAction(ev, 'm', "m"));
  trace::PUTTRACEOFF = false;
  EXPECT_TRUE(v->keyDownAction(ev, 'm', "m"));
}

TEST_F(PlannerPageTest, WorksDueOnOneDayAreGatheredForTheirMarks) {
  // Seven works due on day 12, one on day 20 and one that is no work.
  std::vector<Integer> due{12, 12, 12, 12, 12, 12, 12, 20, -1};
  std::vector<Ref<qelObject>> works;
  for (size_t i = 0; i < due.size(); ++i) {
    works.push_back(make<qelObject>());
    v->content().objects()->addBlindly(works.back());
  }
  // Finds the work by identity and answers from the same position in due; -1 means the object is
  // not counted. The lambda refers to due and works, which are declared earlier and so outlive it.
  plannerAnswers::Given status{v, {.workStatus = [&](const Ref<qelObject>& obj, Integer, Integer& dueDay) {
                                 const size_t at =
                                     size_t(std::find(works.begin(), works.end(), obj) - works.begin());
                                 const Integer d = at < due.size() ? due[at] : -1;
                                 dueDay = d;
                                 return d < 0 ? Integer(-1) : Integer(2);
                               }}};
  v->drawPrepareSpecialDays();
  auto marks = v->dayWithDueDates->Lookup(Variant(Integer(12)), Variant()).objectAs<bPolygon>();
  ASSERT_TRUE(marks);
  EXPECT_EQ(marks->pix.size(), 7u);
  // Days 12 and 20 have an entry; the object answered with -1 adds none.
  EXPECT_EQ(v->dayWithDueDates->Count(), 2);

  // Six of the seven are drawn; the day with one work draws one.
  globAgenda::initGlobAgenda();
  Ref<Picture> pic = Picture::create(200, 200, 32);
  auto surface = make<pictureCountingSurface>(pic->Graphics());
  v->drawSpecialDay(ev, surface, 0, 0, 50, 100, 12);
  EXPECT_EQ(surface->pictures, 6);
  surface->pictures = 0;
  v->drawSpecialDay(ev, surface, 0, 0, 50, 100, 20);
  EXPECT_EQ(surface->pictures, 1);
}

// The marks are made again only when a work's due day or mark, or today, changed; each time they are
// what making them anew gives.
TEST_F(PlannerPageTest, TheDueDateMarksAreMadeAgainOnlyWhenWhatTheyShowChanged) {
  std::vector<Integer> due{12, 12, 20, 31}, code{1, 2, 1, 3};
  std::vector<Ref<qelObject>> works;
  for (size_t i = 0; i < due.size(); ++i) {
    works.push_back(make<qelObject>());
    v->content().objects()->addBlindly(works.back());
  }
  plannerAnswers::Given status{
      v, {.workStatus = [&](const Ref<qelObject>& obj, Integer today, Integer& dueDay) {
        const size_t at = size_t(std::find(works.begin(), works.end(), obj) - works.begin());
        // An uncounted work leaves dueDay untouched, so the result has to be looked at before the
        // day.
        if (at >= due.size() || due[at] < 0) return Integer(-1);
        dueDay = due[at];
        // Overdue works show another mark.
        return due[at] < today ? Integer(0) : code[at];
      }}};
  auto described = [&] {
    std::vector<int64_t> out;
    v->describeDueDates(out);
    return out;
  };
  // The marks made anew: each day in the order its first work comes, with the marks of its works.
  auto madeAnew = [&] {
    // A searched list keeps the days in first-come order. At the start the flat result is 12, 2,
    // 1, 2, 20, 1, 1, 31, 1, 3: day, number of marks, then the marks.
    std::vector<std::pair<Integer, std::vector<Integer>>> days;
    for (size_t i = 0; i < due.size(); ++i) {
      if (due[i] < 0) continue;
      const Integer mark = due[i] < v->dayCursor->todayIndex ? 0 : code[i];
      auto at = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.first == due[i]; });
      if (at == days.end()) at = days.insert(days.end(), {due[i], {}});
      at->second.push_back(mark);
    }
    std::vector<int64_t> out;
    for (const auto& [day, marks] : days) {
      out.push_back(day);
      out.push_back(int64_t(marks.size()));
      out.insert(out.end(), marks.begin(), marks.end());
    }
    return out;
  };
  // With today at 1 no work is overdue. The marks are then made once, so that the first case,
  // where nothing changes, has earlier marks to keep.
  v->dayCursor->todayIndex = 1;
  v->drawPrepareSpecialDays();
  struct Change {
    const char* what;
    std::function<void()> make;
    bool remade;
  };
  // The changes add up, so their order matters. By the time today is 15, the works due on 12 and
  // 14 turn to mark 0, the one due on 20 keeps mark 2, and the last is no longer counted.
  const std::vector<Change> changes = {
      {"nothing", [] {}, false},
      {"a work due another day", [&] { due[1] = 14; }, true},
      {"a work's mark", [&] { code[2] = 2; }, true},
      {"a work no longer counted", [&] { due[3] = -1; }, true},
      {"today past some works", [&] { v->dayCursor->todayIndex = 15; }, true},
      {"nothing again", [] {}, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const Ref<Dictionary> before = v->dayWithDueDates;
    c.make();
    v->drawPrepareSpecialDays();
    // Remaking is told by identity: a new Dictionary takes the place of the old one, which
    // otherwise stays.
    EXPECT_EQ(v->dayWithDueDates != before, c.remade);
    // Checked for unchanged cases too, so marks wrongly kept would show here.
    EXPECT_EQ(described(), madeAnew());
  }
}

}  // namespace
