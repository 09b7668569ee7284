// The planner window drawn again after a change shows exactly what drawing it afresh shows, though it
// paints again only where something changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "canvas/btnFantom.h"
#include "canvas/btnScroller.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/bDate.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "framework/undo/undos.h"
#include "graphics/bPolygon.h"
#include "planner/agendaQuestions.h"
#include "planner/dayViewInfo.h"
#include "planner/globAgenda.h"
#include "planner/kbCatalog.h"
#include "planner/plannerAnswers.h"
#include "planner/plannerDocumentSupport.h"
#include "planner/trovAgendaDocument.h"
#include "planner/trovAgendaView.h"
#include "planner/trovMonthNavigPanel.h"
#include "planner/trovSchoolwork.h"
#include "platform/Dictionary.h"
#include "platform/Graphics.h"
#include "platform/KeptDrawing.h"
#include "platform/Picture.h"
#include "platform/Strings.h"
#include "support/pixelSupport.h"
#include "support/uiDriver.h"

namespace {

using plannerDocumentTest::PlannerDocuments;

class PlannerRedraw : public PlannerDocuments {
 protected:
  Ref<trovAgendaDocument> d;
  Ref<trovAgendaView> v;
  Ref<uiCanvas> canvas;
  Ref<uiEvent> ev;
  std::vector<Ref<trovSchoolwork>> works;

  void SetUp() override {
    PlannerDocuments::SetUp();
    d = newPlanner();
    v = d->agendaView;
    canvas = d->theCanvas();
    ev = eventOf(d);
    canvas->drawRemote();
    // A dozen works around today, of every formula, some stacked over the same days.
    for (Integer i = 0; i < 12; ++i) {
      Ref<bDate> start = make<bDate>(1, 9, 2008);
      start->nextDay(i * 2);
      Ref<bDate> due = start->clone();
      due->nextDay(i % 3 == 0 ? 1 : 6);
      auto work = make<trovSchoolwork>(Ref<qelView>(v));
      v->contentObjectInsert(work, -1);
      work->placeOnCalendar(
          start, due, nullptr,
          String("Work ") + Str(i) + "|" + "ABCK"[i % 4] + "|Read;Write;Check|" + (i % 4 == 3 ? "1" : "0"),
          i % 10);
      works.push_back(work);
    }
    v->scrollToAujourdhui(ev);
  }

  Ref<Picture> shown() const {
    Ref<Picture> copy = Picture::create(canvas->bufferView->Width(), canvas->bufferView->Height(), 32);
    copy->Graphics()->DrawPicture(canvas->bufferView, 0, 0);
    return copy;
  }
  // Pixels where the frame just drawn differs from the same frame drawn again with nothing kept.
  Integer differsFromWholeRedraw() {
    Ref<Picture> drawn = shown();
    v->keptDrawing().forget();
    canvas->drawRemote();
    return differingPixels(drawn, canvas->bufferView);
  }
};

TEST_F(PlannerRedraw, EachChangeShowsInTheNextFrameAsAWholeRepaintShowsIt) {
  canvas->drawRemote();
  canvas->drawRemote();
  EXPECT_FALSE(v->keptDrawing().lastWhole()) << "a frame with nothing changed is copied";
  EXPECT_EQ(v->keptDrawing().lastPainted(), 0);
  v->keptDrawing().forget();
  canvas->drawRemote();
  ASSERT_TRUE(v->keptDrawing().lastWhole());
  const Integer all = v->keptDrawing().lastPainted();
  ASSERT_GT(all, 100);

  ASSERT_NE(v->kbColor(4), v->kbColor(7));
  const Integer dw = v->calendarDayWidth();
  const Ref<trovSchoolwork>& dragged = works[4];
  const double x = dragged->loc->x, y = dragged->loc->y;
  struct Change {
    const char* what;
    std::function<void()> make;
    // Whether the frame after it is painted again only in part.
    bool partly;
  };
  const std::vector<Change> changes = {
      {"a work dragged a day", [&] { dragged->moveTo(x + double(dw), y + 1); }, true},
      {"the same work dragged another day", [&] { dragged->moveTo(x + double(2 * dw), y + 2); }, true},
      {"a step ticked",
       [&] {
         auto ticks = make<arrayBoolean>();
         ticks->copyFrom(works[5]->userCheckedStep);
         ticks->b.resize(std::max<size_t>(ticks->b.size(), 3), false);
         ticks->b[2] = !ticks->b[2];
         auto bag = make<someParams>();
         bag->setValue("userCheckedStep", Variant(ticks));
         v->selectAddAlone(works[5]);
         v->styleApply(ev, bag);
       },
       true},
      {"a work's subject, with its colour", [&] { dragged->userMatterAssociated[0] = 7; }, true},
      {"a work selected", [&] { v->selectAddAlone(works[7]); }, true},
      {"the days scrolled", [&] { v->keyDown(ev, String(1, char(29))); }, false},
      {"another zoom step", [&] { v->zoomDirectSet(ev, 3); }, false},
      {"back to the first zoom step", [&] { v->zoomDirectSet(ev, 0); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Ref<Picture> before = shown();
    c.make();
    canvas->drawRemote();
    EXPECT_GT(differingPixels(before, canvas->bufferView), 0) << "the change shows";
    if (c.partly) {
      EXPECT_FALSE(v->keptDrawing().lastWhole());
      EXPECT_LT(v->keptDrawing().lastPainted(), all);
    }
    EXPECT_EQ(differsFromWholeRedraw(), 0);
  }
}

// Scrolling changes nearly every pixel: the frames of a scroll are drawn directly, and once it stops the
// page keeps its frames again, the next unchanged one copied.
TEST_F(PlannerRedraw, AfterAScrollTheFramesAreKeptAgain) {
  canvas->drawRemote();
  canvas->drawRemote();
  ASSERT_FALSE(v->keptDrawing().lastWhole());
  for (int i = 0; i < 3; ++i) {
    Ref<Picture> before = shown();
    v->keyDown(ev, String(1, char(29)));
    canvas->drawRemote();
    EXPECT_GT(differingPixels(before, canvas->bufferView), 0) << "the scroll shows";
  }
  Ref<Picture> scrolled = shown();
  canvas->drawRemote();
  EXPECT_TRUE(v->keptDrawing().lastWhole()) << "the first frame after the scroll is kept whole";
  EXPECT_EQ(differingPixels(scrolled, canvas->bufferView), 0);
  canvas->drawRemote();
  EXPECT_FALSE(v->keptDrawing().lastWhole());
  EXPECT_EQ(v->keptDrawing().lastPainted(), 0);
  EXPECT_EQ(differsFromWholeRedraw(), 0);
}

// A frame with nothing kept is recorded and put down over a ground painted only where nothing covers it,
// and the screen takes the frame's pixels: at each zoom step what shows is what drawing the page directly
// shows (as the frames of a scroll are drawn), and the screen keeps each frame while the next is drawn.
TEST_F(PlannerRedraw, AFrameWithNothingKeptShowsWhatDrawingThePageDirectlyShows) {
  for (Integer step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    v->zoomDirectSet(ev, step);
    canvas->drawRemote();
    // A day to the right and back: both frames drawn directly.
    v->keyDown(ev, String(1, char(29)));
    canvas->drawRemote();
    Ref<Picture> scrolled = shown();
    v->keyDown(ev, String(1, char(28)));
    canvas->drawRemote();
    Ref<Picture> direct = shown();
    EXPECT_GT(differingPixels(scrolled, direct), 0) << "the scroll shows";
    EXPECT_EQ(differingPixels(direct, canvas->ScreenPicture()), 0) << "the screen shows the frame";
    v->keptDrawing().forget();
    canvas->drawRemote();
    EXPECT_TRUE(v->keptDrawing().lastWhole());
    EXPECT_EQ(differingPixels(direct, canvas->bufferView), 0);
    EXPECT_EQ(differingPixels(direct, canvas->ScreenPicture()), 0);
    // The screen keeps the frame while the next one is drawn over the view.
    Ref<Picture> screen = canvas->ScreenPicture();
    v->keyDown(ev, String(1, char(29)));
    canvas->bufferView->Graphics()->setForeColor(Color(0xFF00FF));
    canvas->bufferView->Graphics()->FillRect(0, 0, 1000, 1000);
    EXPECT_EQ(differingPixels(direct, screen), 0);
    canvas->drawRemote();
    EXPECT_EQ(differingPixels(canvas->bufferView, canvas->ScreenPicture()), 0);
    EXPECT_GT(differingPixels(direct, canvas->ScreenPicture()), 0) << "the screen shows the next frame";
    v->keyDown(ev, String(1, char(28)));
  }
}

// A frame drawn over a window that something else painted meanwhile shows the page as a whole repaint
// does: nothing of what was painted over it stays.
TEST_F(PlannerRedraw, AFrameOverAPaintedWindowShowsNothingOfWhatWasPainted) {
  canvas->drawRemote();
  canvas->drawRemote();
  Ref<Graphics> g = canvas->bufferView->Graphics();
  g->setForeColor(Color(0xFF00FF));
  g->FillRect(300, 200, 400, 300);
  g->DrawString("over the page", 320, 260);
  canvas->drawRemote();
  EXPECT_EQ(differsFromWholeRedraw(), 0);
}

// The window's bars and panels are kept with the page: a frame with nothing changed paints nothing of
// them again, and after each change of what they show the frame shows what drawing everything afresh
// shows.
TEST_F(PlannerRedraw, TheChromeChangesShowAsAWholeRepaintShowsThem) {
  uiDriver::Driver driver(canvas);
  canvas->drawRemote();
  canvas->drawRemote();
  ASSERT_FALSE(v->keptDrawing().lastWhole());
  EXPECT_EQ(v->keptDrawing().lastPainted(), 0) << "nothing of the page or the chrome is painted again";
  EXPECT_EQ(differsFromWholeRedraw(), 0);

  auto button = [&](const char* command) {
    return driver.find(
        [&](const Ref<uiSprite>& s) {
          return cast<uiButton>(s) && sameText(uiDriver::textsOf(s).command, command);
        },
        command);
  };
  auto anyOf = [&](const std::function<bool(const Ref<uiSprite>&)>& accept) {
    for (const uiDriver::Found& f : driver.sprites())
      if (accept(f.sprite)) return f;
    return uiDriver::Found{};
  };
  const uiDriver::Found cut = button("CUT");
  ASSERT_TRUE(cut);
  struct Change {
    const char* what;
    std::function<void()> make;
    // Whether the window shows it at once (a button's look may come back only with a later frame).
    bool shows = true;
  };
  const std::vector<Change> changes = {
      {"the pointer over a toolbar button",
       [&] { driver.moveTo(cut.bounds.centreX(), cut.bounds.centreY()); }},
      {"the pointer away from it", [&] { driver.moveTo(cut.bounds.centreX(), cut.bounds.bottom() + 200); },
       false},
      {"a button held down",
       [&] {
         const uiDriver::Found center = button("CENTER");
         ASSERT_TRUE(center);
         driver.press(center.bounds.centreX(), center.bounds.centreY());
       }},
      {"the button let go",
       [&] {
         const uiDriver::Found center = button("CENTER");
         driver.release(center.bounds.centreX(), center.bounds.centreY());
       }},
      {"a click on a month of the panel",
       [&] {
         const uiDriver::Found month = anyOf([](const Ref<uiSprite>& s) {
           auto f = cast<btnFantom>(s);
           return f && f->lequel == 2;
         });
         ASSERT_TRUE(month);
         driver.click(month);
       }},
      {"a click on the end of a scroll bar",
       [&] {
         const uiDriver::Found bar = anyOf([](const Ref<uiSprite>& s) {
           auto b = cast<btnScroller>(s);
           return b && b->orientation == 0;
         });
         ASSERT_TRUE(bar);
         driver.click(bar.bounds.right() - 4, bar.bounds.centreY());
       }},
      {"the window made smaller",
       [&] {
         d->theWindow()->setSize(700, 520);
         QCoreApplication::processEvents();
       }},
      {"the window made larger",
       [&] {
         d->theWindow()->setSize(900, 640);
         QCoreApplication::processEvents();
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Ref<Picture> before = shown();
    c.make();
    canvas->drawRemote();
    Ref<Picture> after = shown();
    if (c.shows && before->Width() == after->Width() && before->Height() == after->Height()) {
      EXPECT_GT(differingPixels(before, after), 0) << "the change shows";
    }
    EXPECT_EQ(differsFromWholeRedraw(), 0);
    // The next frame, with nothing changed, paints nothing again.
    canvas->drawRemote();
    EXPECT_FALSE(v->keptDrawing().lastWhole());
    EXPECT_EQ(v->keptDrawing().lastPainted(), 0);
  }
}

// After each change to the works the marks of the days shown, and the colour of each work due on them,
// are what asking every work of the page gives, though a frame asks only the works due on the days shown.
TEST_F(PlannerRedraw, TheMarksShownAreThoseOfEveryWorkAfterEachChange) {
  auto dates = [&](const Ref<trovSchoolwork>& w, Integer startDay, Integer dueDay, Integer month) {
    const Integer year = month < 7 ? 2009 : 2008;
    auto bag = make<someParams>();
    bag->setValue("DATEBEGIN", Variant(make<bDate>(startDay, month, year)));
    bag->setValue("DATEEND", Variant(make<bDate>(dueDay, month, year)));
    v->selectAddAlone(w);
    v->styleApply(ev, bag);
  };
  // A work due far from the days shown, to be brought among them.
  auto far = make<trovSchoolwork>(Ref<qelView>(v));
  v->contentObjectInsert(far, -1);
  far->placeOnCalendar(make<bDate>(1, 3, 2009), make<bDate>(5, 3, 2009), nullptr, "Far|A|a;b;c|0", 1);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a work added",
       [&] {
         v->placeNewProject(ev, make<bDate>(8, 9, 2008), make<bDate>(12, 9, 2008), nullptr, "New|B|a;b|0", 2);
       }},
      {"its addition undone", [&] { undos::doUndo(ev); }},
      {"and done again", [&] { undos::doRedo(ev); }},
      {"a work due another day shown", [&] { dates(works[3], 6, 13, 9); }},
      {"a work from far away due among the days shown", [&] { dates(far, 9, 11, 9); }},
      {"that move undone", [&] { undos::doUndo(ev); }},
      {"a work due far away", [&] { dates(works[5], 1, 20, 4); }},
      {"a work deleted",
       [&] {
         v->selectAddAlone(works[6]);
         v->clipClear(ev);
       }},
      {"the deletion undone", [&] { undos::doUndo(ev); }},
      {"a step of a work ticked",
       [&] {
         auto ticks = make<arrayBoolean>();
         ticks->copyFrom(works[7]->userCheckedStep);
         ticks->b.assign(8, true);
         auto bag = make<someParams>();
         bag->setValue("userCheckedStep", Variant(ticks));
         v->selectAddAlone(works[7]);
         v->styleApply(ev, bag);
       }},
      {"the days scrolled", [&] { v->scrollToDateIndex(ev, 20, false); }},
      {"a week later",
       [&] {
         now->nextDay(7);
         v->scrollToDateIndex(ev, 24, false);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    canvas->drawRemote();
    const Integer today = v->dayCursor->todayIndex;
    // Every work of the page asked, in its order.
    std::vector<std::pair<Integer, std::vector<Integer>>> byDay;
    for (Integer i = 0; i <= v->content().objects()->uBound(); ++i) {
      auto w = cast<trovSchoolwork>(v->content().objects()->getObj(i));
      if (!w) continue;
      const Integer code = globAgenda::getSchwkColorCode(w, today, w->dateEndIndex);
      auto at =
          std::find_if(byDay.begin(), byDay.end(), [&](const auto& e) { return e.first == w->dateEndIndex; });
      if (at == byDay.end()) at = byDay.insert(byDay.end(), {w->dateEndIndex, {}});
      at->second.push_back(code);
      if (v->dayCursor->viewPortFirstIndex <= w->dateEndIndex &&
          w->dateEndIndex <= v->dayCursor->viewPortLastIndex) {
        EXPECT_EQ(w->stateTotal, code + 4) << "the colour of " << w->projectName->tData;
      }
    }
    Integer first = 0, last = -1;
    ASSERT_TRUE(v->theNavigCalendar->daysShown(first, last));
    first = std::min(first, v->dayCursor->viewPortFirstIndex);
    last = std::max(last, v->dayCursor->viewPortLastIndex);
    Integer marked = 0;
    for (Integer day = first; day <= last; ++day) {
      auto at = std::find_if(byDay.begin(), byDay.end(), [&](const auto& e) { return e.first == day; });
      const std::vector<Integer> expected = at == byDay.end() ? std::vector<Integer>{} : at->second;
      Ref<bPolygon> marks = v->dayWithDueDates->Lookup(Variant(day), Variant()).objectAs<bPolygon>();
      EXPECT_EQ(marks ? marks->pix : std::vector<Integer>{}, expected) << "day " << day;
      marked += Integer(expected.size());
    }
    EXPECT_GT(marked, 0) << "some works are due on the days shown";
  }
}

// A frame asks the works due on the days it shows, whatever the number of works due elsewhere; the frame
// after works came asks each work of the page once more to list them by their due days.
TEST_F(PlannerRedraw, AFrameAsksOnlyTheWorksDueOnTheDaysItShows) {
  Integer asked = 0;
  agendaAnswers rule;
  plannerAnswers::Given counting{v,
                                 {.workStatus = [&](const Ref<qelObject>& obj, Integer today, Integer& due) {
                                   ++asked;
                                   return rule.workStatus(obj, today, due);
                                 }}};
  // Works due in June, far from the days the strip and the panel show.
  auto addFarWorks = [&](Integer count) {
    for (Integer i = 0; i < count; ++i) {
      auto w = make<trovSchoolwork>(Ref<qelView>(v));
      v->contentObjectInsert(w, -1);
      w->placeOnCalendar(make<bDate>(1 + i % 20, 6, 2009), make<bDate>(5 + i % 20, 6, 2009), nullptr,
                         "Later|A|a;b;c|0", i % 10);
    }
  };
  auto askedByFrames = [&] {
    std::vector<Integer> out;
    for (int frame = 0; frame < 3; ++frame) {
      asked = 0;
      canvas->drawRemote();
      out.push_back(asked);
    }
    return out;
  };
  Integer first = 0, last = 0;
  ASSERT_TRUE(v->theNavigCalendar->daysShown(first, last));
  ASSERT_LT(last, v->daysFromBegin(make<bDate>(1, 6, 2009))) << "June is not shown";
  askedByFrames();
  const Integer shown = askedByFrames().back();
  ASSERT_GT(shown, 0);
  const Integer before = Integer(v->content().objects()->uBound()) + 1;
  for (const Integer count : {100, 400}) {
    SCOPED_TRACE(count);
    addFarWorks(count);
    const Integer all = Integer(v->content().objects()->uBound()) + 1;
    const std::vector<Integer> frames = askedByFrames();
    EXPECT_LE(frames[0], all + shown) << "the new works listed once";
    EXPECT_GE(frames[0], all - before);
    EXPECT_EQ(frames[1], shown);
    EXPECT_EQ(frames[2], shown);
  }
}

// The extent the page takes of its works at every frame is the one the view core takes, as the works
// move, come and go.
TEST_F(PlannerRedraw, ThePagesExtentIsTheViewCoresOfItsWorks) {
  auto extent = [&] {
    const Ref<bRect>& b = v->bounds;
    return std::vector<double>{b->x(), b->y(), b->w(), b->h(), double(b->undefined())};
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"the works as made", [] {}},
      {"a work dragged far below", [&] { works[2]->moveTo(works[2]->loc->x, 2000); }},
      {"a work put after the others",
       [&] {
         v->placeNewProject(ev, make<bDate>(1, 5, 2009), make<bDate>(9, 5, 2009), nullptr, "Late|A|a;b|0", 0);
       }},
      {"every work deleted",
       [&] {
         for (const Ref<trovSchoolwork>& w : works) v->content().objects()->remove(w);
         while (v->content().objects()->uBound() >= 0) v->content().objects()->removeBlindly(0);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    canvas->drawRemote();
    const std::vector<double> page = extent();
    v->qelView::recalcBounds();
    EXPECT_EQ(page, extent());
  }
}

}  // namespace
